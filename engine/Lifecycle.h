#pragma once
#include "engine/Object.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// The engine's bookkeeping of callbacks: who needs Awake, OnEnable/OnDisable, Start, Update,
// and what waits to be freed. Internal to the engine.
class Lifecycle {
public:
    // Called once a component sits on its object.
    static void Attached(Component* component);
    // Recomputes in-hierarchy flags below `root` and fires Awake/OnEnable/OnDisable for what changed.
    static void Refresh(GameObject* root);
    static void RefreshBehaviour(Behaviour* behaviour);
    static void Forget(Behaviour* behaviour);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void FlushDestroyed();
    static size_t PendingDestroyCount();

    // While set, attached components wait for an explicit Refresh (used while building templates).
    static void SetDeferred(bool deferred);
    static bool Deferred();

    static void Compact();

private:
    static void CollectChanged(GameObject* go, bool parentActive, std::vector<Handle<GameObject>>& changed);
    static void StopRoutines(GameObject* go, bool recursive);
    static void MarkAndUnlink(GameObject* go);
    static void DisableSubtree(GameObject* go);
    static void CallOnDestroy(GameObject* go);
    static void Finalize(std::unique_ptr<Object> object);
};

} // namespace engine
