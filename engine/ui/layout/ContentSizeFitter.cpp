/*
 * Resizes the component's own rect, one axis per SetLayout call, to the minimum or preferred size
 * that LayoutUtility reports, and hashes that rect's size so that a later resize is noticed.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter");

void ContentSizeFitter::SetLayout(int axis)
{
    RectTransform* rect = GetRectTransform();
    float size = 0.0f;
    if (_fit[axis] == FitMode::MinSize)
        size = LayoutUtility::GetMinSize(rect, axis);
    else if (_fit[axis] == FitMode::PreferredSize)
        size = LayoutUtility::GetPreferredSize(rect, axis);
    else
        return;
    // Skips the write when the size already matches, so a settled rect is left untouched.
    if (rect->GetRect().Size()[axis] != size)
        rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

std::array<uint64_t, 2> ContentSizeFitter::InputsHash() const
{
    glm::vec2 size = GetRectTransform()->GetRect().Size();
    return { Combine(0, size.x), Combine(0, size.y) };
}

void ContentSizeFitter::VisitFields(FieldVisitor& v)
{
    Field(v, "horizontalFit", _fit[0]);
    Field(v, "verticalFit", _fit[1]);
    // Reading fills the fields without going through the setters, so the change is marked here.
    if (v.IsReading())
        SetDirty();
}

} // namespace engine
