/*
 * Drives the layout groups through whole frames and checks both the child positions and the
 * rebuild counter. The row tests share a fixture whose three 50-wide children are already settled,
 * so any later count or shift comes from the test itself. One test moves and marks things to see
 * when a rebuild happens, another edits the child set step by step. The remaining two build their
 * own hierarchies: one feeds extreme numbers and asks for finite results, the other loads
 * components from JSON, clones them and checks fields and placement.
 */
#include "LayoutFixture.h"

#include "engine/Template.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

using engine::LayoutRebuilder;

namespace {
// A row of 50-wide children: each child's left edge tells its place in the layout.
class RowTest : public LayoutTest {
protected:
    // The base fixture must be set up first, since the objects are created in the engine it
    // prepares. The closing Step performs the first layout, leaving A, B and C at 0, 50 and 100
    // and no rebuild pending when a test body starts.
    void SetUp() override
    {
        LayoutTest::SetUp();
        Root = MakeRect("Row", nullptr, { 400, 50 });
        Row = Root->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        // The children need 150 of the 400 units. Forced expansion would share out the other 250
        // and the left edges would no longer be multiples of 50.
        Row->SetChildForceExpandWidth(false);
        for (const char* name : { "A", "B", "C" })
            Add(name);
        Step();
    }

    // The child's own size stays 0, so its 50 units of width can come only from the layout group.
    engine::RectTransform* Add(const char* name) { return MakeChild(Root, { .PreferredWidth = 50 }, name); }
    // The cast is unchecked: the name must belong to a present child that has a RectTransform.
    // Inactive children are found too, which the reactivation case below relies on.
    engine::RectTransform* Get(const char* name) const { return static_cast<engine::RectTransform*>(Root->Find(name)); }
    float Left(const char* name) const { return BoxOf(Get(name)).Left; }

    engine::RectTransform* Root { nullptr };
    engine::HorizontalLayoutGroup* Row { nullptr };
};
} // namespace

TEST_F(RowTest, NothingIsRebuiltUntilSomethingChanges)
{
    // The counter is static and has already counted the fixture's first layout, so the tests
    // compare against a reading taken just before.
    uint64_t settled = LayoutRebuilder::RebuildCount();
    // Moving things every frame, as tweens do, is no reason to lay out again.
    for (int frame = 0; frame < 5; ++frame) {
        Root->SetAnchoredPosition({ frame * 3.0f, 0 });
        // The offset builds on the current position, so B really moves in each of the five frames.
        Get("B")->SetAnchoredPosition(Get("B")->AnchoredPosition() + glm::vec2(0, 2));
        Step();
    }
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);
    // A displaced child doubles as a witness: a rebuild would pull it back to 0, so finding it
    // still displaced shows that no layout ran.
    Get("A")->SetAnchoredPosition({ 1000, 0 });
    Get("A")->GetGameObject()->GetComponent<engine::LayoutElement>()->SetPreferredWidth(50); // unchanged value
    Step(3);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);
    // The anchored position places the pivot, here the middle of the 50-wide child, so its left
    // edge lies 25 before 1000.
    EXPECT_FLOAT_EQ(Left("A"), 1000 - 25);

    // Each action must change something at the moment it runs, so the lambdas read the current
    // spacing and size instead of using fixed values. A minimum of 10 stays below the preferred
    // 50, so B's change asks for a rebuild without altering any width.
    const std::pair<const char*, std::function<void()>> marks[] = {
        { "a layout element's setting", [&] { Get("B")->GetGameObject()->GetComponent<engine::LayoutElement>()->SetMinWidth(10); } },
        { "MarkLayoutDirty on a child", [&] { engine::MarkLayoutDirty(Get("C")); } },
        { "a group setting", [&] { Row->SetSpacing(Row->Spacing() + 1); } },
        { "the group's own size", [&] { Root->SetSizeDelta(Root->SizeDelta() + glm::vec2(10, 0)); } },
        { "the group re-enabled", [&] {
             // Both switches happen before the next frame and together still lead to a single
             // rebuild.
             Row->SetEnabled(false);
             Row->SetEnabled(true);
         } },
    };
    for (auto& [what, mark] : marks) {
        SCOPED_TRACE(what);
        // Displacing A is no cause for a rebuild, as shown above, so its return to 0 below must be
        // due to the mark.
        Get("A")->SetAnchoredPosition({ 1000, 0 });
        uint64_t before = LayoutRebuilder::RebuildCount();
        mark();
        Step();
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
        EXPECT_FLOAT_EQ(Left("A"), 0);
        // Two more frames without a new mark must leave the counter alone: a rebuild uses up its
        // mark and does not mark the group again.
        Step(2);
        EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
    }
}

