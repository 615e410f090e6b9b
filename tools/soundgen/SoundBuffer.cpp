/*
 * Renders voices into one array of samples, then levels it and converts it to 16 bits. Both Add
 * overloads work out a start and length in samples, call Reserve, then shape an oscillator or
 * filter with Envelope and sum it in through Mix. Reserve must come first, since Mix drops indexes
 * outside a non-looping buffer. Normalize belongs after the last Add and before ToPcm, which clips
 * whatever exceeds full scale. Noise voices and outside callers of Random share one generator
 * state, so call order shapes the result.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr int TABLE_SIZE = 4096;

// One cycle of a sine, read by phase in cycles; much cheaper than std::sin per sample.
double Sine(double phase)
{
    // The extra last entry closes the cycle, giving interpolation from entry 4095 a right-hand
    // neighbour.
    static const auto table = [] {
        std::array<double, TABLE_SIZE + 1> t {};
        for (int i = 0; i <= TABLE_SIZE; ++i)
            t[i] = std::sin(2 * PI * i / TABLE_SIZE);
        return t;
    }();
    double x = (phase - std::floor(phase)) * TABLE_SIZE;
    int i = static_cast<int>(x);
    double f = x - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

double Envelope(double t, double attack, double decay, double hold, double release)
{
    // With a zero attack the first branch is not taken at t = 0, so nothing divides by zero.
    double level = t < attack ? t / attack : (decay > 0 ? std::exp(-(t - attack) / decay) : 1.0);
    if (t > hold)
        level *= std::max(0.0, 1.0 - (t - hold) / std::max(release, 1e-4));
    return level;
}

// Exponential sweep from `from` to `to` over `duration`, then steady.
double Sweep(double from, double to, double t, double duration)
{
    if (to <= 0 || duration <= 0)
        return from;
    // Equal times give equal ratios: 110 to 45 Hz over 0.18 s passes about 70 Hz halfway, not
    // 77.5.
    return from * std::pow(to / from, std::min(t / duration, 1.0));
}

int64_t ToIndex(double seconds) { return static_cast<int64_t>(std::llround(seconds * RATE)); }
} // namespace

// Dividing by 12.0 keeps the fraction of an octave; note 57 gives -1 and so 220 Hz.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A zero seed becomes 1 because xorshift would stay at zero forever.
SoundBuffer::SoundBuffer(uint32_t seed, double loopSeconds)
    : _samples(static_cast<size_t>(std::max<int64_t>(0, ToIndex(loopSeconds))), 0.0), _wraps(loopSeconds > 0), _state(seed ? seed : 1)
{
}

void SoundBuffer::Reserve(int64_t start, int64_t count)
{
    if (!_wraps && start + count > static_cast<int64_t>(_samples.size()))
        _samples.resize(static_cast<size_t>(start + count), 0.0);
}

void SoundBuffer::Mix(int64_t index, double value)
{
    auto size = static_cast<int64_t>(_samples.size());
    // Adding size before the second remainder brings negative indexes into range too: -1 becomes
    // size - 1.
    if (_wraps)
        index = ((index % size) + size) % size;
    if (index >= 0 && index < size)
        _samples[static_cast<size_t>(index)] += value;
}

void SoundBuffer::Add(const Tone& tone)
{
    int64_t start = ToIndex(tone.At);
    int64_t count = ToIndex(tone.Hold + tone.Release);
    Reserve(start, count);
    double carrier = 0, modulator = 0;
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / RATE;
        double freq = Sweep(tone.Freq, tone.FreqEnd, t, tone.Hold);
        // For note 88 (about 1318.5 Hz) with ModRatio 4, the limit below is (11025 - 1318.5) /
        // 5274 - 1, about 0.84, which overrides an index of 2.5.
        double depth = tone.ModDecay > 0 ? tone.ModIndex * std::exp(-t / tone.ModDecay) : tone.ModIndex;
        // Sidebands reach about (depth + 1) modulator steps above the carrier; keeping them well under
        // the Nyquist frequency keeps high notes from folding back as harsh noise.
        if (tone.ModRatio > 0)
            depth = std::min(depth, std::max(0.0, (RATE / 4.0 - freq) / (freq * tone.ModRatio) - 1));
        // Depth is in radians while Sine takes cycles, hence the division by 2 * PI.
        double offset = tone.ModRatio > 0 ? depth * Sine(modulator) / (2 * PI) : 0;
        double value = 0;
        for (size_t k = 0; k < tone.Partials.size(); ++k)
            if (freq * static_cast<double>(k + 1) < RATE / 2.0)
                value += tone.Partials[k] * Sine(carrier * static_cast<double>(k + 1) + offset);
        Mix(start + i, value * tone.Gain * Envelope(t, tone.Attack, tone.Decay, tone.Hold, tone.Release));
        // Phase is accumulated step by step so that a glide stays continuous; freq * t would jump
        // ahead as freq changes. Dropping whole cycles is harmless because harmonics are whole
        // multiples.
        carrier += freq / RATE;
        modulator += freq * tone.ModRatio / RATE;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
    }
}

void SoundBuffer::Add(const Noise& noise)
{
    int64_t start = ToIndex(noise.At);
    int64_t count = ToIndex(noise.Hold + noise.Release);
    Reserve(start, count);
    double low = 0, band = 0;
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / RATE;
        // The state-variable filter stays stable well below a sixth of the rate.
        double cutoff = std::min(Sweep(noise.Cutoff, noise.CutoffEnd, t, noise.Hold), RATE / 7.0);
        double f = 2 * std::sin(PI * cutoff / RATE);
        double input = Random() * 2 - 1;
        // The order matters: low uses the previous band, high uses the new low, and band then
        // takes in the new high.
        low += f * band;
        double high = input - low - noise.Damping * band;
        band += f * high;
        double out = noise.Mode == FilterMode::LowPass ? low : noise.Mode == FilterMode::HighPass ? high : band;
        Mix(start + i, out * noise.Gain * Envelope(t, noise.Attack, noise.Decay, noise.Hold, noise.Release));
    }
}

double SoundBuffer::LoudestWindowDb(double seconds) const
{
    auto size = static_cast<int64_t>(_samples.size());
    // An empty buffer still gets a window of 1, so the division below is valid and the result is
    // the -120 dB floor.
    int64_t window = std::clamp<int64_t>(ToIndex(seconds), 1, std::max<int64_t>(size, 1));
    // A loop's window may straddle its end, as it does when the loop plays.
    int64_t last = _wraps ? size : size - window + 1;
    double sum = 0, loudest = 0;
    auto at = [&](int64_t i) { return _samples[static_cast<size_t>(i % std::max<int64_t>(size, 1))]; };
    for (int64_t i = 0; i < window && i < size; ++i)
        sum += at(i) * at(i);
    loudest = sum;
    for (int64_t start = 1; start < last; ++start) {
        // Sliding the sum, adding the entering square and removing the leaving one, avoids
        // re-adding the whole window at each start.
        sum += at(start + window - 1) * at(start + window - 1) - at(start - 1) * at(start - 1);
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(std::max(loudest / static_cast<double>(window), 1e-12));
}

void SoundBuffer::Normalize(double loudnessDb, double ceiling)
{
    double peak = 0;
    for (double s : _samples)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0)
        return;
    // The smaller gain wins. A window at -10 dB aimed at -16 asks for about 0.5, but a peak of 2
    // under a 0.9 ceiling allows only 0.45.
    double gain = std::min(std::pow(10.0, (loudnessDb - LoudestWindowDb(0.1)) / 20), ceiling / peak);
    for (double& s : _samples)
        s *= gain;
}

std::vector<int16_t> SoundBuffer::ToPcm() const
{
    std::vector<int16_t> pcm(_samples.size());
    for (size_t i = 0; i < _samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(_samples[i], -1.0, 1.0) * 32767));
    return pcm;
}

double SoundBuffer::Random()
{
    // xorshift32: the same sequence on every machine, unlike the standard distributions.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // Dividing by 2^32 keeps even the largest state below 1.
    return static_cast<double>(_state) / 4294967296.0;
}

} // namespace soundgen
