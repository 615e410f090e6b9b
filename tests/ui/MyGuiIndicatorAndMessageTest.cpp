/*
 * Shows the loading indicator and the flying messages over a booted SceneA, using small templates
 * and an animation written by the fixture. Showings of the indicator are counted and may overlap,
 * so the tests mix hides by number, delayed hides and time-outs and check which of them takes the
 * indicator down. Messages are followed by their place among the children of the top canvas, where
 * the last child is in front.
 */
#include "GuiTest.h"

#include "framework/ui/MyGuiFlyingMessage.h"
#include "framework/ui/MyGuiLoadingIndicator.h"

using namespace guitest;
using namespace MyClasses::UI;

namespace {
class MyGuiIndicatorAndMessageTest : public GuiTest {
protected:
    // The base SetUp must run first because it provides Files, and the boot comes last so that the
    // templates are in place before the manager starts.
    void SetUp() override
    {
        GuiTest::SetUp();
        Files->Write("Templates/Gui/Specials/LoadingIndicator.json", R"({ "name": "LoadingIndicator", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } ],
          "children": [ { "name": "Simple", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
                        { "name": "Tips", "components": [ { "type": "RectTransform" } ] } ] })");
        Files->Write("Templates/Gui/Specials/FlyingMessage.json", R"({ "name": "FlyingMessage", "components": [
            { "type": "RectTransform" }, { "type": "CanvasGroup" }, { "type": "Animator", "controller": "Animations/Tests/Fly" } ],
          "children": [ { "name": "Text", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] })");
        // Rest holds the alpha at 0, and the flight fades it from 1 to 0 within 0.2 seconds. The
        // pooling test counts on this being over after its thirty frames, so a longer flight needs
        // more steps there.
        Files->Write("Animations/Tests/Fly.json", R"({ "defaultState": "Rest", "states": [
            { "name": "Rest", "duration": 0, "tracks": [ { "property": "canvasGroupAlpha", "keys": [ { "t": 0, "value": 0 } ] } ] },
            { "name": "ShortFlyFromBot", "duration": 0.2, "tracks": [ { "property": "canvasGroupAlpha", "keys": [ { "t": 0, "value": 1 }, { "t": 0.2, "value": 0 } ] } ] } ] })");
        BootToSceneA();
    }

    engine::GameObject* IndicatorLayer() { return Manager()->CanvasOnTopLoadingIndicator(); }
};
} // namespace

TEST_F(MyGuiIndicatorAndMessageTest, IndicatorTakesTheOverlayAndTheBackKey)
{
    TestPopup* popup = Show(PLAIN);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == EBaseState::Update; }));
    // Each showing gets its own number, 1 and then 2; the hide further down passes 1 to end just
    // the first.
    EXPECT_EQ(Manager()->ShowLoadingIndicator(), 1);
    EXPECT_EQ(Manager()->ShowLoadingIndicator(3.0f), 2);
    EXPECT_TRUE(Manager()->IsShowingLoadingIndicator());
    auto* root = Manager()->CurrentLoadingIndicator()->RootObject();
    EXPECT_EQ(root->GetTransform()->Parent()->GetGameObject(), IndicatorLayer());
    // The overlay is checked some frames later, not right after the call, as it changes its layer
    // during an update.
    Step(2);
    EXPECT_EQ(Overlay()->GetTransform()->Parent()->GetGameObject(), IndicatorLayer()) << "the overlay dims the popups too";
    // Index 0 puts the overlay behind the indicator within their common layer.
    EXPECT_EQ(Overlay()->SiblingIndex(), 0);

    // Both ways back are tried, the direct call and the key, because either could still reach the
    // popup below.
    EXPECT_FALSE(Manager()->Back());
    PressBack();
    Step(2);
    EXPECT_EQ(popup->State(), EBaseState::Update) << "back does nothing while the indicator shows";

    Manager()->HideLoadingIndicator(1, 0);
    EXPECT_TRUE(Manager()->IsShowingLoadingIndicator()) << "one showing is left";
    // A delay of zero ends the last showing at once; without an argument the hide would wait, as
    // the next test shows.
    Manager()->HideLoadingIndicator(0.0);
    EXPECT_FALSE(Manager()->IsShowingLoadingIndicator());
    Step(2);
    EXPECT_EQ(Overlay()->GetTransform()->Parent()->GetGameObject(), Manager()->CanvasOnTopPopup());
    // Back in the popup layer, the overlay lies directly behind the popup: with the popup at index
    // 1 it has index 0.
    EXPECT_EQ(Overlay()->SiblingIndex() + 1, popup->RootObject()->SiblingIndex());
}

TEST_F(MyGuiIndicatorAndMessageTest, TimeOutCallsBackOnceAndADelayedHideSparesANewShowing)
{
    int timedOut = 0;
    Manager()->ShowLoadingIndicator(0.5f, [&] { ++timedOut; });
    // Forty frames are enough to pass the half second; the second forty show that the callback
    // does not repeat.
    Step(40);
    EXPECT_FALSE(Manager()->IsShowingLoadingIndicator());
    EXPECT_EQ(timedOut, 1);
    Step(40);
    EXPECT_EQ(timedOut, 1);

    Manager()->ShowLoadingIndicator(0.5f, [&] { ++timedOut; });
    Step(3);
    Manager()->HideLoadingIndicator();
    EXPECT_TRUE(Manager()->IsShowingLoadingIndicator()) << "kept up for its minimum time";
    // Starts a new showing while the delayed hide is still pending. If that hide were not tied to
    // its own showing, it would take this one down during the next twenty frames.
    Manager()->ShowLoadingIndicator();
    Step(20);
    EXPECT_TRUE(Manager()->IsShowingLoadingIndicator()) << "the earlier hide was for the earlier showing";
    EXPECT_EQ(timedOut, 1) << "the hidden showing never calls back";
    Manager()->HideLoadingIndicator(0.0);
    EXPECT_FALSE(Manager()->IsShowingLoadingIndicator());
}

TEST_F(MyGuiIndicatorAndMessageTest, FlyingMessagesArePooledAndShownInFront)
{
    Manager()->ShowFlyingMessage("first");
    Step();
    Manager()->ShowFlyingMessage("second");
    engine::GameObject* top = Manager()->CanvasOnTop()->GetGameObject();
    std::vector<engine::GameObject*> messages;
    // Collects the pooled objects in sibling order at this moment. The vector keeps that order, so
    // messages[0] remains the first message even after it has been moved to the front.
    for (int i = 0; i < top->ChildCount(); ++i)
        if (top->Child(i)->Name() == "FlyingMessage")
            messages.push_back(top->Child(i));
    ASSERT_EQ(messages.size(), 2u) << "a second one while the first still flies";
    EXPECT_EQ(top->Child(top->ChildCount() - 1), messages[1]);

    Step(30);
    // Both flights are over by now, so no third object is needed: the first one is reused and
    // becomes the last child, and the second is switched off.
    Manager()->ShowFlyingMessage("third");
    EXPECT_TRUE(messages[0]->ActiveSelf());
    EXPECT_FALSE(messages[1]->ActiveSelf()) << "free ones not chosen are put away";
    EXPECT_EQ(top->Child(top->ChildCount() - 1), messages[0]);
}
