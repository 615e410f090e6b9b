/*
 * Checks the toast, a bubble with a text that the manager shows for a set time and then hides.
 * Tests show one through the manager, step quarter-second frames and count how many pass before
 * the root object is inactive. One toast object is used for successive messages, so its countdown,
 * text and layout carry over and have to be reset by each show. The last test supplies a toast
 * with an Animator, which plays a Hide state instead of being deactivated.
 */
#include "../GuiTest.h"

#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiToastMessage.h"

using namespace guitest;
using namespace MyClasses::UI;

namespace {
// Quarter-second frames keep the countdown exact.
constexpr double FRAME = 0.25;

class MyGuiToastMessageTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        BootToSceneA();
    }

    // With no template file, the code-built toast: no controller, so hiding deactivates it.
    engine::GameObject* Root() { return Manager()->CurrentToastMessage()->RootObject(); }
    bool IsShowing() { return Root()->ActiveSelf(); }
    // Frames until the toast stops showing, at most `limit`.
    int FramesUntilHidden(int limit = 40)
    {
        // The frame is stepped before the check, so the smallest result is 1, even for a toast of
        // zero seconds. A toast still showing at the limit gives -1, which matches no expected
        // count.
        for (int frames = 1; frames <= limit; ++frames) {
            Step(1, FRAME);
            if (!IsShowing())
                return frames;
        }
        return -1;
    }
    // Relies on the bubble being the first child of the toast's root.
    engine::RectTransform* Bubble() { return Root()->Child(0)->GetRectTransform(); }
};
} // namespace

TEST_F(MyGuiToastMessageTest, HidesAfterItsDuration)
{
    struct Case {
        const char* name;
        std::function<void()> show;
        int frames;
    };
    // Frames are the duration divided by 0.25: the default of 3 seconds gives 12, Short with 2
    // gives 8, Long with 5 gives 20, and 1.5 gives 6. Zero seconds hides in the first frame
    // stepped.
    const Case cases[] = {
        { "default", [&] { Manager()->ShowToastMessage("hello"); }, 12 },
        { "short", [&] { Manager()->ShowToastMessage("hello", EToastMessageDuration::Short); }, 8 },
        { "long", [&] { Manager()->ShowToastMessage("hello", EToastMessageDuration::Long); }, 20 },
        { "zero seconds", [&] { Manager()->ShowToastMessage("hello", 0.0f); }, 1 },
        { "float seconds", [&] { Manager()->ShowToastMessage("hello", 1.5f); }, 6 },
    };
    for (const auto& c : cases) {
        // Each case waits until its toast is hidden, so no countdown runs on into the next case.
        c.show();
        EXPECT_TRUE(IsShowing()) << c.name;
        EXPECT_EQ(FramesUntilHidden(), c.frames) << c.name;
    }
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitToastMessage(): Could not find file \"Templates/Gui/Specials/ToastMessage\". "
                              "A template was created instead."));
    EXPECT_EQ(Root()->GetTransform()->Parent(), Manager()->CanvasOnTop()->GetTransform());
}

