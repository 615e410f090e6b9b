#pragma once
#include "SoundBuffer.h"

#include <functional>
#include <string>

namespace soundgen {

// How one sound file is made: its voices, its loudness, and for music the loop's length.
// Loudness is the RMS of the loudest 100 ms, in dB below full scale: levels set this way stay even
// between a short click, a long chord and the music, where equal peaks would not.
struct Recipe {
    std::string Name;
    std::function<void(SoundBuffer&)> Build;
    double Loudness { -16 };
    double LoopSeconds { 0 };
};

} // namespace soundgen
