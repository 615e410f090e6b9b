/*
 * Adds up the children's sizes along the row or column and takes the largest across it, then
 * divides the rect's real size among them. SizesOf and ScaleOf serve both the calculation and the
 * arrangement, so the two agree on what a child asks for. ArrangeAlong reads the totals that
 * CalculateInput stored for the same axis, so that calculation has to come first.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/FieldVisitor.h"

#include <algorithm>

namespace engine {

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform* child, int axis) const
{
    LayoutSizes sizes;
    if (_childControl[axis]) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        // An uncontrolled child asks for exactly the size it has.
        sizes.Min = sizes.Preferred = child->GetRect().Size()[axis];
    }
    // Raises the weight to at least 1; a child that already has weight 3 keeps it.
    if (_childForceExpand[axis])
        sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform* child, int axis) const
{
    return _childScale[axis] ? child->LocalScale()[axis] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalculateInput(int axis)
{
    float padding = PaddingOnAxis(axis);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    bool across = IsCrossAxis(axis);
    for (auto* child : Children()) {
        LayoutSizes sizes = SizesOf(child, axis);
        float scale = ScaleOf(child, axis);
        if (across) {
            // The padding is counted with each child because the largest is taken, not the sum.
            // Without children the padding alone remains.
            totalMin = std::max(totalMin, sizes.Min * scale + padding);
            totalPreferred = std::max(totalPreferred, sizes.Preferred * scale + padding);
            totalFlexible = std::max(totalFlexible, sizes.Flexible * scale);
        } else {
            totalMin += sizes.Min * scale + _spacing;
            totalPreferred += sizes.Preferred * scale + _spacing;
            totalFlexible += sizes.Flexible * scale;
        }
    }
    // The loop added a spacing per child, one more than there are gaps: three children of 50 with
    // spacing 10 come to 180, less 10 is 170.
    if (!across && !Children().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInput(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis)
{
    if (IsCrossAxis(axis))
        ArrangeAcross(axis);
    else
        ArrangeAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(int axis)
{
    float size = RectSize(axis);
    // With an inner space of 100, a child with minimum 20 and preferred size 60 gets 60, or 100 if
    // flexible. A minimum of 120 overflows.
    float inner = size - PaddingOnAxis(axis);
    for (auto* child : Children()) {
        LayoutSizes sizes = SizesOf(child, axis);
        float scale = ScaleOf(child, axis);
        // A flexible child may grow to the whole inner space, any child shrinks no further than its minimum.
        float space = std::max(sizes.Min, std::min(inner, sizes.Flexible > 0 ? size : sizes.Preferred));
        float start = StartOffset(axis, space * scale);
        if (_childControl[axis]) {
            SetChildAlongAxis(child, axis, start, space, scale);
        } else {
            // The child keeps its size and is aligned within its space: 40 in a space of 100,
            // centred, moves by 30.
            float offsetInCell = (space - child->GetRect().Size()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, start + offsetInCell, scale);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis)
{
    float size = RectSize(axis);
    float position = static_cast<float>(axis == 0 ? Padding().Left : Padding().Top);
    float flexibleShare = 0.0f;
    float surplus = size - TotalPreferred(axis);
    // Surplus goes to the flexible children by weight: 60 over weights 1 and 2 adds 20 and 40.
    // Only when nobody takes it is the whole row or column aligned; StartOffset adds the padding
    // itself, so it is taken out of the total first.
    if (surplus > 0) {
        if (TotalFlexible(axis) > 0)
            flexibleShare = surplus / TotalFlexible(axis);
        else
            position = StartOffset(axis, TotalPreferred(axis) - PaddingOnAxis(axis));
    }
    // How far between every child's minimum and its preferred size the available space reaches.
    float towardsPreferred = 0.0f;
    // With a minimum of 100, a preferred total of 200 and a size of 150 this is 0.5, so each child
    // gets halfway between its own two sizes. The test also avoids dividing by zero when the
    // totals are equal.
    if (TotalPreferred(axis) > TotalMin(axis))
        towardsPreferred = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);

    // `position` is captured by reference and each call moves it to the next child's start, so the
    // order of the calls is the order on screen.
    auto place = [&](RectTransform* child) {
        LayoutSizes sizes = SizesOf(child, axis);
        float scale = ScaleOf(child, axis);
        float childSize = sizes.Min + (sizes.Preferred - sizes.Min) * towardsPreferred + sizes.Flexible * flexibleShare;
        if (_childControl[axis]) {
            SetChildAlongAxis(child, axis, position, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->GetRect().Size()[axis]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, position + offsetInCell, scale);
        }
        position += childSize * scale + _spacing;
    };
    if (_reverseArrangement)
        std::for_each(Children().rbegin(), Children().rend(), place);
    else
        std::for_each(Children().begin(), Children().end(), place);
}

uint64_t HorizontalOrVerticalLayoutGroup::ChildInputsHash(uint64_t hash, const RectTransform* child, int axis) const
{
    // The size of a controlled child is written by the arrangement itself; only that of an
    // uncontrolled child is an input.
    if (!_childControl[axis])
        hash = Combine(hash, child->GetRect().Size()[axis]);
    if (_childScale[axis])
        hash = Combine(hash, child->LocalScale()[axis]);
    return hash;
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v)
{
    LayoutGroup::VisitFields(v);
    Field(v, "spacing", _spacing);
    Field(v, "childControlWidth", _childControl[0]);
    Field(v, "childControlHeight", _childControl[1]);
    Field(v, "childForceExpandWidth", _childForceExpand[0]);
    Field(v, "childForceExpandHeight", _childForceExpand[1]);
    Field(v, "childScaleWidth", _childScale[0]);
    Field(v, "childScaleHeight", _childScale[1]);
    Field(v, "reverseArrangement", _reverseArrangement);
}

} // namespace engine
