/*
 * Turns an eight-bar table of chords, bass roots and melody into a looping tune. MainMusic hands
 * Build to a Recipe; when called, Build walks the bars in order and lets five layer functions add
 * their voices to one SoundBuffer, at absolute times in seconds. Voices may ring past their bar,
 * and past the loop's end, because a looping buffer folds the overrun onto its start.
 */
#include "Music.h"

#include <array>
#include <utility>

namespace soundgen {

namespace {
// At 96 beats a minute a beat lasts 0.625 s, so an eighth is 0.3125 s, a bar 2.5 s and the loop 20
// s.
constexpr double BEAT = 60.0 / 96.0;
constexpr double EIGHTH = BEAT / 2;
constexpr double BAR = BEAT * 4;
constexpr int BARS = 8;

struct Bar {
    std::array<int, 3> Chord; // close voicing around middle C
    int Bass;
    // Melody notes by eighth within the bar; 0 is a rest.
    std::array<int, 8> Melody;
};

// C  Am  F  G  C  Am  Dm  G, the last G leading back into the first C when the loop restarts.
constexpr std::array<Bar, BARS> SONG { {
    { { 55, 60, 64 }, 48, { 76, 0, 79, 0, 84, 0, 81, 79 } },
    { { 57, 60, 64 }, 45, { 76, 0, 72, 76, 81, 0, 0, 0 } },
    { { 57, 60, 65 }, 41, { 77, 0, 81, 0, 84, 0, 81, 0 } },
    { { 55, 59, 62 }, 43, { 79, 0, 86, 0, 83, 0, 79, 0 } },
    { { 55, 60, 64 }, 48, { 84, 0, 88, 86, 84, 0, 79, 0 } },
    { { 57, 60, 64 }, 45, { 81, 0, 84, 0, 88, 0, 86, 0 } },
    { { 57, 62, 65 }, 50, { 86, 0, 81, 0, 77, 0, 81, 0 } },
    { { 55, 59, 62 }, 43, { 83, 0, 86, 0, 79, 0, 74, 0 } },
} };

void Pad(SoundBuffer& b, double at, const Bar& bar)
{
    for (int note : bar.Chord) {
        Tone t;
        t.At = at;
        t.Freq = Note(note);
        t.Gain = 0.055;
        t.Attack = 0.4;
        // Hold plus Release is 3.1 s in a 2.5 s bar, so a chord fades out under the next one's
        // slow rise. The last, begun at 17.5 s, ends at 20.6 s and folds onto the opening 0.6 s.
        t.Hold = BAR - 0.2;
        t.Release = 0.8;
        t.Partials = { 1, 0.3, 0.12 };
        b.Add(t);
    }
}

void Bass(SoundBuffer& b, double at, int root)
{
    // (eighth, interval above the root, length in eighths)
    constexpr std::array<std::array<int, 3>, 5> PATTERN { { { 0, 0, 3 }, { 3, 7, 1 }, { 4, 0, 2 }, { 6, 12, 1 }, { 7, 7, 1 } } };
    for (auto [eighth, interval, length] : PATTERN) {
        Tone t;
        t.At = at + eighth * EIGHTH;
        t.Freq = Note(root + interval);
        t.Gain = 0.22;
        t.Attack = 0.005;
        t.Decay = 0.3;
        // Stopping 0.03 s early with a 0.06 s release overlaps the next note by 0.03 s, which
        // avoids a gap.
        t.Hold = length * EIGHTH - 0.03;
        t.Release = 0.06;
        t.Partials = { 1, 0.5, 0.25 };
        b.Add(t);
    }
}

void Arpeggio(SoundBuffer& b, double at, const Bar& bar)
{
    // These index Chord, so they must stay within 0 to 2.
    constexpr std::array<int, 8> ORDER { 0, 2, 1, 2, 0, 2, 1, 2 };
    for (int i = 0; i < 8; ++i) {
        Tone t;
        t.At = at + i * EIGHTH;
        t.Freq = Note(bar.Chord[ORDER[i]] + 12);
        t.Gain = 0.06;
        t.Attack = 0.003;
        t.Decay = 0.12;
        t.Hold = 0.36;
        t.Release = 0.05;
        t.ModRatio = 2;
        t.ModIndex = 1.2;
        t.ModDecay = 0.08;
        b.Add(t);
    }
}

void Melody(SoundBuffer& b, double at, const Bar& bar)
{
    constexpr double ECHO_DELAY = 3 * EIGHTH;
    for (int i = 0; i < 8; ++i) {
        if (!bar.Melody[i])
            continue;
        // The echo is the same note, quieter and three eighths later. One from eighth 6 of the
        // last bar lands at 20.3125 s and wraps to 0.3125 s.
        for (auto [delay, gain] : { std::pair { 0.0, 0.22 }, std::pair { ECHO_DELAY, 0.07 } }) {
            Tone t;
            t.At = at + i * EIGHTH + delay;
            t.Freq = Note(bar.Melody[i]);
            t.Gain = gain;
            t.Attack = 0.002;
            t.Decay = 0.22;
            t.Hold = 0.66;
            t.Release = 0.05;
            t.ModRatio = 4;
            t.ModIndex = 2.5;
            t.ModDecay = 0.03;
            b.Add(t);
        }
    }
}

void Drums(SoundBuffer& b, double at)
{
    for (int beat = 0; beat < 4; ++beat) {
        double t = at + beat * BEAT;
        if (beat % 2 == 0) {
            Tone kick;
            kick.At = t;
            kick.Freq = 110;
            kick.FreqEnd = 45;
            kick.Gain = 0.45;
            kick.Attack = 0.001;
            kick.Decay = 0.09;
            kick.Hold = 0.18;
            kick.Release = 0.03;
            b.Add(kick);
        } else {
            Noise clap;
            clap.At = t;
            clap.Hold = 0.06;
            clap.Decay = 0.05;
            clap.Release = 0.02;
            clap.Cutoff = 1800;
            clap.Damping = 0.6;
            clap.Gain = 0.1;
            b.Add(clap);
        }
        Noise hat;
        hat.At = t + EIGHTH;
        hat.Hold = 0.02;
        hat.Decay = 0.015;
        hat.Release = 0.01;
        hat.Mode = FilterMode::HighPass;
        hat.Cutoff = 6000;
        hat.Gain = 0.07;
        b.Add(hat);
    }
}

void Build(SoundBuffer& b)
{
    for (int i = 0; i < BARS; ++i) {
        double at = i * BAR;
        Pad(b, at, SONG[i]);
        Bass(b, at, SONG[i].Bass);
        Arpeggio(b, at, SONG[i]);
        Melody(b, at, SONG[i]);
        Drums(b, at);
    }
}
} // namespace

// The loop length must match the span Build fills: shorter would fold later bars onto the first,
// longer would leave a gap.
Recipe MainMusic() { return { "bgm_main", Build, -16, BARS * BAR }; }

} // namespace soundgen
