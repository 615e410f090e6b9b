/*
 * Writes the identity quaternion, w first in glm's constructor, as the rotation in each
 * LateUpdate, which undoes the turn inherited from a parent.
 */
#include "game/KeepUpright.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(KeepUpright, "Tandeo::KeepUpright");

void KeepUpright::LateUpdate()
{
    if (auto* transform = GetTransform())
        transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

} // namespace Tandeo
