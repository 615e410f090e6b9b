#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// Frame time as the game sees it. Advanced once per frame by App; read anywhere on the main thread.
class Time {
public:
    static constexpr double MAX_DELTA = 1.0 / 3.0;

    static double Seconds() { return sTime; }
    static double UnscaledSeconds() { return sUnscaledTime; }
    static float DeltaTime() { return static_cast<float>(sDelta); }
    static float UnscaledDeltaTime() { return static_cast<float>(sUnscaledDelta); }
    static int64_t FrameCount() { return sFrameCount; }
    static float TimeScale() { return sTimeScale; }
    static void SetTimeScale(float scale) { sTimeScale = scale < 0 ? 0 : scale; }
    // Real seconds since start-up; advances by the real clock in the window, by the fixed steps in tests.
    static double RealtimeSinceStartup() { return sRealtime; }

    // Game time suspended: frames go on, but from the next frame on scaled time stands still (delta 0,
    // Seconds unchanged) whatever the time scale, while unscaled and real time go on. Unlike going to
    // the background it raises no pause event. The platform overlays hold it while a full-screen one is up.
    static bool Suspended() { return sSuspended; }
    static void SetSuspended(bool suspended) { sSuspended = suspended; }

    // Starts a new frame that lasted `realDelta` seconds.
    static void Advance(double realDelta);
    static void Reset();

private:
    static inline double sTime { 0 };
    static inline double sUnscaledTime { 0 };
    static inline double sDelta { 0 };
    static inline double sUnscaledDelta { 0 };
    static inline double sRealtime { 0 };
    static inline int64_t sFrameCount { 0 };
    static inline float sTimeScale { 1.0f };
    static inline bool sSuspended { false };
};

// Wall clock in milliseconds since the Unix epoch; tests put in their own source.
class Clock {
public:
    static int64_t NowMs();
    static void SetSource(std::function<int64_t()> source);
    static void ResetSource();
};

} // namespace engine
