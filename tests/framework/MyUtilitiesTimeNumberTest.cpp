/*
 * Checks how seconds, durations, amounts and grouped numbers turn into text, and how the digits of
 * a text turn back into a number. Tables of input and expected text are run through the static
 * MyUtilities converters. Clock texts and digit grouping are plain tests, while durations and
 * money need unit words and so use a fixture that writes its own small localization table before
 * each test.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

using MyClasses::MyUtilities;
using ETimeFormat = MyUtilities::ETimeFormat;
using EUnitTime = MyUtilities::EUnitTime;
using ESeparator = MyUtilities::ESeparator;
using EUnitCurrency = MyUtilities::EUnitCurrency;
using namespace std::chrono_literals;

TEST(TimeTextTest, ClockTexts)
{
    struct Case {
        int Seconds;
        ETimeFormat Format;
        const char* Text;
    };
    // The leading field is not wrapped: 90061 seconds as MM_SS are 90061 / 60 = 1501 minutes and 1
    // second. Flexibility adds hours from 3600 and days from 86400. Negative input counts as zero,
    // and a format outside the enum gives an empty text.
    const Case cases[] = {
        { 59, ETimeFormat::Flexibility, "00:59" },
        { 3599, ETimeFormat::Flexibility, "59:59" },
        { 3600, ETimeFormat::Flexibility, "01:00:00" },
        { 86399, ETimeFormat::Flexibility, "23:59:59" },
        { 86400, ETimeFormat::Flexibility, "01:00:00:00" },
        { 864000, ETimeFormat::Flexibility, "10:00:00:00" },
        { -5, ETimeFormat::Flexibility, "00:00" },
        { 6000, ETimeFormat::MM_SS, "100:00" },
        { 90061, ETimeFormat::MM_SS, "1501:01" },
        { 360000, ETimeFormat::HH_MM_SS, "100:00:00" },
        { 0, ETimeFormat::DD_HH_MM_SS, "00:00:00:00" },
        { 90061, ETimeFormat::DD_HH_MM_SS, "01:01:01:01" },
        { std::numeric_limits<int>::max(), ETimeFormat::Flexibility, "24855:03:14:07" },
        { 61, static_cast<ETimeFormat>(7), "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtilities::ConvertSecondsToTimeString(c.Seconds, c.Format), c.Text) << c.Seconds << " " << static_cast<int>(c.Format);
    EXPECT_EQ(MyUtilities::ConvertSecondsToTimeString(125), "02:05");
}

namespace {
// Unit words that tell singular, plural, full and short apart.
class UnitWordsTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, before DataDir is used to place the resource folder.
        EngineTest::SetUp();
        resources.emplace(DataDir / "Resources");
        resources->Write("Configs/MyLocalizationConfig.json", "{}");
        // The full money words start with a space and the short ones do not, which gives "1
        // thousand" but "1K". The time words carry no space; the converter puts it in.
        resources->Write("Configs/localization.csv",
            "Key,English\n"
            "_TEXT_DAY,day\n_TEXT_DAYS,days\n_TEXT_HOUR,hour\n_TEXT_HOURS,hours\n"
            "_TEXT_MINUTE,minute\n_TEXT_MINUTES,minutes\n_TEXT_SECOND,second\n_TEXT_SECONDS,seconds\n"
            "_TEXT_SHORT_DAY,dy\n_TEXT_SHORT_DAYS,dys\n_TEXT_SHORT_HOUR,hr\n_TEXT_SHORT_HOURS,hrs\n"
            "_TEXT_SHORT_MINUTE,mn\n_TEXT_SHORT_MINUTES,mns\n_TEXT_SHORT_SECOND,sc\n_TEXT_SHORT_SECONDS,scs\n"
            "_TEXT_THOUSAND, thousand\n_TEXT_MILLION, million\n_TEXT_BILLION, billion\n_TEXT_TRILLION, trillion\n"
            "_TEXT_QUARALLION, quadrillion\n"
            "_TEXT_SHORT_THOUSAND,K\n_TEXT_SHORT_MILLION,M\n_TEXT_SHORT_BILLION,B\n_TEXT_SHORT_TRILLION,T\n_TEXT_SHORT_QUARALLION,Q\n");
    }

    void TearDown() override
    {
        resources.reset();
        EngineTest::TearDown();
    }

    // Optional so that it is built in SetUp and destroyed in TearDown, not together with the
    // fixture object.
    std::optional<ResourceDir> resources;
};

// Adds the parts up as they are, so a part may exceed its usual range: DHMS(0, 50, 0, 0) is the
// same span as DHMS(2, 2, 0, 0).
constexpr MyUtilities::TimeSpan DHMS(int64_t d, int64_t h, int64_t m, int64_t s)
{
    return std::chrono::days(d) + std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s);
}
} // namespace

TEST_F(UnitWordsTest, DurationsFromTheLargestUnitDown)
{
    struct Case {
        MyUtilities::TimeSpan Span;
        EUnitTime Highest;
        int Quantity;
        bool ShowZero;
        const char* Text;
    };
    // A zero takes the singular word, as in "0 minute". One day, one hour and one minute counted
    // in minutes are 1440 + 60 + 1 = 1501. A quantity of 0 leaves the text empty even for a span
    // that is not zero.
    const Case cases[] = {
        { DHMS(0, 1, 1, 1), EUnitTime::Hour, 3, false, "1 hour 1 minute 1 second" },
        { DHMS(0, 1, 1, 1), EUnitTime::Hour, 1, false, "1 hour" },
        { DHMS(0, 0, 0, 0), EUnitTime::Minute, 2, true, "0 minute 0 second" },
        { DHMS(0, 0, 0, 0), EUnitTime::Minute, 2, false, "" },
        // Places count from the first unit written, whether or not the next one writes.
        { DHMS(2, 0, 5, 0), EUnitTime::Day, 2, false, "2 days" },
        { DHMS(2, 3, 5, 0), EUnitTime::Day, 2, false, "2 days 3 hours" },
        { DHMS(0, 0, 5, 9), EUnitTime::Day, 2, false, "5 minutes 9 seconds" },
        // The highest unit carries the larger ones it stands for: whole days used to be dropped.
        { DHMS(3, 2, 0, 0), EUnitTime::Hour, 2, false, "74 hours" },
        { DHMS(0, 50, 0, 0), EUnitTime::Hour, 2, false, "50 hours" },
        { DHMS(1, 1, 1, 5), EUnitTime::Minute, 2, false, "1501 minutes 5 seconds" },
        { DHMS(0, 0, 0, 45), EUnitTime::Second, 2, false, "45 seconds" },
        { DHMS(0, 0, 2, 30), EUnitTime::Second, 2, false, "150 seconds" },
        { DHMS(1, 1, 1, 1), EUnitTime::Day, 0, false, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtilities::ConvertTimeSpanToFullTimeString(c.Span, c.Highest, c.Quantity, c.ShowZero), c.Text) << c.Text;

    EXPECT_EQ(MyUtilities::ConvertTimeSpanToShortTimeString(DHMS(2, 1, 0, 0), EUnitTime::Day, 2), "2 dys 1 hr");
    EXPECT_EQ(MyUtilities::ConvertTimeSpanToFullTimeString(61s), "61 seconds");
    EXPECT_EQ(MyUtilities::ConvertTimeSpanToShortTimeString(DHMS(1, 2, 3, 0), EUnitTime::Hour, 2), "26 hrs 3 mns");
    MyUtilities::TimeUnitKeys own = MyUtilities::FULL_TIME_KEYS;
    // A key without a translation shows up as itself, which also proves that 3 picked the plural
    // field. The change is made on a copy, so FULL_TIME_KEYS keeps its own keys.
    own.Minutes = "NO_SUCH_KEY";
    EXPECT_EQ(MyUtilities::ConvertTimeSpanToFullTimeString(DHMS(0, 0, 3, 0), EUnitTime::Minute, 2, false, own), "3 NO_SUCH_KEY");
}

// The bool as third argument selects the overload that runs from days down to the smallest unit;
// an int there selects the one that counts places. Whatever lies below the smallest unit is cut
// off, not rounded: 1 hour 30 minutes 5 seconds gives "1 hour".
TEST_F(UnitWordsTest, DurationsDownToTheSmallestUnit)
{
    struct Case {
        MyUtilities::TimeSpan Span;
        EUnitTime Smallest;
        bool ShowZero;
        const char* Text;
    };
    const Case cases[] = {
        { DHMS(2, 1, 0, 5), EUnitTime::Second, false, "2 days 1 hour 5 seconds" },
        { DHMS(2, 1, 0, 5), EUnitTime::Second, true, "2 days 1 hour 0 minute 5 seconds" },
        { DHMS(2, 1, 30, 5), EUnitTime::Hour, false, "2 days 1 hour" },
        { DHMS(0, 5, 30, 5), EUnitTime::Day, true, "0 day" },
        { DHMS(1, 0, 0, 0), static_cast<EUnitTime>(4), true, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtilities::ConvertTimeSpanToFullTimeString(c.Span, c.Smallest, c.ShowZero), c.Text) << c.Text;
    EXPECT_EQ(MyUtilities::ConvertTimeSpanToShortTimeString(DHMS(0, 2, 1, 0), EUnitTime::Minute, false), "2 hrs 1 mn");
}

TEST_F(UnitWordsTest, MoneyTexts)
{
    // All in uint64_t: 18446 * Q is the largest whole multiple of Q that still fits, as the type
    // ends at 18446744073709551615.
    constexpr uint64_t K = 1000, M = K * K, B = M * K, T = B * K, Q = T * K;
    struct Case {
        uint64_t Number;
        // Largest unit allowed. Above it the count just grows, so 5 * T under Billions is 5000
        // billion; a value outside the enum leaves the plain digits.
        EUnitCurrency Highest;
        const char* Full;
        const char* Short;
    };
    // Up to three decimals are kept, cut and not rounded: 1999999 gives 1.999 million. Trailing
    // zeros go, but inner ones must stay, or 1005000 would read as 1.5 million.
    const Case cases[] = {
        { 999, EUnitCurrency::Billions, "999", "999" },
        { 1000, EUnitCurrency::Billions, "1 thousand", "1K" },
        { 1250 * K, EUnitCurrency::Billions, "1.25 million", "1.25M" },
        { 1005 * K, EUnitCurrency::Billions, "1.005 million", "1.005M" },
        { 1050, EUnitCurrency::Billions, "1.05 thousand", "1.05K" },
        { 1999999, EUnitCurrency::Billions, "1.999 million", "1.999M" },
        { 2 * B, EUnitCurrency::Billions, "2 billion", "2B" },
        { 5 * T, EUnitCurrency::Billions, "5000 billion", "5000B" },
        { 5 * M, EUnitCurrency::Thousands, "5000 thousand", "5000K" },
        { 5 * B, EUnitCurrency::Millions, "5000 million", "5000M" },
        { 7 * T + 500 * B, EUnitCurrency::Trillions, "7.5 trillion", "7.5T" },
        { 2500 * T, EUnitCurrency::Trillions, "2500 trillion", "2500T" },
        { 2500 * T, EUnitCurrency::Quadrillions, "2.5 quadrillion", "2.5Q" },
        { 18446 * Q, EUnitCurrency::Quadrillions, "18446 quadrillion", "18446Q" },
        { 5 * M, static_cast<EUnitCurrency>(-1), "5000000", "5000000" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyUtilities::ConvertNumberToFullCurrencyString(c.Number, c.Highest), c.Full) << c.Number;
        EXPECT_EQ(MyUtilities::ConvertNumberToShortCurrencyString(c.Number, c.Highest), c.Short) << c.Number;
    }
    EXPECT_EQ(MyUtilities::ConvertNumberToShortCurrencyString(1500, EUnitCurrency::Billions, ","), "1,5K");
}

TEST(NumberTextTest, ThousandSeparators)
{
    struct IntCase {
        int64_t Number;
        const char* Comma;
        const char* Dot;
    };
    // The smallest int64_t has no positive counterpart in its own type, so plain negation would
    // not yield its digits.
    const IntCase ints[] = {
        { 1234567, "1,234,567", "1.234.567" },
        { 999, "999", "999" },
        { 1000, "1,000", "1.000" },
        { 0, "0", "0" },
        { -1234, "-1,234", "-1.234" },
        { std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808" },
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(MyUtilities::AddThousandSeparator(c.Number), c.Comma);
        EXPECT_EQ(MyUtilities::AddThousandSeparator(c.Number, ESeparator::Dot), c.Dot);
    }
    EXPECT_EQ(MyUtilities::AddThousandSeparator(1234567), "1,234,567");
    // The largest uint64_t would turn into -1 if it went through the signed overload.
    EXPECT_EQ(MyUtilities::AddThousandSeparator(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");

    struct RealCase {
        double Number;
        int Decimals;
        const char* Comma;
        const char* Dot;
    };
    // Rounding comes before grouping: 999999.996 becomes 1000000.00 and gains a group. A tie goes
    // to the even digit, so 1234.5 without decimals is 1,234. A result of zero loses its minus
    // sign, and -1 decimals writes as many as the number needs. The Dot style swaps both marks.
    const RealCase reals[] = {
        { 1234.5, 2, "1,234.50", "1.234,50" },
        { 1234.5, 0, "1,234", "1.234" },
        { 999999.996, 2, "1,000,000.00", "1.000.000,00" },
        { -1234.5, 1, "-1,234.5", "-1.234,5" },
        { -0.001, 2, "0.00", "0,00" },
        { -0.5, -1, "-0.5", "-0,5" },
        { 1234567.25, -1, "1,234,567.25", "1.234.567,25" },
        { 1234567.0, -1, "1,234,567", "1.234.567" },
        { 1.1, -1, "1.1", "1,1" },
    };
    for (const RealCase& c : reals) {
        EXPECT_EQ(MyUtilities::AddThousandSeparator(c.Number, c.Decimals), c.Comma) << c.Number;
        EXPECT_EQ(MyUtilities::AddThousandSeparator(c.Number, c.Decimals, ESeparator::Dot), c.Dot) << c.Number;
    }
    EXPECT_EQ(MyUtilities::AddThousandSeparator(2.5), "2.50");
}

TEST(NumberTextTest, CurrencyTextsReadBackAsTheirDigits)
{
    struct Case {
        const char* Text;
        int64_t Number;
    };
    // Only digits are collected; sign, separators and decimal point are skipped, so "-1,234.56"
    // reads as 123456. One above the largest int64_t gives 0, the same result as a text without
    // digits.
    const Case cases[] = {
        { "12a3", 123 },
        { "no digits", 0 },
        { "", 0 },
        { "-1,234.56", 123456 },
        { "9223372036854775807", std::numeric_limits<int64_t>::max() },
        { "9223372036854775808", 0 },
        { "99999999999999999999999", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtilities::ConvertCurrencyStringToNumber(c.Text), c.Number) << c.Text;
}
