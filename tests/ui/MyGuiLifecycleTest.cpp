/*
 * Checks the exact order in which screens, popups and the HUD pass through their states, by
 * reading the journal that the test classes write. Frame() steps once and gives that frame's
 * entries, so an expectation covers both the order and the frame; where fades or animations make
 * the number of frames vary, entries are gathered and counted instead. An entry ending in =0 means
 * that a step is still waiting, =1 that it is finished.
 */
#include "GuiTest.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/MyGuiSceneFading.h"

#include <algorithm>

using namespace guitest;
using namespace MyClasses::UI;
using Frames = std::vector<std::vector<std::string>>;

namespace {
class MyGuiLifecycleTest : public GuiTest { };

int CountOf(const std::vector<std::string>& all, const std::string& entry)
{
    return static_cast<int>(std::count(all.begin(), all.end(), entry));
}
} // namespace

// A and C show the HUD, B hides it; without fades every step takes its own frame.
TEST_F(MyGuiLifecycleTest, ScreenSwitchesRunFrameByFrameAndCarryTheHud)
{
    BootToSceneA();
    // The outer list has one element per frame, the inner one that frame's entries in order.
    struct Switch {
        ESceneID To;
        Frames Expected;
    };
    // The rows build on each other, each starting from the screen the row before ended on, so they
    // cannot be reordered. SceneB hides the HUD, so it leaves along with SceneA and enters again
    // with SceneC; from SceneC to SceneA it stays and is only told of the switch. Init appears for
    // SceneB and SceneC but not for SceneA, which the boot has already initialised.
    const Switch switches[] = {
        { SCENE_B,
            { { "SceneA:Exit", "HudBar:Exit", "HudBar:Invisible" }, { "SceneA:Invisible=1" }, { "SceneB:Init" }, { "SceneB:Enter" },
                { "SceneB:Visible=1", "SceneB:Update" }, { "SceneB:Update" } } },
        { SCENE_C,
            { { "SceneB:Exit" }, { "SceneB:Invisible=1" }, { "SceneC:Init" }, { "SceneC:Enter", "HudBar:Enter" },
                { "SceneC:Visible=1", "SceneC:Update" } } },
        // Already loaded: its bundle step, initialisation and entry run in one frame; the HUD stays up.
        { SCENE_A, { { "SceneC:Exit" }, { "SceneC:Invisible=1" }, { "SceneA:Enter", "HudBar:SceneSwitch" }, { "SceneA:Visible=1", "SceneA:Update" } } },
    };
    for (const auto& s : switches) {
        // Has to be read before ShowScene, since the current screen changes during the switch.
        MyGuiScene* from = Manager()->CurrentScene();
        Manager()->ShowScene(s.To);
        for (size_t i = 0; i < s.Expected.size(); ++i)
            EXPECT_EQ(Frame(), s.Expected[i]) << "switch to " << static_cast<int>(s.To) << ", frame " << i + 1;
        EXPECT_FALSE(from->RootObject()->ActiveSelf());
        EXPECT_TRUE(Manager()->CurrentScene()->RootObject()->ActiveSelf());
        EXPECT_EQ(Manager()->PreviousScene(), from);
    }
    auto* hud = static_cast<TestHUD*>(Manager()->CurrentHUD());
    // The rows above contain a single SceneSwitch entry, the one on the way back to SceneA; the
    // other comes from the boot. Entering with SceneC adds none.
    EXPECT_EQ(hud->Switches, std::vector<ESceneID>({ SCENE_A, SCENE_A }));
    EXPECT_TRUE(hud->RootObject()->ActiveSelf());
}

TEST_F(MyGuiLifecycleTest, ScreensWaitForTheFadeToBlackAndBack)
{
    // Fades of 0.1 seconds each way stretch the leaving and the appearing of a screen over several
    // frames.
    Files->Write("Configs/Gui/MyGuiConfigEngineScenes.json", GuiFiles::EngineScenes("TestHUD", 0.1f, 0.1f));
    ASSERT_TRUE(engine::SceneManager::LoadScene("MainEngineScene"));
    Manager()->ShowEngineScene(EEngineSceneID::MainEngineScene, SCENE_A);
    ASSERT_TRUE(StepUntil([&] { return Scene(SCENE_A)->State() == EBaseState::Update; }));
    EXPECT_EQ(CountOf(Journal(), "SceneA:Visible=0"), 0) << "the first screen of the run has no black to fade from";
    EXPECT_EQ(CountOf(Journal(), "SceneA:Visible=1"), 1);
    Journal().clear();
    Manager()->ShowScene(SCENE_B);
    auto* image = Manager()->CurrentSceneFading()->RootObject()->GetComponent<engine::Image>();

    std::vector<std::string> all;
    bool blackWhileSwitching = false;
    ASSERT_TRUE(StepUntil([&] {
        // Moves the entries over on every poll and clears the journal, so that none is copied
        // twice.
        all.insert(all.end(), Journal().begin(), Journal().end());
        Journal().clear();
        // Full black lasts only for part of the switch, so the flag is kept once it has been seen.
        blackWhileSwitching |= image->Enabled() && image->GetColor().a >= 1.0f && Scene(SCENE_A)->State() == EBaseState::Invisible;
        return Scene(SCENE_B)->State() == EBaseState::Update;
    }));
    // A lower bound, because how many frames a 0.1 second fade takes depends on the frame time.
    // The finishing entry, in contrast, must come exactly once.
    EXPECT_GE(CountOf(all, "SceneA:Invisible=0"), 4);
    EXPECT_EQ(CountOf(all, "SceneA:Invisible=1"), 1);
    EXPECT_GE(CountOf(all, "SceneB:Visible=0"), 4);
    EXPECT_EQ(CountOf(all, "SceneB:Visible=1"), 1);
    EXPECT_TRUE(blackWhileSwitching) << "the old screen waits under full black";
    EXPECT_FALSE(image->Enabled()) << "the fade-in ends with the image off";
    auto enter = std::find(all.begin(), all.end(), "SceneB:Enter");
    auto invisible = std::find(all.begin(), all.end(), "SceneA:Invisible=1");
    // Should the fade-out entry be missing, find gives end(), which is not before any other
    // position, so the check fails then as well.
    EXPECT_LT(invisible, enter) << "the new screen enters after the old one's fade-out";
}

