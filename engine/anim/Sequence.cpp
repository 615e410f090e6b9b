/*
 * Builds a timeline by turning each tween, pause or callback into a core and passing it to Put,
 * which has TweenManager::Nest check and place it. Pauses and callbacks are plain cores that never
 * run on their own. On an ended sequence the calls change nothing.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/SequenceCore.h"
#include "engine/anim/TweenManager.h"

#include <optional>

namespace engine {

namespace {
// Lets the sequence reach the core behind another handle.
class CoreAccess : public Tween {
public:
    explicit CoreAccess(const Tween& tween) : Tween(tween) { }
    // Live() is protected and out of reach on a plain Tween, so the handle is copied into this
    // type. An ended tween gives null, which Nest refuses.
    std::shared_ptr<TweenCore> Core() const { return Live(); }
};

std::shared_ptr<TweenCore> Callback(std::function<void()> callback)
{
    // With no length, the core completes as soon as the playhead reaches it, which runs the
    // callback.
    auto core = std::make_shared<TweenCore>();
    core->CompleteCallback = std::move(callback);
    return core;
}

std::shared_ptr<TweenCore> Interval(float seconds)
{
    auto core = std::make_shared<TweenCore>();
    core->Duration = std::max(0.0f, seconds);
    return core;
}
} // namespace

void Sequence::Put(std::optional<double> time, const std::shared_ptr<TweenCore>& part, bool joinPoint, const char* operation)
{
    auto sequence = std::dynamic_pointer_cast<SequenceCore>(Live());
    if (!sequence)
        return;
    double at = time.value_or(sequence->Duration);
    // The join point moves only once the part is accepted.
    if (TweenManager::Nest(*sequence, part, at, operation) && joinPoint)
        sequence->SetLastInsertTime(at);
}

Sequence& Sequence::Append(const Tween& tween)
{
    Put(std::nullopt, CoreAccess(tween).Core(), true, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    // Pauses do not move the join point: after Append(a), AppendInterval(1), a joined tween still
    // starts with a.
    if (auto sequence = std::dynamic_pointer_cast<SequenceCore>(Live()))
        Put(sequence->LastInsertTime(), CoreAccess(tween).Core(), true, "Join");
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    Put(time, CoreAccess(tween).Core(), true, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    Put(std::nullopt, Interval(seconds), false, "AppendInterval");
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    Put(std::nullopt, Callback(std::move(callback)), false, "AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    Put(time, Callback(std::move(callback)), false, "InsertCallback");
    return *this;
}

} // namespace engine
