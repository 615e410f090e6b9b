/*
 * Checks how markup is split into styled spans. Each table entry pairs a markup string with the
 * spans expected from RichText::Parse, and small helpers build the expected styles. Accepted tags
 * vanish from the text and style what they enclose, while anything malformed or unknown must come
 * through unchanged as plain text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::RichText;
using engine::SpanStyle;
using engine::StyledSpan;

namespace {
SpanStyle Colored(Color c, bool bold = false)
{
    SpanStyle s;
    s.TextColor = c;
    s.Bold = bold;
    return s;
}

// The fields are colour, bold, italic and size in that order; nullopt leaves the colour or size to
// the surrounding text.
SpanStyle Bold() { return SpanStyle { std::nullopt, true, false, std::nullopt }; }
SpanStyle Italic() { return SpanStyle { std::nullopt, false, true, std::nullopt }; }
SpanStyle Sized(int size) { return SpanStyle { std::nullopt, false, false, size }; }

const Color RED { 1, 0, 0, 1 };

struct Case {
    const char* Markup;
    std::vector<StyledSpan> Expected;
};
} // namespace

TEST(RichTextTest, TagsBecomeStyledSpans)
{
    // In the eight-digit colour the last pair is alpha: 80 in hex is 128, hence 128/255.
    const Case cases[] = {
        { "a<color=#ff0000>b</color>c", { { "a", {} }, { "b", Colored(RED) }, { "c", {} } } },
        { "<color=red><b>x</b>y</color>", { { "x", Colored(RED, true) }, { "y", Colored(RED) } } },
        { "<color=#00FF0080>g</color>", { { "g", Colored(Color(0, 1, 0, 128.0f / 255.0f)) } } },
        { "<i>it</i> <size=20>big</size>", { { "it", Italic() }, { " ", {} }, { "big", Sized(20) } } },
        // Inner tags win for what they set and leave the rest to outer ones.
        { "<size=10>a<size=30>b</size>c</size>", { { "a", Sized(10) }, { "b", Sized(30) }, { "c", Sized(10) } } },
        // Unclosed tags run to the end; a tag that changes nothing splits nothing.
        { "<b>bold", { { "bold", Bold() } } },
        { "a<b></b>b", { { "ab", {} } } },
    };
    for (auto& c : cases) {
        auto spans = RichText::Parse(c.Markup);
        // Must stop here on a mismatch, because the loop indexes both lists by the same count.
        ASSERT_EQ(spans.size(), c.Expected.size()) << c.Markup;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].Text, c.Expected[i].Text) << c.Markup;
            EXPECT_EQ(spans[i].Style, c.Expected[i].Style) << c.Markup << " span " << i;
        }
    }
}

TEST(RichTextTest, WhatIsNotATagStaysText)
{
    for (const char* literal : { "<foo>bar</foo>", "<color=#12>x</color>", "<color=nocolor>x", "</b>x", "a < b > c", "<size=-3>x", "<size=abc>x", "x <b" }) {
        auto spans = RichText::Parse(literal);
        // Rejected tags must not split the text either, so one span holds the whole string.
        ASSERT_EQ(spans.size(), 1u) << literal;
        EXPECT_EQ(spans[0].Text, literal);
        EXPECT_EQ(spans[0].Style, SpanStyle {}) << literal;
    }
    // An unknown tag inside a valid one stays as text and does not interrupt the bold span.
    auto mixed = RichText::Parse("<b>1 <foo> 2</b>");
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].Text, "1 <foo> 2");
    EXPECT_TRUE(mixed[0].Style.Bold);
}
