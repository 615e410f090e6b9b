/*
 * Plays levels on the real play screen and checks score, countdown, hints, saved games, rule
 * popups and ad pacing. SetUp boots to the first scene and picks Classic. A test then sets the
 * mode, start levels, profile or saved game it needs, since these decide which level starts, and
 * enters the screen, mostly through EnterPlayScreen, which leaves the running screen in Screen.
 * From there pieces are tapped, by PlayDriver or one by one, and frames are run until the board,
 * timer and profile can be read. A saved game of the current mode takes precedence over the start
 * level.
 */
#include "support/EngineTest.h"
#include "support/GuiLookup.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Display.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/GameSaveModel.h"
#include "game/PieceIds.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/screens/GameScene.h"
#include "game/screens/PausePopup.h"
#include "game/screens/ReloadPopup.h"
#include "game/screens/ResultPopup.h"
#include "framework/MyLocalTime.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"
#include "support/PlayDriver.h"

#include <filesystem>

using namespace MyClasses::UI;
using Tandeo::GameScene;

namespace {
// The shipped engine scene on a headless display, with the play screen entered from the first screen.
class PlayScreenTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        // Stops the test before its body if there is no display to draw on.
        ASSERT_NE(Display, nullptr);
        GameScene::ClassicStartLevel = 1;
        GameScene::SurvivalStartLevel = 1;
        // Comes before the scene loads, so that a remote value changed by one test, such as the
        // hint delay, does not reach the next one's boot.
        Tandeo::CloudManager::Reset();
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        // There may be no current scene at all in the first frames of loading, hence the null
        // check before the state.
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == EBaseState::Update; }));
        // Tests that skip the menu's mode buttons have nothing else to set the mode, so Classic is
        // the default for them.
        Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Classic;
        // The rules have been read; the test that shows them sets the counters itself.
        Profile().SetShowNormalRulePopup(0);
        Profile().SetShowLockRulePopup(0);
    }

    static Tandeo::ProfileManager& Profile() { return Tandeo::ProfileManager::Instance(); }

    // Until the level runs; a rule popup on the way is closed as the player would.
    void EnterPlayScreen()
    {
        // Goes straight to the scene, past the menu's buttons, so mode and start levels must
        // already be set by the caller.
        Manager()->ShowScene(ESceneID::GameScene);
        // The predicate acts as well as tests: on each frame it closes a popup that takes input,
        // because the level does not start while the rules are open.
        ASSERT_TRUE(StepUntil([this] {
            if (auto* popup = Manager()->CurrentPopup(); popup && popup->State() == EBaseState::Update)
                Manager()->Back();
            // Assigns Screen on purpose. The cast gives null while another scene is current, so
            // Screen is valid only once the wait has succeeded.
            return (Screen = dynamic_cast<GameScene*>(Manager()->CurrentScene())) && Screen->IsStarted();
        }, 1200));
    }

    // Back to the main menu, as the pause popup's quit does.
    void LeaveToMainMenu()
    {
        Manager()->ShowScene(ESceneID::MainMenuScene);
        // Both are needed: the id shows that the change has happened, the state that the menu is
        // running.
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::MainMenuScene && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    }

    // Checks only that the picture could be written, to a folder that is made on first use.
    void Screenshot(const std::string& name)
    {
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / (name + ".png")));
    }

    // A missing label gives an empty string, so a comparison fails with a readable message instead
    // of the test crashing on null. Screen must be set.
    std::string LevelText() const
    {
        auto* go = MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarLeft/Level/Level");
        return go ? go->GetComponent<engine::Text>()->GetText() : std::string();
    }

    void TearDown() override
    {
        // The base class cleans up while the display still exists.
        EngineTest::TearDown();
        Display.reset();
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }

    // Taps the pair the board itself reports as joinable, then waits until the board is idle again.
    bool PlayOnePair() { return PlayDriver::PlayOnePair(*Screen); }

    std::unique_ptr<engine::Display> Display;
    // Not owned. The same screen object serves again after a visit to the menu, so the pointer
    // stays in use across LeaveToMainMenu.
    GameScene* Screen { nullptr };
};
} // namespace