TEST_F(MyGuiLifecycleTest, PopupRunsThroughItsStatesWithAndWithoutAnimation)
{
    BootToSceneA();
    // The same path is walked twice; the animated popup differs only in the frames it waits while
    // showing and hiding.
    for (EPopupID id : { PLAIN, ANIMATED }) {
        SCOPED_TRACE(ToString(id));
        const bool animated = id == ANIMATED;
        const std::string name = animated ? "AnimatedPopup" : "PlainPopup";
        int closed = 0;
        Journal().clear();
        TestPopup* popup = Show(id, [&] { ++closed; });
        // A popup shown for the first time is only initialised within the call and enters in the
        // next frame. One that has been shown before enters at once, see
        // ParkedPopupEntersInsideShowPopup.
        EXPECT_EQ(Journal(), std::vector<std::string>({ name + ":Init" })) << "initialised inside ShowPopup";
        EXPECT_EQ(Frame(name), std::vector<std::string>({ name + ":Enter" }));
        EXPECT_EQ(Manager()->CurrentPopup(), popup);

        std::vector<std::string> frame = Frame(name);
        int waits = 0;
        // Skips the waiting frames of the animated popup and stops at the first other one; the
        // plain popup never gets into the loop. The limit of 60 keeps an animation that does not
        // end from hanging the test.
        while (animated && frame == std::vector<std::string>({ name + ":Visible=0" }) && waits < 60) {
            ++waits;
            frame = Frame(name);
        }
        EXPECT_EQ(frame, std::vector<std::string>({ name + ":Visible=1", name + ":Update" }));
        // Compares two bools: for the plain popup waits is 0, so both sides are false; the
        // animated one has to wait at least four frames.
        EXPECT_EQ(animated, waits >= 4) << "waits for the show animation only when there is one";
        EXPECT_EQ(Frame(name), std::vector<std::string>({ name + ":Update" }));

        popup->Hide();
        EXPECT_EQ(Frame(name), std::vector<std::string>({ name + ":Exit" }));
        if (animated) {
            EXPECT_EQ(Frame(name), std::vector<std::string>({ name + ":Invisible=0" }));
            // Cuts the hide animation short after one waiting frame. The plain popup has no
            // animation and gets to Invisible=1 in the next frame without this.
            popup->RootObject()->SetActive(false);
        }
        EXPECT_EQ(Frame(name), std::vector<std::string>({ name + ":Invisible=1" })) << "an inactive root ends the hide at once";
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(popup->State(), EBaseState::Idle);
        EXPECT_FALSE(popup->RootObject()->ActiveSelf());
        EXPECT_FALSE(popup->IsActive());
        EXPECT_EQ(Manager()->CurrentPopup(), nullptr);
        // A parked popup gets no more updates, and its close callback stays at one call.
        EXPECT_TRUE(Frame(name).empty());
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(MyGuiLifecycleTest, ParkedPopupEntersInsideShowPopup)
{
    BootToSceneA();
    TestPopup* popup = Show(PLAIN);
    StepUntil([&] { return popup->State() == EBaseState::Update; });
    // Hiding leaves the popup object parked in Idle and not destroyed, which is why the next Show
    // can give back the same pointer.
    popup->Hide();
    StepUntil([&] { return popup->State() == EBaseState::Idle; });

    Journal().clear();
    EXPECT_EQ(Show(PLAIN), popup);
    EXPECT_EQ(Journal(), std::vector<std::string>({ "PlainPopup:Enter" })) << "no second initialisation";
    EXPECT_EQ(Manager()->CurrentPopup(), popup);
    EXPECT_TRUE(popup->RootObject()->ActiveSelf());
}
