#pragma once

namespace engine {

// The device's vibration motor. A desktop has none, so a call does nothing but is counted.
class Vibration {
public:
    static constexpr float DEFAULT_SECONDS = 0.4f;

    static void Vibrate() { Vibrate(DEFAULT_SECONDS); }
    static void Vibrate(float seconds);

    static int CallCount();
    static float LastSeconds();
    static void ResetCount();
};

} // namespace engine
