#pragma once

namespace Tandeo {

// The hidden testing shortcuts of the main menu: fixed sequences of taps on four invisible corner
// buttons arm one of three states or reset the mode levels. Builds made without developer mode (release
// builds, by default) never leave the disarmed state, so no player can post made-up scores.
class DeveloperMode {
public:
#ifdef TANDEO_DEVELOPER_MODE
    static constexpr bool IS_ENABLED = TANDEO_DEVELOPER_MODE;
#elif defined(NDEBUG)
    static constexpr bool IS_ENABLED = false;
#else
    static constexpr bool IS_ENABLED = true;
#endif

    enum class ECorner : int { TopLeft = 1, TopRight = 2, BotRight = 3, BotLeft = 4 };

    static constexpr int DISARMED = 0;
    // Armed states are negative; their names are the messages shown when they arm.
    static constexpr int ARMED_X100 = -100;
    static constexpr int ARMED_X10 = -10;
    static constexpr int ARMED_X1 = -1;

    struct Step {
        int Cheat { DISARMED };
        bool IsReset { false };
    };

    // The state after a tap on `corner` in state `cheat`. A tap that continues no sequence disarms.
    static Step Next(int cheat, ECorner corner);
    static bool IsArmed(int cheat) { return cheat < 0; }
    // "x100", "x10" or "x1"; empty while nothing is armed.
    static const char* ArmedName(int cheat);
};

} // namespace Tandeo
