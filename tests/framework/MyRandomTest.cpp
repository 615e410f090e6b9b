#include "framework/MyRandom.h"

#include <algorithm>
#include <gtest/gtest.h>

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
    EXPECT_EQ(drawn, (std::vector<int> { 13, 32, 71, 50, 9, 28 }));
}

TEST_F(MyRandomTest, SeedingCarriesTheStateOver)
{
    MyRandom::SetSeed(0);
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

TEST_F(MyRandomTest, ListHelpersUseEveryElement)
{
    EXPECT_EQ(MyRandom::Choose(std::vector<int> {}), 0);
    EXPECT_EQ(MyRandom::Choose(std::vector<std::string> { "only" }), "only");
    std::vector<int> list { 1, 2, 3, 4, 5, 6, 7, 8 };
    MyRandom::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
}
