/*
 * Registers Mask and visits its one field; RectMask2D::ClipsSubtree finds the component by its
 * role.
 */
#include "engine/ui/Mask.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Mask, "Mask");

void Mask::VisitFields(FieldVisitor& v) { Field(v, "showMaskGraphic", _showMaskGraphic); }

} // namespace engine
