/*
 * Copies a stored placement onto a RectTransform and names its five values for the field visitor,
 * with a prefix that lets one owner hold several placements side by side without name clashes.
 */
#include "framework/ui/MyGuiAnchorRect.h"

namespace MyClasses::UI {

void MyGuiAnchorRect::ApplyTo(engine::RectTransform& rect) const
{
    rect.SetPivot(Pivot);
    rect.SetAnchorMin(AnchorMin);
    rect.SetAnchorMax(AnchorMax);
    rect.SetOffsetMin(OffsetMin);
    rect.SetOffsetMax(OffsetMax);
}

void MyGuiAnchorRect::VisitFields(engine::FieldVisitor& v, const std::string& prefix)
{
    engine::Field(v, prefix + "Pivot", Pivot);
    engine::Field(v, prefix + "AnchorMin", AnchorMin);
    engine::Field(v, prefix + "AnchorMax", AnchorMax);
    engine::Field(v, prefix + "OffsetMin", OffsetMin);
    engine::Field(v, prefix + "OffsetMax", OffsetMax);
}

} // namespace MyClasses::UI
