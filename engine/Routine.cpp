/*
 * Runs coroutines step by step across frames. RoutineHost::Start() takes the coroutine frame from
 * the Routine, lists its state as active and runs the first step. A co_await goes through
 * await_transform, which records the wait in that state and suspends, or goes straight on when
 * there is nothing to wait for. The scheduler's two passes resume routines whose wait is over and
 * drop finished ones. Stopping a routine in the middle of a step only marks it; its frame is freed
 * once the step returns.
 */
#include "engine/Routine.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// Owns the states of started routines, while hosts and RoutineRef hold them weakly. Finished
// entries remain until a scheduler pass removes them.
std::vector<std::shared_ptr<RoutineState>>& Active()
{
    static std::vector<std::shared_ptr<RoutineState>> active;
    return active;
}

// The state holds the frame's handle and the frame's promise holds the state, so destroying the
// frame breaks that cycle. Callers must hold their own shared_ptr, or the state could vanish with
// the frame.
void Release(RoutineState& s)
{
    if (s.Handle) {
        // The handle is emptied first because destroy() runs the destructors of the body's locals,
        // which may call back into this code.
        auto h = std::exchange(s.Handle, {});
        h.destroy();
    }
    s.Predicate = nullptr;
    s.Operation.reset();
}

void Resume(const std::shared_ptr<RoutineState>& s)
{
    if (s->Finished() || !s->Handle)
        return;
    // Cleared before the step, since the next co_await sets a new wait during it.
    s->Waiting = RoutineState::Wait::None;
    s->Running = true;
    s->Handle.resume();
    s->Running = false;
    // Asking done() is valid here because final_suspend keeps the frame after the body ends.
    if (s->Handle && s->Handle.done())
        s->Done = true;
    // A routine stopped from inside its own step is freed only now that the step has returned.
    if (!s->Finished())
        return;
    Release(*s);
    // Whoever waits on this routine goes on in the same frame, as if the nested body had been inline.
    std::vector<std::shared_ptr<RoutineState>> waiting;
    // Collected first, since resuming can start routines and so reallocate the active list.
    for (auto& other : Active())
        if (other->Waiting == RoutineState::Wait::Routine && !other->Running && other->Other.lock() == s)
            waiting.push_back(other);
    for (auto& other : waiting)
        Resume(other);
}

bool IsReady(const RoutineState& s)
{
    using W = RoutineState::Wait;
    switch (s.Waiting) {
    case W::NextFrame: return Time::FrameCount() >= s.Frame;
    // The strict frame test makes even a wait of 0 seconds last into a later frame: begun in frame
    // 10, it is ready in frame 11 at the earliest.
    case W::Seconds: return Time::FrameCount() > s.Frame && Time::Seconds() >= s.Until;
    case W::RealSeconds: return Time::FrameCount() > s.Frame && Time::RealtimeSinceStartup() >= s.Until;
    case W::Predicate: return !s.Predicate || s.Predicate();
    case W::Operation: return !s.Operation || s.Operation->IsDone();
    case W::Routine: {
        // A routine stopped while suspended wakes nobody itself; its waiters find it finished
        // here, in the next pass.
        auto other = s.Other.lock();
        return !other || other->Finished();
    }
    default: return false;
    }
}

// Picks first and resumes second, so a routine that waits again during the pass is not picked
// twice: a loop around `co_await EndOfFrame{}` runs once per pass.
template<class Pick>
void ResumeWhere(const Pick& pick)
{
    std::vector<std::shared_ptr<RoutineState>> ready;
    // Index loop: a predicate may start routines, which appends to the list.
    for (size_t i = 0; i < Active().size(); ++i) {
        auto s = Active()[i];
        if (!s->Finished() && !s->Running && pick(*s))
            ready.push_back(std::move(s));
    }
    // Resume() checks the state again, as an earlier routine in this loop may have stopped this
    // one.
    for (auto& s : ready)
        Resume(s);
    auto& active = Active();
    active.erase(std::remove_if(active.begin(), active.end(), [](auto& s) { return s->Finished() && !s->Running; }), active.end());
}

detail::RoutineAwaiter Suspend(RoutineState& s, RoutineState::Wait wait)
{
    s.Waiting = wait;
    return {};
}
} // namespace

Routine Routine::promise_type::get_return_object()
{
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

// Called when a routine body throws. The exception goes no further than the log; the coroutine
// then reaches its final suspend, so it counts as done and its waiters continue.
void Routine::promise_type::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] a routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("[Routine] a routine ended with an unknown exception");
    }
}

