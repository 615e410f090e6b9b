/*
 * Lays out rows and columns from a table of cases and compares each child's box with the expected
 * one, then checks the sizes a row reports. AddGroup picks the group type, and one test body
 * applies the settings both types share. Boxes are x, y, width and height from the group's top
 * left with y downwards, listed in creation order even when the arrangement is reversed.
 */
#include "LayoutFixture.h"

#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <vector>

using engine::LayoutGroup;
using Alignment = engine::LayoutGroup::Alignment;

namespace {
// The table uses designated initializers, which must follow the order of these fields, so moving a
// field can stop entries from compiling.
struct GroupCase {
    const char* Name;
    bool Vertical;
    glm::vec2 GroupSize;
    std::vector<ChildShape> Children;
    // Needs one entry per child, since the test reads it by the child's index.
    std::vector<Box> Expected;
    bool ControlWidth { true }, ControlHeight { true };
    // Off by default, so children get no share of the surplus unless a case asks for it. With 300
    // - 130 = 170 to share, two children gain 85 each: 50 becomes 135 and 80 becomes 165.
    bool ExpandWidth { false }, ExpandHeight { false };
    // A child 50 wide at scale 2 takes up 100, so the next one starts at x = 100, while its own
    // box is still 50 wide.
    bool ScaleWidth { false };
    // Left, right, top, bottom. In the centred case the inner width is 300 - 30 = 270 and the
    // children with spacing need 140, so the row starts at 10 + 130 / 2 = 75.
    engine::RectOffset Padding {};
    float Spacing { 0 };
    Alignment Align { Alignment::UpperLeft };
    // The last child is placed first: the 80 wide second child takes 0..80 and the first follows
    // at 80.
    bool Reverse { false };
};

const ChildShape A { .PreferredWidth = 50, .PreferredHeight = 20 };
const ChildShape B { .PreferredWidth = 80, .PreferredHeight = 30 };

// Widths are shared out in three ranges. Below the minimum total of 60, children stay at 20 and 40
// and overflow. Between minimum and preferred they grow by the same fraction: 100 is halfway from
// 60 to 140, giving 20 + 20 = 40 and 40 + 20 = 60. Above preferred the surplus goes by flexible
// weight: 200 split 1:3 gives 50 + 50 and 50 + 150. Heights follow the same rule: in the last case
// 200 split 1:2 gives 350 / 3 and 550 / 3.
const GroupCase CASES[] = {
    { .Name = "preferred sizes", .Vertical = false, .GroupSize = { 300, 100 }, .Children = { A, B },
        .Expected = { { 0, 0, 50, 20 }, { 50, 0, 80, 30 } } },
    { .Name = "padding, spacing, centred", .Vertical = false, .GroupSize = { 300, 100 }, .Children = { A, B },
        .Expected = { { 75, 35, 50, 20 }, { 135, 30, 80, 30 } }, .Padding = { 10, 20, 5, 15 }, .Spacing = 10, .Align = Alignment::MiddleCenter },
    { .Name = "force expand shares the surplus evenly", .Vertical = false, .GroupSize = { 300, 100 }, .Children = { A, B },
        .Expected = { { 0, 0, 135, 20 }, { 135, 0, 165, 30 } }, .ExpandWidth = true },
    { .Name = "flexible weights", .Vertical = false, .GroupSize = { 300, 100 },
        .Children = { { .PreferredWidth = 50, .FlexibleWidth = 1 }, { .PreferredWidth = 50, .FlexibleWidth = 3 } },
        .Expected = { { 0, 0, 100, 0 }, { 100, 0, 200, 0 } } },
    { .Name = "between min and preferred", .Vertical = false, .GroupSize = { 100, 100 },
        .Children = { { .MinWidth = 20, .PreferredWidth = 60 }, { .MinWidth = 40, .PreferredWidth = 80 } },
        .Expected = { { 0, 0, 40, 0 }, { 40, 0, 60, 0 } } },
    { .Name = "below min overflows at min", .Vertical = false, .GroupSize = { 40, 100 },
        .Children = { { .MinWidth = 20, .PreferredWidth = 60 }, { .MinWidth = 40, .PreferredWidth = 80 } },
        .Expected = { { 0, 0, 20, 0 }, { 20, 0, 40, 0 } } },
    { .Name = "reversed", .Vertical = false, .GroupSize = { 300, 100 }, .Children = { A, B },
        .Expected = { { 80, 0, 50, 20 }, { 0, 0, 80, 30 } }, .Reverse = true },
    { .Name = "expand height fills the inner height", .Vertical = false, .GroupSize = { 300, 100 }, .Children = { A, B },
        .Expected = { { 0, 5, 50, 80 }, { 50, 5, 80, 80 } }, .ExpandHeight = true, .Padding = { 0, 0, 5, 15 } },
    { .Name = "uncontrolled children keep their size, aligned lower right", .Vertical = false, .GroupSize = { 300, 100 },
        .Children = { { .Size = { 40, 10 } }, { .Size = { 60, 20 } } }, .Expected = { { 200, 90, 40, 10 }, { 240, 80, 60, 20 } },
        .ControlWidth = false, .ControlHeight = false, .Align = Alignment::LowerRight },
    { .Name = "child scale takes its scaled room", .Vertical = false, .GroupSize = { 300, 100 },
        .Children = { { .PreferredWidth = 50, .Scale = 2 }, { .PreferredWidth = 30 } }, .Expected = { { 0, 0, 50, 0 }, { 100, 0, 30, 0 } },
        .ScaleWidth = true },
    { .Name = "vertical: padding, spacing, lower centre", .Vertical = true, .GroupSize = { 100, 300 },
        .Children = { { .PreferredWidth = 30, .PreferredHeight = 50 }, { .PreferredWidth = 40, .PreferredHeight = 80 } },
        .Expected = { { 30, 145, 30, 50 }, { 25, 205, 40, 80 } }, .Padding = { 10, 20, 5, 15 }, .Spacing = 10, .Align = Alignment::LowerCenter },
    { .Name = "vertical: flexible, expanded width, reversed", .Vertical = true, .GroupSize = { 100, 300 },
        .Children = { { .PreferredHeight = 50, .FlexibleHeight = 1 }, { .PreferredHeight = 50, .FlexibleHeight = 2 } },
        .Expected = { { 0, 550.0f / 3, 100, 350.0f / 3 }, { 0, 0, 100, 550.0f / 3 } }, .ExpandWidth = true, .Reverse = true },
};

// Returns the common base so that the caller can apply the same settings to a row or a column.
engine::HorizontalOrVerticalLayoutGroup* AddGroup(engine::GameObject* go, bool vertical)
{
    if (vertical)
        return go->AddComponent<engine::VerticalLayoutGroup>();
    return go->AddComponent<engine::HorizontalLayoutGroup>();
}
} // namespace

