/*
 * Runs the callbacks of components, from Awake and OnEnable through Start and the updates to
 * OnDisable and OnDestroy. Refresh recomputes active flags down a tree and then makes the calls
 * that follow from them. Destruction has two steps: Destroy disables an object, takes it from its
 * owner and parks it in Graveyard; FlushDestroyed or DestroyImmediate then calls OnDestroy and
 * frees it. Callbacks may create, destroy or deactivate objects, so the loops around them work on
 * handles, indices or lists moved aside.
 */
#include "engine/Lifecycle.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

namespace {
struct LifecycleState {
    std::vector<Behaviour*> Behaviours; // creation order: the stable update order
    // Null entries in Behaviours, left by Forget until Compact removes them.
    size_t Holes { 0 };
    // Counts running loops rather than flagging one, so that a nested loop ending does not allow
    // compaction under the outer one.
    int Iterating { 0 };
    std::vector<Handle<Behaviour>> PendingStarts;
    std::vector<std::unique_ptr<Object>> Graveyard;
    bool Deferred { false };
};

LifecycleState& S()
{
    static LifecycleState state;
    return state;
}

} // namespace

// Closes the gaps while keeping the order: [A, null, C] becomes [A, C] and C's slot changes from 2
// to 1. It waits while a loop is running, since moving entries would make that loop skip some.
void Lifecycle::Compact()
{
    auto& s = S();
    if (s.Iterating || s.Holes == 0)
        return;
    auto& list = s.Behaviours;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->_updateSlot = i;
    s.Holes = 0;
}

namespace {
template<class Fn>
void ForEachBehaviour(const Fn& fn)
{
    auto& s = S();
    ++s.Iterating;
    // New behaviours may be appended meanwhile; they have not started, so fn skips them.
    for (size_t i = 0; i < s.Behaviours.size(); ++i)
        if (Behaviour* b = s.Behaviours[i])
            fn(b);
    --s.Iterating;
    Lifecycle::Compact();
}

} // namespace

// Writes the new flags for the whole subtree before any callback runs, and lists the changed
// objects with parents before children. An object marked as destroying counts as inactive, and so
// do its descendants.
void Lifecycle::CollectChanged(GameObject* go, bool parentActive, std::vector<Handle<GameObject>>& changed)
{
    bool active = go->ActiveSelf() && parentActive && !go->_destroying;
    if (active != go->_activeInHierarchy) {
        go->_activeInHierarchy = active;
        changed.emplace_back(go);
    }
    for (auto& child : go->_children)
        CollectChanged(child.get(), active, changed);
}

void Lifecycle::StopRoutines(GameObject* go, bool recursive)
{
    for (auto& c : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HasRoutines())
            b->Routines().StopAll();
    if (recursive)
        for (auto& child : go->_children)
            StopRoutines(child.get(), true);
}

void Lifecycle::DisableSubtree(GameObject* go)
{
    // Handles are gathered first because an OnDisable may destroy other behaviours in the list;
    // those turn null and are skipped.
    std::vector<Handle<Behaviour>> enabled;
    std::vector<GameObject*> stack { go };
    while (!stack.empty()) {
        GameObject* at = stack.back();
        stack.pop_back();
        for (auto& c : at->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_enableCalled)
                enabled.emplace_back(b);
        for (auto& child : at->_children)
            stack.push_back(child.get());
    }
    for (auto& b : enabled)
        if (b)
            RefreshBehaviour(b.Get());
}

void Lifecycle::MarkAndUnlink(GameObject* go)
{
    go->_destroying = true;
    for (auto& c : go->_components) {
        c->_destroying = true;
        c->Unlink();
    }
    for (auto& child : go->_children)
        MarkAndUnlink(child.get());
    go->Unlink();
}

void Lifecycle::CallOnDestroy(GameObject* go)
{
    // Indexed, with the size read again on each pass, because OnDestroy may change these vectors.
    // Components that were never awoken get no OnDestroy, and the flag set before the call keeps
    // it to one.
    for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        if (c->_awoken && !c->_destroyCalled) {
            c->_destroyCalled = true;
            c->OnDestroy();
        }
    }
    for (size_t i = 0; i < go->_children.size(); ++i)
        CallOnDestroy(go->_children[i].get());
}

// OnDestroy runs for the whole tree before anything in it is freed, so components can still reach
// one another there.
void Lifecycle::Finalize(std::unique_ptr<Object> object)
{
    if (auto* go = dynamic_cast<GameObject*>(object.get()))
        CallOnDestroy(go);
    else if (auto* c = dynamic_cast<Component*>(object.get()); c && c->_awoken && !c->_destroyCalled) {
        c->_destroyCalled = true;
        c->OnDestroy();
    }
    object.reset();
}

void Lifecycle::SetDeferred(bool deferred) { S().Deferred = deferred; }
bool Lifecycle::Deferred() { return S().Deferred; }

void Lifecycle::Attached(Component* component)
{
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        b->_updateSlot = S().Behaviours.size();
        S().Behaviours.push_back(b);
    }
    // The update slot is taken even when deferred or under an inactive object; Awake is then left
    // to a Refresh that finds the object turned active.
    if (S().Deferred)
        return;
    GameObject* go = component->GetGameObject();
    if (!go->ActiveInHierarchy())
        return;
    // Awake may destroy the component itself. The handle then gives null, and the raw pointer must
    // not be used after the call.
    Handle<Component> alive(component);
    if (!component->_awoken) {
        component->_awoken = true;
        component->Awake();
    }
    if (auto* b = dynamic_cast<Behaviour*>(alive.Get()))
        RefreshBehaviour(b);
}

