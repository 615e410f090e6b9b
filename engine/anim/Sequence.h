#pragma once
#include "engine/anim/Tween.h"

#include <optional>

namespace engine {

// Builds a timeline out of tweens, pauses and callbacks before its first frame, then runs as one tween.
// A tween put in stops running on its own; its delay, length and loops are read as it goes in (its delay
// counts as part of its place), and endless loops inside a sequence play once. Callbacks on the timeline
// run each time the playhead passes them going forward.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Together with the tween added last (by Append, Join or Insert).
    Sequence& Join(const Tween& tween);
    // At `time` seconds into the timeline.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    // At `time`, or at the end without one; `joinPoint` makes it the place of the next Join.
    void Put(std::optional<double> time, const std::shared_ptr<TweenCore>& part, bool joinPoint, const char* operation);
};

} // namespace engine
