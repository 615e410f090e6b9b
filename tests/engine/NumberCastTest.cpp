/*
 * Checks that number conversions give an empty optional, not a wrapped or undefined value, when
 * the target type cannot hold the input. The same rule is tested for plain numbers and for JSON
 * values, and ParseJson is tested to refuse malformed or too deeply nested text by returning a
 * discarded value with a message.
 */
#include "engine/JsonUtil.h"
#include "engine/NumberCast.h"

#include <gtest/gtest.h>

using engine::JsonNumber;
using engine::NumberCast;

TEST(NumberCastTest, ValuesThatDoNotFitGiveNone)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double Value;
        std::optional<int> Expected;
    };
    // The fraction is cut off before the range matters: 2147483647.9 becomes INT32_MAX and fits,
    // while 2147483648.0 is one too many. Infinity and NaN have no integer value.
    for (const Case& c : { Case { 2e33, std::nullopt }, Case { -2147483649.0, std::nullopt }, Case { 2147483648.0, std::nullopt },
             Case { -2147483648.0, INT32_MIN }, Case { 2147483647.9, INT32_MAX }, Case { -0.5, 0 }, Case { 7.9, 7 }, Case { inf, std::nullopt },
             Case { nan, std::nullopt } })
        EXPECT_EQ(NumberCast<int>(c.Value), c.Expected) << c.Value;

    EXPECT_EQ(NumberCast<float>(1e300), std::nullopt);
    EXPECT_EQ(NumberCast<float>(-1e39), std::nullopt);
    EXPECT_EQ(NumberCast<float>(0.25), 0.25f);
    EXPECT_EQ(NumberCast<int>(int64_t(1) << 40), std::nullopt);
    EXPECT_EQ(NumberCast<int64_t>(std::numeric_limits<uint64_t>::max()), std::nullopt);
    // A plain cast would wrap this to 4294967295.
    EXPECT_EQ(NumberCast<uint32_t>(-1), std::nullopt);
    EXPECT_EQ(NumberCast<int64_t>(9.3e18), std::nullopt);
    // Just below the unsigned limit of about 1.845e19, though far above the signed one of about
    // 9.22e18.
    EXPECT_EQ(NumberCast<uint64_t>(1.8e19), uint64_t(1.8e19));
}

TEST(NumberCastTest, JsonNumbersOfEveryKindAreChecked)
{
    using nlohmann::json;
    // This is 2^32 + 1, which would turn into 1 if cut to 32 bits.
    EXPECT_EQ(JsonNumber<int>(json::parse("4294967297")), std::nullopt);
    EXPECT_EQ(JsonNumber<int>(json::parse("-12")), -12);
    EXPECT_EQ(JsonNumber<int>(json::parse("18446744073709551615")), std::nullopt);
    EXPECT_EQ(JsonNumber<float>(json::parse("1e300")), std::nullopt);
    // Strings and booleans are not converted, even when the text reads as a number.
    EXPECT_EQ(JsonNumber<float>(json::parse("\"3\"")), std::nullopt);
    EXPECT_EQ(JsonNumber<double>(json::parse("true")), std::nullopt);
}

TEST(NumberCastTest, ParseJsonRefusesBadTextAndDeepNesting)
{
    // Builds balanced brackets: a depth of 2 gives [[]]. Depth 256 is the last accepted.
    auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    std::string error;
    EXPECT_FALSE(engine::ParseJson(nested(256), &error).is_discarded());
    EXPECT_TRUE(engine::ParseJson(nested(257), &error).is_discarded());
    EXPECT_EQ(error, "nested deeper than 256 levels");
    // Far past the limit the text is refused without building it (the full tree would need a deep stack to copy).
    EXPECT_TRUE(engine::ParseJson(nested(1'000'000)).is_discarded());
    for (const char* bad : { "", "{", "[1,]", "{} {}", "{\"a\":1}x" }) {
        // Cleared each time, so a message from the previous text cannot satisfy the check.
        error.clear();
        EXPECT_TRUE(engine::ParseJson(bad, &error).is_discarded()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(engine::ParseJson(R"({"a":[1,{"b":null}]})")["a"][1].contains("b"), true);
}
