#pragma once
#include "engine/GameObject.h"

#include <memory>
#include <type_traits>

namespace engine {

class Template;
class Transform;

// Copies: placed under `parent` (or at the root of the active scene) with their local values, or with the
// world position kept when asked; Awake and OnEnable run for the whole copy once it is in place.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<Template>& source, Transform* parent = nullptr, bool worldPositionStays = false);
// A deep copy of a live object; references inside its tree are remapped to the copy, others kept.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
// Copies the component's object and returns the copy's matching component.
template<class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false);

namespace detail {
Component* MatchingComponent(GameObject* copy, const Component* original);
}

template<class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent, bool worldPositionStays)
{
    if (!original)
        return nullptr;
    GameObject* copy = Instantiate(original->GetGameObject(), parent, worldPositionStays);
    return static_cast<T*>(detail::MatchingComponent(copy, original));
}

} // namespace engine
