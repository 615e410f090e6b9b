/*
 * Pins the numbers a seeded source gives and checks how raw draws are mapped to a range. The later
 * tests put a script in place of the shared source for the life of a scope: it hands out prepared
 * values, records what was asked and fails the test when a value does not fit. When the scope
 * ends, the earlier source goes on where it stopped. Int ranges leave out their maximum, while
 * float ranges include it.
 */
#include "support/ScriptedRandom.h"

#include "engine/Random.h"

#include <gtest/gtest-spi.h>

#include <climits>
#include <functional>
#include <random>

using engine::Random;
using engine::SeededRandomSource;

namespace {

// Literal draws: a level generated from a seed must come out the same whatever standard library built
// the game, so these numbers may only change on purpose.
TEST(SeededRandomSourceTest, FirstDrawsOfASeedArePinned)
{
    // The order of the calls is pinned as well: dice, floats and wide ints take from one stream,
    // so a call added or moved here changes the numbers after it.
    SeededRandomSource source(12345);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i)
        dice.push_back(source.Range(0, 6));
    EXPECT_EQ(dice, (std::vector<int> { 0, 3, 3, 3, 0, 1, 4, 2 }));
    EXPECT_FLOAT_EQ(source.Range(0.0f, 1.0f), 0.567725003f);
    EXPECT_FLOAT_EQ(source.Range(0.0f, 1.0f), 0.532077909f);
    EXPECT_FLOAT_EQ(source.Range(0.0f, 1.0f), 0.595544696f);
    EXPECT_EQ(source.Range(-1000, 1000), -935);
    EXPECT_EQ(source.Range(-1000, 1000), -674);
}

// The generator is the Mersenne twister whose outputs the language fixes, so std::mt19937 is a fair
// reference for the raw numbers; the mapping to a range is ours. A span just above 2^31 throws back
// every raw draw from its ragged top, so about half of them are skipped.
TEST(SeededRandomSourceTest, RawDrawsFollowTheTwisterAndRaggedTopsAreThrownBack)
{
    SeededRandomSource source(5489);
    int64_t raw = 0;
    // The maximum is left out, so the span is 2^32 - 1 and the result is the raw draw shifted down
    // by 2^31: a raw 0 comes back as INT_MIN. The sum is done in 64 bits because the unshifted
    // value can pass INT_MAX.
    for (int i = 0; i < 10000; ++i)
        raw = static_cast<int64_t>(source.Range(INT_MIN, INT_MAX)) - INT_MIN;
    EXPECT_EQ(raw, 4123659995) << "the 10000th output of the default seed";

    constexpr int MIN = -1073741824;
    constexpr int MAX = 1073741825; // a span of 2^31 + 1
    // Equal to MAX - MIN. The 2^32 raw values hold this span only once, so a draw of 2147483649 or
    // more belongs to no full span and is drawn again.
    constexpr uint32_t LIMIT = 2147483649u;
    SeededRandomSource mapped(7);
    std::mt19937 reference(7);
    for (int i = 0; i < 8; ++i) {
        uint32_t next = reference();
        while (next >= LIMIT)
            next = reference();
        // An accepted draw is only shifted: 0 gives MIN, and 2147483648 gives 1073741824, which is
        // MAX - 1.
        EXPECT_EQ(mapped.Range(MIN, MAX), static_cast<int>(MIN + static_cast<int64_t>(next))) << "draw " << i;
    }
}

TEST(RandomTest, EmptyRangesGiveTheirMinimumWithoutADraw)
{
    // An empty script would fail the test on its first draw, so the source must not be asked at
    // all, not even for the reversed ranges.
    ScriptedRandomScope scope({});
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(9, 2), 9);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(2.0f, 1.0f), 2.0f);
    EXPECT_TRUE(scope.Draws().empty());
}

TEST(RandomTest, ScriptHandsOutItsValuesInOrderAndRecordsEachRequest)
{
    // This seed starts with 0, 3 as pinned above. The 0 is drawn before the scope and the 3 after
    // it, so the scripted draws must not move the seeded stream.
    Random::Seed(12345);
    EXPECT_EQ(Random::Range(0, 6), 0);
    {
        ScriptedRandomScope scope({ RandomDraw::Int(4), RandomDraw::Float(1.0f), RandomDraw::Int(-3), RandomDraw::Float(0.25f) });
        EXPECT_EQ(Random::Range(0, 5), 4) << "the top of an int range is one below its maximum";
        EXPECT_EQ(Random::Range(0.0f, 1.0f), 1.0f) << "a float range includes its maximum";
        EXPECT_EQ(Random::Range(-3, 0), -3);
        EXPECT_EQ(Random::Value(), 0.25f);
        EXPECT_EQ(scope.Draws(), (std::vector<RandomDraw> { RandomDraw::IntIn(0, 5), RandomDraw::FloatIn(0, 1), RandomDraw::IntIn(-3, 0),
                                     RandomDraw::FloatIn(0, 1) }));
        EXPECT_EQ(scope.Remaining(), 0u);
    }
    EXPECT_EQ(Random::Range(0, 6), 3) << "the seeded source comes back where it stopped, not reseeded";
}

// One row of the table below. Draw returns a double so that int and float ranges fit the same row,
// and Message need only be part of the failure text.
struct Misdraw {
    const char* Case;
    std::vector<RandomDraw> Script;
    std::function<double()> Draw;
    double Fallback;
    size_t DrawCount;
    const char* Message;
};

TEST(RandomTest, ScriptFailsTheTestOnADrawItCannotAnswer)
{
    // The last row draws twice: the first draw uses up the only value, the second finds none and
    // answers 1, the minimum of [1, 3). Hence its count of 2.
    const std::vector<Misdraw> cases {
        { "int at its maximum", { RandomDraw::Int(5) }, [] { return Random::Range(0, 5); }, 0, 1,
            "random draw #1 asked int [0, 5) but the script gives int 5" },
        { "int below its minimum", { RandomDraw::Int(1) }, [] { return Random::Range(2, 5); }, 2, 1,
            "random draw #1 asked int [2, 5) but the script gives int 1" },
        { "float above its maximum", { RandomDraw::Float(1.5f) }, [] { return Random::Range(0.0f, 1.0f); }, 0, 1,
            "random draw #1 asked float [0, 1] but the script gives float 1.5" },
        { "float for an int", { RandomDraw::Float(0.5f) }, [] { return Random::Range(0, 5); }, 0, 1,
            "random draw #1 asked int [0, 5) but the script gives float 0.5" },
        { "int for a float", { RandomDraw::Int(1) }, [] { return Random::Range(-2.0f, 2.0f); }, -2, 1,
            "random draw #1 asked float [-2, 2] but the script gives int 1" },
        { "past the end", { RandomDraw::Int(0) }, [] { Random::Range(0, 3); return Random::Range(1, 3); }, 1, 2,
            "random draw #2 int [1, 3) is past the end of the script (1 values)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ScriptedRandomScope scope(c.Script);
        double got = 0;
        // The macro catches the failure the script reports, so this test passes only if the draw
        // raises exactly one non-fatal failure containing the message.
        EXPECT_NONFATAL_FAILURE(got = c.Draw(), c.Message);
        EXPECT_EQ(got, c.Fallback) << "a refused draw answers the range's minimum";
        EXPECT_EQ(scope.Draws().size(), c.DrawCount) << "refused draws are recorded too";
    }
}

} // namespace
