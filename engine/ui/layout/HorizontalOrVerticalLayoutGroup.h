#pragma once
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical). Along that axis each controlled child
// gets its minimum, then a share of what it prefers beyond that, then of the space left over by
// flexible weight; across it, each fills the inner space as far as its sizes allow.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }
    bool ChildControlWidth() const { return _childControl[0]; }
    void SetChildControlWidth(bool value) { Set(_childControl[0], value); }
    bool ChildControlHeight() const { return _childControl[1]; }
    void SetChildControlHeight(bool value) { Set(_childControl[1], value); }
    bool ChildForceExpandWidth() const { return _childForceExpand[0]; }
    void SetChildForceExpandWidth(bool value) { Set(_childForceExpand[0], value); }
    bool ChildForceExpandHeight() const { return _childForceExpand[1]; }
    void SetChildForceExpandHeight(bool value) { Set(_childForceExpand[1], value); }
    bool ChildScaleWidth() const { return _childScale[0]; }
    void SetChildScaleWidth(bool value) { Set(_childScale[0], value); }
    bool ChildScaleHeight() const { return _childScale[1]; }
    void SetChildScaleHeight(bool value) { Set(_childScale[1], value); }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { Set(_reverseArrangement, value); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) { }

    void CalculateInput(int axis) override;
    void Arrange(int axis) override;
    uint64_t ChildInputsHash(uint64_t hash, const RectTransform* child, int axis) const override;

private:
    LayoutSizes SizesOf(const RectTransform* child, int axis) const;
    float ScaleOf(const RectTransform* child, int axis) const;
    // True for the axis across the row or column (vertical for a horizontal group).
    bool IsCrossAxis(int axis) const { return _vertical != (axis == 1); }
    void ArrangeAcross(int axis);
    void ArrangeAlong(int axis);

    const bool _vertical;
    float _spacing { 0.0f };
    bool _childControl[2] { true, true };
    bool _childForceExpand[2] { true, true };
    bool _childScale[2] { false, false };
    bool _reverseArrangement { false };
};

} // namespace engine
