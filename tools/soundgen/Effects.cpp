/*
 * Builds the sound effects, each as a named recipe that pairs a function filling a SoundBuffer
 * with a loudness level. Small makers return a Tone or Noise by value with its start, pitch,
 * length and envelope set, and the effect functions layer several of them into one buffer. Where a
 * maker's defaults don't suit, the effect overwrites fields on its own copy before passing it to
 * Add. Layers meant to sound together are lined up by hand-written start times, so a change to one
 * layer's spacing has to be carried into the others. The table at the end is what ties the
 * functions to their names and levels.
 */
#include "Effects.h"

#include <utility>

namespace soundgen {

namespace {

// Struck metal: inharmonic modulation that darkens as it rings.
Tone Bell(double at, double freq, double gain, double ring)
{
    Tone t;
    t.At = at;
    t.Freq = freq;
    t.Gain = gain;
    t.Attack = 0.002;
    t.Decay = ring;
    t.Hold = ring * 3;
    t.Release = 0.05;
    // A ratio that is not a whole number puts the modulation's sidebands off the harmonic series,
    // which the ear takes for metal. With a ring of 0.15 the hold is 0.45 and the modulation
    // decays over 0.09, so the brightness goes before the note does.
    t.ModRatio = 3.5;
    t.ModIndex = 1.8;
    t.ModDecay = ring * 0.6;
    return t;
}

// Soft mallet on wood: a bright onset that settles to a pure tone.
Tone Mallet(double at, double freq, double gain, double ring)
{
    // Starting from Bell keeps its attack, hold and release. The whole ratio makes the onset
    // harmonic, and its fixed 0.03 decay gives long and short notes the same knock.
    Tone t = Bell(at, freq, gain, ring);
    t.ModRatio = 4;
    t.ModIndex = 2.5;
    t.ModDecay = 0.03;
    return t;
}

// A rounded beep: odd harmonics, a softened square.
Tone Beep(double at, double freq, double length, double gain)
{
    Tone t;
    t.At = at;
    t.Freq = freq;
    t.Gain = gain;
    t.Attack = 0.004;
    t.Hold = length;
    t.Release = 0.03;
    // Entry n is the strength of harmonic n + 1, so this is the first, third and fifth. A true
    // square wave would have a third and a fifth there, hence the softer sound.
    t.Partials = { 1, 0, 0.2, 0, 0.08 };
    return t;
}

// A pitch that falls (or rises) quickly: pops, thumps, clicks.
Tone Glide(double at, double from, double to, double length, double gain)
{
    Tone t;
    t.At = at;
    t.Freq = from;
    t.FreqEnd = to;
    t.Gain = gain;
    t.Attack = 0.001;
    t.Hold = length;
    // The fade is tied to the length so that it runs alongside the pitch movement. Popup, the
    // rockets, the explosion and the second reward replace it afterwards.
    t.Decay = length * 0.6;
    t.Release = 0.02;
    return t;
}

// A short puff of filtered noise whose cutoff stays put unless the caller sets CutoffEnd. The mode
// sets its character: low-pass for thuds, high-pass for clicks.
Noise Burst(double at, double length, double cutoff, double gain, FilterMode mode = FilterMode::BandPass)
{
    Noise n;
    n.At = at;
    n.Hold = length;
    n.Decay = length;
    n.Release = 0.01;
    n.Cutoff = cutoff;
    n.Gain = gain;
    n.Mode = mode;
    return n;
}

// Noise that swells and fades while its cutoff travels. Attack and release are shares of the
// length, so a sweep of 0.4 rises over 0.16 and releases over 0.2.
Noise Sweep(double at, double length, double from, double to, double gain)
{
    Noise n;
    n.At = at;
    n.Hold = length;
    n.Attack = length * 0.4;
    n.Release = length * 0.5;
    n.Cutoff = from;
    n.CutoffEnd = to;
    n.Gain = gain;
    n.Damping = 0.8;
    return n;
}

void Click(SoundBuffer& b)
{
    b.Add(Glide(0, 2200, 1400, 0.025, 0.6));
    b.Add(Burst(0, 0.004, 4000, 0.25, FilterMode::HighPass));
}

void Button(SoundBuffer& b)
{
    b.Add(Glide(0, 900, 600, 0.05, 0.7));
    b.Add(Mallet(0, 1320, 0.25, 0.05));
}

void Select(SoundBuffer& b)
{
    b.Add(Mallet(0, Note(84), 0.7, 0.07));
    b.Add(Mallet(0, Note(91), 0.25, 0.05));
}

// A step up for success: the second bell is five notes higher, with a mallet an octave beneath it
// for body.
void RightPair(SoundBuffer& b)
{
    b.Add(Bell(0, Note(88), 0.6, 0.15));
    b.Add(Bell(0.08, Note(93), 0.6, 0.22));
    b.Add(Mallet(0.08, Note(81), 0.3, 0.12));
}

void WrongPair(SoundBuffer& b)
{
    b.Add(Beep(0, Note(58), 0.11, 0.5));
    Tone low = Beep(0.13, Note(55), 0.2, 0.5);
    // The second beep, already lower than the first, also sags by one note, so the whole effect
    // falls.
    low.FreqEnd = Note(54);
    b.Add(low);
}

// Showing and hiding mirror each other: pitch and noise both rise for show and both fall for hide.
// Only show gets the closing mallet, placed just before its glide ends.
void Popup(SoundBuffer& b, bool show)
{
    Tone tone = Glide(0, show ? 420 : 880, show ? 880 : 400, show ? 0.14 : 0.12, 0.5);
    // Glide would give 0.084 for show and 0.072 for hide; one value makes both fade alike.
    tone.Decay = 0.1;
    tone.Partials = { 1, 0.2 };
    b.Add(tone);
    b.Add(Sweep(0, 0.14, show ? 700 : 3200, show ? 3200 : 700, 0.25));
    if (show)
        b.Add(Mallet(0.12, Note(88), 0.25, 0.08));
}

void Win(SoundBuffer& b)
{
    const int arpeggio[] = { 72, 76, 79, 84 };
    for (int i = 0; i < 4; ++i)
        b.Add(Mallet(0.09 * i, Note(arpeggio[i]), 0.5, 0.15));
    // The arpeggio's chord an octave up. It starts at 0.36, the beat after the four notes spaced
    // 0.09 apart, and the pad shares that start; the last bell takes the next beat at 0.45.
    for (int note : { 84, 88, 91 })
        b.Add(Bell(0.36, Note(note), 0.35, 0.35));
    Tone pad;
    pad.At = 0.36;
    pad.Freq = Note(72);
    pad.Gain = 0.25;
    pad.Attack = 0.02;
    pad.Hold = 0.6;
    pad.Release = 0.4;
    pad.Partials = { 1, 0.3 };
    b.Add(pad);
    b.Add(Bell(0.45, Note(96), 0.2, 0.2));
}

void Lose(SoundBuffer& b)
{
    const int notes[] = { 67, 66, 65 };
    for (int i = 0; i < 3; ++i) {
        Tone t = Beep(0.28 * i, Note(notes[i]), 0.25, 0.45);
        t.Attack = 0.02;
        // Close to a triangle wave's harmonics, a ninth and a twenty-fifth, which is mellower than
        // Beep's own set.
        t.Partials = { 1, 0, 0.11, 0, 0.04 };
        b.Add(t);
    }
    // Continues the loop's spacing, 3 × 0.28 = 0.84, and its descent by one note. The end pitch of
    // 0.97 is a droop of about half a semitone.
    Tone last = Beep(0.84, Note(64), 0.55, 0.45);
    last.Attack = 0.02;
    last.Release = 0.2;
    last.FreqEnd = Note(64) * 0.97;
    last.Partials = { 1, 0, 0.11, 0, 0.04 };
    b.Add(last);
}

// Two quick notes, the second ringing: the shape of a collected coin.
void CoinAt(SoundBuffer& b, double at, int first, int second, double gain)
{
    b.Add(Beep(at, Note(first), 0.07, gain));
    // Starts exactly where the first note's 0.07 ends. Callers keep the second note five above the
    // first, which makes every coin recognisably the same sound.
    Tone ring = Beep(at + 0.07, Note(second), 0.35, gain);
    ring.Decay = 0.12;
    b.Add(ring);
}

void Coin(SoundBuffer& b) { CoinAt(b, 0, 83, 88, 0.4); }

void Rocket(SoundBuffer& b)
{
    Noise air = Sweep(0, 0.45, 400, 2600, 0.5);
    air.Damping = 0.6;
    b.Add(air);
    Tone engine = Glide(0, 180, 520, 0.45, 0.2);
    engine.Decay = 0;
    engine.Attack = 0.05;
    engine.Release = 0.15;
    engine.Partials = { 1, 0.5, 0.3 };
    b.Add(engine);
}

// The thump and low burst come first; the air and the engine both enter at 0.05, under the thump's
// tail, and run for 0.7 together.
void RocketLaunch(SoundBuffer& b)
{
    b.Add(Burst(0, 0.08, 1200, 0.6, FilterMode::LowPass));
    b.Add(Glide(0, 140, 60, 0.1, 0.5));
    b.Add(Sweep(0.05, 0.7, 300, 3000, 0.5));
    Tone engine = Glide(0.05, 150, 700, 0.7, 0.15);
    engine.Decay = 0;
    engine.Attack = 0.15;
    engine.Release = 0.25;
    engine.Partials = { 1, 0.5, 0.3 };
    b.Add(engine);
}

// Two special pieces meeting: a soft burst of air with a shower of sparks, light enough to follow a pair.
void Explosion(SoundBuffer& b)
{
    Noise puff = Burst(0, 0.3, 2400, 0.7, FilterMode::LowPass);
    puff.CutoffEnd = 300;
    puff.Decay = 0.1;
    puff.Release = 0.1;
    b.Add(puff);
    Tone thump = Glide(0, 180, 70, 0.12, 0.6);
    thump.Decay = 0.05;
    b.Add(thump);
    // Draws scatter the sparks in time and pitch. A draw of 0.5 for each gives a start of 0.18 and
    // note 97, the cast keeping pitches on whole notes.
    for (int i = 0; i < 8; ++i)
        b.Add(Bell(0.03 + b.Random() * 0.3, Note(91 + static_cast<int>(b.Random() * 12)), 0.15, 0.08));
}

void TimeBonus(SoundBuffer& b)
{
    const int notes[] = { 88, 91, 95, 100 };
    for (int i = 0; i < 4; ++i)
        b.Add(Bell(0.06 * i, Note(notes[i]), 0.4, 0.12));
    b.Add(Glide(0, 2400, 1800, 0.02, 0.3));
}

void Lock(SoundBuffer& b)
{
    // Two clanks a fifth apart, 220 and 330, for the two halves of a latch.
    for (auto [at, freq] : { std::pair { 0.0, 220.0 }, std::pair { 0.06, 330.0 } }) {
        Tone clank;
        clank.At = at;
        clank.Freq = freq;
        clank.Gain = 0.6;
        clank.Attack = 0.001;
        clank.Decay = 0.06;
        clank.Hold = 0.2;
        clank.ModRatio = 1.41;
        clank.ModIndex = 4;
        clank.ModDecay = 0.03;
        b.Add(clank);
    }
    b.Add(Burst(0, 0.02, 1800, 0.4));
}

void Hint(SoundBuffer& b)
{
    const int notes[] = { 84, 86, 88, 91, 93, 96 };
    for (int i = 0; i < 6; ++i)
        b.Add(Bell(0.05 * i, Note(notes[i]), 0.35, 0.18));
}

void Shuffle(SoundBuffer& b)
{
    // The last flick starts at 0.39, inside the 0.45 sweep that binds them together.
    for (int i = 0; i < 7; ++i) {
        Noise flick = Burst(0.065 * i, 0.015, 1800 + b.Random() * 1800, 0.6);
        flick.Damping = 0.5;
        b.Add(flick);
    }
    b.Add(Sweep(0, 0.45, 600, 1800, 0.15));
}

void Appear(SoundBuffer& b)
{
    Tone pop = Glide(0, 320, 760, 0.07, 0.6);
    pop.Partials = { 1, 0.25 };
    b.Add(pop);
    b.Add(Mallet(0.05, Note(91), 0.2, 0.05));
}

void Whoosh(SoundBuffer& b)
{
    b.Add(Sweep(0, 0.4, 450, 2400, 0.7));
    Noise body = Sweep(0, 0.4, 300, 900, 0.3);
    body.Mode = FilterMode::LowPass;
    b.Add(body);
}

void Start(SoundBuffer& b)
{
    b.Add(Mallet(0, Note(79), 0.45, 0.1));
    b.Add(Mallet(0.1, Note(84), 0.45, 0.1));
    b.Add(Bell(0.2, Note(88), 0.4, 0.3));
    b.Add(Bell(0.2, Note(91), 0.3, 0.3));
    b.Add(Mallet(0.2, Note(72), 0.3, 0.2));
}

void Crack(SoundBuffer& b)
{
    b.Add(Burst(0, 0.02, 2500, 0.8, FilterMode::HighPass));
    // With every draw at 0.5 a fragment starts at 0.105 with cutoff 3250 and gain 0.35.
    for (int i = 0; i < 10; ++i)
        b.Add(Burst(0.01 + b.Random() * 0.19, 0.004, 2500 + b.Random() * 1500, 0.2 + b.Random() * 0.3));
    b.Add(Glide(0, 160, 70, 0.08, 0.5));
    Noise rubble = Burst(0, 0.15, 900, 0.3, FilterMode::LowPass);
    rubble.Decay = 0.1;
    b.Add(rubble);
}

// A wood block: a short pure tone with a touch of its third harmonic.
void Block(SoundBuffer& b, double freq)
{
    Tone t;
    t.Freq = freq;
    t.Gain = 0.6;
    t.Attack = 0.001;
    t.Decay = 0.018;
    t.Hold = 0.06;
    t.Release = 0.01;
    t.Partials = { 1, 0, 0.3 };
    b.Add(t);
}

void Alert(SoundBuffer& b)
{
    for (int i = 0; i < 4; ++i) {
        Tone t = Beep(0.16 * i, i % 2 == 0 ? 880 : 660, 0.12, 0.45);
        t.Partials = { 1, 0, 0.11, 0, 0.04 };
        b.Add(t);
    }
}

void PointIncrease(SoundBuffer& b)
{
    const int scale[] = { 0, 2, 4, 7, 9 };
    // Climbs five notes, repeats them an octave up, then drops back. For i = 7, 7 / 5 % 2 is 1 and
    // scale[2] is 4, giving note 92 at 0.42; i = 10 is at 76 again.
    for (int i = 0; i < 40; ++i)
        b.Add(Mallet(0.06 * i, Note(76 + 12 * (i / 5 % 2) + scale[i % 5]), 0.3, 0.03));
}

void Cheer(SoundBuffer& b)
{
    for (int i = 0; i < 90; ++i) {
        Noise clap = Burst(b.Random() * 1.7, 0.006, 1100 + b.Random() * 1500, 0.25 + b.Random() * 0.2);
        // Longer than the clap's 0.006 hold, replacing the equally short decay that Burst sets.
        clap.Decay = 0.02;
        clap.Release = 0.02;
        clap.Damping = 0.7;
        b.Add(clap);
    }
    // The crowd's "ah": noise through the vowel's two formants, swelling and dying away, under a few
    // voices that rise as a cheering crowd's do.
    for (double formant : { 750.0, 1200.0 }) {
        Noise crowd;
        crowd.At = 0.02;
        crowd.Attack = 0.2;
        crowd.Hold = 1.1;
        crowd.Release = 0.5;
        crowd.Cutoff = formant;
        crowd.CutoffEnd = formant * 1.08;
        crowd.Damping = 0.25;
        crowd.Gain = 0.12;
        b.Add(crowd);
    }
    for (int i = 0; i < 8; ++i) {
        Tone voice;
        voice.At = b.Random() * 0.1;
        voice.Freq = 300 + b.Random() * 300;
        // Derived from the voice's own start, so all voices rise by the same proportion and keep
        // their intervals: 450 ends at 477.
        voice.FreqEnd = voice.Freq * 1.06;
        voice.Gain = 0.03;
        voice.Attack = 0.15;
        voice.Hold = 1.1;
        voice.Release = 0.5;
        voice.Partials = { 1, 0.5, 0.33, 0.25, 0.2, 0.16 };
        b.Add(voice);
    }
    const int fanfare[] = { 84, 88, 91 };
    for (int i = 0; i < 3; ++i)
        b.Add(Mallet(0.08 * i, Note(fanfare[i]), 0.4, 0.12));
    b.Add(Bell(0.24, Note(96), 0.35, 0.3));
}

void FirstReward(SoundBuffer& b)
{
    CoinAt(b, 0, 83, 88, 0.35);
    CoinAt(b, 0.12, 85, 90, 0.35);
    CoinAt(b, 0.24, 87, 92, 0.35);
    b.Add(Bell(0.4, Note(99), 0.2, 0.15));
}

// The bigger find: the lid's thump, a shower of coins rising in pitch, and a bright chord.
void SecondReward(SoundBuffer& b)
{
    Tone lid = Glide(0, 160, 60, 0.12, 0.5);
    lid.Decay = 0.05;
    b.Add(lid);
    b.Add(Burst(0, 0.03, 900, 0.3, FilterMode::LowPass));
    for (int i = 0; i < 10; ++i) {
        // Kept in a variable so that both notes of the coin use one draw. For i = 4 and a draw of
        // 0.5 it is 89, followed by 94. The base climbs by one per coin, though the random part
        // can make neighbours repeat or dip.
        int note = 83 + i + static_cast<int>(b.Random() * 4);
        CoinAt(b, 0.06 + 0.055 * i + b.Random() * 0.02, note, note + 5, 0.16);
    }
    for (int note : { 88, 91, 96 })
        b.Add(Bell(0.68, Note(note), 0.3, 0.35));
}

} // namespace

// Loudness steps around the music's: the frequent small sounds sit under it, the moments worth
// celebrating a little above.
std::vector<Recipe> EffectRecipes()
{
    // Nearer zero is louder, in steps of two. This level belongs to the whole effect, while the
    // gains inside the functions balance its layers.
    constexpr double SOFT = -20, QUIET = -18, EVEN = -16, BRIGHT = -14;
    // Popup and Block take an extra argument, so small lambdas fix it and give them the same
    // one-argument form as the other entries.
    return {
        { "sfx_click", Click, SOFT },
        { "sfx_button", Button, SOFT },
        { "sfx_select", Select, QUIET },
        { "sfx_right_pair", RightPair, EVEN },
        { "sfx_wrong_pair", WrongPair, QUIET },
        { "sfx_popup_show", [](SoundBuffer& b) { Popup(b, true); }, QUIET },
        { "sfx_popup_hide", [](SoundBuffer& b) { Popup(b, false); }, QUIET },
        { "sfx_win", Win, BRIGHT },
        { "sfx_lose", Lose, EVEN },
        { "sfx_coin", Coin, QUIET },
        { "sfx_rocket", Rocket, EVEN },
        { "sfx_rocket_launch", RocketLaunch, EVEN },
        { "sfx_explosion", Explosion, EVEN },
        { "sfx_time", TimeBonus, QUIET },
        { "sfx_lock", Lock, QUIET },
        { "sfx_hint", Hint, EVEN },
        { "sfx_shuffle", Shuffle, EVEN },
        { "sfx_appear", Appear, SOFT },
        { "sfx_whoosh", Whoosh, QUIET },
        { "sfx_start", Start, EVEN },
        { "sfx_crack", Crack, EVEN },
        { "sfx_tick", [](SoundBuffer& b) { Block(b, 1600); }, QUIET },
        { "sfx_tock", [](SoundBuffer& b) { Block(b, 1050); }, QUIET },
        { "sfx_alert", Alert, EVEN },
        { "sfx_point_increase", PointIncrease, QUIET },
        { "sfx_yayyy", Cheer, EVEN },
        { "sfx_collect_1st_reward", FirstReward, EVEN },
        { "sfx_collect_2nd_reward", SecondReward, BRIGHT },
    };
}

} // namespace soundgen
