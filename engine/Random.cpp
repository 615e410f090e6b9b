/*
 * Supplies random numbers through one replaceable source. Calls on Random deal with empty ranges
 * themselves and pass the rest to the current source. The seeded source draws 32-bit words from a
 * Mersenne twister and maps them to the range asked for.
 */
#include "engine/Random.h"

#include <random>

namespace engine {

namespace {
// Never null once a call on Random has returned. The first use seeds it from the system's random
// device.
std::unique_ptr<RandomSource>& Current()
{
    static std::unique_ptr<RandomSource> source = std::make_unique<SeededRandomSource>(std::random_device {}());
    return source;
}
} // namespace

SeededRandomSource::SeededRandomSource(uint32_t seed)
{
    _state[0] = seed;
    // Each word depends on the one before and on its index: with seed 0, word 1 is 1 and word 2 is
    // 1812433253 + 2.
    for (int i = 1; i < STATE_SIZE; ++i)
        _state[i] = 1812433253u * (_state[i - 1] ^ (_state[i - 1] >> 30)) + static_cast<uint32_t>(i);
}

uint32_t SeededRandomSource::_Next()
{
    constexpr int M = 397;
    // The index starts at STATE_SIZE, so the first draw already renews the whole state, and then
    // every 624th does.
    if (_index >= STATE_SIZE) {
        for (int i = 0; i < STATE_SIZE; ++i) {
            uint32_t y = (_state[i] & 0x80000000u) | (_state[(i + 1) % STATE_SIZE] & 0x7fffffffu);
            // Renewed in place, going upwards: later words mix in ones already renewed, so the
            // order is part of the sequence.
            _state[i] = _state[(i + M) % STATE_SIZE] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
        }
        _index = 0;
    }
    uint32_t y = _state[_index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

int SeededRandomSource::Range(int min, int max)
{
    // Rejection keeps every value of the span equally likely: draws from the ragged top of the 32-bit
    // range, which would favour the low values, are thrown back.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // The largest multiple of the span within 2^32. For a span of 10 it is 4294967290, so the top
    // 6 draws are thrown back. A span of 0 would divide by zero, hence the requirement that min <
    // max.
    const uint64_t limit = (uint64_t { 1 } << 32) - ((uint64_t { 1 } << 32) % span);
    uint64_t draw = _Next();
    while (draw >= limit)
        draw = _Next();
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float SeededRandomSource::Range(float min, float max)
{
    // Dividing by the largest draw, not by 2^32, lets the result reach max itself.
    const double unit = static_cast<double>(_Next()) / 4294967295.0;
    const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
    // Rounding to float can step just past an end.
    return value < min ? min : (value > max ? max : value);
}

void Random::Seed(uint32_t seed) { Current() = std::make_unique<SeededRandomSource>(seed); }

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source)
{
    auto previous = std::move(Current());
    // Null gets a new, randomly seeded source, because draws use the source without a check.
    Current() = source ? std::move(source) : std::make_unique<SeededRandomSource>(std::random_device {}());
    return previous;
}

int Random::Range(int min, int max) { return max <= min ? min : Current()->Range(min, max); }

float Random::Range(float min, float max) { return max <= min ? min : Current()->Range(min, max); }

float Random::Value() { return Range(0.0f, 1.0f); }

} // namespace engine
