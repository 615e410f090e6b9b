#pragma once
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"

namespace engine {

// Clips everything drawn below its object to its rect (axis-aligned on screen; rotation is not followed).
class RectMask2D : public Behaviour {
public:
    using RequiredComponents = Requires<RectTransform>;

    // Whether `go` carries an enabled RectMask2D or Mask, so that its subtree is clipped to its rect.
    static bool ClipsSubtree(const GameObject* go);
};

} // namespace engine
