#pragma once
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// The cell block as a whole is aligned inside the padding.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    const glm::vec2& CellSize() const { return _cellSize; }
    void SetCellSize(const glm::vec2& size) { Set(_cellSize, size); }
    const glm::vec2& Spacing() const { return _spacing; }
    void SetSpacing(const glm::vec2& spacing) { Set(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Set(_startCorner, corner); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { Set(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Set(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { Set(_constraintCount, std::max(count, 1)); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void CalculateInput(int axis) override;
    void Arrange(int axis) override;

private:
    int FixedCount() const { return std::max(_constraintCount, 1); }
    // How many cells fit in `space` along the axis, from 1 up to the number of children.
    int CellsThatFit(int axis, float space) const;
    float BlockSize(int axis, int cells) const
    {
        return cells > 0 ? (_cellSize[axis] + _spacing[axis]) * static_cast<float>(cells) - _spacing[axis] : 0.0f;
    }
    void PlaceCells();

    glm::vec2 _cellSize { 100.0f };
    glm::vec2 _spacing { 0.0f };
    Corner _startCorner { Corner::UpperLeft };
    Axis _startAxis { Axis::Horizontal };
    Constraint _constraint { Constraint::Flexible };
    int _constraintCount { 2 };
};

} // namespace engine
