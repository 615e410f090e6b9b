#include "engine/text/TextLayout.h"

#include "engine/text/ArabicShaper.h"
#include "engine/text/FontLibrary.h"

#include <gtest/gtest.h>

using engine::TextBlock;
using engine::TextLayout;
using engine::TextSettings;

namespace {
TextSettings Settings(std::optional<float> wrap)
{
    TextSettings s;
    s.Font = engine::FontLibrary::Get("Arial.ttf");
    s.PixelSize = 20;
    s.WrapWidth = wrap;
    return s;
}

TextBlock Lay(const std::string& text, std::optional<float> wrap) { return TextLayout::Build({ { text, {} } }, Settings(wrap)); }

float WidthOf(const std::string& text) { return Lay(text, std::nullopt).Width; }

// Each line's runs joined, in display order.
std::vector<std::string> LineTexts(const TextBlock& block)
{
    std::vector<std::string> lines;
    for (auto& line : block.Lines) {
        std::string text;
        for (auto& run : line.Runs)
            text += run.Text;
        lines.push_back(text);
    }
    return lines;
}
} // namespace

TEST(TextLayoutTest, WrapsAtSpacesBetweenCjkCharactersAndInsideTooLongWords)
{
    struct Case {
        const char* Text;
        const char* FitsOneLine; // the wrap width is this text's width
        std::vector<std::string> Lines;
        bool CutsAWord { false };
    };
    const Case cases[] = {
        { "hello world again", "hello world", { "hello world", "again" } },
        { "one two three", "one two", { "one two", "three" } },
        // Spaces at a break hang off the line's end.
        { "aa    bb", "aa", { "aa", "bb" } },
        { "abcdefghij", "abcde", { "abcde", "fghij" }, true },
        { "hi abcdefghij", "abcde", { "hi", "abcde", "fghij" }, true },
        { "日本語テキスト", "日本語", { "日本語", "テキス", "ト" } },
        // Closing punctuation never starts a line: it takes the character before it along.
        { "日本語。テキスト", "日本語", { "日本", "語。テ", "キスト" } },
        { "Tap 日本語", "Tap 日", { "Tap 日", "本語" } },
        { "first\nsecond line", "second line", { "first", "second line" } },
        { "a\n\nb", "a", { "a", "", "b" } },
    };
    for (auto& c : cases) {
        TextBlock block = Lay(c.Text, WidthOf(c.FitsOneLine));
        EXPECT_EQ(LineTexts(block), c.Lines) << c.Text;
        EXPECT_EQ(block.BreaksInsideWords, c.CutsAWord) << c.Text;
    }
    // Thai has no spaces between words: a cut between its clusters is its usual line break.
    TextBlock thai = Lay("สนุกกับเกมไหม", WidthOf("สนุกกับ"));
    EXPECT_GT(thai.Lines.size(), 1u);
    EXPECT_FALSE(thai.BreaksInsideWords);
}

TEST(TextLayoutTest, WithoutWrappingOnlyLineBreaksSplit)
{
    EXPECT_EQ(LineTexts(Lay("hello world again", std::nullopt)), (std::vector<std::string> { "hello world again" }));
    EXPECT_EQ(Lay("a\nb\nc", std::nullopt).Lines.size(), 3u);
    // A zero width still wraps: every word on its own line.
    EXPECT_EQ(LineTexts(Lay("ab cd", 0.0f)), (std::vector<std::string> { "a", "b", "c", "d" }));
}

TEST(TextLayoutTest, ClustersStayWholeWhenAWordIsBrokenByCharacters)
{
    const std::u32string word = U"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A"; // Thai, with vowel marks
    TextBlock block = Lay(engine::Unicode::Encode(word), WidthOf("\u0E2A\u0E27"));
    ASSERT_GT(block.Lines.size(), 1u);
    std::u32string joined;
    for (auto& text : LineTexts(block)) {
        std::u32string line = engine::Unicode::Decode(text);
        ASSERT_FALSE(line.empty());
        EXPECT_FALSE(engine::Unicode::IsMark(line.front())) << text;
        joined += line;
    }
    EXPECT_EQ(joined, word);
}

