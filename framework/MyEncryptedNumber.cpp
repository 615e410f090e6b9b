/*
 * Scrambles the fraction bits of floats with the integer operation and sets the seed that both
 * share at startup. A value must be decoded under the same seed that encoded it, so calling
 * SetSeed in between changes what comes back.
 */
#include "framework/MyEncryptedNumber.h"

#include <bit>
#include <limits>

#ifndef TANDEO_SCRAMBLE_SEED
#error "TANDEO_SCRAMBLE_SEED is set by the build (CMake cache variable of the same name)"
#endif

namespace MyClasses {

namespace {
constexpr long long BUILD_SEED = TANDEO_SCRAMBLE_SEED;
// The seed is held in a wider type so that an oversized value stops the build instead of being
// narrowed.
static_assert(BUILD_SEED >= std::numeric_limits<int32_t>::min() && BUILD_SEED <= std::numeric_limits<int32_t>::max(),
    "TANDEO_SCRAMBLE_SEED must fit a signed 32-bit integer");
constexpr int32_t FRACTION_BITS = 0x007FFFFF;

float ScrambleFraction(float number, int32_t scrambled(int32_t))
{
    int32_t bits = std::bit_cast<int32_t>(number);
    // Each scrambled bit depends only on the bit in the same place, so masking loses nothing and a
    // second pass restores the number.
    return std::bit_cast<float>((bits & ~FRACTION_BITS) | (scrambled(bits) & FRACTION_BITS));
}
} // namespace

int32_t MyEncryptedNumber::mSeed = static_cast<int32_t>(BUILD_SEED);

float MyEncryptedNumber::EncryptFloat(float number) { return ScrambleFraction(number, EncryptInt); }

float MyEncryptedNumber::DecryptFloat(float number) { return ScrambleFraction(number, DecryptInt); }

} // namespace MyClasses
