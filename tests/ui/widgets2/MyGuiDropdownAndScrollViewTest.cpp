/*
 * Tests a dropdown's open and close events and a scroll view's timed moves. The dropdown is loaded
 * from a JSON template written to a temporary resource folder, and its listeners log whether the
 * list existed when each event came. The scroll views are built in code with inertia off, so that
 * the position changes through the moves under test alone. Both groups advance in frames of 1/60
 * s, which is where the expected frame counts and positions come from.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/MyGuiDropdown.h"
#include "framework/ui/MyGuiScrollView.h"

#include <optional>
#include <string>
#include <vector>

using MyClasses::UI::MyGuiDropdown;
using MyClasses::UI::MyGuiScrollView;

namespace {

// A language choice whose list is made of one Toggle item per option.
const char* LANGUAGE_CHOICE = R"({ "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
  { "name": "Choice", "components": [ { "type": "RectTransform", "sizeDelta": [400, 80] }, { "type": "Image" },
      { "type": "MyClasses::UI::MyGuiDropdown", "template": { "ref": "Choice/Template" }, "captionText": { "ref": "Choice/Label" },
        "itemText": { "ref": "Choice/Template/Item/Label" }, "options": [ "English", "Deutsch" ] } ],
    "children": [
      { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
      { "name": "Template", "active": false, "components": [ { "type": "RectTransform", "sizeDelta": [400, 120] } ],
        "children": [ { "name": "Item", "components": [ { "type": "RectTransform", "sizeDelta": [400, 60] }, { "type": "Image" }, { "type": "Toggle" } ],
            "children": [ { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] } ] } ] } ] })";

// Loads the choice and logs its events. Heard is filled by listeners that also record the list's
// state at that moment, so one string checks both the event and its timing.
class DropdownTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The folder must exist and hold the template before the load by resource name, and it
        // needs DataDir from the base set-up.
        Files.emplace(DataDir / "res");
        Files->Write("Templates/Choice.json", LANGUAGE_CHOICE);
        auto* root = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Choice"));
        Choice = root->GetComponentInChildren<MyGuiDropdown>();
        // The two listeners ask different questions. Opening asks IsExpanded, which is still false
        // inside the handler, and closing looks for the list object among the dropdown's children.
        Keep(Choice->OnOpen().AddListener([this] { Heard.push_back(std::string("open:") + (Choice->IsExpanded() ? "" : "no ") + "list"); }));
        Keep(Choice->OnClose().AddListener([this] { Heard.push_back(std::string("close:") + (HasList() ? "" : "no ") + "list"); }));
        Step();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the base tears down first, while the resource folder is still
        // there.
        EngineTest::TearDown();
        Files.reset();
    }
    bool HasList() const { return Choice->GetTransform()->Find("Dropdown List") != nullptr; }

    std::optional<ResourceDir> Files;
    MyGuiDropdown* Choice { nullptr };
    std::vector<std::string> Heard;
};

} // namespace

TEST_F(DropdownTest, OpeningAndClosingRaiseOnceEachTheCloseAfterTheListIsGone)
{
    Choice->Show();
    // The list is created before the open is raised, and made the dropdown's own list right after.
    EXPECT_EQ(Heard, std::vector<std::string>({ "open:no list" }));
    EXPECT_TRUE(Choice->IsExpanded());

    Choice->Hide();
    // Three frames are 0.05 s, too short for the fade. The 20 frames after them bring the total to
    // about 0.38 s, by which time the list must be gone.
    Step(3);
    EXPECT_EQ(Heard.size(), 1u) << "the list is still fading out";
    Step(20);
    EXPECT_EQ(Heard, std::vector<std::string>({ "open:no list", "close:no list" }));
}

TEST_F(DropdownTest, DeactivatingWhileOpenRaisesTheCloseAndLeavesNoCanvasOfTheListBehind)
{
    // Taken as a baseline because the choice sits on a canvas of its own, so the count is not zero
    // before opening.
    size_t canvases = engine::Canvas::Active().size();
    Choice->Show();
    Choice->GetGameObject()->SetActive(false);
    // No frame has passed since the deactivation, so the close must be raised inside SetActive,
    // without waiting for the fade.
    EXPECT_EQ(Heard, std::vector<std::string>({ "open:no list", "close:no list" }));
    EXPECT_EQ(engine::Canvas::Active().size(), canvases) << "the list's own canvas is still registered";
    // The freed list must not be reached by the frame's canvas walk.
    Step(2);
}

namespace {

// A 200 x 200 view over a content of `contentSize`, its top-left at the view's top-left (left end, top).
class ScrollViewTest : public EngineTest {
protected:
    // Builds a new canvas and view on each call and points Scroll at the newest, so earlier views
    // stay in the scene but are no longer checked. Adding MyGuiScrollView must also provide the
    // ScrollRect, since it is fetched without being added here. The normalized position starts at
    // 0 horizontally and 1 vertically, where 1 is the top.
    MyGuiScrollView* Make(glm::vec2 contentSize, bool horizontal, bool vertical)
    {
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* view = engine::GameObject::CreateUI("View", canvas->GetTransform());
        view->GetComponent<engine::RectTransform>()->SetSizeDelta({ 200, 200 });
        auto* content = engine::GameObject::CreateUI("Content", view->GetTransform())->GetComponent<engine::RectTransform>();
        content->SetAnchorMin({ 0, 1 });
        content->SetAnchorMax({ 0, 1 });
        content->SetPivot({ 0, 1 });
        content->SetSizeDelta(contentSize);
        auto* mover = view->AddComponent<MyGuiScrollView>();
        Scroll = view->GetComponent<engine::ScrollRect>();
        Scroll->SetContent(content);
        Scroll->SetHorizontal(horizontal);
        Scroll->SetVertical(vertical);
        Scroll->SetInertia(false);
        Step();
        return mover;
    }

    engine::ScrollRect* Scroll { nullptr };
};

} // namespace

TEST_F(ScrollViewTest, MoveToEndFallsLinearlyInGameTimeAndEndsExactlyOnTheTarget)
{
    auto* mover = Make({ 200, 600 }, false, true);
    ASSERT_NEAR(Scroll->VerticalNormalizedPosition(), 1, 1e-4f);

    mover->MoveToEnd(0.8f);
    // The first step is made at once with the last frame's time.
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1 - 1.0f / 48, 1e-4f);
    // 0.8 s at 60 frames per second is 48 steps of 1/48 each, the first already made by the call.
    // Frame 24, for example, must stand at 1 - 24/48 = 0.5.
    for (int frame = 2; frame <= 47; ++frame) {
        Step();
        ASSERT_NEAR(Scroll->VerticalNormalizedPosition(), 1 - frame / 48.0f, 1e-4f) << "frame " << frame;
    }
    Step();
    // Step 48 must land on the target itself, and the frames after it must not carry the position
    // past it.
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 0);
    Step(5);
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ZeroDurationShowsTheTargetAtTheFirstStep)
{
    auto* mover = Make({ 200, 600 }, false, true);
    Scroll->SetVerticalNormalizedPosition(0.3f);
    mover->MoveToStart(0);
    // No frame is stepped after the call, so a zero duration has to reach the target within the
    // call itself.
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollViewTest, MoveYMeasuresFromTheTopAndMoveXFromTheLeft)
{
    auto* mover = Make({ 600, 600 }, true, true);
    mover->MoveY(0.25f, 0);
    mover->MoveX(0.25f, 0);
    // The vertical position counts from the bottom, so 0.25 from the top is 1 - 0.25 = 0.75. The
    // second move must also leave the result of the first in place.
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_NEAR(Scroll->HorizontalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollViewTest, MoveToOperationsMoveOnlyTheDirectionsThatScroll)
{
    struct Case {
        const char* Name;
        bool Horizontal, Vertical;
        glm::vec2 Expected;
    };
    // Starting from the left end and the top.
    const Case cases[] = {
        { "both", true, true, { 0.5f, 0.5f } },
        { "vertical only", false, true, { 0, 0.5f } },
        { "horizontal only", true, false, { 0.5f, 1 } },
    };
    for (const Case& c : cases) {
        auto* mover = Make({ 600, 600 }, c.Horizontal, c.Vertical);
        mover->MoveToMiddle(0);
        EXPECT_NEAR(Scroll->HorizontalNormalizedPosition(), c.Expected.x, 1e-4f) << c.Name;
        EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), c.Expected.y, 1e-4f) << c.Name;
    }
}

TEST_F(ScrollViewTest, PausedGameTimeHoldsTheMoveAndDeactivationStopsIt)
{
    auto* mover = Make({ 200, 600 }, false, true);
    engine::Time::SetTimeScale(0);
    // The move makes its first step at once with the last frame's time, so a frame of zero length
    // has to pass before it starts. Otherwise it would already advance by 1/60.
    Step();
    mover->MoveToEnd(1);
    Step(30);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), 1, 1e-4f);

    engine::Time::SetTimeScale(1);
    Step(30);
    float stopped = Scroll->VerticalNormalizedPosition();
    // 30 frames are half of the one-second move. The tolerance of 0.02 leaves room for one frame
    // more or less, which is about 0.017.
    EXPECT_NEAR(stopped, 0.5f, 0.02f);
    mover->GetGameObject()->SetActive(false);
    mover->GetGameObject()->SetActive(true);
    // 60 more frames would be enough to finish the move, so an unchanged position shows that
    // reactivation did not resume it.
    Step(60);
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), stopped);
}