TEST_F(RowTest, FollowsChangesOfTheChildSet)
{
    // One edit to the row and the order expected after the next frame.
    struct Change {
        const char* What;
        std::function<void()> Apply;
        std::vector<const char*> Order; // the laid-out children, left to right
    };
    // The edits build on each other, so their order matters. D is added at 150, then moved to the
    // front, which pushes A to 50, B to 100 and C to 150. Deactivating A brings B back to 50, and
    // there it stays once it ignores layout, while C moves from 100 to 50 beside it.
    const Change changes[] = {
        { "added", [&] { Add("D"); }, { "A", "B", "C", "D" } },
        { "moved first", [&] { Get("D")->SetAsFirstSibling(); }, { "D", "A", "B", "C" } },
        { "deactivated", [&] { Get("A")->GetGameObject()->SetActive(false); }, { "D", "B", "C" } },
        { "ignoring layout", [&] { Get("B")->GetGameObject()->GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true); }, { "D", "C" } },
        { "a child without a rect", [&] { engine::GameObject::Create("Plain", Root); }, { "D", "C" } },
        { "reactivated", [&] { Get("A")->GetGameObject()->SetActive(true); }, { "D", "A", "C" } },
        { "destroyed", [&] { engine::Destroy(Get("D")->GetGameObject()); }, { "A", "C" } },
        { "reparented away", [&] { Get("A")->SetParent(nullptr); }, { "C" } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.What);
        change.Apply();
        Step();
        // The index gives the expected edge, as widths are 50 and nothing separates them: in D, A,
        // C the edges are 0, 50 and 100. A skipped child that still took up space would shift
        // those after it.
        for (size_t i = 0; i < change.Order.size(); ++i)
            EXPECT_FLOAT_EQ(Left(change.Order[i]), 50.0f * static_cast<float>(i)) << change.Order[i];
    }
    // The ignored child was left where the layout last put it.
    EXPECT_FLOAT_EQ(Left("B"), 50);
}

