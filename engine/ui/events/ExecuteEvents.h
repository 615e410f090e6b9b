#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

#include <vector>

namespace engine {

// Delivery of events to handler interfaces on objects. Handlers are gathered as handles first, so a
// handler that destroys objects (its own included) stops only the calls to what it destroyed.
class ExecuteEvents {
public:
    template<class H>
    static bool HasHandler(const GameObject* go)
    {
        for (auto& c : go->Components())
            if (dynamic_cast<H*>(c.get()) && Listening(c.get()))
                return true;
        return false;
    }

    // The nearest object from `go` up its parents with an enabled H; null when none.
    template<class H>
    static GameObject* GetEventHandler(GameObject* go)
    {
        for (; go; go = go->Parent())
            if (HasHandler<H>(go))
                return go;
        return nullptr;
    }

    // Calls `send(handler)` on every enabled H of `target`; false when there was none.
    template<class H, class Fn>
    static bool Execute(GameObject* target, const Fn& send)
    {
        if (!target)
            return false;
        std::vector<Handle<Component>> handlers;
        for (auto& c : target->Components())
            if (dynamic_cast<H*>(c.get()) && Listening(c.get()))
                handlers.emplace_back(c.get());
        for (auto& h : handlers)
            if (Component* c = h.Get(); c && Listening(c))
                send(*dynamic_cast<H*>(c));
        return !handlers.empty();
    }

    // Execute on the nearest handler from `go` upward; returns the object that handled it.
    template<class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, const Fn& send)
    {
        GameObject* target = GetEventHandler<H>(go);
        Handle<GameObject> alive(target);
        Execute<H>(target, send);
        return alive.Get();
    }

private:
    static bool Listening(const Component* c)
    {
        if (auto* b = dynamic_cast<const Behaviour*>(c))
            return b->IsActiveAndEnabled();
        return c->GetGameObject()->ActiveInHierarchy();
    }
};

} // namespace engine
