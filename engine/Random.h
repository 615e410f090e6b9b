#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// Where the draws of `Random` come from. Replacing it lets a test hand out exact values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // [min, max); called only with min < max.
    virtual int Range(int min, int max) = 0;
    // [min, max], both ends included; called only with min <= max.
    virtual float Range(float min, float max) = 0;
};

// A Mersenne twister (whose output sequence the language fixes) mapped to ranges by our own code, so a
// seed gives the same draws with every standard library.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint32_t seed);
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    uint32_t _Next();

    static constexpr int STATE_SIZE = 624;
    uint32_t _state[STATE_SIZE] {};
    int _index { STATE_SIZE };
};

// The engine's one random source; tests seed it, or replace it, for repeatable runs.
class Random {
public:
    // Back to the seeded source, freshly seeded.
    static void Seed(uint32_t seed);
    // Takes over every later draw until the next `Seed` or `SetSource`; null restores a seeded source.
    // Hands back the source it replaces, so a caller can put it back.
    static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);
    // [min, max); min when max <= min.
    static int Range(int min, int max);
    // [min, max], both ends included; min when max <= min.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
};

} // namespace engine
