/*
 * Checks the running message, a ticker that scrolls queued texts one after another. Texts go in
 * through the manager, wait in the ticker's queue and leave it when their turn to scroll comes, so
 * Waiting() does not include the text on screen. Each type has a ticker and a queue limit of its
 * own, and the manager has one current ticker. The tests step frames to move it from Idle to
 * Update and back, with Hiding in between where a hide animation exists.
 */
#include "../GuiTest.h"

#include "engine/anim/Animator.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiRunningMessage.h"

using namespace guitest;
using namespace MyClasses::UI;
using EType = MyGuiRunningMessage::EType;
using EState = MyGuiRunningMessage::EState;

namespace {
class MyGuiRunningMessageTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        BootToSceneA();
    }

    // Asked for anew at each use, because showing another type makes a different ticker the
    // current one.
    MyGuiRunningMessage* Ticker() { return Manager()->CurrentRunningMessage(); }
    engine::Text* TickerText()
    {
        return MyClasses::MyUtilities::FindObjectInAllLayers(Ticker()->RootObject(), "Text")->GetComponent<engine::Text>();
    }
    std::vector<std::string> Waiting() { return { Ticker()->Contents().begin(), Ticker()->Contents().end() }; }
};
} // namespace

TEST_F(MyGuiRunningMessageTest, QueueKeepsTheNewestTextsUpToItsLimit)
{
    // Nothing has been stepped yet, so the four texts meet in the queue. The limit of three pushes
    // out the oldest, "a".
    for (const char* text : { "a", "b", "c", "d" })
        Manager()->ShowRunningMessage(text);
    EXPECT_EQ(Waiting(), (std::vector<std::string> { "b", "c", "d" })) << "the first text goes before it is shown";
    Step(2);
    EXPECT_EQ(TickerText()->GetText(), "b");
    EXPECT_EQ(Ticker()->State(), EState::Update);
    Manager()->ShowRunningMessage("e");
    Manager()->ShowRunningMessage("f");
    // After "b" went on screen, "c" and "d" were waiting. "e" filled the queue to three and "f"
    // pushed out "c", which is why "c" is absent from the list of shown texts below.
    EXPECT_EQ(Waiting(), (std::vector<std::string> { "d", "e", "f" }));
    EXPECT_EQ(TickerText()->GetText(), "b") << "the scrolling text is not interrupted";

    // Each text scrolls through to its end, then the next one starts.
    std::vector<std::string> shown { "b" };
    ASSERT_TRUE(StepUntil(
        [&] {
            // The callback runs many times during one text, so a text is noted only when it
            // differs from the last one noted. The list starts with "b", which is on screen
            // already, so that back() has an element to read.
            if (Ticker()->State() == EState::Update && TickerText()->GetText() != shown.back())
                shown.push_back(TickerText()->GetText());
            return Ticker()->State() == EState::Idle;
        },
        6000));
    EXPECT_EQ(shown, (std::vector<std::string> { "b", "d", "e", "f" }));
    EXPECT_FALSE(Ticker()->IsShow());
    EXPECT_EQ(Ticker()->RootObject()->GetTransform()->Parent(), Manager()->CanvasOnTop()->GetTransform());
}

TEST_F(MyGuiRunningMessageTest, LimitZeroDropsEveryTextAndTheLimitIsPerType)
{
    Manager()->SetRunningMessageMaxQueue(EType::Default, 0);
    Manager()->ShowRunningMessage("gone");
    Step(3);
    EXPECT_TRUE(Ticker()->Contents().empty());
    EXPECT_FALSE(Ticker()->IsShow());

    // A limit of -1 keeps all ten texts. The limit of 0 set on Default above does not carry over
    // to Custom.
    Manager()->SetRunningMessageMaxQueue(EType::Custom, -1);
    for (int i = 0; i < 10; ++i)
        Manager()->ShowRunningMessage("many", ERunningMessageSpeed::Normal, EType::Custom);
    EXPECT_EQ(Ticker()->Contents().size(), 10u);
}

