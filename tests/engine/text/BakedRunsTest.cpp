/*
 * Checks that text runs drawn ahead of time can replace the font they came from, and that damaged
 * or mismatched run files are refused. The first test sends the same text through GlyphCache
 * twice, once with the default search roots and once with a root holding only a link to the same
 * font, then compares widths and pixels. The second writes encoded runs to disk and parses them
 * back. Search roots and glyph cache are shared static state, so the fixture resets both after
 * each test.
 */
#include "engine/text/BakedRuns.h"

#include "engine/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

using engine::BakedRuns;
using engine::FontLibrary;
using engine::GlyphCache;
using engine::Script;

namespace {

class BakedRunsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folder.
        Dir = std::filesystem::temp_directory_path() / ("tandeo-baked-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(Dir);
        // TTF_Init returns 0 on success, and it is skipped when SDL_ttf is already up from an
        // earlier test.
        ASSERT_EQ(TTF_WasInit() || TTF_Init() == 0, true);
    }
    void TearDown() override
    {
        // The roots go back before the folder is deleted, so the library is not left pointing at a
        // missing path. Clearing the cache keeps glyphs drawn from the linked font out of later
        // tests.
        FontLibrary::SetSearchRoots(FontLibrary::DefaultSearchRoots());
        GlyphCache::Clear();
        std::error_code ec;
        std::filesystem::remove_all(Dir, ec);
    }

    // Writes the bytes and maps them back. The stream is a temporary, so it is flushed and closed
    // before Map opens the file. Every call overwrites the same runs.bin, so finish with an
    // earlier result before calling again.
    std::shared_ptr<const engine::MappedFile> Written(const std::string& bytes) const
    {
        auto file = Dir / "runs.bin";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return engine::MappedFile::Map(file, 1 << 20);
    }

    std::filesystem::path Dir;
};

// The first emoji fallback under the current search roots, so the same call gives another path
// once the roots change. Empty when no emoji font is found.
std::optional<engine::FontFace> EmojiFace()
{
    auto& chain = FontLibrary::Fallbacks(Script::Emoji);
    if (chain.empty())
        return std::nullopt;
    return chain.front()->Face(engine::FontStyle::Normal);
}

// Compares row by row, because the pitch may include padding whose bytes mean nothing. Four bytes
// per pixel are assumed, and a null surface never matches, not even another null.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b)
{
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch, static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

} // namespace

// The runs drawn at build time stand in for the font only if they are what it draws now: the same
// text measured and drawn from the baked runs and from the font itself (found at another path, which
// the baked runs do not belong to) must give the same width and the same pixels at every size.
TEST_F(BakedRunsTest, BakedEmojiMeasureAndDrawAsTheFontDoes)
{
    auto baked = EmojiFace();
    if (!baked)
        GTEST_SKIP() << "no colour emoji font installed";
    auto file = engine::Resources::Resolve("Fonts/EmojiRuns", { ".bin" });
    ASSERT_TRUE(file);
    // The stamp is taken from the face installed now, so parsing succeeds only if the runs were
    // drawn with that same stamp.
    auto runs = BakedRuns::Parse(engine::MappedFile::Map(*file, size_t(1) << 30), BakedRuns::StampOf(baked->File, baked->Index, baked->StrikeSize));
    ASSERT_TRUE(runs) << "the baked runs do not belong to the installed emoji font";

    const std::filesystem::path elsewhere = Dir / "truetype" / "noto";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_symlink(baked->File, elsewhere / baked->File.filename());

    struct Case {
        const char* Text;
        int PixelSize;
    };
    for (const Case& c : { Case { "\U0001F34E", 73 }, Case { "\u2699\uFE0F", 56 }, Case { "\u23F3", 67 }, Case { "\U0001F3C6", 109 }, Case { "\U0001F381", 140 } }) {
        SCOPED_TRACE(std::string(c.Text) + " at " + std::to_string(c.PixelSize));
        // Without this check a missing run would let both passes draw from the font, and the
        // comparison would prove nothing.
        EXPECT_TRUE(runs->Find(Script::Emoji, c.Text));
        FontLibrary::SetSearchRoots(FontLibrary::DefaultSearchRoots());
        GlyphCache::Clear();
        const float bakedWidth = GlyphCache::Width(*baked, c.PixelSize, Script::Emoji, c.Text);
        auto bakedPixels = GlyphCache::Render(*baked, c.PixelSize, Script::Emoji, c.Text, 0xffffffff);

        FontLibrary::SetSearchRoots({ Dir });
        // Cleared after each switch of roots, so that no width or glyph kept from the other pass
        // is reused.
        GlyphCache::Clear();
        auto live = EmojiFace();
        ASSERT_TRUE(live);
        ASSERT_NE(live->File, baked->File);
        EXPECT_EQ(GlyphCache::Width(*live, c.PixelSize, Script::Emoji, c.Text), bakedWidth);
        auto livePixels = GlyphCache::Render(*live, c.PixelSize, Script::Emoji, c.Text, 0xffffffff);
        // Two failed measurements of zero would also compare equal.
        EXPECT_GT(bakedWidth, 0.0f);
        EXPECT_TRUE(SamePixels(bakedPixels.get(), livePixels.get()));
    }
}

TEST_F(BakedRunsTest, OnlyAWholeFileDrawnWithTheSameStampIsUsed)
{
    // Two pixels by one at four bytes each need exactly the eight bytes given here.
    BakedRuns::Run run { "ab", Script::Emoji, 7, 2, 1, { 1, 2, 3, 4, 5, 6, 7, 8 } };
    const std::string good = BakedRuns::Encode("stamp", { run });
    auto read = BakedRuns::Parse(Written(good), "stamp");
    ASSERT_TRUE(read);
    auto found = read->Find(Script::Emoji, "ab");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Advance, 7);
    EXPECT_EQ(found->Width, 2);
    EXPECT_EQ(found->Height, 1);
    EXPECT_EQ(std::vector<uint8_t>(found->Rgba, found->Rgba + 8), run.Rgba);
    EXPECT_FALSE(read->Find(Script::Common, "ab"));
    // A lookup needs the script and the whole text to match: a prefix of a stored run finds
    // nothing.
    EXPECT_FALSE(read->Find(Script::Emoji, "a"));

    BakedRuns::Run huge = run;
    huge.Width = 5000;
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Stamp;
    };
    // Each entry departs from the accepted bytes and stamp in one way, so a failure points at the
    // check concerned.
    const Case refused[] = {
        { "another stamp", good, "stamp2" },
        { "no stamp to check against", good, "" },
        { "cut short", good.substr(0, good.size() - 1), "stamp" },
        { "bytes after the last run", good + "x", "stamp" },
        { "not a file of runs", "PNG" + good, "stamp" },
        { "a side beyond the limit", BakedRuns::Encode("stamp", { huge }), "stamp" },
        { "empty", "", "stamp" },
    };
    for (const Case& c : refused)
        EXPECT_FALSE(BakedRuns::Parse(Written(c.Bytes), c.Stamp)) << c.Name;
}