TEST_F(PlayScreenTest, ClassicLevelOneIsWonByTappingTheReportedPairs)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    EXPECT_EQ(Screen->ClassicLevel(), 1);
    EXPECT_EQ(Screen->ActionScore(), 0);
    ASSERT_TRUE(PlayOnePair());
    EXPECT_EQ(Screen->ActionScore(), 10) << "the first pair of a chain";
    ASSERT_TRUE(Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic)) << "the game in progress is saved";

    Step(10);
    Screenshot("play_screen");

    // The limit of 200 pairs ends the loop if the level never stops; a missing pair ends the test
    // at once.
    for (int pairs = 0; Screen->IsStarted() && pairs < 200; ++pairs)
        ASSERT_TRUE(PlayOnePair()) << "a running level always offers a joinable pair";
    ASSERT_TRUE(Screen->VictoryResult());
    EXPECT_TRUE(Screen->VictoryResult()->IsWin);
    EXPECT_FALSE(Screen->Board()->IsHasAvailablePair());
    // Winning level 1 moves the start level from 1 to 2, and the screen already reports the new
    // level before PlayNextLevel is called.
    EXPECT_EQ(GameScene::ClassicStartLevel, 2);
    EXPECT_EQ(Screen->ClassicLevel(), 2);
    EXPECT_FALSE(Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic)) << "a won level leaves no saved game";

    Screen->PlayNextLevel();
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 1200));
    // The score counts from zero in the new level and is not carried over from the won one.
    EXPECT_EQ(Screen->ActionScore(), 0);
}

TEST_F(PlayScreenTest, LeavingMidLevelAndComingBackResumesTheSavedGrid)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_TRUE(PlayOnePair());
    // The next countdown second saves the removal.
    Step(70);
    ASSERT_NO_FATAL_FAILURE(LeaveToMainMenu());
    EXPECT_FALSE(Screen->IsPlayable()) << "no taps are taken while the screen is away";
    // Read after leaving, so it is the state the player would come back to; the checks below
    // compare the screen with it.
    const auto saved = Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Score, 10);

    Manager()->ShowScene(ESceneID::GameScene);
    // Compares with the old pointer: the screen must be the same object, running again.
    ASSERT_TRUE(StepUntil([this] { return Manager()->CurrentScene() == Screen && Screen->IsStarted(); }));
    EXPECT_EQ(Screen->Board()->PieceIdsExcludeBlock(), saved->PieceIdsExcludeBlock);
    EXPECT_EQ(Screen->ClassicLevel(), saved->Level);
    EXPECT_EQ(Screen->ActionScore(), 10);
    const auto resumed = Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic);
    ASSERT_TRUE(resumed);
    // One second may tick away between the start and this read: from 80 saved, 79 passes and 78
    // does not.
    EXPECT_LE(saved->RemainingTime - resumed->RemainingTime, 1) << "the countdown carries on from the saved time";
}

namespace {
// The shown popup of type T once it takes taps, or null when none came within `frames`.
template <typename T> T* ShownPopup(int frames = 900)
{
    T* shown = nullptr;
    // The last call of the predicate decides the value of shown, so after a timeout it is null and
    // the result of StepUntil can be ignored.
    TestDriver::StepUntil([&shown] { return (shown = GuiLookup::ShownPopup<T>()) != nullptr; }, frames);
    return shown;
}

// A free function, so that the lambdas in the tests can call it without capturing the fixture.
bool IsCurrent(ESceneID id)
{
    auto* scene = MyGuiManager::Instance()->CurrentScene();
    return scene && scene->ID() == id && scene->State() == EBaseState::Update;
}
} // namespace