detail::RoutineAwaiter Routine::promise_type::await_transform(NextFrame)
{
    State->Frame = Time::FrameCount() + 1;
    return Suspend(*State, RoutineState::Wait::NextFrame);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitSeconds wait)
{
    State->Frame = Time::FrameCount();
    State->Until = Time::Seconds() + wait.Seconds;
    return Suspend(*State, RoutineState::Wait::Seconds);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitRealSeconds wait)
{
    State->Frame = Time::FrameCount();
    State->Until = Time::RealtimeSinceStartup() + wait.Seconds;
    return Suspend(*State, RoutineState::Wait::RealSeconds);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(EndOfFrame)
{
    // The current frame qualifies, so a wait begun before this frame's end-of-frame pass ends in
    // that pass.
    State->Frame = Time::FrameCount();
    return Suspend(*State, RoutineState::Wait::EndOfFrame);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitUntil wait)
{
    // An empty predicate counts as true, here as in IsReady().
    if (!wait.Predicate || wait.Predicate())
        return { true };
    State->Predicate = std::move(wait.Predicate);
    return Suspend(*State, RoutineState::Wait::Predicate);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation)
{
    if (!operation || operation->IsDone())
        return { true };
    State->Operation = std::move(operation);
    return Suspend(*State, RoutineState::Wait::Operation);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(RoutineRef other)
{
    if (!other.IsRunning())
        return { true };
    State->Other = other.State();
    return Suspend(*State, RoutineState::Wait::Routine);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(Routine nested)
{
    // StopAll() clears Host, even in the middle of a step; the nested routine is then dropped
    // without running.
    if (!State->Host)
        return { true };
    // The nested first step runs inside Start(). If it finishes there, or Start() refuses, the
    // outer routine goes on without suspending.
    return await_transform(State->Host->Start(std::move(nested)));
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle)
            _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    // Only a routine that was never started still has its frame here, as Start() takes the handle
    // away.
    if (_handle)
        _handle.destroy();
}

RoutineHost::~RoutineHost() { StopAll(); }

RoutineRef RoutineHost::Start(Routine routine)
{
    if (!routine)
        return {};
    GameObject* go = _owner->GetGameObject();
    if (!go || !go->ActiveInHierarchy() || !_owner->IsAlive()) {
        Log::Error("[RoutineHost] Start(): the routine could not be started because \"" + (go ? go->Name() : std::string()) + "\" is inactive");
        return {};
    }
    auto handle = std::exchange(routine._handle, {});
    std::shared_ptr<RoutineState> state = handle.promise().State;
    state->Handle = handle;
    // Host and both lists are set before the first step, because that step may already await a
    // nested routine or stop everything on its host.
    state->Host = this;
    // Without this pruning the list would grow with each start until StopAll().
    std::erase_if(_routines, [](auto& w) {
        auto s = w.lock();
        return !s || s->Finished();
    });
    _routines.push_back(state);
    Active().push_back(state);
    Resume(state);
    return RoutineRef(state);
}

void RoutineHost::Stop(const RoutineRef& routine)
{
    if (auto s = routine.State(); s && s->Host == this)
        RoutineScheduler::Stop(s);
}

void RoutineHost::StopAll()
{
    // Taken into a local list, because freeing a frame may run code that changes _routines.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& w : routines)
        if (auto s = w.lock()) {
            // A routine in the middle of a step outlives this call, so it must not keep a pointer
            // to a host that may be in its destructor.
            s->Host = nullptr;
            RoutineScheduler::Stop(s);
        }
}

size_t RoutineHost::RunningCount() const
{
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(), [](auto& w) {
        auto s = w.lock();
        return s && !s->Finished();
    }));
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state)
{
    if (!state || state->Finished())
        return;
    state->Stopped = true;
    if (!state->Running)
        Release(*state);
}

void RoutineScheduler::ResumeReady()
{
    ResumeWhere([](const RoutineState& s) { return s.Waiting != RoutineState::Wait::EndOfFrame && IsReady(s); });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    ResumeWhere([](const RoutineState& s) { return s.Waiting == RoutineState::Wait::EndOfFrame && s.Frame <= Time::FrameCount(); });
}

size_t RoutineScheduler::ActiveCount()
{
    return static_cast<size_t>(std::count_if(Active().begin(), Active().end(), [](auto& s) { return !s->Finished(); }));
}

} // namespace engine
