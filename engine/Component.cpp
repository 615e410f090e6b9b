/*
 * Finds a component's transform through its owner and its type name through the registry.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

const std::string& Component::TypeName() const
{
    static const std::string none;
    // Dereferencing makes typeid yield the most derived type.
    auto* info = Registry::FindType(typeid(*this));
    return info ? info->FullName : none;
}

} // namespace engine