// A new player's first session, only by taps: Classic from the menu, level 1 cleared pair by pair, the
// result, Next, a quit from the pause midway through level 2, and the saved game taken up again from the menu.
TEST_F(PlayScreenTest, ANewPlayersFirstLevelsFromTheMenuAndBack)
{
    // SetUp waits for a running scene of any kind; this test needs it to be the menu.
    ASSERT_TRUE(IsCurrent(ESceneID::MainMenuScene));
    auto* menu = Manager()->CurrentScene();
    // A lambda, so that the button is looked up afresh for each of the two taps on it.
    auto classic = [menu] { return MyClasses::MyUtilities::FindObject(menu->RootObject(), "Mid/ButtonClassic/Background/ButtonPosition/Button"); };
    Tap(classic());
    ASSERT_TRUE(StepUntil([] { return IsCurrent(ESceneID::GameScene); }));
    // EnterPlayScreen is not used here, so Screen has to be set by hand before PlayOnePair or
    // LevelText can work.
    Screen = dynamic_cast<GameScene*>(Manager()->CurrentScene());
    ASSERT_NE(Screen, nullptr);
    // A started level alone is not enough, as taps reach the board only once the screen's state is
    // Update.
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted() && Screen->State() == EBaseState::Update; }, 1200));
    EXPECT_EQ(LevelText(), "Level 1");

    for (int pairs = 0; Screen->IsStarted() && pairs < 200; ++pairs)
        ASSERT_TRUE(PlayOnePair()) << "a running level always offers a joinable pair";
    ASSERT_TRUE(Screen->VictoryResult());
    auto* result = ShownPopup<Tandeo::ResultPopup>();
    ASSERT_NE(result, nullptr) << "a new player's first win goes straight to its result";
    const std::string coins = std::to_string(Screen->VictoryResult()->Money);
    // The right total alone does not prove that the count is over, so the sound must have stopped
    // too. Otherwise the tap on Next below would be spent on finishing the count.
    ASSERT_TRUE(StepUntil([&] { return result->LineText(4)->GetText() == coins && !result->PointSound().IsPlaying(); }, 600))
        << "the result counts up; a tap meanwhile would only finish the count";
    Screenshot("first_session_result");
    ASSERT_TRUE(result->ButtonNext()->GetGameObject()->ActiveSelf());
    Tap(result->ButtonNext()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted() && Screen->State() == EBaseState::Update; }, 1200));
    EXPECT_EQ(LevelText(), "Level 2");

    ASSERT_TRUE(PlayOnePair());
    ASSERT_TRUE(PlayOnePair());
    // Lets a countdown second pass, which saves the two pairs just removed.
    Step(75);
    Tap(MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarRight/Pause/ButtonPause"));
    auto* pause = ShownPopup<Tandeo::PausePopup>(60);
    ASSERT_NE(pause, nullptr);
    // Taken with the pause open and before the long wait below. If the countdown ran on during the
    // pause, the time after resuming would be lower than this and the test would fail.
    const auto grid = Screen->Board()->PieceIdsExcludeBlock();
    const int remaining = Screen->Timer()->RemainingSecond();
    const int score = Screen->ActionScore();
    Step(120);
    Tap(MyClasses::MyUtilities::FindObject(pause->RootObject(), "Container/Buttons/ButtonQuit/Button"));
    // Waits for the same menu object as at the start, because classic() still searches under it.
    ASSERT_TRUE(StepUntil([menu] { return IsCurrent(ESceneID::MainMenuScene) && Manager()->CurrentScene() == menu; }));

    Tap(classic());
    auto* offer = ShownPopup<Tandeo::ReloadPopup>();
    ASSERT_NE(offer, nullptr) << "the level left midway is offered again";
    EXPECT_EQ(offer->Body()->GetText(), "You have a game in progress at level 2. Carry on?");
    Tap(offer->ButtonRight()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene) && Screen->IsStarted(); }, 1200));
    EXPECT_EQ(LevelText(), "Level 2");
    // Grid, time and score must all equal what was noted at the pause, which shows that the whole
    // state went through the saved game.
    EXPECT_EQ(Screen->Board()->PieceIdsExcludeBlock(), grid);
    EXPECT_EQ(Screen->Timer()->RemainingSecond(), remaining) << "the time left when the player paused";
    EXPECT_EQ(Screen->ActionScore(), score);
    Step(30);
    Screenshot("first_session_resumed");
}