TEST_F(LayoutTest, DegenerateLayoutsStayFinite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each setup builds one hierarchy when called and returns its root. No particular size is
    // expected, only finite numbers.
    const std::pair<const char*, std::function<engine::GameObject*()>> setups[] = {
        { "padding larger than the rect", [&] {
             auto* root = MakeRect("Row", nullptr, { 0, 0 });
             auto* row = root->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
             // The side paddings add up to 100 on a rect of width 0, leaving -100 for the
             // children. With the spacing, the preferred widths sum to 20 - 500 + 100 = -380.
             row->SetPadding({ 50, 50, 50, 50 });
             row->SetSpacing(-500);
             MakeChild(root, { .MinWidth = 10, .PreferredWidth = 20 });
             MakeChild(root, { .FlexibleWidth = 0, .FlexibleHeight = 0 });
             return root->GetGameObject();
         } },
        { "nothing flexible, nothing preferred", [&] {
             auto* root = MakeRect("Column", nullptr, { 100, 100 });
             auto* column = root->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
             column->SetChildForceExpandWidth(false);
             column->SetChildForceExpandHeight(false);
             // An empty shape leaves all requests at -1, so the sums of minimum, preferred and
             // flexible sizes are zero and a share taken as a ratio of them would be 0 / 0.
             MakeChild(root, {});
             MakeChild(root, {});
             return root->GetGameObject();
         } },
        { "no children, fitted", [&] {
             auto* root = MakeRect("Empty", nullptr, { 100, 100 });
             root->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
             // The fitter takes the root's size from a grid that has no cells to measure.
             auto* fitter = root->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
             fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
             fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
             return root->GetGameObject();
         } },
        { "zero and negative cells", [&] {
             auto* root = MakeRect("Grid", nullptr, { 0, 0 });
             auto* grid = root->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
             // Fitting cells by division would give 0 / 0 across and 0 / -10 down, and the
             // constraint count of 0 is no usable divisor either.
             grid->SetCellSize({ 0, -10 });
             grid->SetSpacing({ 0, 0 });
             grid->SetConstraintCount(0);
             for (int i = 0; i < 3; ++i)
                 MakeRect("Cell", root, { 1, 1 });
             return root->GetGameObject();
         } },
        { "broken layout element values", [&] {
             auto* root = MakeRect("Row", nullptr, { 100, 100 });
             root->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
             // NaN compares false with everything, so a test such as "less than zero" does not
             // filter it out, and infinity turns into NaN once it is subtracted from itself.
             auto* child = MakeChild(root, { .MinWidth = nan, .PreferredWidth = std::numeric_limits<float>::infinity(), .FlexibleHeight = nan });
             child->GetGameObject()->GetComponent<engine::LayoutElement>()->SetPreferredHeight(nan);
             return root->GetGameObject();
         } },
    };
    for (auto& [what, setup] : setups) {
        SCOPED_TRACE(what);
        engine::GameObject* root = setup();
        Step(2);
        // The root is checked along with its children, because a fitter changes the root's own
        // rect.
        std::vector<engine::RectTransform*> rects { root->GetRectTransform() };
        for (int i = 0; i < root->ChildCount(); ++i)
            rects.push_back(root->Child(i)->GetRectTransform());
        for (auto* rect : rects) {
            glm::vec3 p = rect->LocalPosition();
            engine::Rect r = rect->GetRect();
            for (float value : { p.x, p.y, r.X, r.Y, r.Width, r.Height })
                EXPECT_TRUE(std::isfinite(value)) << rect->GetGameObject()->Name();
        }
        // Removed at once, so the next setup starts without this hierarchy.
        engine::DestroyImmediate(root);
    }
}

