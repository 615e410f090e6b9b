/*
 * Plays pointer gestures against draggable items and drop slots, then checks where the item ends
 * up, what the slot holds and which events were raised. A drag starts at the first move after the
 * press, publishes its object through the static MyGuiDragHandler::Item(), and on release raises
 * the slot's drop before the item's end. Listeners append to Heard, so its order is the order of
 * the events. Tests that run several cases must put the item back between them, because a drag can
 * leave it elsewhere.
 */
#include "engine/events/UiTest.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/MyGuiDragHandler.h"
#include "framework/ui/MyGuiDropHandler.h"

#include <string>
#include <vector>

using MyClasses::UI::MyGuiDragHandler;
using MyClasses::UI::MyGuiDropHandler;

namespace {

// On an overlay canvas of 800 x 600: a "Home" holding a spare box and a 100 x 100 draggable item at
// (100, 100), and a 150 x 120 slot at (500, 300).
class DragDropTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("Canvas")->GetGameObject();
        Home = engine::GameObject::CreateUI("Home", Canvas->GetTransform());
        Place(Home, { 0, 0 }, { 800, 600 });
        // Made before the item, so that the item is not Home's first child and a return to the
        // wrong sibling index can show.
        MakeBox("Spare", Home, { 700, 0 }, { 10, 10 });
        Item = MakeItem("Item", { 100, 100 });
        Slot = MakeSlot("Slot", { 500, 300 });
        // Lets the canvas settle over the screen, so that world units are screen pixels from here on.
        Step();
    }

    MyGuiDragHandler* MakeItem(const std::string& name, glm::vec2 min)
    {
        auto* go = MakeBox(name, Home, min, { 100, 100 });
        go->AddComponent<engine::CanvasGroup>();
        auto* drag = go->AddComponent<MyGuiDragHandler>();
        // The name is captured by copy because the listener runs long after the caller's string
        // may be gone.
        Keep(drag->OnEventPointerBeginDrag().AddListener([this, name](const engine::PointerEventData&) { Heard.push_back(name + ":begin"); }));
        Keep(drag->OnEventPointerEndDrag().AddListener([this, name](const engine::PointerEventData&) { Heard.push_back(name + ":end"); }));
        return drag;
    }

    MyGuiDropHandler* MakeSlot(const std::string& name, glm::vec2 min)
    {
        auto* slot = MakeBox(name, Canvas, min, { 150, 120 })->AddComponent<MyGuiDropHandler>();
        Keep(slot->OnEventPointerDrop().AddListener([this, name](const engine::PointerEventData&) { Heard.push_back(name + ":drop"); }));
        return slot;
    }

    static glm::vec3 WorldOf(MyGuiDragHandler* drag) { return drag->GetGameObject()->GetTransform()->Position(); }
    static engine::GameObject* ParentOf(MyGuiDragHandler* drag) { return drag->GetGameObject()->Parent(); }

    engine::GameObject* Canvas { nullptr };
    engine::GameObject* Home { nullptr };
    MyGuiDragHandler* Item { nullptr };
    MyGuiDropHandler* Slot { nullptr };
    std::vector<std::string> Heard;
};

} // namespace

