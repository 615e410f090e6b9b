#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int RATE = 44100;

// MIDI note number to frequency (69 = A4 = 440 Hz).
double Note(int midi);

// A pitched voice: additive partials, optionally frequency-modulated, under an envelope.
// The envelope rises over Attack, then decays exponentially with time constant Decay (0: holds),
// and fades out linearly over Release once Hold seconds have passed.
struct Tone {
    double At { 0 };
    double Hold { 0.1 };
    double Release { 0.05 };
    double Attack { 0.005 };
    double Decay { 0 };
    double Freq { 440 };
    double FreqEnd { 0 }; // exponential glide over Hold; 0 keeps the pitch
    double Gain { 0.5 };
    double ModRatio { 0 }; // modulator frequency over the carrier's; 0: no modulation
    double ModIndex { 0 };
    double ModDecay { 0 }; // time constant of the modulation depth; 0: steady
    std::vector<double> Partials { 1.0 }; // gains of harmonics 1, 2, 3...
};

enum class FilterMode { LowPass, BandPass, HighPass };

// Filtered white noise under the same envelope; the cutoff sweeps over Hold.
struct Noise {
    double At { 0 };
    double Hold { 0.1 };
    double Release { 0.05 };
    double Attack { 0.002 };
    double Decay { 0 };
    double Gain { 0.3 };
    FilterMode Mode { FilterMode::BandPass };
    double Cutoff { 2000 };
    double CutoffEnd { 0 }; // 0 keeps the cutoff
    double Damping { 1.0 }; // lower rings more
};

// Mono samples in [-1, 1] that voices are mixed into. An effect's buffer grows to hold its last voice;
// a loop's buffer has a fixed length and folds whatever runs past its end back onto its start, so
// the loop joins without a seam.
class SoundBuffer {
public:
    // `seed` makes the noise; `loopSeconds` above 0 makes a loop of that length.
    explicit SoundBuffer(uint32_t seed, double loopSeconds = 0);

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Scales so the loudest 100 ms reach `loudnessDb` (RMS), or less where the peak would pass `ceiling`.
    void Normalize(double loudnessDb, double ceiling);
    double LoudestWindowDb(double seconds) const;
    std::vector<int16_t> ToPcm() const;
    double Seconds() const { return static_cast<double>(_samples.size()) / RATE; }
    // Deterministic values in [0, 1) for recipes that scatter events.
    double Random();

private:
    void Reserve(int64_t start, int64_t count);
    void Mix(int64_t index, double value);

    std::vector<double> _samples;
    bool _wraps;
    uint32_t _state;
};

} // namespace soundgen
