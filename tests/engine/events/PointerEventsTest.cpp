/*
 * Plays pointer gestures over boxes on a canvas and compares the order of the handler calls they
 * cause. Recorders and small test behaviours append entries such as "A:down" to one shared log,
 * which the tests read whole, filtered or counted. Cases cover clicks, hover, drag and drop,
 * scrolling, selection and handlers that destroy objects in the middle of a gesture. Steps between
 * gestures matter, because quick presses add up to multiple clicks.
 */
#include "UiTest.h"

#include "engine/GameObject.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

using engine::EventSystem;
using engine::Input;

namespace {

// Takes presses and clicks but cannot be dragged, like a button.
class PressOnly : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler, public engine::IPointerClickHandler {
public:
    // Borrowed from the fixture and used without a check, so it must be set before the first
    // pointer event arrives.
    std::vector<std::string>* Log { nullptr };
    void OnPointerDown(engine::PointerEventData&) override { Log->push_back(GetGameObject()->Name() + ":down"); }
    void OnPointerUp(engine::PointerEventData&) override { Log->push_back(GetGameObject()->Name() + ":up"); }
    void OnPointerClick(engine::PointerEventData&) override { Log->push_back(GetGameObject()->Name() + ":click"); }
};

// Destroys an object the moment it hears one kind of event.
class Destroyer : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler {
public:
    // The event to react to, written as the word that the handlers pass to Hear, such as "down" or
    // "begin".
    std::string On;
    bool Immediate { false };
    engine::GameObject* Victim { nullptr };

    void OnPointerDown(engine::PointerEventData&) override { Hear("down"); }
    void OnPointerClick(engine::PointerEventData&) override { Hear("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Hear("enter"); }
    void OnBeginDrag(engine::PointerEventData&) override { Hear("begin"); }
    // Ignores the movement, but having the handler makes the object draggable, which the begin
    // drag case needs.
    void OnDrag(engine::PointerEventData&) override { }

private:
    void Hear(const std::string& what)
    {
        if (what != On || !Victim)
            return;
        // Victim is cleared first because the immediate path may delete this very component; no
        // member may be touched after that. It also makes a later event of the same kind do
        // nothing.
        auto* victim = std::exchange(Victim, nullptr);
        Immediate ? engine::DestroyImmediate(victim) : engine::Destroy(victim);
    }
};

class PointerEventsTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("Canvas")->GetGameObject();
        // A covers x 100 to 200 and B x 300 to 400, both y 100 to 200, with empty canvas between
        // them.
        A = MakeBox("A", Canvas, { 100, 100 }, { 100, 100 });
        B = MakeBox("B", Canvas, { 300, 100 }, { 100, 100 });
    }

    // The log without the hover events.
    std::vector<std::string> Presses() const
    {
        std::vector<std::string> out;
        for (auto& e : Events)
            if (e.find(":enter") == std::string::npos && e.find(":exit") == std::string::npos)
                out.push_back(e);
        return out;
    }

    int Count(const std::string& entry) const { return static_cast<int>(std::count(Events.begin(), Events.end(), entry)); }