// Cracking the last two locked pieces of different kinds leaves nothing removable: that is a win too.
TEST_F(PlayScreenTest, ACrackThatLeavesNoPairWinsTheLevel)
{
    Tandeo::GameSaveModel save;
    save.Level = 4;
    save.MaxTime = 100;
    save.RemainingTime = 80;
    save.Score = 30;
    // One row of two locked pieces, of kinds 5 and 9: LOCK_PIECE is added to a kind to lock it.
    // Once both are cracked, a 5 and a 9 remain, which do not match.
    save.PieceIdsExcludeBlock = { { Tandeo::PieceIds::LOCK_PIECE + 5, Tandeo::PieceIds::LOCK_PIECE + 9 } };
    Tandeo::ProfileManager::Instance().SaveGame(Tandeo::EGameMode::Classic, save);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_EQ(Screen->ClassicLevel(), 4) << "the saved level resumes";
    EXPECT_EQ(Screen->ActionScore(), 30);

    // EnterPlayScreen returns when the level has started, which can be before the screen takes
    // taps.
    ASSERT_TRUE(StepUntil([this] { return Screen->State() == EBaseState::Update; })) << "taps reach the board once the fade is over";
    // One tap on each piece of the only row cracks both locks.
    for (int col : { 0, 1 })
        Tap(Screen->Board()->_GetPieceView(0, col)->Button()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return Screen->VictoryResult().has_value(); }));
    // The 30 comes from the saved game; a removed pair would have raised it.
    EXPECT_EQ(Screen->ActionScore(), 30) << "a crack scores nothing";
    // Level 4 counts as won, so the next one to start is 5.
    EXPECT_EQ(GameScene::ClassicStartLevel, 5);
}

TEST_F(PlayScreenTest, AnImpossibleSavedGameIsClearedAndANewLevelStarts)
{
    Tandeo::GameSaveModel save;
    save.Level = 4;
    save.MaxTime = 100;
    // More time left than the level's maximum, 180 of 100, makes this save impossible; its grid of
    // two equal pieces would be playable.
    save.RemainingTime = 180;
    save.PieceIdsExcludeBlock = { { 5, 5 } };
    Tandeo::ProfileManager::Instance().SaveGame(Tandeo::EGameMode::Classic, save);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    // The start level set by SetUp, and not the saved 4.
    EXPECT_EQ(Screen->ClassicLevel(), 1);
    // The saved grid has 1 x 2 = 2 cells, so a larger board must be a newly built one.
    EXPECT_GT(Screen->Board()->NumRow() * Screen->Board()->NumCol(), 2);
}

namespace {
// One round of the test below: what the menu would choose, and what the screen should then show.
struct ModeCase {
    Tandeo::EGameMode Mode;
    // Used in failure traces and in screenshot names.
    const char* Name;
    // The level the menu asks for: the classic or survival start level, the profile's challenge level.
    int Level;
    // The level label as the player reads it. Challenge counts in groups, so its level 2 reads
    // "Level 1-2".
    const char* Text;
};

// Each mode has its own counter in the profile; Classic is the default branch.
int PlayCount(Tandeo::EGameMode mode)
{
    auto& profile = Tandeo::ProfileManager::Instance();
    switch (mode) {
    case Tandeo::EGameMode::Survival: return profile.SurvivalNumberOfTimePlayed();
    case Tandeo::EGameMode::Challenge: return profile.ChallengeNumberOfTimePlayed();
    default: return profile.ClassicNumberOfTimePlayed();
    }
}

// The countdown of a new level before any stopwatch bonus. A challenge level must be in the table,
// because its entry is dereferenced unchecked.
int StartTime(const ModeCase& c)
{
    switch (c.Mode) {
    case Tandeo::EGameMode::Survival: return Tandeo::DataManager::GetSurvivalTime(c.Level);
    case Tandeo::EGameMode::Challenge: return Tandeo::DataManager::Instance().GetChallengeLevel(c.Level)->Second;
    default: return Tandeo::DataManager::GetClassicTime(c.Level);
    }
}
} // namespace

