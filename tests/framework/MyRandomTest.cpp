/*
 * Checks MyRandom's seeded sequence, its bounds for ordinary and extreme input, and its list
 * helpers. Range and Value01 run on static state shared by the whole program, so the fixture
 * resets it before and after a test. Choose and Shuffle take their numbers from the engine's
 * random source instead, which ScriptedRandomScope replaces with scripted draws while it records
 * the ranges asked for.
 */
#include "framework/MyRandom.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace MyClasses;

class MyRandomTest : public ::testing::Test {
protected:
    void SetUp() override { MyRandom::ResetState(); }
    void TearDown() override { MyRandom::ResetState(); }
};

TEST_F(MyRandomTest, SeedZeroGivesItsKnownSequence)
{
    MyRandom::SetSeed(0);
    EXPECT_EQ(MyRandom::EvenFactor(), 4);
    EXPECT_EQ(MyRandom::OddFactor(), 2);
    EXPECT_EQ(MyRandom::FirstValue(), 4);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.push_back(MyRandom::Range(0, 100));
    // The expected draws fit a running value that starts at 4, doubles each time and gains 5, then
    // 6, then 7 and so on: 13, 32, 71, 150, 309, 628, taken modulo 100.
    EXPECT_EQ(drawn, (std::vector<int> { 13, 32, 71, 50, 9, 28 }));
}

TEST_F(MyRandomTest, SeedingCarriesTheStateOver)
{
    MyRandom::SetSeed(0);
    // With no reset in between, the second seeding carries on from the first, so FirstValue is 13,
    // the number the first draw gives above, and not 4.
    MyRandom::SetSeed(0);
    EXPECT_EQ(MyRandom::FirstValue(), 13);

    MyRandom::ResetState();
    MyRandom::SetSeed(42);
    EXPECT_EQ(MyRandom::EvenFactor(), 88);
    EXPECT_EQ(MyRandom::OddFactor(), 65);
}

TEST_F(MyRandomTest, UnseededGeneratorAlwaysYieldsOne)
{
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MyRandom::Range(0, 10), 1);
        EXPECT_FLOAT_EQ(MyRandom::Value01(), 1.0f / 10000);
    }
}

TEST_F(MyRandomTest, RangesStayInsideTheirBounds)
{
    MyRandom::SetSeed(7);
    EXPECT_EQ(MyRandom::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        int a = MyRandom::Range(0, 10);
        EXPECT_TRUE(a >= 0 && a < 10) << a;
        // Swapped bounds are not put in order: the distance of 10 is added to the first bound,
        // which gives 10 to 19.
        int reversed = MyRandom::Range(10, 0);
        EXPECT_TRUE(reversed >= 10 && reversed < 20) << reversed;
        float f = MyRandom::Range(0.0f, 10.0f);
        EXPECT_TRUE(f >= 0 && f < 9) << f;
        float narrow = MyRandom::Range(2.5f, 3.0f);
        EXPECT_TRUE(narrow >= 2.5f && narrow < 3.0f) << narrow;
        float unit = MyRandom::Value01();
        EXPECT_TRUE(unit >= 0 && unit < 1) << unit;
    }
}

// Truncating a bound that is not whole used to move the draws out of the range: int(2.5) is 2, so a
// quarter of Range(2.5, 10) fell in [2, 2.5), and all of Range(0.5, 2) in [0, 1).
TEST_F(MyRandomTest, FloatRangesStayInsideBoundsThatAreNotWhole)
{
    struct Case {
        float Begin, End;
    };
    // A conversion to int cuts towards zero, so -0.9 and 0.5 both become 0. The pair of equal
    // bounds has no value below its end and must return 3 itself, which the check allows for.
    const Case cases[] = { { 2.5f, 10.0f }, { 0.5f, 2.0f }, { -0.9f, 0.5f }, { 0.5f, 1.6f }, { -7.25f, -1.5f }, { 3.0f, 3.0f } };
    MyRandom::SetSeed(11);
    for (const auto& c : cases)
        for (int i = 0; i < 500; ++i) {
            float f = MyRandom::Range(c.Begin, c.End);
            ASSERT_TRUE(f >= c.Begin && (f < c.End || c.Begin == c.End)) << f << " from [" << c.Begin << ", " << c.End << ")";
        }
}

// Seeds from about 715 million up, and negative ones, make the multiplier wrap negative; the
// remainder then kept the sign and the draws fell below their range.
TEST_F(MyRandomTest, LargeAndNegativeSeedsKeepEveryDrawInsideItsRange)
{
    // 715827883 is the first int whose triple, 2147483649, passes the int maximum of 2147483647.
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    for (int seed : { 715827883, 1500000000, 2147483647, -5, -2000000000, -2147483647 - 1 }) {
        SCOPED_TRACE(seed);
        MyRandom::ResetState();
        MyRandom::SetSeed(seed);
        for (int i = 0; i < 500; ++i) {
            int a = MyRandom::Range(0, 10);
            ASSERT_TRUE(a >= 0 && a < 10) << a;
            float unit = MyRandom::Value01();
            ASSERT_TRUE(unit >= 0 && unit < 1) << unit;
            float f = MyRandom::Range(-1.0f, 4.0f);
            ASSERT_TRUE(f >= -1.0f && f < 4.0f) << f;
        }
    }
}

TEST_F(MyRandomTest, ListHelpersDrawFromTheEngineSource)
{
    {
        ScriptedRandomScope scope({});
        EXPECT_EQ(MyRandom::Choose(std::vector<int> {}), 0) << "an empty list draws nothing";
    }
    {
        ScriptedRandomScope scope({ RandomDraw::Int(2) });
        EXPECT_EQ(MyRandom::Choose(std::vector<std::string> { "a", "b", "c" }), "c");
        EXPECT_EQ(scope.Draws(), (std::vector<RandomDraw> { RandomDraw::IntIn(0, 3) }));
    }
    // One partner per index, drawn from that index to the end.
    ScriptedRandomScope scope({ RandomDraw::Int(2), RandomDraw::Int(3), RandomDraw::Int(2), RandomDraw::Int(3) });
    std::vector<int> list { 1, 2, 3, 4 };
    MyRandom::Shuffle(list);
    // Index 0 swaps with 2, giving 3, 2, 1, 4; index 1 swaps with 3, giving 3, 4, 1, 2; the last
    // two draws pick their own index and change nothing.
    EXPECT_EQ(list, (std::vector<int> { 3, 4, 1, 2 }));
    EXPECT_EQ(scope.Draws(), (std::vector<RandomDraw> { RandomDraw::IntIn(0, 4), RandomDraw::IntIn(1, 4), RandomDraw::IntIn(2, 4), RandomDraw::IntIn(3, 4) }));
}
