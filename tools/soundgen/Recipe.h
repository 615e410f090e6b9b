#pragma once
#include "SoundBuffer.h"

#include <functional>
#include <string>

namespace soundgen {

// How one sound file is made: its voices, its loudness, and for music the loop's length.
struct Recipe {
    std::string Name;
    std::function<void(SoundBuffer&)> Build;
    double Peak { 0.8 };
    double LoopSeconds { 0 };
};

} // namespace soundgen