// Each mode: a new level from the menu's choice, then left and resumed, then restarted from the pause.
TEST_F(PlayScreenTest, EachModeStartsResumesAndRestartsItsLevel)
{
    using Tandeo::EGameMode;
    // The levels differ from 1, the start level set later in each round, so a resumed level cannot
    // be confused with a newly chosen one.
    const ModeCase cases[] = { { EGameMode::Classic, "classic", 3, "Level 3" }, { EGameMode::Survival, "survival", 2, "Level 2" },
        { EGameMode::Challenge, "challenge", 2, "Level 1-2" } };
    Profile().SetStopwatch(2);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Tandeo::DataManager::Instance().GameMode = c.Mode;
        GameScene::ClassicStartLevel = GameScene::SurvivalStartLevel = c.Level;
        // Only the challenge round raises the profile's level; the others run with it at 1.
        Profile().SetChallengeLevel(c.Mode == EGameMode::Challenge ? c.Level : 1);
        // The counter's value beforehand, so the checks test the increase and not a fixed number.
        const int played = PlayCount(c.Mode);

        ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
        EXPECT_EQ(Screen->Mode(), c.Mode);
        EXPECT_EQ(Screen->Level(), c.Level);
        EXPECT_EQ(LevelText(), c.Text);
        EXPECT_EQ(PlayCount(c.Mode), played + 1) << "a new level is a play";
        // With a table time of 100 s, for example, the maximum would be 130.
        EXPECT_EQ(Screen->Timer()->MaxSecond(), StartTime(c) + 30) << "two stopwatch levels add 30 s to a new countdown";
        auto* skills = MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarRight/Skills");
        EXPECT_EQ(skills->ActiveSelf(), c.Mode != EGameMode::Classic) << "the items are for survival and challenge";
        ASSERT_TRUE(PlayOnePair());
        Step(70);
        Screenshot(std::string("mode_") + c.Name + "_started");

        // The menu may have changed its choice meanwhile; the saved game wins.
        ASSERT_NO_FATAL_FAILURE(LeaveToMainMenu());
        const auto saved = Profile().LoadGame(c.Mode);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Mode, c.Mode);
        EXPECT_EQ(saved->Level, c.Level);
        // Changes the menu's choice while the player is away. If the start level were used instead
        // of the saved game, Classic would show level 1 here and not 3.
        GameScene::ClassicStartLevel = GameScene::SurvivalStartLevel = 1;
        ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
        EXPECT_EQ(Screen->Level(), c.Level);
        EXPECT_EQ(LevelText(), c.Text);
        EXPECT_EQ(Screen->ActionScore(), 10);
        EXPECT_EQ(Screen->Board()->PieceIdsExcludeBlock(), saved->PieceIdsExcludeBlock);
        // The saved maximum already contains the 30 s, so adding the bonus again on resuming would
        // make it 60 over the table.
        EXPECT_EQ(Screen->Timer()->MaxSecond(), saved->MaxTime) << "no second stopwatch bonus";
        EXPECT_EQ(PlayCount(c.Mode), played + 1) << "a resumed level is no new play";
        Screenshot(std::string("mode_") + c.Name + "_resumed");

        Screen->RestartLevel();
        // Checked before any frame is run, so taps must be refused from the call itself on.
        EXPECT_FALSE(Screen->IsPlayable()) << "no taps while the new level is built";
        auto* banner = MyClasses::MyUtilities::FindObject(Screen->RootObject(), "Start");
        // The banner object exists all the time; it is its active flag that tells when the intro
        // has ended.
        ASSERT_TRUE(StepUntil([banner] { return banner->ActiveSelf(); }, 600)) << "the banner follows the intro";
        Step(40);
        Screenshot(std::string("mode_") + c.Name + "_banner");
        ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 1200));
        // Classic replays the level being played; survival starts the run the menu chose; challenge the profile's.
        const int restarted = c.Mode == EGameMode::Survival ? GameScene::SurvivalStartLevel : c.Level;
        // Classic gives 3 again and challenge 2, but survival drops from 2 to 1, because its start
        // level was lowered above.
        EXPECT_EQ(Screen->Level(), restarted);
        EXPECT_EQ(Screen->ActionScore(), 0);
        EXPECT_EQ(PlayCount(c.Mode), played + 2);
        // The restarted level has replaced the saved game of the one given up.
        EXPECT_EQ(Profile().LoadGame(c.Mode)->Level, restarted);
        Screenshot(std::string("mode_") + c.Name + "_restarted");
        ASSERT_NO_FATAL_FAILURE(LeaveToMainMenu());
        // Passing nullopt clears the mode's saved game, so nothing of this round is left to
        // resume.
        Profile().SaveGame(c.Mode, std::nullopt);
    }
}

