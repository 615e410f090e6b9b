/*
 * Follows the back stack of screens and the path of the back key. Back and the key first go to a
 * popup that is up, then to the screen, and a screen that is not in Update does not react. The
 * helpers show a screen or popup and step until it is in Update, because input before that point
 * would be ignored; the tests then compare the stack and the key counters.
 */
#include "GuiTest.h"

using namespace guitest;
using namespace MyClasses::UI;

namespace {
class MyGuiNavigationTest : public GuiTest {
protected:
    // Lists the IDs from the bottom of the stack to the current screen, so that whole stacks can
    // be compared in one check.
    std::vector<ESceneID> Stack()
    {
        std::vector<ESceneID> ids;
        for (auto* scene : Manager()->ListScene())
            ids.push_back(scene->ID());
        return ids;
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void GoTo(ESceneID id)
    {
        Manager()->ShowScene(id);
        ASSERT_TRUE(StepUntil([&] { return Manager()->CurrentScene()->ID() == id && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    }

    TestPopup* ShowUp(EPopupID id)
    {
        TestPopup* popup = Show(id);
        StepUntil([&] { return popup->State() == EBaseState::Update; });
        return popup;
    }
};
} // namespace

TEST_F(MyGuiNavigationTest, BackStackKeepsEachScreenOnceAndReturnsToOneShownAgain)
{
    BootToSceneA();
    GoTo(SCENE_B);
    GoTo(SCENE_C);
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A, SCENE_B, SCENE_C }));

    // From A, B, C the call takes C off and does not add a second B, so going back from here leads
    // to A and not to C.
    GoTo(SCENE_B);
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A, SCENE_B })) << "showing a stacked screen pops back to it";

    // The stack changes inside the call, while the screens themselves switch over the following
    // frames; hence the check of the stack before the wait.
    EXPECT_TRUE(Manager()->Back());
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A }));
    ASSERT_TRUE(StepUntil([&] { return Manager()->CurrentScene()->ID() == SCENE_A && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    EXPECT_FALSE(Manager()->Back()) << "nothing below the last screen";
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A }));

    // The current screen asked for again: no switch.
    int entered = 0;
    // The counter hangs on the callback that runs after a screen enters. It stays at 0 because the
    // running screen does not enter again.
    Manager()->ShowScene(SCENE_A, false, true, nullptr, [&] { ++entered; });
    Step(5);
    EXPECT_EQ(Scene(SCENE_A)->State(), EBaseState::Update);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A }));
}

TEST_F(MyGuiNavigationTest, CallbacksOfAScreenSwitchRunInOrderOnce)
{
    BootToSceneA();
    std::vector<std::string> order;
    Manager()->ShowScene(
        SCENE_B, false, true,
        [&] {
            // The state of SceneA has to be read inside the callback, as it is the moment of the
            // call that counts: the old screen is already off and the new one has not entered.
            order.push_back(Scene(SCENE_A)->RootObject()->ActiveSelf() ? "pre:A shown" : "pre:A hidden");
            Journal().push_back("pre");
        },
        [&] { Journal().push_back("post-enter"); }, [&] { Journal().push_back("post-visible"); });
    std::vector<std::string> all;
    StepUntil([&] {
        all.insert(all.end(), Journal().begin(), Journal().end());
        Journal().clear();
        return Scene(SCENE_B)->State() == EBaseState::Update;
    });
    const std::vector<std::string> wanted { "pre", "SceneB:Enter", "post-enter", "SceneB:Visible=1", "post-visible" };
    std::vector<std::string> seen;
    // Keeps only the five wanted entries but keeps repeats of them, so the comparison shows both
    // the order and that each came once.
    std::copy_if(all.begin(), all.end(), std::back_inserter(seen),
        [&](auto& e) { return std::find(wanted.begin(), wanted.end(), e) != wanted.end(); });
    EXPECT_EQ(seen, wanted);
    EXPECT_EQ(order, std::vector<std::string>({ "pre:A hidden" }));
}

