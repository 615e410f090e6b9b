/*
 * Passes calls on a handle to the core it points at, as long as that core is alive. Plain settings
 * are written straight into the core, while those that only a Tweener has are skipped for other
 * kinds. Ending a tween or adding a target goes through TweenManager, which has to keep its lists
 * in step.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweener.h"

namespace engine {

std::shared_ptr<TweenCore> Tween::Live() const
{
    auto core = _core.lock();
    if (!core)
        return nullptr;
    // The outermost sequence decides: ending it does not mark its parts at once, and its target
    // list includes theirs.
    TweenCore* root = core->Root();
    if (root->Killed || !root->TargetsAlive())
        return nullptr;
    return core;
}

Tween& Tween::SetDelay(float seconds)
{
    // Inside a sequence a longer delay no longer stretches the timeline, whose length was fixed
    // when the part went in.
    if (auto core = Live())
        core->Delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto core = Live())
        core->EaseType = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    if (auto core = Live()) {
        core->Loops = loops < 0 ? -1 : std::max(1, loops);
        core->Loop = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled)
{
    if (auto core = Live())
        core->Unscaled = unscaled;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    // The cast gives null for an ended tween and for a sequence alike, so both are left as they
    // are.
    if (auto tweener = std::dynamic_pointer_cast<Tweener>(Live()))
        tweener->SetRelative(relative);
    return *this;
}

Tween& Tween::From()
{
    if (auto tweener = std::dynamic_pointer_cast<Tweener>(Live()))
        tweener->MakeFrom();
    return *this;
}

Tween& Tween::SetSnapping(bool snapping)
{
    if (auto tweener = std::dynamic_pointer_cast<Tweener>(Live()))
        tweener->Snapping = snapping;
    return *this;
}

Tween& Tween::SetTarget(Object* target)
{
    if (auto core = Live())
        TweenManager::AddTarget(*core, target);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    if (auto core = Live())
        core->StartCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto core = Live())
        core->UpdateCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback)
{
    if (auto core = Live())
        core->StepCompleteCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto core = Live())
        core->CompleteCallback = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (auto core = Live())
        core->KillCallback = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete)
{
    // The local pointer keeps the core alive while the manager drops it and callbacks run.
    if (auto core = Live())
        TweenManager::Kill(core, complete);
}

void Tween::Complete()
{
    if (auto core = Live())
        TweenManager::Complete(core);
}

void Tween::Pause()
{
    // Update looks at this flag on outermost tweens only, so setting it on a part would pause
    // nothing.
    if (auto core = Live(); core && !core->Parent)
        core->Paused = true;
}

void Tween::Play()
{
    if (auto core = Live(); core && !core->Parent)
        core->Paused = false;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const
{
    auto core = Live();
    if (!core)
        return false;
    TweenCore* root = core->Root();
    // A completed tween stays active until the manager settles it, so inside OnComplete this is
    // already false while IsActive() is still true.
    return !root->Paused && !root->Completed();
}

} // namespace engine