namespace {
// Counts any running tween on a piece and not only a hint's, so it means "hinted" only while
// nothing else on the board moves. Empty cells have no view and are skipped.
int PunchedPieces(Tandeo::BoardView& board)
{
    int punched = 0;
    for (const auto& view : board.PieceViews())
        if (view && engine::Tweens::IsTweening(view->GetTransform()))
            ++punched;
    return punched;
}
} // namespace

TEST_F(PlayScreenTest, AHintWaitsForIdleRunningTimeAndNeverStepsDuringAMove)
{
    // The preference is written first, then the config is loaded, and the level is entered last,
    // so that the screen takes 3 s as its hint delay.
    engine::PlayerPrefs::SetInt(Tandeo::CloudManager::REMOTE_CONFIG_HINT_SECOND_1, 3);
    Tandeo::CloudManager::LoadDefaultConfig();
    Profile().SetIsHint(true);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    EXPECT_EQ(Screen->HintRequiredTime(), 3.0f);
    EXPECT_LT(Screen->HintTime(), 0.1f) << "the intro and the banner run no countdown, so no hint time";

    float last = Screen->HintTime();
    bool restarted = false;
    // The hint time grows with the countdown and starts again when a hint is given, so a value
    // lower than the previous frame's marks the hint. For example, 2.9 followed by 0 sets
    // restarted, which then stays set.
    ASSERT_TRUE(StepUntil([&] {
        restarted = restarted || Screen->HintTime() < last;
        last = Screen->HintTime();
        return restarted;
    }, 240));
    // Guards against a hint that comes too early: more than 2 whole seconds of countdown must have
    // gone.
    EXPECT_GT(Screen->Timer()->MaxSecond() - Screen->Timer()->RemainingSecond(), 2) << "after about 3 s of countdown";
    EXPECT_EQ(PunchedPieces(*Screen->Board()), 2) << "the hint punches one joinable pair";

    auto pair = Screen->Board()->GetValidPairView();
    ASSERT_TRUE(pair);
    for (auto* piece : *pair)
        Tap(piece->Button()->GetGameObject());
    int processingFrames = 0;
    // The hint time is checked before each Step, so the frame right after the two taps is covered
    // too. The limit keeps a removal that never ends from hanging the test.
    for (; Screen->IsProcessing() && processingFrames < 600; ++processingFrames) {
        EXPECT_EQ(Screen->HintTime(), 0.0f) << "frame " << processingFrames << " of the removal";
        Step();
    }
    // Without this the test could pass emptily: had the removal never begun, the loop would have
    // checked nothing.
    EXPECT_GT(processingFrames, 10) << "the pair burst and the board moved";
    // Tells a removal that finished from a loop that merely ran into its limit.
    EXPECT_FALSE(Screen->IsProcessing());
}