TEST_F(MyGuiRunningMessageTest, LongTextsScrollFasterUpToTheLimit)
{
    struct Case {
        std::string text;
        ERunningMessageSpeed speed;
        float expected;
    };
    // The short text runs at 150 and the long one at 180 with the same Normal speed. The same long
    // text ends at 120 with Slow, so the chosen speed still counts for long texts.
    const Case cases[] = {
        { "short", ERunningMessageSpeed::Normal, 150.0f },
        { std::string(120, 'W'), ERunningMessageSpeed::Normal, 180.0f },
        { std::string(120, 'W'), ERunningMessageSpeed::Slow, 120.0f },
    };
    for (const auto& c : cases) {
        Manager()->ShowRunningMessage(c.text, c.speed);
        Step(2);
        EXPECT_FLOAT_EQ(Ticker()->Speed(), c.expected) << c.text.size();
        // Clears the ticker between cases; otherwise the next text would wait behind the one still
        // scrolling and the speed read would belong to the old text.
        Manager()->HideRunningMessage();
        Step(1);
    }
}

TEST_F(MyGuiRunningMessageTest, AnotherTypeReplacesTheRunningOneAtOnce)
{
    Manager()->ShowRunningMessage("default");
    Step(2);
    MyGuiRunningMessage* first = Ticker();
    Manager()->ShowRunningMessage("custom", ERunningMessageSpeed::Fast, EType::Custom2);
    // No frame is stepped between the two calls, so the old ticker has to be stopped within
    // ShowRunningMessage() itself.
    EXPECT_FALSE(first->IsShow());
    EXPECT_EQ(first->State(), EState::Idle);
    EXPECT_EQ(Ticker()->Type(), EType::Custom2);
    EXPECT_EQ(Ticker()->RootObject()->Name(), "RunningMessage_Custom2");
    Step(2);
    EXPECT_TRUE(Ticker()->IsShow());

    Manager()->ShowRunningMessage("back");
    EXPECT_EQ(Ticker(), first) << "each type keeps its ticker";
    // The last child of the canvas is drawn over its siblings, so a ticker that is used again has
    // to be moved back to the end.
    EXPECT_EQ(Ticker()->RootObject()->SiblingIndex(), Manager()->CanvasOnTop()->GetGameObject()->ChildCount() - 1);
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitRunningMessage(): Could not find file \"Templates/Gui/Specials/RunningMessage_Custom2\". "
                              "A template was created instead."));
}

TEST_F(MyGuiRunningMessageTest, HideEmptiesTheQueueAndPlaysTheHideAnimation)
{
    // Both files have to be written before the first message is shown, as the manager loads the
    // ticker's template at that point. The template's Animator supplies the Show and Hide states
    // that the ticker plays.
    Files->Write("Animations/Tests/Ticker.json", R"({ "defaultState": "Show", "states": [
        { "name": "Show", "duration": 0.25, "tracks": [] }, { "name": "Hide", "duration": 0.5, "tracks": [] } ] })");
    Files->Write("Templates/Gui/Specials/RunningMessage.json", R"({ "name": "RunningMessage", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Animator", "controller": "Animations/Tests/Ticker" } ],
      "children": [ { "name": "Container", "components": [ { "type": "RectTransform", "sizeDelta": [800, 80] } ],
        "children": [ { "name": "Mask", "components": [ { "type": "RectTransform", "sizeDelta": [600, 80] } ],
          "children": [ { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Text", "font": "Arial.ttf" },
            { "type": "ContentSizeFitter", "horizontalFit": 2 } ] } ] } ] } ] })");
    for (const char* text : { "one", "two", "three" })
        Manager()->ShowRunningMessage(text);
    Step(3);
    auto* animator = Ticker()->RootObject()->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "Show");

    Manager()->HideRunningMessage();
    // The queue is emptied at once, although the ticker stays visible for its half-second Hide
    // state.
    EXPECT_TRUE(Ticker()->Contents().empty());
    Step(1);
    EXPECT_EQ(Ticker()->State(), EState::Hiding);
    EXPECT_EQ(animator->CurrentStateName(), "Hide");
    EXPECT_TRUE(Ticker()->IsShow()) << "shown until the animation ends";
    // Long enough for the 0.5 second Hide state to end, after which the ticker is idle and no
    // longer shown.
    Step(40);
    EXPECT_EQ(Ticker()->State(), EState::Idle);
    EXPECT_FALSE(Ticker()->IsShow());
}

TEST_F(MyGuiRunningMessageTest, ScreenSwitchHidesItOnlyWhenAsked)
{
    Manager()->ShowRunningMessage("kept");
    Manager()->ShowScene(SCENE_B);
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_B)->State() == EBaseState::Update; }));
    EXPECT_TRUE(Ticker()->IsShow());

    // The second argument asks for the running message to be hidden. Left out, as in the first
    // switch, the message goes on showing.
    Manager()->ShowScene(SCENE_A, true);
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_A)->State() == EBaseState::Update; }));
    EXPECT_FALSE(Ticker()->IsShow());
}
