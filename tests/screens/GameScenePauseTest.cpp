/*
 * Boots the real play screen at two screen sizes and drives it with taps and the back key to check
 * what pausing does to a running level. The fixture brings a classic level up to its started state
 * and keeps the scene in one shared pointer. The tests then look up buttons by path, wait until
 * the pause popup takes input, and read the countdown, the board and the profile. Popups and level
 * building take several frames, so each action is followed by a wait on a state before the next
 * one.
 */
#include "screens/PopupFixture.h"

#include "engine/GameObject.h"
#include "framework/MyUtilities.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/screens/GameScene.h"
#include "game/screens/PausePopup.h"

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using MyClasses::UI::ESceneID;
using Tandeo::GameScene;
using Tandeo::PausePopup;

namespace {
// The play screen of the shipped engine scene, paused with its own button and the back key.
class GameScenePauseTest : public PopupTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The start level, the mode and the rule flags have to be in place before ShowScene, because
    // the scene starts its level from them. The assert around Boot matters: a fatal failure inside
    // a called function leaves only that function, and SetUp would otherwise carry on without a
    // screen.
    void SetUp() override
    {
        PopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot(GetParam().x, GetParam().y));
        GameScene::ClassicStartLevel = 1;
        Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Classic;
        // The rules have been read: a level starts without waiting for their popup.
        Tandeo::ProfileManager::Instance().SetShowNormalRulePopup(0);
        Tandeo::ProfileManager::Instance().SetShowLockRulePopup(0);
        Gui()->ShowScene(ESceneID::GameScene);
        // Screen is assigned anew on each poll. The cast gives null while another scene is
        // current, and the && then keeps IsStarted from being called on null.
        ASSERT_TRUE(StepUntil([this] { return (Screen = dynamic_cast<GameScene*>(Gui()->CurrentScene())) && Screen->IsStarted(); }, 1200));
        ASSERT_TRUE(StepUntil([this] { return Screen->State() == EBaseState::Update; }));
    }

    engine::GameObject* Find(engine::GameObject* root, const char* path) const { return MyClasses::MyUtilities::FindObject(root, path); }
    Tandeo::ProgressTimerView* Timer() const { return Find(Screen->RootObject(), "TopBarLeft/ProgressTimer")->GetComponent<Tandeo::ProgressTimerView>(); }
    // Cross-multiplying compares the ratios in whole numbers: 1440 * 3 and 1080 * 4 are both 4320,
    // so that size is 4x3. Every other ratio is labelled 16x9.
    std::string Suffix() const { return GetParam().x * 3 == GetParam().y * 4 ? "_4x3" : "_16x9"; }

    // The pause popup once it takes taps, or null when none opened.
    PausePopup* Paused()
    {
        PausePopup* popup = nullptr;
        // The result of the wait is dropped on purpose, since no popup within 60 steps is a valid
        // answer for one of the tests.
        StepUntil([&] {
            popup = dynamic_cast<PausePopup*>(Gui()->CurrentPopup());
            return popup && popup->State() == EBaseState::Update;
        }, 60);
        // The state is checked again because the wait can run out with a popup that exists but is
        // not ready for taps.
        return popup && popup->State() == EBaseState::Update ? popup : nullptr;
    }

    // Returns only after the popup has gone idle, so the checks that follow see the screen as it
    // is with the pause fully closed.
    void Press(PausePopup* popup, const char* button)
    {
        Tap(Find(popup->RootObject(), (std::string("Container/Buttons/") + button + "/Button").c_str()));
        ASSERT_TRUE(StepUntil([popup] { return popup->State() == EBaseState::Idle; }));
    }

    // Not owned. The quit test still reads it after the main menu has become the current scene.
    GameScene* Screen { nullptr };
};
} // namespace

TEST_P(GameScenePauseTest, ThePauseButtonStopsTheLevelUntilResume)
{
    Tap(Find(Screen->RootObject(), "TopBarRight/Pause/ButtonPause"));
    auto popup = Paused();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CountEvent("click_pause"), 1u);
    EXPECT_FALSE(Screen->Board()->GetGameObject()->ActiveSelf()) << "the board is hidden while paused";
    const float remaining = Timer()->RemainingSecond();
    // The 130 steps after the resume are enough to lower the reading, so a countdown still running
    // here would show within 150.
    Step(150);
    EXPECT_EQ(Timer()->RemainingSecond(), remaining) << "the countdown stands still";
    Shot("play_screen_paused" + Suffix());

    Press(popup, "ButtonResume");
    EXPECT_EQ(CountEvent("click_pause_popup_resume"), 1u);
    EXPECT_TRUE(Screen->Board()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Screen->IsStarted());
    Step(130);
    EXPECT_LT(Timer()->RemainingSecond(), remaining) << "the countdown runs again";
}

