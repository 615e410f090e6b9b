/*
 * Checks the text side of MyUtilities: pattern checks for names, passwords and addresses, clean-up
 * helpers, and macro replacement. The pattern checks run from one table of function, text and
 * expected answer, followed by tests for length bounds and for long texts that nearly match. The
 * helpers are pinned down by small input and output pairs, many of them about characters that take
 * more than one byte. Macro replacement can feed on its own output, so the last test makes sure it
 * stops and logs that it did.
 */
#include "support/EngineTest.h"

#include "framework/MyUtilities.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using MyClasses::MyUtilities;

namespace {
// Check is a plain function pointer, so the table can hold a MyUtilities function directly when
// its signature fits. Text is a view and needs storage that outlives the table, which string
// literals have.
struct CheckCase {
    bool (*Check)(std::string_view);
    std::string_view Text;
    bool Expected;
};

// These checks also take length bounds. Default arguments are not part of a function pointer, so a
// wrapper has to make the call that fills them in.
bool Username(std::string_view t) { return MyUtilities::CheckUsername(t); }
bool Password(std::string_view t) { return MyUtilities::CheckPassword(t); }
bool Strong(std::string_view t) { return MyUtilities::CheckStrongPassword(t); }
} // namespace

TEST(TextChecks, AcceptAndRejectByPattern)
{
    // Rows come in pairs around a limit. Without explicit bounds a username has 4 to 16
    // characters: "john" passes, and of the two alphabet runs the one with 16 letters passes and
    // the one with 17 fails. A strong password of 20 characters passes and one of 21 fails;
    // leaving out the capital, the digit or the symbol fails as well. An IP part must be at most
    // 255 without a leading zero, and a colour has 3 or 6 hex digits with or without "#".
    const CheckCase cases[] {
        { Username, "john_doe-7", true },
        { Username, "Jo", false },
        { Username, "john", true },
        { Username, "John", false },
        { Username, "abcdefghijklmnop", true },
        { Username, "abcdefghijklmnopq", false },
        { Username, "jöhn", false },
        { Password, "p@ss_W0rd", true },
        { Password, "pass word", false },
        { Password, "short", false },
        { Password, "-!@#$%^&*", true },
        { Strong, "Abcdef1!", true },
        { Strong, "Abcdefg!", false },
        { Strong, "abcdef1!", false },
        { Strong, "Abcdef12", false },
        { Strong, "Ab1!", false },
        { Strong, "Abcdefghijklmnopqr1!", true },
        { Strong, "xAbcdefghijklmnopqr1!", false },
        { Strong, "Abc\ndef1!", false },
        { MyUtilities::CheckEmail, "john.doe@mail.example.com", true },
        { MyUtilities::CheckEmail, "John@mail.com", false },
        { MyUtilities::CheckEmail, "john@mail", false },
        { MyUtilities::CheckIP, "192.168.0.1", true },
        { MyUtilities::CheckIP, "255.255.255.255", true },
        { MyUtilities::CheckIP, "0.0.0.0", true },
        { MyUtilities::CheckIP, "256.1.1.1", false },
        { MyUtilities::CheckIP, "01.2.3.4", false },
        { MyUtilities::CheckIP, "1.2.3", false },
        { MyUtilities::CheckURL, "https://www.example.com/path/to page_1.html", true },
        { MyUtilities::CheckURL, "example.org", true },
        { MyUtilities::CheckURL, "example.org/", true },
        { MyUtilities::CheckURL, "ftp://example.org", false },
        { MyUtilities::CheckURL, "example.org/a?b", false },
        { MyUtilities::CheckHexColor, "#FFF", true },
        { MyUtilities::CheckHexColor, "00ff00", true },
        { MyUtilities::CheckHexColor, "#a1B2c3", true },
        { MyUtilities::CheckHexColor, "#FFFF", false },
        { MyUtilities::CheckHexColor, "#GGG", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Check(c.Text), c.Expected) << c.Text;
}

// Bounds are inclusive, so 2 and 2 ask for exactly two characters. A minimum above the maximum, or
// a negative one, refuses the text instead of being corrected. Length is counted in characters:
// "Abééé1!" has 7 of them in 10 bytes and meets bounds of 7 and 7.
TEST(TextChecks, BoundsAreHonouredAndImpossibleOnesRefuse)
{
    EXPECT_TRUE(MyUtilities::CheckUsername("ab", 2, 2));
    EXPECT_FALSE(MyUtilities::CheckUsername("abc", 2, 2));
    EXPECT_FALSE(MyUtilities::CheckUsername("abc", 5, 2));
    EXPECT_FALSE(MyUtilities::CheckPassword("abc", -1, 5));
    // A huge bound is a plain length test, not a pattern to build.
    EXPECT_TRUE(MyUtilities::CheckPassword("secret", 1, 1'000'000'000));
    // Characters, not bytes.
    EXPECT_TRUE(MyUtilities::CheckStrongPassword("Abééé1!", 7, 7));
}

TEST(TextChecks, LongTextsThatFailDoNotHang)
{
    // Texts that almost match make a backtracking matcher try every split of the run.
    std::string url = "a.bc/" + std::string(5000, 'a') + "?";
    // The question mark is not allowed in a path, so the text fails at its very last character,
    // after the whole run of letters has matched.
    EXPECT_FALSE(MyUtilities::CheckURL(url));
    EXPECT_FALSE(MyUtilities::CheckURL("a.bc/" + std::string(1000, 'a') + "?"));
    // "a.bc/" has 5 characters, so this text is exactly as long as the limit and still accepted;
    // one more letter of the same kind is refused.
    const std::string longest = "a.bc/" + std::string(MyUtilities::MAX_CHECKED_TEXT_LENGTH - 5, 'a');
    EXPECT_TRUE(MyUtilities::CheckURL(longest));
    EXPECT_FALSE(MyUtilities::CheckURL(longest + "a"));
    EXPECT_TRUE(MyUtilities::CheckEmail(std::string(MyUtilities::MAX_CHECKED_TEXT_LENGTH - 5, 'a') + "@b.cd"));
    // The same shape as the accepted address above, 3005 characters long: it is the length that
    // refuses it, not the pattern.
    EXPECT_FALSE(MyUtilities::CheckEmail(std::string(3000, 'a') + "@b.cd"));
}

TEST(TextHelpers, AccentsBecomePlainLetters)
{
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("Đường phố 12"), "Duong pho 12");
    // Punctuation is dropped along with the accents; letters, digits and spaces stay.
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("Tiếng Việt, có dấu."), "Tieng Viet co dau");
    // With true, ñ is left out instead of being turned into n. Calls without the flag convert such
    // letters, as the next cases show.
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("ñ", true), "");
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("ñ", false), "n");
    // One letter gives one letter, so ß becomes B and not "ss".
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("Straße Ça"), "StraBe Ca");
    // Used to come out as đ, which is not plain ASCII.
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("ðað"), "dad");
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("ð", true), "");
    // Line breaks, symbols, letters outside the table and broken bytes are dropped.
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString("a\nb€日\xC3z"), "abz");
    EXPECT_EQ(MyUtilities::ConvertAccentedStringToAsciiString(""), "");
}

