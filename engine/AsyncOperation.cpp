/*
 * Steps unfinished operations from one shared list that holds a reference to each, so a tracked
 * operation stays alive until it completes or the list is cleared. Complete runs the waiting
 * callbacks once.
 */
#include "engine/AsyncOperation.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Tracked()
{
    static std::vector<std::shared_ptr<AsyncOperation>> tracked;
    return tracked;
}
} // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback)
        return;
    if (_done)
        callback(*this);
    else
        _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (_done)
        return;
    // Set before the callbacks run, so one that calls OnCompleted again is served at once and a
    // nested Complete returns early.
    _done = true;
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks)
        cb(*this);
}

void AsyncOperation::Track(const std::shared_ptr<AsyncOperation>& operation)
{
    if (operation && !operation->IsDone())
        Tracked().push_back(operation);
}

void AsyncOperation::StepAll()
{
    // Steps may start new operations; those wait for the next frame.
    auto current = std::move(Tracked());
    Tracked().clear();
    for (auto& op : current) {
        if (!op->IsDone())
            op->Step();
        if (!op->IsDone())
            Tracked().push_back(op);
    }
}

void AsyncOperation::CancelAll() { Tracked().clear(); }

} // namespace engine