void Lifecycle::Forget(Behaviour* behaviour)
{
    auto& s = S();
    // The entry is nulled rather than erased so that indices of a running loop stay valid. The
    // comparison makes a repeated call harmless.
    if (behaviour->_updateSlot < s.Behaviours.size() && s.Behaviours[behaviour->_updateSlot] == behaviour) {
        s.Behaviours[behaviour->_updateSlot] = nullptr;
        ++s.Holes;
        Compact();
    }
}

void Lifecycle::Refresh(GameObject* root)
{
    if (!root)
        return;
    // A root has no parent to follow, so it counts as active only in a loaded scene.
    bool parentActive = root->Parent() ? root->Parent()->ActiveInHierarchy() : (root->GetScene() && root->GetScene()->IsLoaded());
    std::vector<Handle<GameObject>> changed;
    CollectChanged(root, parentActive, changed);
    for (auto& handle : changed) {
        GameObject* go = handle.Get();
        if (!go)
            continue;
        std::vector<Handle<Component>> components;
        for (auto& c : go->_components)
            components.emplace_back(c.get());
        for (auto& ch : components) {
            Component* c = ch.Get();
            if (!c)
                continue;
            // Active state is read again for each component, as an earlier callback may have
            // switched the object off; the remaining ones then stay asleep.
            if (go->ActiveInHierarchy() && !c->_awoken) {
                c->_awoken = true;
                c->Awake();
            }
            if (auto* b = dynamic_cast<Behaviour*>(ch.Get()))
                RefreshBehaviour(b);
        }
        // The handle is tested before go is used, since the callbacks above may have destroyed the
        // object.
        if (handle && !go->ActiveInHierarchy())
            StopRoutines(go, false);
    }
}

// Compares what the behaviour should be with what it was last told, and calls OnEnable or
// OnDisable on a difference. The flag changes before the callback, so a nested refresh does not
// repeat it.
void Lifecycle::RefreshBehaviour(Behaviour* b)
{
    GameObject* go = b->GetGameObject();
    bool should = b->_enabled && b->_awoken && !b->_destroying && go && go->ActiveInHierarchy();
    if (should && !b->_enableCalled) {
        b->_enableCalled = true;
        if (!b->_started)
            S().PendingStarts.emplace_back(b);
        b->OnEnable();
    } else if (!should && b->_enableCalled) {
        b->_enableCalled = false;
        b->OnDisable();
    }
}

void Lifecycle::RunStarts()
{
    // Starts queued by a Start call wait for the next run. A behaviour switched on, off and on
    // again beforehand is queued twice, and _started skips the second entry. One that is disabled
    // now is dropped and queued again when next enabled.
    auto pending = std::move(S().PendingStarts);
    S().PendingStarts.clear();
    for (auto& h : pending)
        if (Behaviour* b = h.Get(); b && !b->_started && b->_enableCalled) {
            b->_started = true;
            b->Start();
        }
}

void Lifecycle::RunUpdates()
{
    ForEachBehaviour([](Behaviour* b) {
        if (b->_enableCalled && b->_started)
            b->Update();
    });
}

void Lifecycle::RunLateUpdates()
{
    ForEachBehaviour([](Behaviour* b) {
        if (b->_enableCalled && b->_started)
            b->LateUpdate();
    });
}

void Lifecycle::Destroy(Object* object)
{
    if (!object || !object->IsAlive())
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->_destroying)
            return;
        go->_destroying = true;
        Refresh(go); // OnDisable now: the object leaves the live world at once
        // Destroyed from inside a deactivation of a parent, the subtree is already marked inactive and the
        // outer pass will skip it once its handles are cut: its behaviours are told here.
        DisableSubtree(go);
        StopRoutines(go, true);
        auto owned = go->TakeFromOwner();
        // Comes after the OnDisable calls, which still need working handles to the subtree.
        MarkAndUnlink(go);
        if (owned)
            S().Graveyard.push_back(std::move(owned));
        return;
    }
    // Anything that is not a GameObject is taken to be a Component without a check.
    auto* c = static_cast<Component*>(object);
    GameObject* go = c->GetGameObject();
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("[GameObject] Destroy(): a Transform cannot be removed from \"" + go->Name() + "\"; destroy the object instead");
        return;
    }
    c->_destroying = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // With _destroying already set, this can only disable, so OnDisable runs before the
        // component leaves its object.
        RefreshBehaviour(b);
        if (b->HasRoutines())
            b->Routines().StopAll();
    }
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it == list.end())
        return;
    // Ownership is moved out before the erase, which would otherwise delete the component while it
    // is still needed below.
    auto owned = std::move(*it);
    list.erase(it);
    c->Unlink();
    S().Graveyard.push_back(std::move(owned));
}

void Lifecycle::DestroyImmediate(Object* object)
{
    if (!object || !object->IsAlive())
        return;
    Destroy(object);
    auto& g = S().Graveyard;
    // Compares addresses without touching the object. If Destroy refused it, as with a Transform,
    // nothing is found and nothing is freed.
    auto it = std::find_if(g.begin(), g.end(), [object](auto& p) { return p.get() == object; });
    if (it == g.end())
        return;
    auto owned = std::move(*it);
    g.erase(it);
    Finalize(std::move(owned));
}

void Lifecycle::FlushDestroyed()
{
    // OnDestroy may destroy more; those go in this same flush.
    while (!S().Graveyard.empty()) {
        // The batch is moved aside because Finalize can append to Graveyard, which would
        // invalidate a loop over it.
        auto batch = std::move(S().Graveyard);
        S().Graveyard.clear();
        for (auto& object : batch)
            Finalize(std::move(object));
    }
}

size_t Lifecycle::PendingDestroyCount() { return S().Graveyard.size(); }

} // namespace engine
