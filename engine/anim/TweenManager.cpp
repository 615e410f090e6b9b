/*
 * Holds the running tweens and moves them forward once a frame. Roots owns those that run on their
 * own, and ByTarget finds them by object; Add, Nest, AddTarget and Remove keep the two in step.
 * Steps go through Run, which settles the tween once the outermost step is over. End marks a tween
 * killed and takes it off both lists before its kill callback runs.
 */
#include "engine/anim/TweenManager.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/SequenceCore.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// Parts of a sequence are in neither list; their targets lead to the outermost sequence instead.
struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> Roots;
    std::unordered_map<const ObjectLink*, std::vector<std::shared_ptr<TweenCore>>> ByTarget;
};

ManagerState& S()
{
    static ManagerState state;
    return state;
}

void Index(const std::shared_ptr<TweenCore>& root, const ObjectLink* link)
{
    auto& list = S().ByTarget[link];
    // Parts may share a target, and a second entry would make KillTarget count the sequence twice.
    if (std::find(list.begin(), list.end(), root) == list.end())
        list.push_back(root);
}
} // namespace

// The initialiser runs at static initialisation and hooks the manager into the app without an
// explicit call.
const bool TweenManager::sRegistered = [] {
    App::AddSystemHook(EngineSystem::Tweens, &TweenManager::Update);
    App::AddShutdownHook(&TweenManager::Clear);
    return true;
}();

std::weak_ptr<TweenCore> TweenManager::Add(std::shared_ptr<TweenCore> core)
{
    // Update skips a tween in the frame that created it, so setters chained after creation take
    // effect before its first step.
    core->CreatedFrame = Time::FrameCount();
    S().Roots.push_back(core);
    for (auto& link : core->Targets)
        Index(core, link.get());
    return core;
}

bool TweenManager::Nest(SequenceCore& sequence, const std::shared_ptr<TweenCore>& part, double time, std::string_view operation)
{
    std::string prefix = "[Tweens] " + std::string(operation) + "(): ";
    // A sequence already inside another must not grow, because the outer one has fixed its length
    // from it.
    if (sequence.Started() || sequence.Parent) {
        Log::Warning(prefix + "a sequence takes parts only before it starts and while it is not inside another");
        return false;
    }
    if (!part || part->Parent || part->Killed || part->Started() || part.get() == &sequence) {
        Log::Warning(prefix + "the tween has started, ended or already belongs to a sequence");
        return false;
    }
    if (part->Loops < 0) {
        Log::Warning(prefix + "endless loops inside a sequence play once");
        // An endless part would have an infinite span and make the sequence infinitely long.
        part->Loops = 1;
    }
    // Left in Roots, the part would be driven twice, by Update and by the sequence.
    Remove(part.get());
    sequence.Insert(time, part);
    auto self = sequence.shared_from_this();
    for (auto& link : part->Targets) {
        sequence.AddTarget(link);
        Index(self, link.get());
    }
    return true;
}

void TweenManager::AddTarget(TweenCore& core, Object* target)
{
    if (!target || !target->IsAlive())
        return;
    const auto& link = target->Link();
    // Each level needs the link, because TargetsAlive() checks only the list of the core it is
    // called on.
    for (TweenCore* c = &core; c; c = c->Parent)
        c->AddTarget(link);
    TweenCore* root = core.Root();
    if (!root->Killed)
        Index(root->shared_from_this(), link.get());
}

void TweenManager::Remove(TweenCore* root)
{
    auto& s = S();
    auto it = std::find_if(s.Roots.begin(), s.Roots.end(), [root](auto& r) { return r.get() == root; });
    if (it != s.Roots.end())
        s.Roots.erase(it);
    // Relies on Targets naming every link the root is indexed under. Empty lists are erased
    // because IsTweening takes the mere presence of an entry as a yes.
    for (auto& link : root->Targets) {
        auto entry = s.ByTarget.find(link.get());
        if (entry == s.ByTarget.end())
            continue;
        auto& list = entry->second;
        list.erase(std::remove_if(list.begin(), list.end(), [root](auto& r) { return r.get() == root; }), list.end());
        if (list.empty())
            s.ByTarget.erase(entry);
    }
}