TEST(TextHelpers, LimitStringLength)
{
    // The ending counts towards the limit: 10 less 3 dots leaves the 7 characters "Hello  ", and
    // the spaces before the dots are gone in the result.
    EXPECT_EQ(MyUtilities::LimitStringLength("Hello  world, my dear", 10), "Hello...");
    EXPECT_EQ(MyUtilities::LimitStringLength("Abcdefghij", 10), "Abcdefghij");
    // Eleven characters are one too many: nine are kept and "~" makes ten. The text of exactly ten
    // above is left untouched.
    EXPECT_EQ(MyUtilities::LimitStringLength("Abcdefghijk", 10, "~"), "Abcdefghi~");
    // Never cuts a character in two.
    EXPECT_EQ(MyUtilities::LimitStringLength("ééééé", 4, "."), "ééé.");
    // An ending longer than the limit is returned whole, so the result can exceed the limit, here
    // 3 characters for 2.
    EXPECT_EQ(MyUtilities::LimitStringLength("abcdef", 2, "..."), "...");
    EXPECT_EQ(MyUtilities::LimitStringLength("", 3), "");
}

TEST(TextHelpers, QuotesAndWhitespace)
{
    EXPECT_EQ(MyUtilities::RemoveQuotationMarks("\"quoted\""), "quoted");
    EXPECT_EQ(MyUtilities::RemoveQuotationMarks("\"\""), "");
    // A single mark is both the first and the last character, yet it is no pair, so it has to
    // stay.
    EXPECT_EQ(MyUtilities::RemoveQuotationMarks("\""), "\"");
    EXPECT_EQ(MyUtilities::RemoveQuotationMarks("\"half"), "\"half");

    // Goes by spaces alone: the tab and the line break remain.
    EXPECT_EQ(MyUtilities::RemoveWhitespaces(" a b\tc\n d "), "ab\tc\nd");

    // A run of two or more whitespace characters becomes one space, even if it contains a line
    // break, as " \n " does. A single one is kept as it is, hence the surviving "\n" here and the
    // lone tab below.
    EXPECT_EQ(MyUtilities::NormalizeWhitespaces("a  b\t\tc\nd \n e"), "a b c\nd e");
    EXPECT_EQ(MyUtilities::NormalizeWhitespaces("   "), " ");
    EXPECT_EQ(MyUtilities::NormalizeWhitespaces("\t"), "\t");
}

