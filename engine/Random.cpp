#include "engine/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Engine()
{
    static std::mt19937 engine { std::random_device {}() };
    return engine;
}
} // namespace

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Random::Value()
{
    return static_cast<float>(static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace engine