TEST_F(DragDropTest, EmptySlotKeepsTheDroppedItemCentredAndFittedToItsSize)
{
    // The slot spans 500 to 650 by 300 to 420, so the release point is its exact centre. The press
    // at (150, 150) is the centre of the item.
    Drag({ 150, 150 }, { 575, 360 });

    auto* item = Item->GetGameObject();
    EXPECT_EQ(item->Parent(), Slot->GetGameObject());
    EXPECT_EQ(Slot->Item(), item);
    EXPECT_EQ(item->GetTransform()->LocalPosition(), glm::vec3(0.0f));
    // The item was 100 x 100 and takes on the slot's 150 x 120.
    EXPECT_EQ(item->GetRectTransform()->GetRect().Size(), glm::vec2(150, 120));
    EXPECT_EQ(Heard, (std::vector<std::string> { "Item:begin", "Slot:drop", "Item:end" }));
    // Ending the drag must clear the shared item and make the group block raycasts again, or the
    // item could not be picked up by a later press.
    EXPECT_EQ(MyGuiDragHandler::Item(), nullptr);
    EXPECT_FALSE(Item->IsDragging());
    EXPECT_TRUE(item->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
}

TEST_F(DragDropTest, ItemReleasedOverAnOccupiedSlotGoesHome)
{
    struct Case {
        bool Reset;
        // The item's origin (100, 100) lies (-150, -100) from the drag's start at (250, 200).
        // Released at (550, 350), it stays at (400, 250) unless the reset sends it back to (100,
        // 100).
        glm::vec3 ExpectedWorld;
    };
    // The drag begins at the first move, (250, 200), and keeps the item's offset from there.
    for (const Case& c : { Case { false, { 400, 250, 0 } }, Case { true, { 100, 100, 0 } } }) {
        SCOPED_TRACE(c.Reset ? "reset" : "kept");
        auto* keeper = MakeItem("Keeper", { 0, 400 });
        // The keeper has to fill the slot first. Its own events are cleared from Heard below, so
        // that the final comparison sees the second drag alone.
        Drag({ 50, 450 }, { 575, 360 });
        ASSERT_EQ(Slot->Item(), keeper->GetGameObject());

        Heard.clear();
        Item->SetIsResetPositionAfterDragging(c.Reset);
        const int index = Item->GetGameObject()->SiblingIndex();
        Drag({ 150, 150 }, { 550, 350 });

        EXPECT_EQ(ParentOf(Item), Home);
        EXPECT_EQ(Item->GetGameObject()->SiblingIndex(), index);
        EXPECT_EQ(WorldOf(Item), c.ExpectedWorld);
        EXPECT_EQ(Slot->Item(), keeper->GetGameObject());
        EXPECT_EQ(Heard, (std::vector<std::string> { "Item:begin", "Item:end" })) << "an occupied slot raises nothing";

        // Removing the keeper empties the slot for the next case. The item must also return to
        // (100, 100): the first case leaves it at (400, 250), where the next press at (150, 150)
        // would miss it.
        engine::DestroyImmediate(keeper->GetGameObject());
        Step();
        Item->GetGameObject()->GetTransform()->SetPosition({ 100, 100, 0 });
        Heard.clear();
    }
}

TEST_F(DragDropTest, SlotForgetsAnItemDraggedAwayAndTakesTheNext)
{
    auto* other = MakeSlot("Other", { 100, 400 });
    Drag({ 150, 150 }, { 575, 360 });
    ASSERT_EQ(Slot->Item(), Item->GetGameObject());

    // The second drag picks the item up from the slot's centre, where the first one left it, and
    // ends at the centre of the other slot.
    Drag({ 575, 360 }, { 175, 460 });
    EXPECT_EQ(other->Item(), Item->GetGameObject());
    EXPECT_EQ(Slot->Item(), nullptr);

    auto* next = MakeItem("Next", { 300, 100 });
    Drag({ 350, 150 }, { 575, 360 });
    EXPECT_EQ(Slot->Item(), next->GetGameObject());
}

TEST_F(DragDropTest, DisabledSlotTakesNothingButStillRaisesItsDrop)
{
    Slot->SetIsEnable(false);
    Drag({ 150, 150 }, { 575, 360 });
    // The drop event alone does not show that a slot took the item; the parent and the slot's own
    // Item() do.
    EXPECT_EQ(ParentOf(Item), Home);
    EXPECT_EQ(Slot->Item(), nullptr);
    EXPECT_EQ(Heard, (std::vector<std::string> { "Item:begin", "Slot:drop", "Item:end" }));
}

TEST_F(DragDropTest, FollowsTheTouchWithOrWithoutItsOffset)
{
    for (bool offset : { true, false }) {
        Item->SetIsApplyTouchOffset(offset);
        // The previous pass moved the item, so it is put back under the press point.
        Item->GetGameObject()->GetTransform()->SetPosition({ 100, 100, 0 });
        Press({ 150, 150 });
        MoveTo({ 250, 200 });
        MoveTo({ 300, 250 });
        EXPECT_TRUE(Item->IsDragging());
        EXPECT_EQ(MyGuiDragHandler::Item(), Item->GetGameObject());
        // The offset is taken where the drag begins, at the first move.
        EXPECT_EQ(WorldOf(Item), offset ? glm::vec3(150, 150, 0) : glm::vec3(300, 250, 0));
        // No slot lies here, so the release just ends the drag and lets the next pass start a new
        // one.
        Release({ 300, 250 });
    }
}

TEST_F(DragDropTest, BoundaryKeepsTheItemsCentreInside)
{
    // 400 x 400 around (400, 300); the item's pivot is its centre.
    auto* boundary = engine::GameObject::CreateUI("Boundary", Canvas->GetTransform());
    Place(boundary, { 200, 100 }, { 400, 400 });
    // With the pivot at the centre the anchored position means the centre too, so it is set again
    // after the pivot.
    boundary->GetRectTransform()->SetPivot({ 0.5f, 0.5f });
    boundary->GetRectTransform()->SetAnchoredPosition({ 400, 300 });
    auto* rect = Item->GetGameObject()->GetRectTransform();
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetAnchoredPosition({ 400, 300 });
    Item->SetBoundary(boundary->GetRectTransform());
    // Without the offset the item's centre follows the touch itself, which leaves the boundary as
    // the one thing that can change the result.
    Item->SetIsApplyTouchOffset(false);

    // The boundary spans 200 to 600 by 100 to 500, and the item keeps half its size, 50, from each
    // edge. Its centre may range over 250 to 550 by 150 to 450: touch (790, 10) gives (550, 150),
    // while (420, 310) is left alone.
    const struct {
        glm::vec2 Touch;
        glm::vec2 Expected;
    } cases[] { { { 790, 10 }, { 550, 150 } }, { { 10, 590 }, { 250, 450 } }, { { 420, 310 }, { 420, 310 } } };
    Press({ 400, 300 });
    // This move starts the drag, so that each case below is a plain move within it.
    MoveTo({ 380, 300 });
    for (auto& c : cases) {
        MoveTo(c.Touch);
        EXPECT_EQ(glm::vec2(WorldOf(Item)), c.Expected) << c.Touch.x << "," << c.Touch.y;
    }
    Release({ 420, 310 });
}

TEST_F(DragDropTest, DragParentCarriesTheItemAndCancelPutsItBack)
{
    auto* top = engine::GameObject::CreateUI("Top", Canvas->GetTransform());
    Item->SetParentOjectWhenDragging(top->GetTransform());
    const int index = Item->GetGameObject()->SiblingIndex();

    Item->Cancel();
    EXPECT_EQ(ParentOf(Item), Home) << "nothing to cancel";

    Press({ 150, 150 });
    MoveTo({ 200, 200 });
    MoveTo({ 250, 250 });
    EXPECT_EQ(ParentOf(Item), top);
    // The flag is changed in the middle of the drag, and Cancel still honours it.
    Item->SetIsResetPositionAfterDragging(true);
    Item->Cancel();
    EXPECT_EQ(ParentOf(Item), Home);
    EXPECT_EQ(Item->GetGameObject()->SiblingIndex(), index);
    EXPECT_EQ(WorldOf(Item), glm::vec3(100, 100, 0));
    EXPECT_TRUE(Item->GetGameObject()->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(MyGuiDragHandler::Item(), Item->GetGameObject()) << "the drag itself still runs to its end";

    // The pointer is let go over the slot's centre, yet after a cancel the last event is still the
    // item's end, and the shared item is cleared.
    Release({ 575, 360 });
    EXPECT_EQ(MyGuiDragHandler::Item(), nullptr);
    EXPECT_EQ(Heard.back(), "Item:end");
}