TEST_F(MyGuiNavigationTest, BackKeyGoesToTheTopShownPopupThenToTheScreen)
{
    BootToSceneA();
    GoTo(SCENE_B);
    TestPopup* lower = ShowUp(PLAIN);
    TestPopup* upper = ShowUp(OTHER);
    auto* screen = Scene(SCENE_B);

    // The popup shown last hears the key first, and its answer is to hide itself, which the wait
    // below relies on.
    PressBack();
    EXPECT_EQ(upper->BackKeyCount, 1);
    EXPECT_EQ(lower->BackKeyCount, 0);
    EXPECT_EQ(screen->BackKeyCount, 0) << "the screen never hears it while a popup is up";
    ASSERT_TRUE(StepUntil([&] { return upper->State() == EBaseState::Idle; }));
    EXPECT_EQ(Manager()->CurrentPopup(), lower) << "the popup still shown takes the back key over";

    PressBack();
    EXPECT_EQ(lower->BackKeyCount, 1);
    EXPECT_EQ(screen->BackKeyCount, 0);
    ASSERT_TRUE(StepUntil([&] { return lower->State() == EBaseState::Idle; }));

    // No popup is up any more, so the key gets to the screen, which goes back from B to A.
    PressBack();
    EXPECT_EQ(screen->BackKeyCount, 1);
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A }));
}

TEST_F(MyGuiNavigationTest, BackHidesTheShownPopupAndNotAParkedOne)
{
    BootToSceneA();
    TestPopup* shown = ShowUp(PLAIN);
    // The popup to be parked is shown after the other one, so simply taking the latest popup would
    // pick the wrong one.
    TestPopup* parked = ShowUp(OTHER);
    parked->Hide();
    ASSERT_TRUE(StepUntil([&] { return parked->State() == EBaseState::Idle; }));

    EXPECT_TRUE(Manager()->Back());
    // Checked without a step in between: Back starts the exit inside the call.
    EXPECT_EQ(shown->State(), EBaseState::Exit);
    EXPECT_EQ(parked->State(), EBaseState::Idle);
    ASSERT_TRUE(StepUntil([&] { return shown->State() == EBaseState::Idle; }));

    EXPECT_FALSE(Manager()->Back()) << "only parked popups and one screen: nothing to go back to";
    EXPECT_EQ(parked->State(), EBaseState::Idle);
    EXPECT_EQ(shown->State(), EBaseState::Idle);
}

// The screen's back key opens a popup that enters in the same frame: that popup must not take the key too.
TEST_F(MyGuiNavigationTest, BackKeyActsOncePerFrame)
{
    BootToSceneA();
    // The popup is shown and hidden once beforehand because only a parked popup enters inside
    // ShowPopup; a new one would just initialise, and the case of two receivers in one frame would
    // not arise.
    TestPopup* popup = ShowUp(PLAIN);
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return popup->State() == EBaseState::Idle; }));
    // Replaces what the screen does on the back key, so that the press opens a popup and does not
    // go back.
    TestScene::BackKeyOverride = [&](TestScene&) { Manager()->ShowPopup(PLAIN); };

    PressBack();
    EXPECT_EQ(Scene(SCENE_A)->BackKeyCount, 1);
    EXPECT_EQ(popup->BackKeyCount, 0);
    // Some more frames, so that a hide caused by the same press would have time to show.
    Step(3);
    EXPECT_EQ(popup->State(), EBaseState::Update) << "the popup opened by the key stays up";
}

TEST_F(MyGuiNavigationTest, BackKeyOfAScreenNotInUpdateOrWhileSwitchingIsIgnored)
{
    // Without fades a screen goes through Visible and into Update in the same frame, and the wait
    // for Visible below would never succeed.
    Files->Write("Configs/Gui/MyGuiConfigEngineScenes.json", GuiFiles::EngineScenes("TestHUD", 0.1f, 0.1f));
    BootToSceneA();
    Manager()->ShowScene(SCENE_B);
    // One frame takes SceneA out of Update, so the first press meets a screen that is leaving; the
    // second meets one that is still fading in.
    Step();
    PressBack();
    EXPECT_EQ(Scene(SCENE_A)->BackKeyCount, 0);
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_B)->State() == EBaseState::Visible; }));
    PressBack();
    EXPECT_EQ(Scene(SCENE_B)->BackKeyCount, 0);
    // Had either press been acted on, SceneB would no longer be on the stack.
    EXPECT_EQ(Stack(), std::vector<ESceneID>({ SCENE_A, SCENE_B }));
}
