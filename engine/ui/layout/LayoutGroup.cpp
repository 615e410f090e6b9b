/*
 * Gathers the layout children afresh before each calculation and arrangement, then hands the axis
 * to the derived group's CalculateInput or Arrange. Derived groups store their totals with
 * SetLayoutInput and move children through the SetChild functions, which pin the anchors first so
 * that positions share one origin. InputsHash covers the group's size and its children, so that
 * changes made elsewhere are noticed.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

namespace engine {

namespace {
const glm::vec2 TOP_LEFT { 0.0f, 1.0f };

// Anchors the child at the group's top-left corner, keeping its current size.
void PinToTopLeft(RectTransform* child)
{
    if (child->AnchorMin() == TOP_LEFT && child->AnchorMax() == TOP_LEFT)
        return;
    // Read before the anchors move, since the rect's size depends on them. With both anchors on
    // one point the size delta is the size itself.
    glm::vec2 size = child->GetRect().Size();
    child->SetAnchorMin(TOP_LEFT);
    child->SetAnchorMax(TOP_LEFT);
    child->SetSizeDelta(size);
}

// Turns the distance of the child's near edge into a position of its pivot. The anchored y grows
// upwards, hence the minus signs: position 10, size 100, pivot 0.5 and scale 1 give 60 for x and
// -60 for y.
void Place(RectTransform* child, int axis, float position, float size, float scaleFactor)
{
    glm::vec2 anchored = child->AnchoredPosition();
    const glm::vec2& pivot = child->Pivot();
    anchored[axis] = axis == 0 ? position + size * pivot.x * scaleFactor : -position - size * (1.0f - pivot.y) * scaleFactor;
    if (anchored != child->AnchoredPosition())
        child->SetAnchoredPosition(anchored);
}
} // namespace

bool LayoutGroup::IsLayoutChild(const GameObject* child)
{
    auto* rect = child->GetRectTransform();
    return child->ActiveInHierarchy() && rect && !LayoutUtility::IgnoresLayout(rect);
}

void LayoutGroup::CollectChildren()
{
    _children.clear();
    GameObject* go = GetGameObject();
    for (int i = 0; i < go->ChildCount(); ++i)
        if (GameObject* child = go->Child(i); IsLayoutChild(child))
            _children.push_back(child->GetRectTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    CollectChildren();
    CalculateInput(0);
}

void LayoutGroup::CalculateLayoutInputVertical()
{
    CollectChildren();
    CalculateInput(1);
}

void LayoutGroup::SetLayout(int axis)
{
    CollectChildren();
    Arrange(axis);
}

std::array<uint64_t, 2> LayoutGroup::InputsHash() const
{
    // Which children ignore layout is left out: that only changes through a layout element, which marks dirty.
    glm::vec2 size = GetRectTransform()->GetRect().Size();
    std::array<uint64_t, 2> hash { Combine(0, size.x), Combine(0, size.y) };
    GameObject* go = GetGameObject();
    for (int i = 0; i < go->ChildCount(); ++i) {
        GameObject* child = go->Child(i);
        auto* rect = child->ActiveInHierarchy() ? child->GetRectTransform() : nullptr;
        for (int axis = 0; axis < 2; ++axis) {
            // Inactive children are hashed too, by id and a 0, so that activating, adding,
            // removing or reordering a child changes the result.
            hash[axis] = Combine(Combine(hash[axis], child->InstanceId()), static_cast<uint64_t>(rect != nullptr));
            if (rect)
                hash[axis] = ChildInputsHash(hash[axis], rect, axis);
        }
    }
    return hash;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    // The values run row by row in threes: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5 /
    // 3 = 1 gives 0.5 down.
    int a = std::clamp(static_cast<int>(_childAlignment), 0, 8);
    return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    // With a width of 300, padding of 10 on each side and content of 200, the surplus is 80 and
    // centred content starts at 10 + 40 = 50. Content of 320 makes it -40, so centred content
    // starts at -10 and overflows evenly.
    float surplus = RectSize(axis) - (requiredSpaceWithoutPadding + PaddingOnAxis(axis));
    float start = static_cast<float>(axis == 0 ? _padding.Left : _padding.Top);
    return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible)
{
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float scaleFactor)
{
    PinToTopLeft(child);
    Place(child, axis, position, child->GetRect().Size()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size, float scaleFactor)
{
    PinToTopLeft(child);
    if (child->GetRect().Size()[axis] != size)
        child->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    Place(child, axis, position, size, scaleFactor);
}

void LayoutGroup::SetChildSize(RectTransform* child, const glm::vec2& size)
{
    PinToTopLeft(child);
    // Once pinned, the size delta can be compared and set as the size, for both axes at once.
    if (child->SizeDelta() != size)
        child->SetSizeDelta(size);
}

void LayoutGroup::VisitFields(FieldVisitor& v)
{
    Field(v, "padding", _padding);
    Field(v, "childAlignment", _childAlignment);
    if (v.IsReading())
        SetDirty();
}

} // namespace engine
