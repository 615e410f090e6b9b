/*
 * Checks how font names, styles and single characters are resolved to font files. Tests ask
 * FontLibrary for a font or a fallback and compare the file name of the result, while captured log
 * lines show whether a substitution was reported. The library's state is static, so tests that
 * need other fonts point the search roots or the resource root at a temporary folder, and the
 * fixture puts both back. The expected names rely on the Liberation and Noto fonts being installed
 * on the system.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using engine::Font;
using engine::FontLibrary;
using engine::FontStyle;

namespace {
// A null font gives a readable mismatch instead of a crash.
std::string FileName(const std::shared_ptr<Font>& font) { return font ? font->File().filename().string() : "(none)"; }

// Points the library (and the resource folder) elsewhere for one test and back afterwards.
class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        Dir = std::filesystem::temp_directory_path() / ("tandeo-fonts-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(Dir);
        // Remembered before the test can change it, since TearDown has to restore it.
        _resources = engine::Resources::Root();
    }
    void TearDown() override
    {
        // Both roots are restored while the folder still exists. The error_code overload below
        // keeps a failed removal from throwing.
        FontLibrary::SetSearchRoots(FontLibrary::DefaultSearchRoots());
        engine::Resources::SetRoot(_resources);
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }

    std::filesystem::path Dir;
    // gtest builds a new fixture for every test, so the counts cover one test only.
    engine::LogCapture Logs;

private:
    std::filesystem::path _resources;
};
} // namespace

TEST_F(FontLibraryTest, ArialStandsForLiberationSans)
{
    // Neither the extension nor a leading folder changes which font the name stands for.
    for (const char* name : { "Arial.ttf", "Arial", "Fonts/Arial.ttf" }) {
        auto font = FontLibrary::Get(name);
        EXPECT_EQ(FileName(font), "LiberationSans-Regular.ttf") << name;
    }
    auto arial = FontLibrary::Get("Arial.ttf");
    ASSERT_TRUE(arial);
    engine::FontFace bold = arial->Face(FontStyle::BoldItalic);
    EXPECT_EQ(bold.File.filename(), "LiberationSans-BoldItalic.ttf");
    // Liberation Sans has its own bold italic file, so nothing is left to imitate.
    EXPECT_EQ(bold.SyntheticStyle, 0);
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(FontLibraryTest, StylesWithoutTheirOwnFileAreSynthesised)
{
    // This family supplies regular and bold files but no italic, so a slanted style must come from
    // one of those two plus a non-zero synthetic style.
    auto arabic = FontLibrary::Get("NotoSansArabic");
    ASSERT_EQ(FileName(arabic), "NotoSansArabic-Regular.ttf");
    EXPECT_EQ(arabic->Face(FontStyle::Bold).File.filename(), "NotoSansArabic-Bold.ttf");
    engine::FontFace italic = arabic->Face(FontStyle::Italic);
    EXPECT_EQ(italic.File.filename(), "NotoSansArabic-Regular.ttf");
    EXPECT_NE(italic.SyntheticStyle, 0);
    // Bold italic takes the bold file and slants it.
    engine::FontFace boldItalic = arabic->Face(FontStyle::BoldItalic);
    EXPECT_EQ(boldItalic.File.filename(), "NotoSansArabic-Bold.ttf");
    EXPECT_NE(boldItalic.SyntheticStyle, 0);
}

TEST_F(FontLibraryTest, CharactersTheTextFontLacksComeFromTheirScriptsFont)
{
    struct Case {
        char32_t Char;
        const char* File;
    };
    // The primary font serves Latin, Cyrillic and Greek itself. The rest go by script: the plain
    // Arabic letter U+0633 and its joined form U+FEB3 must reach the same font.
    const Case cases[] = {
        { U'A', "LiberationSans-Regular.ttf" },
        { U'Ж', "LiberationSans-Regular.ttf" },
        { U'Ω', "LiberationSans-Regular.ttf" },
        { U'\u0633', "NotoSansArabic-Regular.ttf" },
        { U'\uFEB3', "NotoSansArabic-Regular.ttf" },
        { U'\u0E01', "NotoSansThai-Regular.ttf" },
        { U'\u0915', "NotoSansDevanagari-Regular.ttf" },
        { U'\u1780', "NotoSansKhmer-Regular.ttf" },
        { U'\u4E2D', "NotoSansCJK-Regular.ttc" },
        { U'\u3042', "NotoSansCJK-Regular.ttc" },
        { U'\uD55C', "NotoSansCJK-Regular.ttc" },
        { U'\U0001F600', "NotoColorEmoji.ttf" },
    };
    auto primary = FontLibrary::Get("Arial.ttf");
    for (auto& c : cases)
        EXPECT_EQ(FileName(FontLibrary::FontFor(c.Char, primary)), c.File) << std::hex << static_cast<uint32_t>(c.Char);
    auto emoji = FontLibrary::FontFor(U'\U0001F600', primary);
    ASSERT_TRUE(emoji);
    EXPECT_TRUE(emoji->IsBitmap());
    // A bitmap font holds fixed sizes, yet opening it at an ordinary text size has to work.
    EXPECT_TRUE(FontLibrary::Open(emoji->Face(FontStyle::Normal), 20));
}

TEST_F(FontLibraryTest, EmojiOutsideThePictographBlocksLookForNoOtherFallback)
{
    // Only the text font and the emoji font are installed: looking anywhere else would warn.
    for (const char* file : { "truetype/liberation2/LiberationSans-Regular.ttf", "truetype/noto/NotoColorEmoji.ttf" }) {
        // The links keep the path each font has below the system font folder, so only the set of
        // installed fonts differs.
        std::filesystem::create_directories((Dir / file).parent_path());
        std::filesystem::create_symlink(std::filesystem::path("/usr/share/fonts") / file, Dir / file);
    }
    FontLibrary::SetSearchRoots({ Dir });
    auto primary = FontLibrary::Get("Arial.ttf");
    for (char32_t c : { U'\u231A', U'\u23E9', U'\u23F0', U'\u23F3', U'\u25FE' })
        EXPECT_EQ(FileName(FontLibrary::FontFor(c, primary)), "NotoColorEmoji.ttf") << std::hex << static_cast<uint32_t>(c);
    // The file name alone would not reveal a search through another script's missing font; the
    // warning would.
    EXPECT_EQ(Logs.Count("Fallback font"), 0);
}

TEST_F(FontLibraryTest, HanCharactersComeFromTheChosenRegionsCut)
{
    using Region = FontLibrary::CjkRegion;
    auto primary = FontLibrary::Get("Arial.ttf");
    // The region is static and the fixture does not reset it. Japanese comes last, so that is the
    // region later tests in this process start with.
    for (Region region : { Region::Korean, Region::SimplifiedChinese, Region::TraditionalChinese, Region::Japanese }) {
        FontLibrary::SetCjkRegion(region);
        auto font = FontLibrary::FontFor(U'\u8A9E', primary);
        ASSERT_TRUE(font);
        EXPECT_EQ(FileName(font), "NotoSansCJK-Regular.ttc");
        // All regions share one .ttc collection, so the file name cannot tell them apart. The
        // region's enum value is the index of its face in the file.
        EXPECT_EQ(font->Face(FontStyle::Normal).Index, static_cast<int>(region));
        // Compares pointers: the chosen region's font must itself head the CJK chain, not merely
        // an equal one.
        EXPECT_EQ(FontLibrary::Fallbacks(engine::Script::Cjk).front(), font);
    }
    EXPECT_EQ(FontLibrary::GetCjkRegion(), Region::Japanese);
}

TEST_F(FontLibraryTest, UnknownNameFallsBackWithOneWarning)
{
    auto font = FontLibrary::Get("NoSuchFont.ttf");
    // The second request must resolve without adding to the log, which is why one line is expected
    // below.
    FontLibrary::Get("NoSuchFont.ttf");
    EXPECT_EQ(FileName(font), "LiberationSans-Regular.ttf");
    EXPECT_EQ(Logs.Count("NoSuchFont.ttf"), 1);
}

TEST_F(FontLibraryTest, FontsFoundByScanningOutsideTheKnownFolders)
{
    // A folder layout no font package uses, so the file can only turn up by scanning the root.
    std::filesystem::create_directories(Dir / "odd/place");
    std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", Dir / "odd/place/NotoSansThai-Regular.ttf");
    FontLibrary::SetSearchRoots({ Dir });
    // Only a Thai font is installed: it becomes the default and serves Latin text too.
    EXPECT_EQ(FileName(FontLibrary::Get("Arial.ttf")), "NotoSansThai-Regular.ttf");
    EXPECT_EQ(FileName(FontLibrary::FontFor(U'\u0E01', FontLibrary::Get("Arial.ttf"))), "NotoSansThai-Regular.ttf");
    // The name was requested twice above, but its replacement is reported once.
    EXPECT_EQ(Logs.Count("Arial.ttf"), 1);
}

TEST_F(FontLibraryTest, NoFontsAtAllGivesNullAndLogs)
{
    // The folder is still empty here. Callers must therefore expect null from Get and FontFor, and
    // an empty fallback chain.
    FontLibrary::SetSearchRoots({ Dir });
    EXPECT_EQ(FontLibrary::Get("Arial.ttf"), nullptr);
    EXPECT_EQ(FontLibrary::FontFor(U'a', nullptr), nullptr);
    EXPECT_TRUE(FontLibrary::Fallbacks(engine::Script::Arabic).empty());
    EXPECT_TRUE(Logs.Contains("No font files found"));
}

TEST_F(FontLibraryTest, ResourcePathsLoadShippedFonts)
{
    std::filesystem::create_directories(Dir / "Fonts");
    // Renamed on copying, so a match on Title.ttf proves that the resource folder supplied the
    // file.
    std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", Dir / "Fonts/Title.ttf");
    engine::Resources::SetRoot(Dir);
    EXPECT_EQ(FileName(FontLibrary::Get("Fonts/Title")), "Title.ttf");
    EXPECT_EQ(FileName(FontLibrary::Get("Fonts/Title.ttf")), "Title.ttf");
}
