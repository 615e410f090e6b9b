#include "framework/MyRandom.h"

#include <cmath>

namespace MyClasses {

namespace {

// Signed arithmetic that wraps, done in unsigned to stay defined.
int32_t Wrap32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

} // namespace

void MyRandom::ResetState()
{
    mEvenFactor = mOddFactor = mFirstValue = mCurValue = mCount = 0;
}

void MyRandom::_NextValue()
{
    uint64_t v = static_cast<uint64_t>(mEvenFactor) + static_cast<uint64_t>(mOddFactor) * static_cast<uint64_t>(mCurValue) + static_cast<uint64_t>(mCount);
    mCurValue = static_cast<int64_t>(v) % MODULUS;
    // A seed whose factors wrapped negative makes the step negative; the remainder would keep that
    // sign and push every draw below its range.
    if (mCurValue < 0)
        mCurValue += MODULUS;
    ++mCount;
    if (mCurValue == mFirstValue) {
        mCurValue = (mCurValue + mCount) % MODULUS;
        mCount = 0;
    }
}

void MyRandom::SetSeed(int seed)
{
    uint32_t magnitude = seed < 0 ? 0u - static_cast<uint32_t>(seed) : static_cast<uint32_t>(seed);
    int32_t s = Wrap32(static_cast<int64_t>(magnitude) + 1);
    mEvenFactor = Wrap32(2 * static_cast<int64_t>(s) + 2);
    mOddFactor = Wrap32(Wrap32(3 * static_cast<int64_t>(s)) / 2 + 1);
    _NextValue();
    mFirstValue = mCurValue;
}

int MyRandom::Range(int begin, int end)
{
    _NextValue();
    int32_t d = Wrap32(static_cast<int64_t>(end) - begin);
    if (d == 0)
        d = 1;
    return Wrap32(begin + mCurValue % d);
}

float MyRandom::Value01()
{
    _NextValue();
    return static_cast<float>(mCurValue % 10000) / 10000.0f;
}

float MyRandom::Range(float begin, float end)
{
    const float w = end - begin;
    if (w <= 1) {
        const float unit = Value01();
        return w == 0 ? begin : std::fmod(unit, w) + begin;
    }
    const int whole = Range(static_cast<int>(begin), static_cast<int>(end - 1));
    const double value = whole + static_cast<double>(Value01());
    // Bounds that are not whole truncate to a range of their own (int(2.5) is 2): a draw that falls
    // outside [begin, end) wraps back in, and every draw already inside stays as it was.
    double offset = std::fmod(value - begin, static_cast<double>(w));
    if (offset < 0)
        offset += w;
    const float result = static_cast<float>(begin + offset);
    return result < end ? result : std::nextafter(end, begin);
}

} // namespace MyClasses
