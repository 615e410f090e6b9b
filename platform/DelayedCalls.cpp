#include "platform/DelayedCalls.h"

#include "engine/App.h"
#include "engine/Time.h"

#include <algorithm>

namespace platform {

DelayedCalls::DelayedCalls()
    : _hook(engine::App::AddHook(engine::FramePhase::EventSystem, [this] { RunDue(); }))
{
}

void DelayedCalls::After(double seconds, std::function<void()> work)
{
    _waiting.push_back({ engine::Time::RealtimeSinceStartup() + std::max(0.0, seconds), std::move(work) });
}

void DelayedCalls::RunDue()
{
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<Call> due;
    // Stable: what is due keeps its order, and work added by a call waits for the next frame.
    auto split = std::stable_partition(_waiting.begin(), _waiting.end(), [&](const Call& c) { return c.Due > now; });
    std::move(split, _waiting.end(), std::back_inserter(due));
    _waiting.erase(split, _waiting.end());
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.Due < b.Due; });
    for (auto& call : due)
        call.Work();
}

} // namespace platform
