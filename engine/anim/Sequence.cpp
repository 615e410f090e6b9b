#include "engine/anim/Sequence.h"

#include "engine/anim/SequenceCore.h"
#include "engine/anim/TweenManager.h"

namespace engine {

namespace {
// Lets the sequence reach the core behind another handle.
class CoreAccess : public Tween {
public:
    explicit CoreAccess(const Tween& tween) : Tween(tween) { }
    std::shared_ptr<TweenCore> Core() const { return Live(); }
};
} // namespace

std::shared_ptr<SequenceCore> Sequence::LiveSequence() const { return std::dynamic_pointer_cast<SequenceCore>(Live()); }

void Sequence::Put(float time, const Tween& tween, bool setsJoinPoint, const char* operation)
{
    auto sequence = LiveSequence();
    if (!sequence)
        return;
    if (TweenManager::Nest(*sequence, CoreAccess(tween).Core(), time, operation) && setsJoinPoint)
        sequence->SetLastInsertTime(time);
}

Sequence& Sequence::Append(const Tween& tween)
{
    if (auto sequence = LiveSequence())
        Put(sequence->Duration, tween, true, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (auto sequence = LiveSequence())
        Put(static_cast<float>(sequence->LastInsertTime()), tween, true, "Join");
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    Put(time, tween, true, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto sequence = LiveSequence(); sequence && !sequence->Started())
        sequence->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (auto sequence = LiveSequence())
        InsertCallback(sequence->Duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    auto sequence = LiveSequence();
    if (!sequence)
        return *this;
    auto call = std::make_shared<TweenCore>();
    call->CompleteCallback = std::move(callback);
    TweenManager::Nest(*sequence, call, time, "InsertCallback");
    return *this;
}

} // namespace engine
