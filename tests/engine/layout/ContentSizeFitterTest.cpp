/*
 * Checks layout groups together with ContentSizeFitter and LayoutElement: a parent that wraps its
 * children, a group inside a group, and children that size themselves. The tests build a tree of
 * rects, run frames and compare the result, then change one input and run again. Boxes are x, y,
 * width and height, with y counted down from the parent's top.
 */
#include "LayoutFixture.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

using engine::ContentSizeFitter;

TEST_F(LayoutTest, FitterWrapsAVerticalGroupAndFollowsItsChildren)
{
    auto* root = MakeRect("List", nullptr, { 10, 10 });
    auto* column = root->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetPadding({ 10, 10, 10, 10 });
    column->SetSpacing(5);
    // With force expand off the children stay at their preferred size: `second` remains 60 wide in
    // an inner width of 100.
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    auto* fitter = root->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    MakeChild(root, { .PreferredWidth = 100, .MinHeight = 10, .PreferredHeight = 30 });
    auto* second = MakeChild(root, { .PreferredWidth = 60, .MinHeight = 8, .PreferredHeight = 20 });
    Step();
    // The width is the widest child plus padding, 100 + 20; the height is 10 + 30 + 5 + 20 + 10 =
    // 75. `second` starts at y = 10 + 30 + 5 = 45.
    EXPECT_EQ(root->GetRect().Size(), glm::vec2(120, 75));
    EXPECT_TRUE(Near(BoxOf(second), { 10, 45, 60, 20 })) << BoxOf(second);

    auto* third = MakeChild(root, { .PreferredWidth = 140, .PreferredHeight = 40 });
    Step();
    EXPECT_EQ(root->GetRect().Size(), glm::vec2(160, 120));

    // An inactive child gives up its spacing as well as its size: 120 - 40 - 5 = 75.
    third->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(root->GetRect().Size(), glm::vec2(120, 75));

    fitter->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    Step();
    // The height now uses the minimum heights 10 and 8, while the width is still fitted to the
    // preferred 100.
    EXPECT_EQ(root->GetRect().Size(), glm::vec2(120, 20 + 10 + 5 + 8));

    // Unconstrained leaves the size as it is.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
    // The height is still fitted to 43, so the width of 300 is what this puts to the test.
    root->SetSizeDelta({ 300, 43 });
    Step();
    EXPECT_EQ(root->GetRect().Size(), glm::vec2(300, 43));
}

TEST_F(LayoutTest, NestedGroupsReportUpAndAreSizedDown)
{
    auto* root = MakeRect("Row", nullptr, { 300, 100 });
    auto* row = root->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetSpacing(10);
    auto* leaf = MakeChild(root, { .PreferredWidth = 50, .PreferredHeight = 10 });
    // The 1 x 1 start size gets replaced: the column reports its needs to the row, and the row
    // sizes it.
    auto* inner = MakeRect("Column", root, { 1, 1 });
    auto* column = inner->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    auto* top = MakeChild(inner, { .PreferredWidth = 70, .PreferredHeight = 20 });
    auto* bottom = MakeChild(inner, { .PreferredWidth = 40, .PreferredHeight = 30 });
    Step();
    EXPECT_TRUE(Near(BoxOf(leaf), { 0, 0, 50, 10 })) << BoxOf(leaf);
    // x is 50 + 10 of spacing; the width is the larger of 70 and 40, the height 20 + 30.
    EXPECT_TRUE(Near(BoxOf(inner), { 60, 0, 70, 50 })) << BoxOf(inner);
    EXPECT_TRUE(Near(BoxOf(top), { 0, 0, 70, 20 })) << BoxOf(top);
    EXPECT_TRUE(Near(BoxOf(bottom), { 0, 20, 40, 30 })) << BoxOf(bottom);

    // A change two levels down resizes the inner column through the outer row.
    top->GetGameObject()->GetComponent<engine::LayoutElement>()->SetPreferredWidth(90);
    Step();
    EXPECT_TRUE(Near(BoxOf(inner), { 60, 0, 90, 50 })) << BoxOf(inner);
    EXPECT_TRUE(Near(BoxOf(top), { 0, 0, 90, 20 })) << BoxOf(top);

    // The outer row's own layout element overrides what the group reports for it.
    auto* overrideSize = inner->GetGameObject()->AddComponent<engine::LayoutElement>();
    overrideSize->SetPreferredWidth(120);
    Step();
    // Just the width is overridden; the height of 50 still comes from the column's children.
    EXPECT_TRUE(Near(BoxOf(inner), { 60, 0, 120, 50 })) << BoxOf(inner);
}

TEST_F(LayoutTest, ColumnCatchesUpWithChildrenThatSizeThemselves)
{
    auto* root = MakeRect("Column", nullptr, { 200, 400 });
    auto* column = root->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The column now reads the children's current heights and leaves setting them to the fitters.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    auto* first = MakeChild(root, { .PreferredHeight = 40, .Size = { 10, 10 } });
    auto* second = MakeChild(root, { .PreferredHeight = 25, .Size = { 10, 10 } });
    for (auto* child : { first, second })
        child->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The column places its children before they size themselves; it sees their new heights the frame after.
    Step(2);
    // The first frame places them by their start height of 10, which puts `second` at y = 10; the
    // next one uses the fitted 40.
    EXPECT_TRUE(Near(BoxOf(first), { 0, 0, 200, 40 })) << BoxOf(first);
    EXPECT_TRUE(Near(BoxOf(second), { 0, 40, 200, 25 })) << BoxOf(second);
    // Once the sizes agree, idle frames must trigger no rebuild. A group and fitters that kept
    // waking each other would raise this count.
    uint64_t settled = engine::LayoutRebuilder::RebuildCount();
    Step(3);
    EXPECT_EQ(engine::LayoutRebuilder::RebuildCount(), settled);

    first->GetGameObject()->GetComponent<engine::LayoutElement>()->SetPreferredHeight(60);
    Step(2);
    EXPECT_TRUE(Near(BoxOf(second), { 0, 60, 200, 25 })) << BoxOf(second);
}
