/*
 * Looks through an object's components for an enabled mask of either kind; Graphic::Raycast asks
 * this of each parent.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/UiRoles.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D, "RectMask2D");

bool RectMask2D::ClipsSubtree(const GameObject* go)
{
    // The role test must come before the cast, which is unchecked and valid only for a Behaviour.
    for (auto& c : go->Components())
        if ((UiRoles::Of(*c) & (UiRoles::RECT_MASK | UiRoles::MASK)) && static_cast<const Behaviour*>(c.get())->IsActiveAndEnabled())
            return true;
    return false;
}

} // namespace engine