TEST_F(LayoutTest, TemplatesNameTheComponentsAndFields)
{
    engine::Template source;
    // Enumerations are stored as numbers; the checks below pin their meaning, for instance
    // childAlignment 4 as MiddleCenter and startCorner 3 as LowerRight. Changing those numbers
    // would change what stored templates load as.
    source.Root = nlohmann::json::parse(R"({
        "name": "Row",
        "components": [
            { "type": "RectTransform", "sizeDelta": [10, 10] },
            { "type": "HorizontalLayoutGroup", "padding": { "left": 4, "right": 6, "top": 1, "bottom": 3 }, "spacing": 2,
              "childAlignment": 4, "childControlWidth": true, "childControlHeight": false, "childForceExpandWidth": false,
              "childForceExpandHeight": false, "childScaleWidth": true, "childScaleHeight": false, "reverseArrangement": true },
            { "type": "ContentSizeFitter", "horizontalFit": 2, "verticalFit": 0 }
        ],
        "children": [
            { "name": "A", "components": [
                { "type": "RectTransform", "sizeDelta": [5, 5] },
                { "type": "LayoutElement", "preferredWidth": 30, "minWidth": 3, "flexibleWidth": 1, "minHeight": 2,
                  "preferredHeight": 4, "flexibleHeight": 5, "ignoreLayout": false, "layoutPriority": 2 } ] },
            { "name": "B", "components": [
                { "type": "RectTransform", "sizeDelta": [5, 5] }, { "type": "LayoutElement", "preferredWidth": 20 } ] },
            { "name": "Grid", "components": [
                { "type": "RectTransform" },
                { "type": "LayoutElement", "ignoreLayout": true },
                { "type": "GridLayoutGroup", "cellSize": [8, 9], "spacing": [1, 2], "startCorner": 3, "startAxis": 1,
                  "constraint": 2, "constraintCount": 4 },
                { "type": "VerticalLayoutGroup", "enabled": false } ] }
        ]
    })");
    auto* original = engine::Instantiate(source);
    ASSERT_NE(original, nullptr);
    // The clone is taken before the first frame, so it has to carry over the loaded fields
    // themselves, not a finished layout.
    auto* copy = engine::Instantiate(original);
    Step();
    for (engine::GameObject* go : { original, copy }) {
        auto* row = go->GetComponent<engine::HorizontalLayoutGroup>();
        ASSERT_NE(row, nullptr);
        // The offsets are listed as left, right, top, bottom, the order in which the template
        // names them.
        EXPECT_EQ(row->Padding(), (engine::RectOffset { 4, 6, 1, 3 }));
        EXPECT_EQ(row->Spacing(), 2);
        EXPECT_EQ(row->ChildAlignment(), engine::LayoutGroup::Alignment::MiddleCenter);
        EXPECT_TRUE(row->ChildControlWidth() && !row->ChildControlHeight() && row->ChildScaleWidth() && !row->ChildScaleHeight());
        EXPECT_TRUE(!row->ChildForceExpandWidth() && !row->ChildForceExpandHeight() && row->ReverseArrangement());
        auto* a = go->GetTransform()->Find("A")->GetGameObject()->GetComponent<engine::LayoutElement>();
        EXPECT_EQ(glm::vec4(a->MinWidth(), a->PreferredWidth(), a->FlexibleWidth(), a->LayoutPriority()), glm::vec4(3, 30, 1, 2));
        EXPECT_EQ(glm::vec3(a->MinHeight(), a->PreferredHeight(), a->FlexibleHeight()), glm::vec3(2, 4, 5));
        auto* gridObject = go->GetTransform()->Find("Grid")->GetGameObject();
        auto* grid = gridObject->GetComponent<engine::GridLayoutGroup>();
        EXPECT_EQ(grid->CellSize(), glm::vec2(8, 9));
        EXPECT_EQ(grid->Spacing(), glm::vec2(1, 2));
        EXPECT_EQ(grid->StartCorner(), engine::GridLayoutGroup::Corner::LowerRight);
        EXPECT_EQ(grid->StartAxis(), engine::GridLayoutGroup::Axis::Vertical);
        EXPECT_EQ(grid->GetConstraint(), engine::GridLayoutGroup::Constraint::FixedRowCount);
        EXPECT_EQ(grid->ConstraintCount(), 4);
        // The disabled group is still found by GetComponent, and its flag must survive both
        // loading and cloning.
        EXPECT_FALSE(gridObject->GetComponent<engine::VerticalLayoutGroup>()->Enabled());
        // Laid out: reversed, so B comes first; the fitter sized the row to its preferred width.
        EXPECT_FLOAT_EQ(BoxOf(static_cast<engine::RectTransform*>(go->GetTransform()->Find("B"))).Left, 4);
        // Left padding 4, then B's 20, then spacing 2 put A at 26.
        EXPECT_FLOAT_EQ(BoxOf(static_cast<engine::RectTransform*>(go->GetTransform()->Find("A"))).Left, 4 + 20 + 2);
        // The sum is 62, although the template gave the row a width of 10. Grid ignores layout, so
        // it adds neither a width nor another spacing, and A's flexible width finds nothing left
        // over to take.
        EXPECT_FLOAT_EQ(go->GetRectTransform()->GetRect().Width, 4 + 20 + 2 + 30 + 6);
    }
}
