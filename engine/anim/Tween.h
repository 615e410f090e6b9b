#pragma once
#include "engine/anim/Easing.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
class TweenCore;

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// A weak handle to a tween or sequence that the tween manager runs. Once the tween has ended (completed,
// killed, or a target destroyed) every call does nothing and every query answers false, so a handle can be
// kept and used freely. Setters return the handle for chaining and belong before the tween's first frame.
// A tween put into a sequence is controlled through the sequence: Kill, Complete, Pause and Play on it do
// nothing, and its queries answer for the sequence.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : _core(std::move(core)) { }

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // -1 loops forever; 0 counts as 1. Incremental adds the change of one loop at every new loop.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time keeps it running while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // The end value is taken as an offset from the value the tween starts from.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one; the target takes the given value at once.
    Tween& From();
    // Rounds every written value to whole units.
    Tween& SetSnapping(bool snapping = true);
    // Ties the tween to one more object: it ends silently with it, and Tweens::Kill(object) kills it.
    Tween& SetTarget(Object* target);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // With `complete`, jumps to the end first (OnComplete runs); endless loops are only killed.
    void Kill(bool complete = false);
    // Jumps to the end (OnComplete, then OnKill); does nothing for endless loops.
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const;
    // Active and not paused; true during a start delay.
    bool IsPlaying() const;

protected:
    // The core while its tween is alive, else null.
    std::shared_ptr<TweenCore> Live() const;

    std::weak_ptr<TweenCore> _core;
};

} // namespace engine
