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
    float w = end - begin;
    if (w <= 1)
        return std::fmod(Value01(), w) + begin;
    int whole = Range(static_cast<int>(begin), static_cast<int>(end - 1));
    return static_cast<float>(whole) + Value01();
}

} // namespace MyClasses
