/*
 * Reports the width and height a grid of equal cells needs, then sizes and places the children in
 * it. The horizontal calculation offers a range of widths, and the horizontal arrangement gives
 * the children their cell size. The vertical calculation then works out the rows, for a flexible
 * grid from the width the rect has by then. The vertical arrangement places both coordinates, so
 * it relies on the horizontal passes having run.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup");

namespace {
// Rounds up, for a >= 0 and b >= 1: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, 0 children
// give 0.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
} // namespace

int GridLayoutGroup::CellsThatFit(int axis, float space) const
{
    // At least 1, so that the clamp below has a valid range when there are no children.
    int limit = std::max(static_cast<int>(Children().size()), 1);
    // n cells have only n - 1 gaps, so one spacing is added to the space before dividing: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    float step = _cellSize[axis] + _spacing[axis];
    // The negated test also catches a NaN step.
    if (!(step > 0))
        return limit;
    // The small epsilon keeps an exact fit from losing a cell to rounding.
    float fit = std::floor((space + _spacing[axis] + 0.001f) / step);
    // Clamped while still a float, so that a huge quotient does not overflow the int.
    return static_cast<int>(std::clamp(fit, 1.0f, static_cast<float>(limit)));
}

void GridLayoutGroup::CalculateInput(int axis)
{
    int count = static_cast<int>(Children().size());
    if (axis == 0) {
        int minColumns = 1;
        // Close to a square unless constrained: 10 children give ceil(3.16) = 4 columns.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (_constraint == Constraint::FixedColumnCount)
            minColumns = preferredColumns = FixedCount();
        else if (_constraint == Constraint::FixedRowCount)
            minColumns = preferredColumns = CeilDiv(count, FixedCount());
        float padding = PaddingOnAxis(0);
        SetLayoutInput(0, padding + BlockSize(0, minColumns), padding + BlockSize(0, preferredColumns), -1.0f);
        return;
    }
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, FixedCount());
    else if (_constraint == Constraint::FixedRowCount)
        rows = FixedCount();
    else
        rows = CeilDiv(count, CellsThatFit(0, RectSize(0) - PaddingOnAxis(0)));
    float height = PaddingOnAxis(1) + BlockSize(1, rows);
    SetLayoutInput(1, height, height, -1.0f);
}

void GridLayoutGroup::Arrange(int axis)
{
    // Sizes first, on the horizontal pass; positions need the final height too, so they wait for the vertical one.
    if (axis == 1) {
        PlaceCells();
        return;
    }
    for (auto* child : Children())
        SetChildSize(child, _cellSize);
}

void GridLayoutGroup::PlaceCells()
{
    int count = static_cast<int>(Children().size());
    if (count == 0)
        return;
    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = FixedCount();
        rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = FixedCount();
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0, RectSize(0) - PaddingOnAxis(0));
        rows = CellsThatFit(1, RectSize(1) - PaddingOnAxis(1));
    }
    bool byRows = _startAxis != Axis::Vertical;
    int perLine = byRows ? columns : rows;
    // The block that is aligned is made of the cells in use, even when they overflow the rect.
    int usedColumns = byRows ? std::min(columns, count) : CeilDiv(count, perLine);
    int usedRows = byRows ? CeilDiv(count, perLine) : std::min(rows, count);
    glm::vec2 start { StartOffset(0, BlockSize(0, usedColumns)), StartOffset(1, BlockSize(1, usedRows)) };
    // Odd corner values lie on the right, 2 and 3 at the bottom.
    int corner = std::clamp(static_cast<int>(_startCorner), 0, 3);
    bool fromRight = corner % 2 == 1;
    bool fromBottom = corner / 2 == 1;
    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Mirrors inside the used block: with 3 used columns, column 0 becomes 2.
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        RectTransform* child = Children()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y, 1.0f);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v)
{
    LayoutGroup::VisitFields(v);
    Field(v, "cellSize", _cellSize);
    Field(v, "spacing", _spacing);
    Field(v, "startCorner", _startCorner);
    Field(v, "startAxis", _startAxis);
    Field(v, "constraint", _constraint);
    Field(v, "constraintCount", _constraintCount);
}

} // namespace engine