    engine::GameObject* Canvas { nullptr };
    engine::GameObject* A { nullptr };
    engine::GameObject* B { nullptr };
};

// One gesture: press, any moves, then release. Clicks says whether A must be clicked; B must never
// be.
struct ClickCase {
    const char* Name;
    glm::vec2 Press;
    std::vector<glm::vec2> Moves;
    glm::vec2 Release;
    bool Clicks;
};

TEST_F(PointerEventsTest, ClickNeedsReleaseOverThePressedObjectWithoutADrag)
{
    // The slides bracket the drag threshold: 9 pixels still count as a click, while 20 start a
    // drag that coming back to the start does not undo.
    const ClickCase cases[] = {
        { "press and release on A", { 150, 150 }, {}, { 150, 150 }, true },
        { "slide below the drag threshold", { 150, 150 }, { { 159, 150 } }, { 159, 150 }, true },
        { "press on A, release on B", { 150, 150 }, {}, { 350, 150 }, false },
        { "press on B, release on A", { 350, 150 }, {}, { 150, 150 }, false },
        { "drag past the threshold and back", { 150, 150 }, { { 170, 150 }, { 150, 150 } }, { 150, 150 }, false },
        { "press on nothing, release on A", { 250, 300 }, {}, { 150, 150 }, false },
    };
    Record(A);
    Record(B);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The counts below are totals over the log, so each case must start from an empty one.
        Events.clear();
        Press(c.Press);
        for (auto p : c.Moves)
            MoveTo(p);
        Release(c.Release);
        EXPECT_EQ(Count("A:click"), c.Clicks ? 1 : 0);
        EXPECT_EQ(Count("B:click"), 0);
        EXPECT_EQ(Count("A:up") + Count("B:up"), Count("A:down") + Count("B:down")) << "the pressed object hears the release wherever it happens";
        Step(30); // past the double-click interval
    }
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestEnabledHandler)
{
    // Child covers 110 to 140 on screen, so a tap at 120 hits it, inside A.
    auto* child = MakeBox("Child", A, { 10, 10 }, { 30, 30 });
    Record(A);
    auto* childRecorder = Record(child);
    // With its recorder disabled the child is still the object under the pointer, but the press
    // goes up to A, as PointerEnter and PointerPress show below.
    childRecorder->SetEnabled(false);
    Tap({ 120, 120 });
    EXPECT_EQ(Presses(), (std::vector<std::string> { "A:down", "A:init", "A:up", "A:click" }));
    const auto& d = A->GetComponent<uitest::Recorder>()->Last;
    EXPECT_EQ(d.PointerPress.Get(), A);
    EXPECT_EQ(d.PointerEnter.Get(), child);

    Events.clear();
    childRecorder->SetEnabled(true);
    // Keeps the second tap from counting as a double click.
    Step(30);
    Tap({ 120, 120 });
    EXPECT_EQ(Presses(), (std::vector<std::string> { "Child:down", "Child:init", "Child:up", "Child:click" })) << "the parent hears nothing";
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerAcrossParentsAndChildren)
{
    // The child covers 100 to 140, so (110, 110) is on it and (180, 180) is on A alone.
    auto* child = MakeBox("Child", A, { 0, 0 }, { 40, 40 });
    for (auto* go : { A, B, child })
        Record(go);
    auto& es = EventSystem::Current();

    MoveTo({ 50, 50 });
    EXPECT_FALSE(es.IsPointerOverGameObject());
    MoveTo({ 180, 180 });
    MoveTo({ 110, 110 });
    MoveTo({ 180, 180 });
    MoveTo({ 110, 110 });
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    // Hover is kept per pointer, and pointer 1 has not touched anything.
    EXPECT_FALSE(es.IsPointerOverGameObject(1));
    MoveTo({ 350, 150 });
    B->GetRectTransform()->SetAnchoredPosition({ 500, 500 }); // moves away under a still mouse
    // No input arrives in this frame; the exit comes from checking again what lies under the
    // resting pointer.
    Step();
    EXPECT_FALSE(es.IsPointerOverGameObject());

    EXPECT_EQ(Events, (std::vector<std::string> {
                          "A:enter", "Child:enter", "Child:exit", "Child:enter", // A stays entered all along
                          "Child:exit", "A:exit", "B:enter", "B:exit" }));
}

TEST_F(PointerEventsTest, FingerEntersWhenItTouchesAndLeavesWhenLifted)
{
    Record(A);
    // Pointer 1 is a finger, which cannot hover, so its visit starts with the touch and ends after
    // the click.
    Tap({ 150, 150 }, 1);
    EXPECT_EQ(Events, (std::vector<std::string> { "A:enter", "A:down", "A:init", "A:up", "A:click", "A:exit" }));
    EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
}

TEST_F(PointerEventsTest, DropReachesTheTargetBeforeTheDragEnds)
{
    A->SetName("Item");
    B->SetName("Slot");
    Record(A);
    Record(B);
    // Four moves of 50 pixels: the first already passes the threshold, so it gives both the begin
    // and the first of four drags.
    Drag({ 150, 150 }, { 350, 150 }, 4);
    EXPECT_EQ(Presses(), (std::vector<std::string> {
                             "Item:down", "Item:init", "Item:begin", "Item:drag", "Item:drag", "Item:drag", "Item:drag",
                             "Item:up", "Slot:drop", "Item:end" }));
    // The slot's last event is the drop, and at that point the data still names the dragged object
    // and counts as dragging.
    const auto& d = B->GetComponent<uitest::Recorder>()->Last;
    EXPECT_EQ(d.PointerDrag.Get(), A);
    EXPECT_TRUE(d.Dragging);
    EXPECT_EQ(d.PressPosition, glm::vec2(150, 150));
    EXPECT_EQ(d.Position, glm::vec2(350, 150));
}