TEST(TextMacros, ReplacesKnownAndMarksMissingKeys)
{
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("Hi {name}, bye {name}", { { "name", "Bob" } }), "Hi Bob, bye Bob");
    // A missing key leaves a visible mark in the text instead of an empty gap.
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("Hi {name}, bye {name}", {}), "Hi [name_missing], bye [name_missing]");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("Hi <name>!", { { "name", "Bob" } }, '<', '>'), "Hi Bob!");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("{a}{b}", { { "a", "1" }, { "b", "2" } }), "12");
    // Values are scanned again, except that of a macro ending the text, which is replaced last.
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("{greet}!", { { "greet", "Hi {name}" }, { "name", "Ann" } }), "Hi Ann!");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("{greet}", { { "greet", "Hi {name}" }, { "name", "Ann" } }), "Hi {name}");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("open {name", { { "name", "Bob" } }), "open {name");
    // Empty braces hold no key, so they stay as text and get no missing mark.
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("end {}", {}), "end {}");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("plain", {}), "plain");
}

// An opening mark never closed used to swallow the macro after it, into the key "x {name".
TEST(TextMacros, UnmatchedOpeningMarkStaysAsText)
{
    // The key x exists on purpose: a result of "{x Bob" then shows that the unclosed mark was
    // really left alone, not merely that its key was unknown.
    const std::map<std::string, std::string> names { { "name", "Bob" }, { "x", "X" } };
    // The closing mark pairs with the nearest opening mark before it.
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("{x {name}", names), "{x Bob");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("a { b {name}!", names), "a { b Bob!");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("<a <name>", names, '<', '>'), "<a Bob");
    EXPECT_EQ(MyUtilities::ReplaceTextMacros("{name} {", names), "Bob {");
}

class TextMacroLimits : public EngineTest { };

TEST_F(TextMacroLimits, SelfReferringValuesStop)
{
    // Each round turns "{x}" into "a{x}", adding one letter, so the number of letters equals the
    // number of rounds. The full stop is needed: a macro that ends the text is replaced last and
    // its value is not scanned again.
    std::string loop = MyUtilities::ReplaceTextMacros("{x}.", { { "x", "a{x}" } });
    EXPECT_EQ(loop, std::string(MyUtilities::MAX_MACRO_ROUNDS, 'a') + "{x}.");
    // Every replacement leaves two macros in place of one, so the text itself grows quickly; here
    // the size of the result is what must stay bounded.
    std::string doubling = MyUtilities::ReplaceTextMacros("{x}.", { { "x", "{x}{x}" } });
    EXPECT_LE(doubling.size(), MyUtilities::MAX_MACRO_TEXT_LENGTH);
    // One message for each of the two calls, not one for each round.
    EXPECT_EQ(Logs.Count("[MyUtilities] ReplaceTextMacros(): the macros keep expanding"), 2);
}