// The rules show before the first level starts, one showing less each time; the level waits for them.
TEST_F(PlayScreenTest, TheRulesShowBeforeALevelWhileTheirCounterAllows)
{
    // Only the normal rules are switched on; the counter of the lock rules stays at the 0 from
    // SetUp.
    Profile().SetShowNormalRulePopup(2);
    Manager()->ShowScene(ESceneID::GameScene);
    // EnterPlayScreen would close the popup by itself, so this waits by hand and stops as soon as
    // either a popup or a running level is there.
    ASSERT_TRUE(StepUntil([this] {
        Screen = dynamic_cast<GameScene*>(Manager()->CurrentScene());
        return Screen && (Screen->IsStarted() || Manager()->CurrentPopup());
    }, 1200));
    if (auto* popup = Manager()->CurrentPopup()) {
        EXPECT_EQ(popup->ID(), EPopupID::NormalRulePopup);
        // About as many frames as a second of play, in which a level that did not wait would have
        // started.
        Step(60);
        EXPECT_FALSE(Screen->IsStarted()) << "the countdown waits for the rules";
        Manager()->Back();
    }
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }));
    // One showing takes the counter from 2 to 1.
    EXPECT_EQ(Profile().ShowNormalRulePopup(), 1);
    EXPECT_EQ(Profile().ShowLockRulePopup(), 0);
}

// Only an edited profile points past the challenge table; the last level of the table is played then.
TEST_F(PlayScreenTest, AChallengeLevelPastTheTablePlaysItsLastLevel)
{
    Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Challenge;
    // Set before entering, because the level is looked up when the screen starts it.
    Profile().SetChallengeLevel(100000);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    const int last = Tandeo::DataManager::Instance().NumChallengeLevel();
    EXPECT_EQ(Screen->Level(), last);
    // The saved game holds the level really played and not the 100000, so resuming it needs no
    // second correction.
    EXPECT_EQ(Profile().LoadGame(Tandeo::EGameMode::Challenge)->Level, last);
    EXPECT_TRUE(Logs.Contains("Challenge level 100000 is not in the table"));
}

namespace {
// Looks only at direct children of the screen's root. Bursts that are inactive are not counted, so
// the number falls again when they are parked.
int ShownExplosions(const GameScene& screen)
{
    auto* root = screen.RootObject()->GetTransform();
    int shown = 0;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (auto* go = root->GetChild(i)->GetGameObject(); go->Name() == "PieceExplosion" && go->ActiveSelf())
            ++shown;
    return shown;
}
} // namespace

TEST_F(PlayScreenTest, ARemovedPairBurstsAndItsExplosionsGoBackToThePool)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    // The pair is tapped by hand, since PlayOnePair returns only when the board is idle again, and
    // the bursts could be over by then.
    auto pair = Screen->Board()->GetValidPairView();
    ASSERT_TRUE(pair);
    for (auto* piece : *pair)
        Tap(piece->Button()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return ShownExplosions(*Screen) == 2; }, 30)) << "one burst on each piece";
    const glm::vec2 burst = ScreenCentre(MyClasses::MyUtilities::FindObject(Screen->RootObject(), "PieceExplosion"));
    // A tolerance in screen distance is enough to tell the tapped piece's cell from a burst placed
    // somewhere else.
    EXPECT_LT(glm::distance(burst, ScreenCentre((*pair)[0]->GetGameObject())), 20.0f) << "on the first piece";
    Step(4);
    Screenshot("pair_burst");
    Step(36);
    // By now 4 + 36 = 40 frames have passed since the bursts were seen.
    EXPECT_EQ(ShownExplosions(*Screen), 0) << "half a second later both are parked again";
}

