#include "engine/ui/RectMask2D.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/Mask.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask2D, "RectMask2D");

bool RectMask2D::ClipsSubtree(const GameObject* go)
{
    for (auto& c : go->Components()) {
        auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (b && b->IsActiveAndEnabled() && (dynamic_cast<const RectMask2D*>(b) || dynamic_cast<const Mask*>(b)))
            return true;
    }
    return false;
}

} // namespace engine