TEST_F(MyGuiToastMessageTest, NewToastRestartsTheTimeAndEarlyHideCancelsIt)
{
    Manager()->ShowToastMessage("first");
    // One of the first toast's three seconds passes here. Had the second toast inherited the
    // countdown, it would hide after 8 frames instead of 12.
    Step(4, FRAME);
    Manager()->ShowToastMessage("second");
    auto* text = MyClasses::MyUtilities::FindObjectInAllLayers(Root(), "Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "second");
    EXPECT_EQ(FramesUntilHidden(), 12) << "the second toast gets its full three seconds";

    Manager()->ShowToastMessage("third");
    Step(2, FRAME);
    Manager()->HideToast();
    EXPECT_FALSE(IsShowing());
    EXPECT_FALSE(Manager()->CurrentToastMessage()->IsCounting());
    // Shown again by hand: nothing left counts down to hide it.
    Root()->SetActive(true);
    // Twenty frames are five seconds, longer than the default three, so a countdown that survived
    // HideToast() would have hidden the toast by now.
    Step(20, FRAME);
    EXPECT_TRUE(IsShowing());
}

TEST_F(MyGuiToastMessageTest, LongTextWrapsAtTheWidthLimitAndAShortOneRefits)
{
    // The bubble may take 95 percent of the 1920 wide canvas: 1824.
    const float limit = 0.95f * 1920.0f;
    Manager()->ShowToastMessage(std::string(200, 'W'), EToastMessageDuration::Long);
    // One second gives the layout time to settle and is well within the five seconds of a Long
    // toast.
    Step(4, FRAME);
    auto* layout = Bubble()->GetGameObject()->GetComponent<engine::LayoutElement>();
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), limit);
    EXPECT_FLOAT_EQ(Bubble()->SizeDelta().x, limit);
    EXPECT_GT(Bubble()->SizeDelta().y, 200.0f) << "the text wraps onto several lines";

    Manager()->ShowToastMessage("ok");
    Step(4, FRAME);
    // A negative preferred width means that the layout element no longer imposes one. If the limit
    // of the long text stayed in force, "ok" would sit in a bubble 1824 wide.
    EXPECT_LT(layout->PreferredWidth(), 0.0f);
    EXPECT_LT(Bubble()->SizeDelta().x, 400.0f);
    EXPECT_GE(Bubble()->SizeDelta().x, 80.0f);
}

TEST_F(MyGuiToastMessageTest, ScreenSwitchHidesItUnlessAskedNot)
{
    // Long, so that the toast's own countdown does not run out during the scene switches and hide
    // it for the wrong reason.
    Manager()->ShowToastMessage("stay", EToastMessageDuration::Long);
    Manager()->ShowScene(SCENE_B, false, false);
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_B)->State() == EBaseState::Update; }));
    EXPECT_TRUE(IsShowing());

    Manager()->ShowScene(SCENE_A);
    // Waits for the moment the old scene starts to leave, to show that the toast is taken away
    // when the new scene is entered and not when the switch is requested.
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_B)->State() != EBaseState::Update; }));
    EXPECT_TRUE(IsShowing()) << "kept while the previous screen is still hiding";
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_A)->State() == EBaseState::Update; }));
    EXPECT_FALSE(IsShowing());
}

TEST_F(MyGuiToastMessageTest, TakesTheObjectUnderTheTopCanvasAndPlaysItsAnimations)
{
    Files->Write("Animations/Tests/Toast.json", R"({ "defaultState": "Show", "states": [
        { "name": "Show", "duration": 0.5, "tracks": [] }, { "name": "Hide", "duration": 0.5, "tracks": [] } ] })");
    Files->Write("Templates/Tests/Toast.json", R"({ "name": "ToastMessage", "components": [
        { "type": "RectTransform" }, { "type": "Animator", "controller": "Animations/Tests/Toast" } ],
      "children": [ { "name": "Bubble", "components": [ { "type": "RectTransform" } ],
        "children": [ { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] } ] })");
    auto* root = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Tests/Toast"));
    root->GetTransform()->SetParent(Manager()->CanvasOnTop()->GetTransform(), false);
    // Put first among its siblings on purpose, so that the index check after showing proves that
    // the toast was moved to the end.
    root->GetTransform()->SetAsFirstSibling();

    Manager()->ShowToastMessage("hi", EToastMessageDuration::Short);
    EXPECT_EQ(Root(), root);
    EXPECT_EQ(root->SiblingIndex(), Manager()->CanvasOnTop()->GetGameObject()->ChildCount() - 1);
    auto* animator = root->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    // Eight frames are the two seconds of a Short toast, so this is the frame in which the Hide
    // state starts.
    Step(8, FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    EXPECT_TRUE(root->ActiveSelf()) << "the animation takes the bubble away";
    // The manager logs under this name when it has to build a toast itself; no such line means
    // that it used the object found under the canvas.
    EXPECT_FALSE(Logs.Contains("_InitToastMessage"));
}
