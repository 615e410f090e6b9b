/*
 * Keeps the engine's frame times and wall clock in statics. Advance turns one real frame length
 * into the clamped, then scaled deltas and adds them up.
 */
#include "engine/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

void Time::Advance(double realDelta)
{
    realDelta = std::max(0.0, realDelta);
    sRealtime += realDelta;
    // A 2 s stall adds 2 s to real time but 1/3 s to unscaled time; at scale 0.5, scaled time
    // gains 1/6 s.
    sUnscaledDelta = std::min(realDelta, MAX_DELTA);
    sDelta = sSuspended ? 0.0 : sUnscaledDelta * sTimeScale;
    sUnscaledTime += sUnscaledDelta;
    sTime += sDelta;
    ++sFrameCount;
}

void Time::Reset()
{
    sTime = sUnscaledTime = sDelta = sUnscaledDelta = sRealtime = 0;
    sFrameCount = 0;
    sTimeScale = 1.0f;
    sSuspended = false;
}

namespace {
std::function<int64_t()>& Source()
{
    static std::function<int64_t()> source;
    return source;
}
} // namespace

int64_t Clock::NowMs()
{
    if (auto& source = Source())
        return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetSource(std::function<int64_t()> source) { Source() = std::move(source); }

void Clock::ResetSource() { Source() = nullptr; }

} // namespace engine