void TweenManager::End(const std::shared_ptr<TweenCore>& root, bool silent)
{
    // Set before the callback, so a Kill made from inside it returns at once.
    root->Killed = true;
    Remove(root.get());
    if (!silent && root->KillCallback) {
        auto run = root->KillCallback;
        run();
    }
}

void TweenManager::Settle(const std::shared_ptr<TweenCore>& root)
{
    if (root->Killed)
        return;
    // Checked before completion: if OnComplete destroys a target, the tween ends without OnKill.
    if (!root->TargetsAlive())
        End(root, true);
    else if (root->Completed())
        End(root, false);
}

void TweenManager::GotoEnd(const std::shared_ptr<TweenCore>& root)
{
    // Finishing stops a callback that asks for the end again from recursing.
    if (root->Finishing || root->Loops < 0 || root->Completed() || !root->TargetsAlive())
        return;
    root->Finishing = true;
    root->Goto(root->Span(), true);
    root->Finishing = false;
}

template<class Fn>
void TweenManager::Run(const std::shared_ptr<TweenCore>& root, const Fn& step)
{
    // If OnUpdate calls Complete(), Runs goes 1, 2, 1: OnComplete runs inside the inner step, but
    // the tween is ended only when the outer one brings the count to 0.
    ++root->Runs;
    step();
    if (--root->Runs == 0)
        Settle(root);
}

void TweenManager::Kill(const std::shared_ptr<TweenCore>& root, bool complete)
{
    if (root->Killed || root->Parent)
        return;
    if (complete) {
        Run(root, [&] { GotoEnd(root); });
        // Run has usually ended the tween by now. Within an outer step, or with endless loops, it
        // has not, and End below does it.
        if (root->Killed)
            return;
    }
    End(root, !root->TargetsAlive());
}

void TweenManager::Complete(const std::shared_ptr<TweenCore>& root)
{
    if (root->Killed || root->Parent)
        return;
    Run(root, [&] { GotoEnd(root); });
}

int TweenManager::KillTarget(Object* target, bool complete)
{
    if (!target)
        return 0;
    auto entry = S().ByTarget.find(target->Link().get());
    if (entry == S().ByTarget.end())
        return 0;
    // A copy, because Kill erases from the indexed list and may drop its entry.
    auto list = entry->second;
    for (auto& root : list)
        Kill(root, complete);
    return static_cast<int>(list.size());
}

int TweenManager::KillAll(bool complete)
{
    auto list = S().Roots;
    for (auto& root : list)
        Kill(root, complete);
    return static_cast<int>(list.size());
}

bool TweenManager::IsTweening(Object* target)
{
    if (!target || !target->IsAlive())
        return false;
    return S().ByTarget.contains(target->Link().get());
}

void TweenManager::Clear()
{
    auto& s = S();
    // Handles kept elsewhere then see their tweens as ended; no callbacks run.
    for (auto& root : s.Roots)
        root->Killed = true;
    s.Roots.clear();
    s.ByTarget.clear();
}

void TweenManager::Update()
{
    int64_t frame = Time::FrameCount();
    // Callbacks may add or end tweens during the pass. The copy keeps the loop valid: ended ones
    // are skipped by their flag, new ones wait for a later frame.
    auto list = S().Roots;
    for (auto& root : list) {
        if (root->Killed)
            continue;
        if (!root->TargetsAlive()) {
            End(root, true);
            continue;
        }
        if (root->Paused || root->CreatedFrame == frame)
            continue;
        double dt = root->Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // With no time passed the tween is not stepped, so OnUpdate does not run either.
        if (dt <= 0)
            continue;
        Run(root, [&] { root->Goto(root->Position() + dt, true); });
    }
}

} // namespace engine
