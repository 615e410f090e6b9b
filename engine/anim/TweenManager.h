#pragma once
#include <memory>
#include <string_view>

namespace engine {

class Object;
class SequenceCore;
class TweenCore;

// Owns every running tween, indexed by the objects it targets, and steps them once per frame in the
// Tweens phase, in the order they were made. A tween made during a frame (in a tween callback too)
// gets its first step in the next frame. A tween whose target is destroyed ends without callbacks.
class TweenManager {
public:
    static std::weak_ptr<TweenCore> Add(std::shared_ptr<TweenCore> core);
    // Moves `part`, a tween running on its own that has not started, into `sequence` at `time`.
    // False, with a warning naming `operation`, when either cannot take part.
    static bool Nest(SequenceCore& sequence, const std::shared_ptr<TweenCore>& part, double time, std::string_view operation);
    static void AddTarget(TweenCore& core, Object* target);

    static void Kill(const std::shared_ptr<TweenCore>& root, bool complete);
    static void Complete(const std::shared_ptr<TweenCore>& root);
    static int KillTarget(Object* target, bool complete);
    static int KillAll(bool complete);
    static bool IsTweening(Object* target);
    // Drops everything without callbacks (the app shutting down).
    static void Clear();

private:
    static void Update();
    // After a step: a tween whose target died ends silently, a completed one is killed.
    static void Settle(const std::shared_ptr<TweenCore>& root);
    static void End(const std::shared_ptr<TweenCore>& root, bool silent);
    static void GotoEnd(const std::shared_ptr<TweenCore>& root);
    // Runs `step` on `root`, then settles it unless a callback of an outer run called in.
    template<class Fn>
    static void Run(const std::shared_ptr<TweenCore>& root, const Fn& step);
    static void Remove(TweenCore* root);

    static const bool sRegistered;
};

} // namespace engine