TEST_F(LayoutTest, RowsAndColumnsPlaceTheirChildren)
{
    for (const GroupCase& c : CASES) {
        SCOPED_TRACE(c.Name);
        auto* root = MakeRect("Group", nullptr, c.GroupSize);
        auto* group = AddGroup(root->GetGameObject(), c.Vertical);
        group->SetChildControlWidth(c.ControlWidth);
        group->SetChildControlHeight(c.ControlHeight);
        group->SetChildForceExpandWidth(c.ExpandWidth);
        group->SetChildForceExpandHeight(c.ExpandHeight);
        group->SetChildScaleWidth(c.ScaleWidth);
        group->SetPadding(c.Padding);
        group->SetSpacing(c.Spacing);
        group->SetChildAlignment(c.Align);
        group->SetReverseArrangement(c.Reverse);
        std::vector<engine::RectTransform*> children;
        for (const ChildShape& shape : c.Children)
            children.push_back(MakeChild(root, shape));
        Step();
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_TRUE(Near(BoxOf(children[i]), c.Expected[i])) << "child " << i << ": " << BoxOf(children[i]) << " expected " << c.Expected[i];
        engine::DestroyImmediate(root->GetGameObject());
    }
}

TEST_F(LayoutTest, GroupReportsWhatItsChildrenNeed)
{
    // The group is smaller than its children's needs; the reported numbers do not depend on its
    // own size.
    auto* root = MakeRect("Row", nullptr, { 10, 10 });
    auto* row = root->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetPadding({ 1, 2, 3, 4 });
    row->SetSpacing(5);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    MakeChild(root, { .MinWidth = 10, .PreferredWidth = 30, .FlexibleWidth = 2, .MinHeight = 7, .PreferredHeight = 9 });
    MakeChild(root, { .MinWidth = 20, .PreferredWidth = 25, .MinHeight = 4, .PreferredHeight = 12, .FlexibleHeight = 3 });
    Step();
    // Along the row the needs add up with the spacing; across it the largest child decides.
    EXPECT_FLOAT_EQ(row->MinWidth(), 3 + 10 + 5 + 20);
    EXPECT_FLOAT_EQ(row->PreferredWidth(), 3 + 30 + 5 + 25);
    EXPECT_FLOAT_EQ(row->FlexibleWidth(), 2);
    // Padding adds 3 + 4 = 7 here. The larger minimum height, 7, comes from the first child and
    // the larger preferred height, 12, from the second.
    EXPECT_FLOAT_EQ(row->MinHeight(), 7 + 7);
    EXPECT_FLOAT_EQ(row->PreferredHeight(), 7 + 12);
    EXPECT_FLOAT_EQ(row->FlexibleHeight(), 3);
}
