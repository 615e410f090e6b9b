#include "engine/text/ArabicShaper.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <gtest/gtest.h>

using engine::ArabicShaper;
using engine::Unicode::Decode;

namespace {
struct ShapeCase {
    const char* Logical;
    std::u32string Visual;
};

std::u32string Shaped(const char* logical, const ArabicShaper::Options& options = {}) { return Decode(ArabicShaper::Shape(logical, options)); }
} // namespace

TEST(ArabicShaperTest, WordsBecomeJoinedFormsInDisplayOrder)
{
    const ShapeCase cases[] = {
        // seen initial, lam-alef final ligature, meem isolated (alef never joins to its left)
        { "سلام", U"\uFEE1\uFEFC\uFEB3" },
        // beh initial, yeh medial, teh final
        { "بيت", U"\uFE96\uFEF4\uFE91" },
        // meem initial, hah medial, meem medial, dal final
        { "محمد", U"\uFEAA\uFEE4\uFEA4\uFEE3" },
        { "و", U"\uFEED" },
        // two words: each joined on its own, the first word rightmost
        { "بيت محمد", U"\uFEAA\uFEE4\uFEA4\uFEE3 \uFE96\uFEF4\uFE91" },
    };
    for (auto& c : cases)
        EXPECT_EQ(Shaped(c.Logical), c.Visual) << c.Logical;
}

TEST(ArabicShaperTest, MixedLinesKeepLatinAndDigitsReadable)
{
    const ShapeCase cases[] = {
        // Latin and the number after it form one left-to-right stretch, left of the Arabic word.
        { "محمد Tandeo 2024", U"Tandeo 2024 \uFEAA\uFEE4\uFEA4\uFEE3" },
        // A number between Arabic words keeps its digit order.
        { "بيت 42 محمد", U"\uFEAA\uFEE4\uFEA4\uFEE3 42 \uFE96\uFEF4\uFE91" },
        // Brackets are mirrored so that they still enclose the word on screen.
        { "(بيت)", U"(\uFE96\uFEF4\uFE91)" },
        // Placeholders survive whole.
        { "بيت {0}", U"{0} \uFE96\uFEF4\uFE91" },
        // Left-to-right text is left alone.
        { "Score: 10 (best)", U"Score: 10 (best)" },
        // Lines are shaped on their own and keep their order.
        { "بيت\nمحمد", U"\uFE96\uFEF4\uFE91\n\uFEAA\uFEE4\uFEA4\uFEE3" },
        { "بيت\r\nمحمد", U"\uFE96\uFEF4\uFE91\r\n\uFEAA\uFEE4\uFEA4\uFEE3" },
    };
    for (auto& c : cases)
        EXPECT_EQ(Shaped(c.Logical), c.Visual) << c.Logical;
}

TEST(ArabicShaperTest, LogicalVariantJoinsWithoutReordering)
{
    EXPECT_EQ(Decode(ArabicShaper::ShapeLogical("سلام")), U"\uFEB3\uFEFC\uFEE1");
    EXPECT_EQ(Decode(ArabicShaper::ShapeLogical("بيت 42")), U"\uFE91\uFEF4\uFE96 42");
}

TEST(ArabicShaperTest, DiacriticsCanBeDropped)
{
    const char* voweled = "مُحَمَّد";
    EXPECT_EQ(Shaped(voweled, { .KeepDiacritics = false }), Shaped("محمد"));
    EXPECT_NE(Shaped(voweled), Shaped("محمد"));
}

TEST(ArabicShaperTest, DisplayedTextRestoresToALogicalFormThatDisplaysTheSame)
{
    // Hamza never joins, and Arabic punctuation has no joined forms: both stay as typed in shaped text.
    for (const char* logical : { "بيت محمد 123 abc", "(بيت) [1] محمد", "محمد Tandeo 2024", "سلام {0}.", "البقاء", "هل تستمتع باللعبة؟", "مرحبا، {0}" }) {
        const std::u32string displayed = Shaped(logical);
        ASSERT_TRUE(ArabicShaper::IsDisplayOrdered(displayed)) << logical;
        std::u32string restored = displayed;
        std::vector<int> from = ArabicShaper::RestoreLogical(restored);
        // A permutation: styles of the displayed characters can follow them.
        std::sort(from.begin(), from.end());
        for (size_t i = 0; i < from.size(); ++i)
            ASSERT_EQ(from[i], static_cast<int>(i)) << logical;
        EXPECT_EQ(Decode(ArabicShaper::Shape(engine::Unicode::Encode(restored))), displayed) << logical;
    }
    EXPECT_FALSE(ArabicShaper::IsDisplayOrdered(Decode("محمد")));
    EXPECT_FALSE(ArabicShaper::IsDisplayOrdered(U"plain"));
}