// The first interstitial of a run may come at once for a far player, after part of the pacing offset for
// a nearer one, and only after the whole offset for a new one.
TEST_F(PlayScreenTest, EnteringFirstPacesTheFirstInterstitialByTheHighestLevel)
{
    struct Case {
        int highestLevel;
        // The share of the offset that counts as already waited on entry. At level 8 it is 0.5, so
        // the last ad is dated half an offset back and half is still to wait; at 16 the whole
        // offset has passed. Levels 11 and 12 lie on either side of a step.
        double waited;
    };
    const int64_t offset = Tandeo::CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    // With an offset of zero all the shares would give the same time, and the test could not tell
    // them apart.
    ASSERT_GT(offset, 0);
    // The wall clock stands still, so a slow machine's frames don't count as waiting.
    engine::Clock::SetSource([] { return int64_t { 1'700'000'000'000 }; });
    for (const Case& c : { Case { 1, 0 }, Case { 8, 0.5 }, Case { 11, 0.5 }, Case { 12, 0.75 }, Case { 16, 1 } }) {
        SCOPED_TRACE(c.highestLevel);
        Profile().SetClassicLevel(c.highestLevel);
        auto* ads = Tandeo::MyAdsManager::Instance();
        // Zero stands for no ad and no entry yet, so each round counts as the first entry of a
        // run.
        ads->SetLastInterstitialHideTimestamp(0);
        // Only the entry matters here, so the test waits for the scene and not for a running
        // level.
        Manager()->ShowScene(ESceneID::GameScene);
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::GameScene && Manager()->CurrentScene()->State() == EBaseState::Update; }));
        const int64_t now = MyClasses::MyLocalTime::CurrentUnixTime();
        EXPECT_NEAR(static_cast<double>(now - ads->LastInterstitialHideTimestamp()), c.waited * static_cast<double>(offset), 1000.0);
        ASSERT_NO_FATAL_FAILURE(LeaveToMainMenu());
    }
    // Left by the last round, at level 16, and therefore a whole offset in the past.
    const int64_t stamp = Tandeo::MyAdsManager::Instance()->LastInterstitialHideTimestamp();
    // At level 1 a first entry would set the time to now, a whole offset later than the stamp. An
    // unchanged value thus shows that the second entry did not touch it.
    Profile().SetClassicLevel(1);
    Manager()->ShowScene(ESceneID::GameScene);
    ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::GameScene && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    EXPECT_EQ(Tandeo::MyAdsManager::Instance()->LastInterstitialHideTimestamp(), stamp) << "only the first entry of the run sets it";
}

// Once the lock rules have been seen twice, a board with locks gets no early hint: 7 idle seconds point at
// nothing and the idle timer runs on to the regular hint.
TEST_F(PlayScreenTest, NoEarlyLockHintOnceTheLockRulesAreKnown)
{
    // Must be a level whose board has locks, which is asserted below; without them the missing
    // hint would prove nothing.
    GameScene::ClassicStartLevel = 16;
    Profile().SetShowLockRulePopup(1);
    // Also closes the lock rules if they come up, since the level does not start while they are
    // open.
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_TRUE(Screen->Board()->IsHasLock());
    EXPECT_EQ(Profile().ShowLockRulePopup(), 1) << "showing the lock rules lowers nothing";
    ASSERT_TRUE(StepUntil([this] { return Screen->HintTime() >= 7.0f; }, 800));
    // One more frame, so that a hint given exactly at 7 s would have had its effect: it would
    // restart the time and punch two pieces.
    Step();
    EXPECT_GT(Screen->HintTime(), 7.0f);
    EXPECT_EQ(PunchedPieces(*Screen->Board()), 0);
}
