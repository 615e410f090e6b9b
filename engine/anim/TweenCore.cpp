/*
 * Keeps the position of a tween and turns it into a loop index, a time within that loop and an
 * eased fraction for Render. Goto makes every move and Reset rewinds; both raise _serial. After
 * each callback the serial is compared again, so a run interrupted by a newer move stops before it
 * overwrites the newer state.
 */
#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenCore::Span() const
{
    if (Loops < 0)
        return std::numeric_limits<double>::infinity();
    // Delay 0.2, Duration 0.5 and 3 loops give 1.7.
    return Delay + static_cast<double>(Duration) * std::max(1, Loops);
}

TweenCore* TweenCore::Root()
{
    TweenCore* core = this;
    while (core->Parent)
        core = core->Parent;
    return core;
}

bool TweenCore::TargetsAlive() const
{
    // True for an empty list, so a tween without targets never ends this way.
    return std::all_of(Targets.begin(), Targets.end(), [](const auto& link) { return link->Target != nullptr; });
}

void TweenCore::AddTarget(const std::shared_ptr<ObjectLink>& link)
{
    if (std::find(Targets.begin(), Targets.end(), link) == Targets.end())
        Targets.push_back(link);
}

bool TweenCore::IsCurrent(uint64_t serial)
{
    TweenCore* root = Root();
    return _serial == serial && !root->Killed && root->TargetsAlive();
}

bool TweenCore::Fire(const std::function<void()>& callback, uint64_t serial)
{
    if (callback) {
        // A copy: the callback may replace itself or end the tween that holds it.
        auto run = callback;
        run();
    }
    return IsCurrent(serial);
}

bool TweenCore::Render(float, float, int64_t, bool) { return true; }

void TweenCore::RenderStart() { Render(0.0f, Easing::Evaluate(EaseType, 0.0f), 0, false); }

void TweenCore::Reset()
{
    // Nothing has been rendered yet, so there are no start values to go back to. _started stays
    // set below, so OnStart does not run again on a later loop.
    if (!_started)
        return;
    ++_serial;
    _position = 0;
    _completed = false;
    _completedLoops = 0;
    RenderStart();
}

bool TweenCore::Goto(double position, bool fire)
{
    uint64_t serial = ++_serial;
    position = std::clamp(position, 0.0, Span());
    // Compared before _position is overwritten. Standing still counts as forward, so a callback at
    // time 0 still fires.
    bool forward = position >= _position;
    _position = position;
    fire = fire && forward;

    if (_position < Delay) {
        if (_started && !forward) {
            _completed = false;
            _completedLoops = 0;
            RenderStart();
        }
        return true;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (fire && !Fire(StartCallback, serial))
            return false;
    }

    // With Duration 2 and 3 loops, p = 2.5 gives loop 1 at time 0.5; on a yoyo that loop runs
    // back, so local is 1.5.
    double p = _position - Delay;
    int64_t loops = Loops < 0 ? -1 : std::max(1, Loops);
    int64_t loop = 0;
    double time = 0;
    bool done = false;
    int64_t finished = 0;
    if (Duration <= 0) {
        // A zero-length tween plays all its loops at once.
        done = true;
        finished = std::max<int64_t>(1, loops);
    } else if (loops > 0 && p >= static_cast<double>(Duration) * loops) {
        // The end belongs to the last loop: p = 6 there gives loop 2 at time 2, not loop 3 at time
        // 0.
        loop = loops - 1;
        time = Duration;
        done = true;
        finished = loops;
    } else {
        loop = static_cast<int64_t>(std::floor(p / Duration));
        time = p - static_cast<double>(loop) * Duration;
        finished = loop;
    }
    bool back = Loop == LoopType::Yoyo && loop % 2 == 1;
    float local = static_cast<float>(back ? Duration - time : time);
    float eased = Duration > 0 ? Easing::Evaluate(EaseType, local / Duration) : 1.0f;
    if (!Render(local, eased, loop, fire) || !IsCurrent(serial))
        return false;

    // Compared with the old state, which is replaced before the callbacks so that they see the new
    // one.
    bool newlyDone = done && !_completed;
    bool stepDone = finished > _completedLoops;
    _completed = done;
    _completedLoops = finished;
    if (!fire)
        return true;
    if (!Fire(UpdateCallback, serial))
        return false;
    // One step callback per frame, however many loops a long frame went through.
    if (stepDone && !Fire(StepCompleteCallback, serial))
        return false;
    if (newlyDone && !Fire(CompleteCallback, serial))
        return false;
    return true;
}

} // namespace engine
