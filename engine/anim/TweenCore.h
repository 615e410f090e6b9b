#pragma once
#include "engine/Object.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The timeline of one tween or sequence: delay, loops, ease and callbacks; subclasses render a moment
// of one loop. Owned by the tween manager while it runs on its own, by its sequence once put in one.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    float Delay { 0 };
    // One loop, in seconds.
    float Duration { 0 };
    // -1: endless.
    int Loops { 1 };
    LoopType Loop { LoopType::Restart };
    Ease EaseType { Easing::DEFAULT };
    bool Unscaled { false };
    bool Paused { false };
    std::function<void()> StartCallback, UpdateCallback, StepCompleteCallback, CompleteCallback, KillCallback;
    // Objects whose destruction ends the tween without callbacks; a sequence also holds its parts' ones.
    std::vector<std::shared_ptr<ObjectLink>> Targets;
    TweenCore* Parent { nullptr };
    int64_t CreatedFrame { 0 };
    bool Killed { false };
    // Set while jumping to the end, so a callback asking for the end again is not followed.
    bool Finishing { false };
    // Manager calls under way on this tween; it is settled (ended when done) by the outermost one.
    int Runs { 0 };

    bool Started() const { return _started; }
    bool Completed() const { return _completed; }
    double Position() const { return _position; }
    // Delay plus every loop; infinite for endless loops.
    double Span() const;
    TweenCore* Root();
    bool TargetsAlive() const;
    void AddTarget(const std::shared_ptr<ObjectLink>& link);

    // Puts the playhead `position` seconds after the start (delay included) and renders there. Callbacks
    // run only when `fire` is set and the playhead moves forward. False when a callback stopped this run:
    // it killed the tween, destroyed a target or moved the playhead itself.
    bool Goto(double position, bool fire);
    // Back to before the start: the start values are rendered and the loops count again.
    void Reset();

protected:
    // The first time the playhead passes the delay.
    virtual void Begin() { }
    // One loop at `time` seconds into it (already turned round on a yoyo's way back), `eased` the eased
    // fraction of the loop, `loop` its index. False when a callback stopped the run.
    virtual bool Render(float time, float eased, int64_t loop, bool fire);
    // Shows the start values again, without callbacks.
    virtual void RenderStart();
    // Whether the run that got `serial` still goes on.
    bool IsCurrent(uint64_t serial);
    uint64_t Serial() const { return _serial; }

private:
    bool Fire(const std::function<void()>& callback, uint64_t serial);

    double _position { 0 };
    bool _started { false };
    bool _completed { false };
    int64_t _completedLoops { 0 };
    uint64_t _serial { 0 };
};

} // namespace engine
