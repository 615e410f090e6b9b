#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace MyClasses {

// Flags and short unsigned fields packed into one unsigned integer; bit 0 is the least significant.
// A run of bits includes both ends and its length is counted in 8 bits, so a run that ends before it
// starts wraps to a large length. Misuse is a programming error: it throws std::out_of_range with a
// message naming the class and the operation, and leaves the value as it was (SetValueOfBits may
// have cleared the low part of its run before it finds an index past the end).
template<class T, const char* NAME>
class MyBitSet {
public:
    static constexpr uint8_t NUM_BIT = sizeof(T) * 8;

    T Value() const { return mValue; }
    void SetValue(T value) { mValue = value; }
    void Reset() { mValue = 0; }

    void SetValueOfBit(uint8_t index, bool value)
    {
        if (index >= NUM_BIT)
            _Fail("SetValueOfBit", "Index out of range");
        T bit = static_cast<T>(T { 1 } << index);
        mValue = value ? static_cast<T>(mValue | bit) : static_cast<T>(mValue & ~bit);
    }

    bool GetValueOfBit(uint8_t index) const
    {
        if (index >= NUM_BIT)
            _Fail("GetValueOfBit", "Index out of range");
        return (mValue >> index) & 1u;
    }

    // A run holds 2 to NUM_BIT - 1 bits; value must fit in it.
    void SetValueOfBits(uint8_t fromIndex, uint8_t toIndex, T value)
    {
        uint8_t n = static_cast<uint8_t>(toIndex - fromIndex + 1);
        if (n <= 1)
            _Fail("SetValueOfBits", "Number of bits less than or equals 1");
        if (n >= NUM_BIT)
            _Fail("SetValueOfBits", "Number of bits greater than or equals " + std::to_string(NUM_BIT));
        if (value > _GetMaxValue(n))
            _Fail("SetValueOfBits", "Value out of range");
        for (unsigned i = fromIndex; i <= toIndex; ++i)
            SetValueOfBit(static_cast<uint8_t>(i), false);
        mValue = static_cast<T>(mValue | static_cast<T>(value << fromIndex));
    }

    T GetValueOfBits(uint8_t fromIndex, uint8_t toIndex) const
    {
        if (fromIndex >= toIndex)
            _Fail("GetValueOfBits", "fromIndex greater than or equals toIndex");
        // A run past the last bit has no meaningful answer; refuse it rather than shift out of range.
        if (toIndex >= NUM_BIT)
            _Fail("GetValueOfBits", "Index out of range");
        uint8_t n = static_cast<uint8_t>(toIndex - fromIndex + 1);
        T moved = static_cast<T>(mValue << (NUM_BIT - 1 - toIndex));
        return static_cast<T>(moved >> (NUM_BIT - n));
    }

protected:
    // 2^numBits - 1 for 1 to NUM_BIT bits, 0 otherwise.
    static T _GetMaxValue(unsigned numBits)
    {
        if (numBits < 1 || numBits > NUM_BIT)
            return 0;
        return numBits == NUM_BIT ? static_cast<T>(~T { 0 }) : static_cast<T>((T { 1 } << numBits) - 1);
    }

private:
    [[noreturn]] static void _Fail(const char* operation, const std::string& reason)
    {
        throw std::out_of_range(std::string("[") + NAME + "] " + operation + "(): " + reason);
    }

    T mValue { 0 };
};

inline constexpr char MY_BIT_SET_8_NAME[] = "MyBitSet8";
inline constexpr char MY_BIT_SET_16_NAME[] = "MyBitSet16";
inline constexpr char MY_BIT_SET_32_NAME[] = "MyBitSet32";

using MyBitSet8 = MyBitSet<uint8_t, MY_BIT_SET_8_NAME>;
using MyBitSet16 = MyBitSet<uint16_t, MY_BIT_SET_16_NAME>;
using MyBitSet32 = MyBitSet<uint32_t, MY_BIT_SET_32_NAME>;

} // namespace MyClasses
