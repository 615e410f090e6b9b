/*
 * Checks that scrambling a number and unscrambling it gives back the exact value, for ints and
 * floats.
 */
#include <gtest/gtest.h>

#include "framework/MyEncryptedNumber.h"

#include <cmath>
#include <limits>

using MyClasses::MyEncryptedNumber;

TEST(MyEncryptedNumberTest, IntsRoundTripThroughOneFixedOperation)
{
    const int32_t values[] = { 0, 1, -1, 999999, -5, 12345678, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min() };
    // NOT then XOR with a constant: scrambled ^ ~plain is the same for every value.
    const int32_t seed = MyEncryptedNumber::EncryptInt(0) ^ ~0;
    // An operation that returned its input would pass the other checks, so at least one value has
    // to change.
    bool anyChanged = false;
    for (int32_t n : values) {
        int32_t scrambled = MyEncryptedNumber::EncryptInt(n);
        EXPECT_EQ(MyEncryptedNumber::DecryptInt(scrambled), n);
        EXPECT_EQ(MyEncryptedNumber::EncryptInt(MyEncryptedNumber::DecryptInt(n)), n);
        // Applying NOT and XOR with the same constant twice cancels out, so decrypting is the same
        // operation as encrypting.
        EXPECT_EQ(MyEncryptedNumber::DecryptInt(n), scrambled);
        EXPECT_EQ(scrambled ^ ~n, seed);
        anyChanged = anyChanged || scrambled != n;
    }
    EXPECT_TRUE(anyChanged);
}

TEST(MyEncryptedNumberTest, FloatsRoundTripExactlyAndStayFinite)
{
    const float values[] = { 0.0f, 0.5f, -0.5f, -5.25f, 1.0f, 123456.789f, 3e38f, -1e-30f, std::numeric_limits<float>::denorm_min() };
    for (float f : values) {
        float scrambled = MyEncryptedNumber::EncryptFloat(f);
        // A float whose exponent bits are all set is infinity or NaN, and NaN would not compare
        // equal after the round trip.
        EXPECT_TRUE(std::isfinite(scrambled)) << f;
        EXPECT_EQ(std::signbit(scrambled), std::signbit(f)) << f;
        // Exact comparison on purpose: the values run from the smallest subnormal to near the
        // float maximum, and no bit may be lost.
        EXPECT_EQ(MyEncryptedNumber::DecryptFloat(scrambled), f) << f;
    }
}
