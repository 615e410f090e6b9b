#pragma once
#include "engine/anim/Tween.h"

namespace engine {

class SequenceCore;

// Builds a timeline out of tweens, pauses and callbacks; built before its first frame, then run as one
// tween. A tween put in stops running on its own. Its delay counts as part of its place on the timeline.
// Endless loops inside a sequence play once. Callbacks placed on the timeline run each time the
// playhead passes them going forward.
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
    std::shared_ptr<SequenceCore> LiveSequence() const;
    void Put(float time, const Tween& tween, bool setsJoinPoint, const char* operation);
};

} // namespace engine
