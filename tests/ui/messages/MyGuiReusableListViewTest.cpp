/*
 * Checks a list that shows many entries with a small pool of item objects, moving those that
 * scroll out of view to the other end. The fixture builds a scroll view, its content and an
 * inactive item template; MakeList() then initializes the list, Reload() gives it an entry count,
 * and ScrollTo() moves the content and steps a frame so the list can recycle.
 * ExpectConsistentBand() ties the results together by comparing each shown item's index, place and
 * neighbours with the list's head and tail.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/MyGuiReusableListView.h"

#include <algorithm>

using namespace MyClasses::UI;

namespace listtest {
// Counts refills, so a test can tell an item that was filled again from one that was left alone.
class CountingItem : public MyGuiReusableListItem {
public:
    int Reloads { 0 };
    void OnReload() override { ++Reloads; }
};
ENGINE_REGISTER_COMPONENT(CountingItem, "Tests::CountingItem");
} // namespace listtest

namespace {
using listtest::CountingItem;

// A 300 x 500 scroll view on an overlay canvas; its own rect is the viewport.
class MyGuiReusableListViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        listObject = engine::GameObject::CreateUI("List", canvas->GetTransform());
        listObject->GetRectTransform()->SetSizeDelta({ 300, 500 });
        scroll = listObject->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        // Without inertia the content stays where ScrollTo() puts it instead of drifting on in
        // later frames.
        scroll->SetInertia(false);
        auto* content = engine::GameObject::CreateUI("Content", listObject->GetTransform());
        scroll->SetContent(content->GetRectTransform());
        itemTemplate = engine::GameObject::CreateUI("Item");
        itemTemplate->AddComponent<CountingItem>();
        itemTemplate->SetActive(false);
    }

    // Cells are 100 x 100 with no spacing, which the expected numbers in the tests rest on.
    // fixedLine is the number of entries side by side in a line. The list has no entries until a
    // test calls Reload().
    MyGuiReusableListView* MakeList(int fixedLine = 1)
    {
        // Laid out first, as a list on a shown screen is: positions are read in world units.
        Step(1);
        auto* list = listObject->AddComponent<MyGuiReusableListView>();
        list->SetItemTemplate(itemTemplate);
        list->Initialize({ 100, 100 }, { 0, 0 }, fixedLine);
        return list;
    }
    // The cast is unchecked and holds because the item template carries a CountingItem. The
    // argument i is a slot in the pool, not an entry index; after scrolling the two differ.
    CountingItem* Item(MyGuiReusableListView* list, int i) { return static_cast<CountingItem*>(list->Items()[i].Get()); }
    glm::vec2 Place(MyGuiReusableListView* list, int i) { return Item(list, i)->GetGameObject()->GetRectTransform()->AnchoredPosition(); }
    // A growing y moves the content up and brings later entries into view. In a horizontal list
    // the content moves along x instead, so that test sets the position itself.
    void ScrollTo(MyGuiReusableListView* list, float y)
    {
        list->Content()->SetAnchoredPosition({ 0, y });
        Step(1);
    }
    // Every shown item sits where its index belongs, and the shown indices are head..tail without gaps.
    void ExpectConsistentBand(MyGuiReusableListView* list)
    {
        std::vector<int> shown;
        for (int i = 0; i < list->PoolSize(); ++i) {
            CountingItem* item = Item(list, i);
            if (!item->GetGameObject()->ActiveSelf())
                continue;
            shown.push_back(item->Index());
            EXPECT_EQ(Place(list, i), glm::vec2(0, -100.0f * item->Index())) << "index " << item->Index();
        }
        // Pool order is not entry order once items have been recycled: after scrolling by 160,
        // slot 0 holds index 7 while slot 1 holds index 1. Sorting makes the check for gaps
        // possible.
        std::sort(shown.begin(), shown.end());
        // Stops here on an empty band, since front() and back() below need at least one element.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), list->HeadIndex());
        EXPECT_EQ(shown.back(), list->TailIndex());
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown[i - 1] + 1);
    }

    engine::GameObject* listObject { nullptr };
    engine::ScrollRect* scroll { nullptr };
    engine::GameObject* itemTemplate { nullptr };
};
} // namespace

TEST_F(MyGuiReusableListViewTest, PoolCoversTheVisibleLinesPlusTwo)
{
    struct Case {
        int fixedLine, display, pool;
    };
    // The 500 high viewport fits 5 lines of 100, and two spare lines make 7. With 3 entries per
    // line this gives 15 displayed and 21 pooled.
    for (const Case& c : { Case { 1, 5, 7 }, Case { 3, 15, 21 } }) {
        for (auto* old : listObject->GetComponents<MyGuiReusableListView>())
            engine::Destroy(old);
        // The removal of the old list is given a frame to take effect before a new list is added.
        // The 7 items of the first case stay under the content, so a child count of 21 rather than
        // 28 shows that they were taken over.
        Step(1);
        MyGuiReusableListView* list = MakeList(c.fixedLine);
        ASSERT_TRUE(list->IsInitialized());
        EXPECT_EQ(list->DisplayQuantity(), c.display);
        EXPECT_EQ(list->PoolSize(), c.pool);
        EXPECT_EQ(list->Items().size(), static_cast<size_t>(c.pool)) << "existing items are reused, extra ones go";
        EXPECT_EQ(list->Content()->GetGameObject()->ChildCount(), c.pool);
    }
}

TEST_F(MyGuiReusableListViewTest, FewItemsShowAndTheContentKeepsTheViewportSize)
{
    MyGuiReusableListView* list = MakeList();
    list->Reload(3, false);
    for (int i = 0; i < list->PoolSize(); ++i)
        EXPECT_EQ(Item(list, i)->GetGameObject()->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(list->TailIndex(), 2);
    // Three entries need just 300, so the content is held at the viewport's 500. With 100 entries
    // it grows to 100 x 100 = 10000, and the 7 pooled items show indices 0 to 6.
    EXPECT_FLOAT_EQ(list->Content()->GetRect().Height, 500.0f);
    ExpectConsistentBand(list);

    list->Reload(100, false);
    EXPECT_FLOAT_EQ(list->Content()->GetRect().Height, 10000.0f);
    EXPECT_EQ(list->TailIndex(), 6);
    ExpectConsistentBand(list);
}

TEST_F(MyGuiReusableListViewTest, ScrollingRecyclesWholeLinesAndBack)
{
    MyGuiReusableListView* list = MakeList();
    list->Reload(100, false);
    const int reloads = Item(list, 0)->Reloads;
    // At 160 the first line, 0 to 100, is wholly out of view and the second is partly visible.
    // Slot 0 therefore moves from index 0 to index 7, at -700, and is refilled once, while slot 1
    // keeps index 1.
    ScrollTo(list, 160);
    EXPECT_EQ(Item(list, 0)->Index(), 7) << "the top item went below the band";
    EXPECT_EQ(Place(list, 0), glm::vec2(0, -700));
    EXPECT_EQ(Item(list, 0)->Reloads, reloads + 1);
    EXPECT_EQ(Item(list, 1)->Index(), 1);
    ExpectConsistentBand(list);

    // A long jump recycles line after line until the band is around the view again.
    ScrollTo(list, 3000);
    ExpectConsistentBand(list);
    // The view at 3000 starts with index 30 and reaches through 34. A band of 7 that begins no
    // later than 30 and ends no earlier than 35 can only start at 29 or 30.
    EXPECT_LE(list->HeadIndex(), 30);
    EXPECT_GE(list->TailIndex(), 35);

    ScrollTo(list, 0);
    ExpectConsistentBand(list);
    EXPECT_EQ(list->HeadIndex(), 0);

    // Far beyond the 10000 units of content, to check that recycling stops at the last of the 100
    // entries.
    ScrollTo(list, 100000);
    ExpectConsistentBand(list);
    EXPECT_EQ(list->TailIndex(), 99) << "never past the last entry";
}

TEST_F(MyGuiReusableListViewTest, ReloadWithTheSameCountRefillsInPlace)
{
    MyGuiReusableListView* list = MakeList();
    list->Reload(100, false);
    ScrollTo(list, 160);
    // The state is noted per pool slot after scrolling, so the comparison below also catches a
    // reload that deals the same indices out to different slots.
    std::vector<int> indices, reloads;
    for (int i = 0; i < list->PoolSize(); ++i) {
        indices.push_back(Item(list, i)->Index());
        reloads.push_back(Item(list, i)->Reloads);
    }
    list->Reload(100, true);
    for (int i = 0; i < list->PoolSize(); ++i) {
        EXPECT_EQ(Item(list, i)->Index(), indices[i]);
        EXPECT_EQ(Item(list, i)->Reloads, reloads[i] + 1);
    }
    EXPECT_FLOAT_EQ(list->Content()->AnchoredPosition().y, 160.0f);
}

TEST_F(MyGuiReusableListViewTest, HorizontalGridPlacesColumnsAndRecycles)
{
    // The directions and the size are changed before MakeList(), as the list settles its mode and
    // pool size while it is initialized.
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    listObject->GetRectTransform()->SetSizeDelta({ 500, 200 });
    MyGuiReusableListView* list = MakeList(2);
    ASSERT_TRUE(list->IsHorizontalMode());
    // Five columns fit into 500 and two are spare, with 2 entries in each: 7 x 2 = 14.
    EXPECT_EQ(list->PoolSize(), 14);
    list->Reload(40, false);
    EXPECT_EQ(Place(list, 3), glm::vec2(100, -100)) << "index 3: column 1, row 1";
    // 40 entries in columns of 2 make 20 columns of 100.
    EXPECT_FLOAT_EQ(list->Content()->GetRect().Width, 2000.0f);
    list->Content()->SetAnchoredPosition({ -160, 0 });
    Step(1);
    // Moving left by 160 takes the whole first column, slots 0 and 1, out of view. They become
    // column 7 with indices 14 and 15, so index 15 sits at x 700 in the second row.
    EXPECT_EQ(Item(list, 0)->Index(), 14);
    EXPECT_EQ(Item(list, 1)->Index(), 15);
    EXPECT_EQ(Place(list, 1), glm::vec2(700, -100));
}

TEST_F(MyGuiReusableListViewTest, SetUpErrorsLeaveTheListUninitialized)
{
    // Added directly rather than through MakeList(), which would set the item template whose
    // absence is tested here.
    auto* list = listObject->AddComponent<MyGuiReusableListView>();
    list->Initialize();
    EXPECT_FALSE(list->IsInitialized());
    EXPECT_TRUE(Logs.Contains("[MyGuiReusableListView] Initialize(): Please set the value for \"Item Template\"."));

    auto* plain = engine::GameObject::CreateUI("Plain");
    list->SetItemTemplate(plain);
    // A failed Initialize() can be called again on the same list; this time it gets further and
    // fails on the template's missing component.
    list->Initialize();
    EXPECT_FALSE(list->IsInitialized());
    EXPECT_TRUE(Logs.Contains(
        "[MyGuiReusableListView] Initialize(): Could not find component \"MyGuiReusableListItem\" in \"Item Template\"."));
}

TEST_F(MyGuiReusableListViewTest, TwoWayScrollBecomesVertical)
{
    scroll->SetHorizontal(true);
    scroll->SetVertical(true);
    // Scrolling both ways is logged but does not stop the set-up: the list switches the scroll
    // view's horizontal direction off and goes on as a vertical one.
    MyGuiReusableListView* list = MakeList();
    EXPECT_TRUE(list->IsInitialized());
    EXPECT_FALSE(list->IsHorizontalMode());
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_TRUE(Logs.Contains("[MyGuiReusableListView] Initialize(): This version does not support twin scroll mode."));
}
