#pragma once
#include <cstdint>

namespace engine {

// The engine's one random source; tests seed it for repeatable runs.
class Random {
public:
    static void Seed(uint32_t seed);
    // [min, max); min when max <= min.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
};

} // namespace engine
