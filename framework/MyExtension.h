#pragma once
#include "engine/GameObject.h"

namespace MyClasses {

// Small helpers over engine types.
class MyExtension {
public:
    // The object's T, added when it has none; null for an absent argument.
    template<class T>
    static T* GetOrAddComponent(engine::GameObject* gameObject)
    {
        if (!gameObject)
            return nullptr;
        if (T* existing = gameObject->GetComponent<T>())
            return existing;
        return gameObject->AddComponent<T>();
    }

    template<class T>
    static T* GetOrAddComponent(const engine::Component* component)
    {
        return component ? GetOrAddComponent<T>(component->GetGameObject()) : nullptr;
    }
};

} // namespace MyClasses
