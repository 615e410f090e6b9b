/*
 * Recognises four-tap corner sequences without storing any history: the taps so far are packed
 * into the same int that otherwise holds the armed state. Positive values are a sequence in
 * progress, 0 is idle and negative values are armed. The caller keeps that int and passes it back
 * to Next() with the next tap.
 */
#include "game/screens/DeveloperMode.h"

#include <array>
#include <cstddef>

namespace Tandeo {

namespace {

using ECorner = DeveloperMode::ECorner;

struct Sequence {
    std::array<ECorner, 4> Corners;
    int Armed;
    bool IsReset;
};

// No sequence begins with another, so the entered taps name at most one of them.
constexpr std::array<Sequence, 4> SEQUENCES { {
    { { ECorner::TopLeft, ECorner::TopRight, ECorner::BotRight, ECorner::BotLeft }, DeveloperMode::ARMED_X100, false },
    { { ECorner::TopLeft, ECorner::BotLeft, ECorner::BotRight, ECorner::TopRight }, DeveloperMode::ARMED_X10, false },
    { { ECorner::TopLeft, ECorner::BotRight, ECorner::TopLeft, ECorner::BotRight }, DeveloperMode::ARMED_X1, false },
    { { ECorner::TopRight, ECorner::TopLeft, ECorner::TopRight, ECorner::TopLeft }, DeveloperMode::DISARMED, true },
} };

// Corners are 1 to 4, so digit 0 does not occur and sequences of different lengths cannot share a
// code.
constexpr int BASE = 5;
constexpr std::size_t SEQUENCE_LENGTH = 4;

// The taps entered so far, one base-5 digit each, first tap highest.
int Code(const Sequence& sequence, std::size_t taps)
{
    int code = 0;
    for (std::size_t i = 0; i < taps; ++i)
        code = code * BASE + static_cast<int>(sequence.Corners[i]);
    return code;
}

} // namespace

DeveloperMode::Step DeveloperMode::Next(int cheat, ECorner corner)
{
    if (!IS_ENABLED)
        return {};
    // A tap in an armed state starts afresh, so it also ends that state.
    const int entered = IsArmed(cheat) ? 0 : cheat;
    // TopLeft, TopRight, BotRight, BotLeft gives 1, then 1 * 5 + 2 = 7, then 38, then 194, which
    // matches the first sequence in full.
    const int code = entered * BASE + static_cast<int>(corner);
    for (const auto& sequence : SEQUENCES) {
        if (Code(sequence, SEQUENCE_LENGTH) == code)
            return { sequence.Armed, sequence.IsReset };
        for (std::size_t taps = 1; taps < SEQUENCE_LENGTH; ++taps)
            if (Code(sequence, taps) == code)
                return { code, false };
    }
    // The failing tap is dropped, not taken as the first of a new sequence: TopLeft twice gives 6,
    // which matches nothing.
    return {};
}

const char* DeveloperMode::ArmedName(int cheat)
{
    switch (cheat) {
    case ARMED_X100:
        return "x100";
    case ARMED_X10:
        return "x10";
    case ARMED_X1:
        return "x1";
    default:
        return "";
    }
}

} // namespace Tandeo
