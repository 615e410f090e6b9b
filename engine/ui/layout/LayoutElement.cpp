/*
 * Marks the layout dirty from the object's rect and passes the element's settings to a field
 * visitor by name.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement, "LayoutElement");

void LayoutElement::SetDirty() { MarkLayoutDirty(GetGameObject()->GetRectTransform()); }

void LayoutElement::VisitFields(FieldVisitor& v)
{
    Field(v, "ignoreLayout", _ignoreLayout);
    Field(v, "minWidth", _minWidth);
    Field(v, "minHeight", _minHeight);
    Field(v, "preferredWidth", _preferredWidth);
    Field(v, "preferredHeight", _preferredHeight);
    Field(v, "flexibleWidth", _flexibleWidth);
    Field(v, "flexibleHeight", _flexibleHeight);
    Field(v, "layoutPriority", _layoutPriority);
    // Reading bypasses the setters, so their dirty mark is made up for here, once for all the
    // fields.
    if (v.IsReading())
        SetDirty();
}

} // namespace engine
