#pragma once
#include "engine/Subscription.h"

#include <functional>
#include <vector>

namespace platform {

// Work due after some real seconds, run on the main thread from the frame loop (after the event
// system): how the desktop stand-ins answer later, as a phone's services do. Calls due in the same
// frame run in the order they were asked for. Dropping it drops what is still waiting.
class DelayedCalls {
public:
    DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void After(double seconds, std::function<void()> work);
    size_t Waiting() const { return _waiting.size(); }

private:
    struct Call {
        double Due { 0 };
        std::function<void()> Work;
    };
    void RunDue();

    std::vector<Call> _waiting;
    engine::Subscription _hook;
};

} // namespace platform
