#include "framework/MyFontKhmerConverter.h"

#include <gtest/gtest.h>

using namespace MyClasses;

namespace {

std::string Hex(const std::u16string& text)
{
    std::string out;
    char unit[8];
    for (char16_t c : text) {
        std::snprintf(unit, sizeof unit, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
        out += unit;
    }
    return out;
}

} // namespace

// The table is process-wide and never cleared, so the one test that sees it empty runs first.
TEST(MyFontKhmerConverterTest, ConvertsNothingBeforeInitializeAndBuildsOnce)
{
    if (MyFontKhmerConverter::RowCount() == 0) {
        EXPECT_EQ(MyFontKhmerConverter::Convert(u"\u1780\u17B6"), u"\u1780\u17B6");
    }
    MyFontKhmerConverter::Initialize();
    size_t rows = MyFontKhmerConverter::RowCount();
    EXPECT_EQ(rows, 494u); // every generated key distinct: no row was swallowed by another
    MyFontKhmerConverter::Initialize();
    EXPECT_EQ(MyFontKhmerConverter::RowCount(), rows);
}

TEST(MyFontKhmerConverterTest, RowsApplyInTableOrder)
{
    MyFontKhmerConverter::Initialize();
    struct Case {
        std::u16string In, Out;
    };
    const Case cases[] = {
        { u"\u1780\u17D2\u179A\u17C1", u"\uE069\uE06C\u1780" }, // subscript RO, then E, then their order repaired
        { u"\u1780\u17D2\u1780\u17BB", u"\u1780\uE001\uE022" },
        { u"\u1780\u17D2\u17A2", u"\u1780\uE021" },
        { u"\u1781\u17C4", u"\uE069\u1781\uE07C" },
        { u"\u1780\u17C4", u"\uE069\uE04C\uE046" },
        { u"\u179A\u17C5", u"\uE069\uE04B" },
        { u"\u1783\u17C5", u"\uE069\uE04E\uE04A" },
        { u"\u1789\u17BF", u"\uE069\u1789\uE032" },
        { u"\u17B6", u"\uE07C" },
        { u"\u1780\u17B6", u"\uE04C\uE046" },
        { u"\u1780\u17B6\u17C6", u"\uE04C\uE046\uF7C6" },
        { u"\u1780\u17C1\u17C1", u"\uE069\u1780\u17C1" },
        { u"\u1780\u17D2\u1794\u17C4", u"\uE069\u1780\uE060\uE047" },
        { u"\u179A\u17B7", u"\u179A\uE03B" },
        { u"\u1794\u17CA\u17B7", u"\u1794\uF7CA\uE025" }, // the vowel in context first, TRIISAP by its lone row
        { u"\u1780\u17B7", u"\u1780\uF7B7" },
        // Left alone: other scripts, independent vowels, digits, a lone COENG and COENG before SHA, SSO, LA.
        { u"Tandeo 42", u"Tandeo 42" },
        { u"\u17A5\u17E1\u17E2", u"\u17A5\u17E1\u17E2" },
        { u"\u17D2", u"\u17D2" },
        { u"\u17D2\u179D\u17D2\u179E\u17D2\u17A1", u"\u17D2\u179D\u17D2\u179E\u17D2\u17A1" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(MyFontKhmerConverter::Convert(c.In)), Hex(c.Out)) << Hex(c.In);
}
