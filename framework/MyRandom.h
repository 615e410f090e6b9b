#pragma once
#include "engine/Random.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace MyClasses {

// A process-wide seedable generator, for sequences that must repeat from a seed. Seeding does not
// restart the state: the sequence after SetSeed depends on how much the generator was used before.
// Choose and Shuffle draw from the engine's random source instead. Main thread only.
class MyRandom {
public:
    static constexpr int64_t MODULUS = 2147483647;

    static void SetSeed(int seed);
    // begin + a value in [0, |end - begin|); begin when both are equal.
    static int Range(int begin, int end);
    // With end - begin above 1, the whole part comes from Range(int(begin), int(end - 1)), kept within
    // [begin, end); begin when both are equal.
    static float Range(float begin, float end);
    // A multiple of 1/10000 in [0, 1).
    static float Value01();

    // The default value for an empty list.
    template<class T>
    static T Choose(const std::vector<T>& list)
    {
        if (list.empty())
            return T {};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    template<class T>
    static void Shuffle(std::vector<T>& list)
    {
        int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(engine::Random::Range(i, count))]);
    }

    // The generator's state, for tests and diagnostics.
    static int64_t EvenFactor() { return mEvenFactor; }
    static int64_t OddFactor() { return mOddFactor; }
    static int64_t FirstValue() { return mFirstValue; }
    // Back to the state at program start.
    static void ResetState();

private:
    static void _NextValue();

    static inline int64_t mEvenFactor { 0 };
    static inline int64_t mOddFactor { 0 };
    static inline int64_t mFirstValue { 0 };
    static inline int64_t mCurValue { 0 };
    static inline int64_t mCount { 0 };
};

} // namespace MyClasses
