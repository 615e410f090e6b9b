/*
 * Supplies one offset per sign combination of the effect distance: (1, 2) gives (1, 2), (1, -2),
 * (-1, 2) and (-1, -2).
 */
#include "engine/ui/Outline.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Outline, "Outline");

std::vector<glm::vec2> Outline::CopyOffsets() const
{
    glm::vec2 d = EffectDistance();
    return { { d.x, d.y }, { d.x, -d.y }, { -d.x, d.y }, { -d.x, -d.y } };
}

} // namespace engine