TEST_F(PointerEventsTest, DragTakenByAParentReleasesThePressedChild)
{
    auto* button = MakeBox("Button", A, { 10, 10 }, { 50, 50 });
    button->AddComponent<PressOnly>()->Log = &Events;
    Record(A);
    // Three moves of 20 pixels from inside the button. Only A can be dragged, so A begins the drag
    // and the button gets its release at once; the drop also lands on A, which is still under the
    // pointer.
    Drag({ 120, 120 }, { 120, 180 }, 3);
    EXPECT_EQ(Presses(), (std::vector<std::string> {
                             "Button:down", "A:init", "A:begin", "Button:up", "A:drag", "A:drag", "A:drag", "A:drop", "A:end" }))
        << "no click once the parent drags";
}

TEST_F(PointerEventsTest, QuickPressesOnTheSameObjectCountClicks)
{
    auto* recorder = Record(A);
    Tap({ 150, 150 });
    EXPECT_EQ(recorder->Last.ClickCount, 1);
    Tap({ 150, 150 });
    EXPECT_EQ(recorder->Last.ClickCount, 2);
    Tap({ 150, 150 });
    EXPECT_EQ(recorder->Last.ClickCount, 3);
    Step(30);
    Tap({ 150, 150 });
    EXPECT_EQ(recorder->Last.ClickCount, 1);
    // The click time lies one frame behind the clock once the tap has returned; the tolerance
    // covers rounding only.
    EXPECT_NEAR(recorder->Last.ClickTime, engine::Time::UnscaledSeconds() - 1.0 / 60.0, 1e-9);
    Record(B);
    Tap({ 350, 150 });
    // Soon enough to follow the earlier tap on A, yet it counts as 1 because B was pressed in
    // between.
    Tap({ 150, 150 });
    EXPECT_EQ(recorder->Last.ClickCount, 1) << "a press elsewhere breaks the series";
}

TEST_F(PointerEventsTest, ScrollGoesToTheNearestScrollHandlerUnderTheMouse)
{
    auto* child = MakeBox("Child", A, { 10, 10 }, { 30, 30 });
    // Only A records, so the scroll passes from the child under the mouse up to A, while
    // PointerEnter still names the child.
    auto* recorder = Record(A);
    MoveTo({ 120, 120 });
    Input::InjectScroll({ 0, 2 });
    Step();
    EXPECT_EQ(Events.back(), "A:scroll");
    EXPECT_EQ(recorder->Last.ScrollDelta, glm::vec2(0, 2));
    EXPECT_EQ(recorder->Last.PointerEnter.Get(), child);
}

// On picks the event, Immediate the way of destroying, and VictimIsParent whether the target dies
// itself or along with its parent.
struct DestroyCase {
    const char* Name;
    const char* On;
    bool Immediate;
    bool VictimIsParent;
};

TEST_F(PointerEventsTest, ObjectsDestroyedByTheirHandlersEndTheirEventsSafely)
{
    const DestroyCase cases[] = {
        { "down, deferred", "down", false, false },
        { "down, immediate", "down", true, false },
        { "enter, immediate, parent", "enter", true, true },
        { "click, immediate", "click", true, false },
        { "begin drag, immediate, parent", "begin", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The parent outlives cases that destroy only the target; the next case's boxes come later
        // among the siblings and so lie on top of it.
        auto* parent = MakeBox("Parent", Canvas, { 500, 300 }, { 200, 200 });
        auto* target = MakeBox("Target", parent, { 50, 50 }, { 100, 100 });
        auto* destroyer = target->AddComponent<Destroyer>();
        destroyer->On = c.On;
        destroyer->Immediate = c.Immediate;
        destroyer->Victim = c.VictimIsParent ? parent : target;
        engine::Handle<engine::GameObject> watched(target);

        // Every case plays the whole set of gestures. One of them destroys the target, and the
        // rest must cope with it being gone.
        MoveTo({ 600, 400 });
        Tap({ 600, 400 });
        Drag({ 600, 400 }, { 650, 450 }, 2);
        // Off all boxes, leftover parents included, so no hover may remain.
        MoveTo({ 10, 10 });
        EXPECT_FALSE(watched);
        EXPECT_FALSE(EventSystem::Current().IsPointerOverGameObject());
        Step(30);
    }
}

TEST_F(PointerEventsTest, PressOnNothingClearsTheSelection)
{
    auto& es = EventSystem::Current();
    es.SetSelectedGameObject(A);
    EXPECT_EQ(es.CurrentSelectedGameObject(), A);
    // Outside A and B, so the press lands on nothing.
    Tap({ 700, 500 });
    EXPECT_EQ(es.CurrentSelectedGameObject(), nullptr);
}

} // namespace