TEST(TextLayoutTest, ArabicLinesBreakInLogicalOrderThenDisplayRightToLeft)
{
    const std::string first = "بيت محمد", second = "سلام";
    TextBlock block = Lay(first + " " + second, WidthOf(first));
    // The first line holds the words read first, each line in display order on its own.
    EXPECT_EQ(LineTexts(block), (std::vector<std::string> { engine::ArabicShaper::Shape(first), engine::ArabicShaper::Shape(second) }));
    // Text that arrives already shaped for display (from the localization) lays out the same way.
    TextBlock shaped = Lay(engine::ArabicShaper::Shape(first + " " + second), WidthOf(first));
    EXPECT_EQ(LineTexts(shaped), LineTexts(block));
}

TEST(TextLayoutTest, MixedScriptsSplitIntoRunsWithTheirFonts)
{
    TextBlock block = Lay("Hi \u0633\u0644\u0627\u0645 \u0E01 \U0001F600", std::nullopt);
    ASSERT_EQ(block.Lines.size(), 1u);
    std::vector<std::string> files;
    for (auto& run : block.Lines[0].Runs)
        files.push_back(run.Face.File.filename().string());
    EXPECT_NE(std::find(files.begin(), files.end(), "NotoSansArabic-Regular.ttf"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "NotoSansThai-Regular.ttf"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "NotoColorEmoji.ttf"), files.end());
    EXPECT_TRUE(block.HasOwnColors);
    // Runs sit side by side.
    for (size_t i = 1; i < block.Lines[0].Runs.size(); ++i)
        EXPECT_FLOAT_EQ(block.Lines[0].Runs[i].X, block.Lines[0].Runs[i - 1].X + block.Lines[0].Runs[i - 1].Width);
    // An emoji is scaled from its bitmap size to about the text's size.
    const auto& emoji = block.Lines[0].Runs.back();
    EXPECT_GT(emoji.Width, 15.0f);
    EXPECT_LT(emoji.Width, 35.0f);
}

TEST(TextLayoutTest, LineHeightFollowsSizeAndSpacing)
{
    TextSettings s = Settings(std::nullopt);
    TextBlock one = TextLayout::Build({ { "a", {} } }, s);
    TextBlock three = TextLayout::Build({ { "a\nb\nc", {} } }, s);
    EXPECT_GT(one.Height, 0.0f);
    EXPECT_FLOAT_EQ(three.Height, 3 * one.Height);
    s.LineSpacing = 2.0f;
    EXPECT_FLOAT_EQ(TextLayout::Build({ { "a\nb\nc", {} } }, s).Height, 5 * one.Height);
    // A larger size in markup makes its line taller.
    engine::SpanStyle big;
    big.Size = 40;
    TextBlock mixed = TextLayout::Build({ { "a", {} }, { "B", big } }, Settings(std::nullopt));
    EXPECT_GT(mixed.Height, 1.5f * one.Height);
}

TEST(TextLayoutTest, CountsOnlyCharactersNoFontInTheChainCanDraw)
{
    struct Case {
        const char* Text;
        int Missing;
    };
    const Case cases[] = {
        { "Play again", 0 },
        { "ด่านที่ 12", 0 }, // Thai with stacked marks
        { "स्तर १२", 0 }, // Devanagari conjunct and digits
        { "المستوى ١٢", 0 }, // Arabic, shaped and reordered
        { "レベル 12 关卡 關卡 레벨", 0 },
        { "👍🏽 ❤️ 👨‍👩‍👧", 0 }, // modifier, variation selector and joiners draw nothing of their own
        { "a\u200Eb\u00AD\u2069", 0 }, // direction marks and a soft hyphen
        { "\uE000", 1 }, // private use: no font has it
        { "x\U0010FFFDy\U0010FFFD", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lay(c.Text, 120.0f).MissingGlyphs, c.Missing) << c.Text;
}
