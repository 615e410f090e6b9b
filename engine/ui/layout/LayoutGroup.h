#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/RectOffset.h"

#include <vector>

namespace engine {

class GameObject;

// Places (and may size) the children of its rect, and reports to its own parent the sizes its
// children need. Its children are the active children with a RectTransform that do not ignore layout.
// Children are anchored at the group's top-left corner; positions along y are measured downwards.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    enum class Alignment { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { Set(_padding, padding); }
    Alignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(Alignment alignment) { Set(_childAlignment, alignment); }

    void CalculateLayoutInputHorizontal() final;
    void CalculateLayoutInputVertical() final;
    float MinWidth() const final { return _totalMin[0]; }
    float PreferredWidth() const final { return _totalPreferred[0]; }
    float FlexibleWidth() const final { return _totalFlexible[0]; }
    float MinHeight() const final { return _totalMin[1]; }
    float PreferredHeight() const final { return _totalPreferred[1]; }
    float FlexibleHeight() const final { return _totalFlexible[1]; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    virtual void CalculateInput(int axis) = 0;
    virtual void Arrange(int axis) = 0;
    // Adds what Arrange(axis) reads from one active child to the inputs hash.
    virtual uint64_t ChildInputsHash(uint64_t hash, const RectTransform*, int) const { return hash; }

    // The layout children, gathered at the start of each calculation and arrangement.
    const std::vector<RectTransform*>& Children() const { return _children; }
    float RectSize(int axis) const { return GetRectTransform()->GetRect().Size()[axis]; }
    float PaddingOnAxis(int axis) const { return static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical()); }
    // 0 at the left (top), 0.5 in the middle, 1 at the right (bottom).
    float AlignmentOnAxis(int axis) const;
    // Where content of this size starts along the axis once aligned inside the padding.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;

    void SetLayoutInput(int axis, float min, float preferred, float flexible);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }

    // `position` is the child's distance from the group's left (top) edge; its size stays as it is.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size, float scaleFactor);
    static void SetChildSize(RectTransform* child, const glm::vec2& size);

private:
    void SetLayout(int axis) final;
    std::array<uint64_t, 2> InputsHash() const final;
    void CollectChildren();
    static bool IsLayoutChild(const GameObject* child);

    RectOffset _padding;
    Alignment _childAlignment { Alignment::UpperLeft };
    std::vector<RectTransform*> _children;
    float _totalMin[2] { 0, 0 };
    float _totalPreferred[2] { 0, 0 };
    float _totalFlexible[2] { 0, 0 };
};

} // namespace engine
