/*
 * Computes a rectangle's size and position from its anchors, pivot, anchored position and size
 * delta. Nothing derived is cached: GetRect and LocalPosition work it out on each call, climbing
 * through parent rectangles, so a parent's change shows at once. Setters that take a result, such
 * as an edge or a size, solve for the stored fields instead.
 */
#include "engine/RectTransform.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform, "RectTransform");

void RectTransform::SetAnchorMin(const glm::vec2& value)
{
    _anchorMin = value;
    MarkChanged();
}

void RectTransform::SetAnchorMax(const glm::vec2& value)
{
    _anchorMax = value;
    MarkChanged();
}

void RectTransform::SetPivot(const glm::vec2& value)
{
    _pivot = value;
    MarkChanged();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value)
{
    _anchoredPosition = value;
    MarkChanged();
}

void RectTransform::SetSizeDelta(const glm::vec2& value)
{
    _sizeDelta = value;
    MarkChanged();
}

// Moves the lower left corner and leaves the upper right where it is. With pivot 0.5, position 0
// and size 100 the offsets are -50 and 50; setting -30 gives a shift of 20, size 80 and position
// 10, so the upper offset is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(const glm::vec2& value)
{
    glm::vec2 shift = value - OffsetMin();
    _sizeDelta -= shift;
    _anchoredPosition += shift * (glm::vec2(1.0f) - _pivot);
    MarkChanged();
}

void RectTransform::SetOffsetMax(const glm::vec2& value)
{
    glm::vec2 shift = value - OffsetMax();
    _sizeDelta += shift;
    // The position moves by the pivot's share of the growth, which keeps the lower left corner in
    // place.
    _anchoredPosition += shift * _pivot;
    MarkChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    int i = static_cast<int>(axis);
    glm::vec2 parentSize = ParentRect() ? ParentRect()->GetRect().Size() : glm::vec2(0.0f);
    // Inverts GetRect: for a parent 200 wide with anchors 0 and 1, a size of 150 stores -50. The
    // anchors still stretch, so a later change of the parent changes the size too.
    _sizeDelta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    MarkChanged();
}

RectTransform* RectTransform::ParentRect() const
{
    auto* parent = GetGameObject()->Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}

Rect RectTransform::GetRect() const
{
    glm::vec2 size = _sizeDelta;
    if (auto* parent = ParentRect())
        size += parent->GetRect().Size() * (_anchorMax - _anchorMin);
    // The origin is the pivot: size 100 with pivot 0.5 starts at -50.
    return Rect { -_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y };
}

// The point, in the parent's local units, from which the anchored position is measured: the
// pivot's place between the two anchors.
glm::vec2 RectTransform::AnchorReference() const
{
    auto* parent = ParentRect();
    if (!parent)
        return glm::vec2(0.0f);
    Rect pr = parent->GetRect();
    glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return pr.Min() + pr.Size() * anchor;
}

glm::vec3 RectTransform::LocalPosition() const
{
    // Without a parent rectangle there is nothing to anchor to, so the stored position counts.
    // With one, only its z is used.
    if (!ParentRect())
        return _localPosition;
    glm::vec2 xy = AnchorReference() + _anchoredPosition;
    return { xy.x, xy.y, _localPosition.z };
}

void RectTransform::SetLocalPosition(const glm::vec3& position)
{
    _localPosition = position;
    // Subtracts what LocalPosition adds, so reading the position back gives the same x and y.
    _anchoredPosition = ParentRect() ? glm::vec2(position) - AnchorReference() : glm::vec2(position);
    MarkChanged();
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const
{
    Rect r = GetRect();
    glm::mat4 m = LocalToWorldMatrix();
    const glm::vec2 local[4] = { { r.XMin(), r.YMin() }, { r.XMin(), r.YMax() }, { r.XMax(), r.YMax() }, { r.XMax(), r.YMin() } };
    for (int i = 0; i < 4; ++i)
        corners[i] = glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f));
}

void RectTransform::VisitFields(FieldVisitor& v)
{
    Transform::VisitFields(v);
    Field(v, "anchorMin", _anchorMin);
    Field(v, "anchorMax", _anchorMax);
    Field(v, "pivot", _pivot);
    Field(v, "anchoredPosition", _anchoredPosition);
    Field(v, "sizeDelta", _sizeDelta);
}

} // namespace engine