TEST_P(GameScenePauseTest, TheBackKeyPausesAndQuitLeavesForTheMainMenu)
{
    PressBack();
    auto popup = Paused();
    ASSERT_NE(popup, nullptr);
    // This press goes to a pause that is already open. The popup has to stay in Update, which also
    // keeps it ready for the quit tap.
    PressBack();
    Step(5);
    EXPECT_EQ(popup->State(), EBaseState::Update) << "the back key does not close the pause";
    Press(popup, "ButtonQuit");
    ASSERT_TRUE(StepUntil([] { return Gui()->CurrentScene()->ID() == ESceneID::MainMenuScene && Gui()->CurrentScene()->State() == EBaseState::Update; }));
    EXPECT_FALSE(Screen->IsPlayable());
    EXPECT_TRUE(Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic)) << "the level in progress stays saved";
}

TEST_P(GameScenePauseTest, RestartingCountsALevelGivenUpInItsSecondHalfAsLost)
{
    auto& profile = Tandeo::ProfileManager::Instance();
    const int max = Timer()->MaxSecond();
    // With a maximum of 101 the two cases leave 50 seconds, which is no defeat, and 49, which is
    // one.
    struct Case {
        int remaining;
        int defeats;
    };
    // Below half of the maximum (integer division) is a defeat; exactly half is not.
    for (const Case& c : { Case { max / 2, 0 }, Case { max / 2 - 1, 1 } }) {
        SCOPED_TRACE(c.remaining);
        // In the second round this waits for the level that the restart of the first round is
        // building.
        ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 1200));
        ASSERT_EQ(Timer()->MaxSecond(), max);
        // Half a second less than the whole difference is taken, to stay off the edge of a second:
        // from 100 down to 50 that is 49.5.
        Timer()->SubTime(static_cast<float>(Timer()->RemainingSecond() - c.remaining) - 0.5f);
        ASSERT_EQ(Timer()->RemainingSecond(), c.remaining);
        // The streak carries over between rounds, so the change is compared and not the total.
        const int before = profile.ClassicCurrentDefeatStreak();
        Tap(Find(Screen->RootObject(), "TopBarRight/Pause/ButtonPause"));
        auto popup = Paused();
        ASSERT_NE(popup, nullptr);
        Press(popup, "ButtonRestart");
        EXPECT_EQ(profile.ClassicCurrentDefeatStreak() - before, c.defeats);
        EXPECT_FALSE(Screen->IsStarted()) << "a new level is being built";
        EXPECT_TRUE(Screen->Board()->GetGameObject()->ActiveSelf());
    }
}

TEST_P(GameScenePauseTest, NoPauseBeforeTheLevelRuns)
{
    Gui()->ShowScene(ESceneID::MainMenuScene);
    ASSERT_TRUE(StepUntil([] { return Gui()->CurrentScene()->ID() == ESceneID::MainMenuScene && Gui()->CurrentScene()->State() == EBaseState::Update; }));
    // Without a saved game the scene has to build a new level, which opens the short span in which
    // it is in Update but not yet started.
    Tandeo::ProfileManager::Instance().SaveGame(Tandeo::EGameMode::Classic, std::nullopt);
    Gui()->ShowScene(ESceneID::GameScene);
    ASSERT_TRUE(StepUntil([this] { return Gui()->CurrentScene() == Screen && Screen->State() == EBaseState::Update; }));
    ASSERT_FALSE(Screen->IsStarted()) << "the new level is still being built";
    PressBack();
    Tap(Find(Screen->RootObject(), "TopBarRight/Pause/ButtonPause"));
    EXPECT_EQ(Paused(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameScenePauseTest, ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1440, 1080)),
    [](const auto& info) { return info.param.x * 3 == info.param.y * 4 ? std::string("Tablet") : std::string("Phone"); });
