#pragma once
#include "engine/Behaviour.h"

namespace Tandeo {

// Holds its object's world rotation at none while a parent turns: the object still goes round with
// the parent, but draws as an upright picture, which the software renderer copies instead of
// sampling it pixel by pixel. Meant for pictures that look the same at any angle.
class KeepUpright : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

} // namespace Tandeo
