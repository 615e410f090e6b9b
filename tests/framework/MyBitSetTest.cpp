/*
 * Checks inclusive runs of bits written to and read from bit sets of 8, 16 and 32 bits. A run
 * covers both its ends, and its lowest index holds the lowest bit of the value. Failures surface
 * as std::out_of_range, and the tests compare the message because it tells which check refused the
 * call. They also look at the stored value afterwards, since some failures come before the first
 * write and one comes in the middle.
 */
#include "framework/MyBitSet.h"

#include <gtest/gtest.h>

using namespace MyClasses;

namespace {

// An exception of another type passes through here and fails the calling test.
template<class F>
std::string FailureOf(F call)
{
    try {
        call();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(MyBitSetTest, RunsAreWrittenAndReadBack)
{
    MyBitSet16 set;
    // 9 is binary 1001, so bits 4 and 7 are set: 16 + 128 = 144.
    set.SetValueOfBits(4, 7, 9);
    EXPECT_EQ(set.Value(), 144);
    EXPECT_EQ(set.GetValueOfBits(4, 7), 9);

    // Writing a run replaces only its own bits.
    set.SetValue(0xFFFF);
    set.SetValueOfBits(4, 7, 0);
    EXPECT_EQ(set.Value(), 0xFF0F);
    EXPECT_FALSE(set.GetValueOfBit(5));
    EXPECT_TRUE(set.GetValueOfBit(15));
    set.SetValueOfBit(5, true);
    // Bit 5 is the second bit of the run 4 to 7, so it counts as 2 there.
    EXPECT_EQ(set.GetValueOfBits(4, 7), 2);
    set.Reset();
    EXPECT_EQ(set.Value(), 0);
}

TEST(MyBitSetTest, EveryWidthAcceptsExactlyItsRange)
{
    // Starts at 2 because a run of one bit is refused, and stops at 31 because shifting a 32-bit 1
    // by 32 is undefined.
    for (uint8_t n = 2; n < 32; ++n) {
        MyBitSet32 set;
        uint32_t max = (1u << n) - 1;
        set.SetValueOfBits(0, static_cast<uint8_t>(n - 1), max);
        EXPECT_EQ(set.GetValueOfBits(0, static_cast<uint8_t>(n - 1)), max) << int(n);
        EXPECT_THROW(set.SetValueOfBits(0, static_cast<uint8_t>(n - 1), max + 1), std::out_of_range) << int(n);
    }
    MyBitSet32 set;
    set.SetValueOfBits(3, 30, (1u << 28) - 1);
    EXPECT_EQ(FailureOf([&] { set.SetValueOfBits(3, 30, 1u << 28); }),
        "[MyBitSet32] SetValueOfBits(): Value out of range");
}

TEST(MyBitSetTest, BadRunsFailWithTheirReason)
{
    struct Case {
        uint8_t From, To, Value;
        const char* Message;
    };
    // The count is To - From + 1. From 5 to 3 it would be -1, which as an unsigned byte is 255,
    // hence the "greater than" message. In the last row three bits hold at most 7, so 8 is
    // refused.
    const Case cases[] = {
        { 0, 7, 1, "[MyBitSet8] SetValueOfBits(): Number of bits greater than or equals 8" },
        { 3, 3, 1, "[MyBitSet8] SetValueOfBits(): Number of bits less than or equals 1" },
        { 4, 3, 1, "[MyBitSet8] SetValueOfBits(): Number of bits less than or equals 1" },
        { 5, 3, 1, "[MyBitSet8] SetValueOfBits(): Number of bits greater than or equals 8" },
        { 0, 2, 8, "[MyBitSet8] SetValueOfBits(): Value out of range" },
    };
    for (const Case& c : cases) {
        MyBitSet8 set;
        set.SetValue(0xA5);
        EXPECT_EQ(FailureOf([&] { set.SetValueOfBits(c.From, c.To, c.Value); }), c.Message);
        EXPECT_EQ(set.Value(), 0xA5);
    }
}

TEST(MyBitSetTest, IndexPastTheEndFails)
{
    MyBitSet16 set;
    set.SetValue(0xFFFF);
    // Eleven bits pass the width check and 0 fits, so the failure comes from the single-bit setter
    // on reaching bit 16.
    EXPECT_EQ(FailureOf([&] { set.SetValueOfBits(10, 20, 0); }),
        "[MyBitSet16] SetValueOfBit(): Index out of range");
    EXPECT_EQ(set.Value(), 0x03FF); // bits 10 to 15 were cleared before the failure

    EXPECT_EQ(FailureOf([&] { set.SetValueOfBit(16, true); }), "[MyBitSet16] SetValueOfBit(): Index out of range");
    EXPECT_EQ(FailureOf([&] { set.GetValueOfBit(16); }), "[MyBitSet16] GetValueOfBit(): Index out of range");
    EXPECT_EQ(FailureOf([&] { set.GetValueOfBits(2, 2); }), "[MyBitSet16] GetValueOfBits(): fromIndex greater than or equals toIndex");
    EXPECT_THROW(set.GetValueOfBits(2, 16), std::out_of_range);
}
