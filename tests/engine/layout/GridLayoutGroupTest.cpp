/*
 * Lays out grids of 50 x 40 cells from a table of cases and checks which cell each child lands in,
 * then checks the size a grid reports. Gaps are 10 across and 5 down, so columns step by 60 pixels
 * and rows by 45. Expected boxes come from a cell index and the case's origin, measured from the
 * group's top left with y downwards.
 */
#include "LayoutFixture.h"

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <string>
#include <vector>

using engine::GridLayoutGroup;

namespace {
// The table fills this by position, so inserting or moving a field shifts the values of the
// entries. `Cells` needs an entry for each of the `Count` children, in creation order.
struct GridCase {
    const char* Name;
    GridLayoutGroup::Constraint Constraint;
    GridLayoutGroup::Corner Corner;
    GridLayoutGroup::Axis StartAxis;
    int Count;
    glm::vec2 GroupSize;
    // Cell (column, row) of each child, counted from the top-left.
    std::vector<glm::ivec2> Cells;
    engine::LayoutGroup::Alignment Align { engine::LayoutGroup::Alignment::UpperLeft };
    // The default is the left and top padding, which fits a block aligned to the upper left; the
    // centred case gives its own.
    glm::vec2 Origin { 5, 7 }; // where cell (0, 0) starts
};

using C = GridLayoutGroup::Constraint;
using K = GridLayoutGroup::Corner;
using X = GridLayoutGroup::Axis;

// In the flexible case the inner width is 270 - 25 = 245: four columns need 4 x 60 - 10 = 230, a
// fifth would need 290. Starting at the lower right, five children leave cell (0, 0) empty.
const GridCase CASES[] = {
    { "3 columns from the upper left", C::FixedColumnCount, K::UpperLeft, X::Horizontal, 5, { 400, 300 },
        { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 } } },
    { "3 columns from the lower right", C::FixedColumnCount, K::LowerRight, X::Horizontal, 5, { 400, 300 },
        { { 2, 1 }, { 1, 1 }, { 0, 1 }, { 2, 0 }, { 1, 0 } } },
    { "3 columns from the upper right", C::FixedColumnCount, K::UpperRight, X::Horizontal, 5, { 400, 300 },
        { { 2, 0 }, { 1, 0 }, { 0, 0 }, { 2, 1 }, { 1, 1 } } },
    { "3 columns filled column by column", C::FixedColumnCount, K::UpperLeft, X::Vertical, 5, { 400, 300 },
        { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 }, { 2, 0 } } },
    { "2 rows from the lower left", C::FixedRowCount, K::LowerLeft, X::Horizontal, 5, { 400, 300 },
        { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 0, 0 }, { 1, 0 } } },
    { "flexible: as many columns as fit", C::Flexible, K::UpperLeft, X::Horizontal, 6, { 270, 300 },
        { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 0, 1 }, { 1, 1 } } },
    // The used block (3 x 60 - 10 wide, 2 x 45 - 5 high) is centred inside the padding.
    { "3 columns centred", C::FixedColumnCount, K::UpperLeft, X::Horizontal, 5, { 400, 300 },
        { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 0, 1 }, { 1, 1 } }, engine::LayoutGroup::Alignment::MiddleCenter,
        { 5 + (400 - 25 - 170) / 2.0f, 7 + (300 - 10 - 85) / 2.0f } },
};
} // namespace

TEST_F(LayoutTest, GridPlacesCellsFromItsStartCorner)
{
    for (const GridCase& c : CASES) {
        SCOPED_TRACE(c.Name);
        auto* root = MakeRect("Grid", nullptr, c.GroupSize);
        auto* grid = root->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({ 50, 40 });
        grid->SetSpacing({ 10, 5 });
        // Left, right, top, bottom: 25 in all across and 10 down.
        grid->SetPadding({ 5, 20, 7, 3 });
        grid->SetConstraint(c.Constraint);
        // The flexible case is given 3 as well, yet has to make four columns.
        grid->SetConstraintCount(c.Constraint == C::FixedRowCount ? 2 : 3);
        grid->SetStartCorner(c.Corner);
        grid->SetStartAxis(c.StartAxis);
        grid->SetChildAlignment(c.Align);
        std::vector<engine::RectTransform*> children;
        for (int i = 0; i < c.Count; ++i)
            children.push_back(MakeRect(("Cell" + std::to_string(i)).c_str(), root, { 1, 1 }));
        Step();
        for (size_t i = 0; i < children.size(); ++i) {
            // Cell (2, 1) with the default origin gives x = 5 + 120 = 125 and y = 7 + 45 = 52.
            Box expected { c.Origin.x + 60.0f * static_cast<float>(c.Cells[i].x), c.Origin.y + 45.0f * static_cast<float>(c.Cells[i].y), 50, 40 };
            EXPECT_TRUE(Near(BoxOf(children[i]), expected)) << "child " << i << ": " << BoxOf(children[i]) << " expected " << expected;
        }
        engine::DestroyImmediate(root->GetGameObject());
    }
}

TEST_F(LayoutTest, GridReportsItsBlockSize)
{
    auto* root = MakeRect("Grid", nullptr, { 400, 300 });
    auto* grid = root->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({ 50, 40 });
    grid->SetSpacing({ 10, 5 });
    grid->SetPadding({ 5, 20, 7, 3 });
    grid->SetConstraint(C::FixedColumnCount);
    grid->SetConstraintCount(3);
    for (int i = 0; i < 7; ++i)
        MakeRect("Cell", root, { 1, 1 });
    Step();
    // Axis 0 is the width and 1 the height. Seven children in three columns need three rows, so
    // the block is 25 + 170 = 195 by 10 + 130 = 140.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredSize(root, 0), 25 + 3 * 60 - 10);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredSize(root, 1), 10 + 3 * 45 - 5);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetFlexibleSize(root, 0), 0);
}
