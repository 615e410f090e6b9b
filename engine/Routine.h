#pragma once
#include "engine/AsyncOperation.h"

#include <coroutine>
#include <utility>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class RoutineHost;
class Routine;

// What a suspended routine waits for. One per routine, owned by the scheduler.
struct RoutineState {
    enum class Wait { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Predicate, Operation, Routine };

    std::coroutine_handle<> Handle;
    RoutineHost* Host { nullptr };
    Wait Waiting { Wait::None };
    int64_t Frame { 0 };
    double Until { 0 };
    std::function<bool()> Predicate;
    std::shared_ptr<AsyncOperation> Operation;
    std::weak_ptr<RoutineState> Other;
    bool Running { false };
    bool Stopped { false };
    bool Done { false };

    bool Finished() const { return Done || Stopped; }
};

// Weak reference to a started routine.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(std::weak_ptr<RoutineState> state) : _state(std::move(state)) { }
    bool IsRunning() const
    {
        auto s = _state.lock();
        return s && !s->Finished();
    }
    explicit operator bool() const { return !_state.expired(); }
    std::shared_ptr<RoutineState> State() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

// Awaitables.
struct NextFrame { };
struct WaitSeconds {
    double Seconds;
};
struct WaitRealSeconds {
    double Seconds;
};
struct EndOfFrame { };
struct WaitUntil {
    std::function<bool()> Predicate;
};

namespace detail {
struct RoutineAwaiter {
    bool Ready { false };
    bool await_ready() const noexcept { return Ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept { }
    void await_resume() const noexcept { }
};
} // namespace detail

// The return type of a routine body: `engine::Routine Blink() { ... co_await engine::NextFrame{}; ... }`.
// Nothing runs until a host starts it; its first step then runs inside the start call.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> State { std::make_shared<RoutineState>() };

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception();

        detail::RoutineAwaiter await_transform(NextFrame);
        detail::RoutineAwaiter await_transform(WaitSeconds wait);
        detail::RoutineAwaiter await_transform(WaitRealSeconds wait);
        detail::RoutineAwaiter await_transform(EndOfFrame);
        detail::RoutineAwaiter await_transform(WaitUntil wait);
        detail::RoutineAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
        template<class Op>
            requires std::is_base_of_v<AsyncOperation, Op>
        detail::RoutineAwaiter await_transform(std::shared_ptr<Op> operation)
        {
            return await_transform(std::static_pointer_cast<AsyncOperation>(std::move(operation)));
        }
        detail::RoutineAwaiter await_transform(RoutineRef other);
        // Starts the nested routine on the same host and waits for it to finish.
        detail::RoutineAwaiter await_transform(Routine nested);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) { }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineHost;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) { }
    std::coroutine_handle<promise_type> _handle;
};

// Runs routines for one behaviour; they stop when it is destroyed or its object is deactivated.
class RoutineHost {
public:
    explicit RoutineHost(Behaviour* owner) : _owner(owner) { }
    ~RoutineHost();
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    // Runs the first step now. An inactive host object refuses with an error line.
    RoutineRef Start(Routine routine);
    void Stop(const RoutineRef& routine);
    void StopAll();
    size_t RunningCount() const;

private:
    Behaviour* _owner;
    std::vector<std::weak_ptr<RoutineState>> _routines;
};

// The engine's per-frame steps for routines.
class RoutineScheduler {
public:
    static void ResumeReady();
    static void ResumeEndOfFrame();
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static size_t ActiveCount();
};

} // namespace engine
