/*
 * Plays levels to their end and checks what the player meets next: a result popup, an offer of
 * extra time, or the next level. Apart from the first test, each saves a game with one pair left,
 * enters the play screen on it, and steps frames until a popup or a state turns up, tapping where
 * an answer is needed. The save, the game mode and any ad script have to be in place before the
 * screen is entered, because play resumes from the first two and the timeout draws on the third.
 * Progress sits in the shared ProfileManager, so figures such as money are read beforehand and
 * compared as differences.
 */
#include "tests/screens/PlayScreenFixture.h"

#include "engine/text/Text.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "game/ProgressTimerView.h"
#include "game/screens/ResultPopup.h"

using MyClasses::UI::MyGuiPopup2Buttons;
using platform::AdKind;
using platform::LoadOutcome;
using Tandeo::EGameMode;
using Tandeo::GameScene;
using Tandeo::ProfileManager;
using Tandeo::ResultPopup;
using Show = platform::ScriptedAdsService::ShowOutcome;

namespace {

class GameSceneEndTest : public PlayScreenFixture {
protected:
    // Resumes a one-pair classic level 4 whose countdown runs out two seconds into play.
    void EnterLevelAboutToTimeOut()
    {
        SaveOnePairGame(4, 2);
        // A fatal assertion leaves just the function it stands in, so this wrapper is what ends
        // the helper when entering fails. Callers wrap the helper for the same reason.
        ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    }

    // Queues forty failures for each of the three ad kinds, so that repeated loads fail as well as
    // the first.
    void FailEveryLoad()
    {
        for (auto kind : { AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen })
            AdsService->ScriptLoads(kind, std::vector<LoadOutcome>(40, LoadOutcome::Fail));
    }

    // Gives null when no result popup comes within the limit, so callers check the pointer before
    // using it.
    ResultPopup* WaitForResult() { return WaitForPopup<ResultPopup>(900); }

    // The game in progress, under whichever mode the level was built for.
    static std::optional<Tandeo::GameSaveModel> RunningGame()
    {
        auto& profile = ProfileManager::Instance();
        // Survival is asked first and wins when both modes hold a save. The result is empty when
        // neither does.
        auto survival = profile.LoadGame(EGameMode::Survival);
        return survival ? survival : profile.LoadGame(EGameMode::Classic);
    }
};

} // namespace

// From the last pair of classic level 1, through the counted-up result, to level 2 by the Next button.
TEST_F(GameSceneEndTest, AWonClassicLevelShowsItsResultAndNextPlaysTheNextLevel)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    // The cap of 200 pairs keeps a level that never finishes from looping for ever; the check on
    // the result popup then fails instead.
    for (int pairs = 0; Screen->IsStarted() && pairs < 200; ++pairs)
        ASSERT_TRUE(PlayOnePair()) << "a running level always offers a joinable pair";
    auto* result = WaitForResult();
    ASSERT_NE(result, nullptr) << "a new player gets no interstitial first";
    ASSERT_TRUE(Screen->VictoryResult());
    // Copied, so the figures compared below do not depend on the screen keeping its own result.
    const Tandeo::ResultModel won = *Screen->VictoryResult();
    // Read with no frame stepped since the popup was found, because the count-up soon changes the
    // line.
    EXPECT_EQ(result->LineText(0)->GetText(), "0") << "the lines start at 0";
    EXPECT_TRUE(result->ButtonNext()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(result->ButtonRetry()->GetGameObject()->ActiveSelf()) << "a win offers no retry";

    ASSERT_TRUE(StepUntil([&] { return result->LineText(4)->GetText() == std::to_string(won.Money) && !result->PointSound().IsPlaying(); }, 600))
        << "the three stages count up to the result";
    const std::string finals[] = { std::to_string(won.Action), std::to_string(won.Time), std::to_string(won.Item), std::to_string(won.Total),
        std::to_string(won.Money) };
    for (size_t line = 0; line < 5; ++line)
        EXPECT_EQ(result->LineText(line)->GetText(), finals[line]) << "line " << line;
    EXPECT_TRUE(SaveScreenshot("result_popup_victory.png"));

    Tap(result->ButtonNext()->GetGameObject());
    Tap(result->ButtonNext()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 1200));
    EXPECT_EQ(Screen->ClassicLevel(), 2);
    EXPECT_EQ(Screen->ActionScore(), 0);
    // One play for level 1 and one for level 2; a level started again by the extra tap would raise
    // the count.
    EXPECT_EQ(ProfileManager::Instance().ClassicNumberOfTimePlayed(), 2) << "a second tap while the popup hides builds nothing more";
    EXPECT_TRUE(HasEvent("click_result_popup_next"));
    EXPECT_EQ(Manager()->CurrentPopup(), nullptr);
}

namespace {

// The player's answer to the offer: the right button, the left button, or the back key.
enum class Choice { Accept = 0, Decline = 1, Dismiss = 2 };

// One way through the offer of extra time, from the ad's behaviour and the player's answer to
// whether play goes on.
struct DefeatCase {
    // Becomes the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    LoadOutcome rewardedLoad;
    // Has no bearing where no rewarded video is shown, as in the declined case or when its load
    // fails.
    Show rewardedShow;
    Choice choice;
    // True ends the test at the resumed level; false sends it on to the defeat checks.
    bool isTimeAdded;
};

class DefeatTest : public GameSceneEndTest, public testing::WithParamInterface<DefeatCase> { };

} // namespace

TEST_P(DefeatTest, TheOfferOfExtraTimeEndsInOneOutcome)
{
    const DefeatCase& c = GetParam();
    AdsService->ScriptLoads(AdKind::Rewarded, std::vector<LoadOutcome>(40, c.rewardedLoad));
    AdsService->ScriptShows(AdKind::Rewarded, { c.rewardedShow });
    ASSERT_NO_FATAL_FAILURE(EnterLevelAboutToTimeOut());
    // Read before the defeat credits its coins, as the base for the sum checked at the end.
    const int money = ProfileManager::Instance().Money();

    auto* dialog = WaitForPopup<MyGuiPopup2Buttons>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Screen->IsStarted());
    EXPECT_EQ(dialog->Body()->GetText(), "Watch a video for 180 more seconds?");
    EXPECT_EQ(dialog->ButtonLeft()->Text()->GetText(), "Give up");
    EXPECT_EQ(dialog->ButtonRight()->Text()->GetText(), "Watch");
    // One case takes the picture, so the others do not write the same image again.
    if (c.choice == Choice::Decline) {
        Step(30);
        SaveScreenshot("extra_time_offer.png");
    }
    EXPECT_TRUE(HasEvent("ad_v_end_time_offer"));
    switch (c.choice) {
    case Choice::Accept:
        Tap(dialog->ButtonRight()->GetGameObject());
        break;
    case Choice::Decline:
        Tap(dialog->ButtonLeft()->GetGameObject());
        break;
    // Going back counts as a refusal: this case expects the same defeat as the left button.
    case Choice::Dismiss:
        PressBack();
        break;
    }
    if (c.isTimeAdded) {
        ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 900));
        Step(240);
        const auto saved = ProfileManager::Instance().LoadGame(EGameMode::Classic);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->CountExtraTimeVideo, 1);
        // The level was saved with 2 seconds left, so more than 60 can come only from the 180
        // offered. The bound is loose because some of them may still be waiting to drain in.
        EXPECT_GT(saved->RemainingTime, 60) << "the offered seconds drain into the bar";
        EXPECT_EQ(ProfileManager::Instance().ClassicCurrentDefeatStreak(), 0);
        // Null is the wanted answer here: no defeat may turn up behind the resumed level.
        EXPECT_EQ(WaitForPopup<ResultPopup>(30), nullptr);
        return;
    }
    auto* result = WaitForResult();
    ASSERT_NE(result, nullptr);
    // Leaves time for a second path to the defeat to show itself, as a streak of 2 or coins
    // credited twice, before the checks below.
    Step(120);
    EXPECT_EQ(ProfileManager::Instance().ClassicCurrentDefeatStreak(), 1) << "one defeat, however many paths reached it";
    // The pointer form of any_cast gives null on another type instead of throwing, so the
    // assertion below can report it.
    const auto* model = std::any_cast<Tandeo::ResultModel>(&result->AttachedData());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsWin);
    EXPECT_EQ(model->Time, 0) << "the countdown ran out";
    EXPECT_EQ(ProfileManager::Instance().Money(), money + model->Money) << "coins are credited once";
    // A lost level leaves no save behind, so there is nothing to resume.
    EXPECT_FALSE(ProfileManager::Instance().LoadGame(EGameMode::Classic));
    EXPECT_EQ(GameScene::ClassicStartLevel, 4) << "a retry replays the lost level";
    EXPECT_TRUE(result->ButtonRetry()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(result->ButtonNext()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Manager()->IsShowingLoadingIndicator());
}

// Accepting is not enough to gain time: a video that is skipped or fails to open ends in the same
// defeat as a refusal.
INSTANTIATE_TEST_SUITE_P(Outcomes, DefeatTest,
    testing::Values(DefeatCase { "VideoWatched", LoadOutcome::Fill, Show::WatchedToEnd, Choice::Accept, true },
        DefeatCase { "Declined", LoadOutcome::Fill, Show::WatchedToEnd, Choice::Decline, false },
        DefeatCase { "Dismissed", LoadOutcome::Fill, Show::WatchedToEnd, Choice::Dismiss, false },
        DefeatCase { "VideoSkipped", LoadOutcome::Fill, Show::Skipped, Choice::Accept, false },
        DefeatCase { "VideoFailsToOpen", LoadOutcome::Fill, Show::FailsToOpen, Choice::Accept, false },
        // No video: the interstitial that is loaded pays for the time instead.
        DefeatCase { "InterstitialInstead", LoadOutcome::Fail, Show::WatchedToEnd, Choice::Accept, true }),
    [](const testing::TestParamInfo<DefeatCase>& info) { return std::string(info.param.name); });

namespace {
class NoAdsTest : public GameSceneEndTest {
protected:
    // All kinds have to fail: with just the rewarded one failing, an interstitial would pay for
    // the time, as in the InterstitialInstead case.
    void BeforeScene() override { FailEveryLoad(); }
};
} // namespace

TEST_F(NoAdsTest, WithNoAdReadyTheDefeatFollowsTheWait)
{
    ASSERT_NO_FATAL_FAILURE(EnterLevelAboutToTimeOut());
    // Stops at the first frame out of play, since the loading indicator has to be seen during the
    // wait, before the result replaces it.
    ASSERT_TRUE(StepUntil([this] { return !Screen->IsStarted(); }, 600));
    EXPECT_TRUE(Manager()->IsShowingLoadingIndicator()) << "loads start and the wait is covered";
    ASSERT_NE(WaitForResult(), nullptr);
    EXPECT_TRUE(HasEvent("ad_v_extra_time_unavailable"));
    EXPECT_FALSE(HasEvent("ad_v_end_time_offer"));
    EXPECT_EQ(ProfileManager::Instance().ClassicCurrentDefeatStreak(), 1);
}

// The last pair goes while the countdown runs out: extra time must not leave a cleared board unending.
TEST_F(GameSceneEndTest, AWinThatRacedTheTimeoutIsPlayedWhenExtraTimeResumes)
{
    SaveOnePairGame(4, 1);
    Manager()->ShowScene(MyClasses::UI::ESceneID::GameScene);
    // The cast gives null until the play screen is current, and the && keeps State() from being
    // called on it. Screen is set here because this test does not enter through EnterPlayScreen.
    ASSERT_TRUE(StepUntil([this] { return (Screen = dynamic_cast<GameScene*>(Manager()->CurrentScene())) && Screen->State() == MyClasses::UI::EBaseState::Update; }));
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }));
    // The countdown runs from the first frame of play; the pair is joined 0.1 s before it runs out and
    // is still being removed when it does.
    Step(50);
    // Both taps must fit into the last few frames of the one-second countdown: later ones would
    // miss the race, and much earlier ones would let the win finish first.
    for (int col : { 0, 1 })
        Tap(Screen->Board()->_GetPieceView(0, col)->Button()->GetGameObject());
    auto* dialog = WaitForPopup<MyGuiPopup2Buttons>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(StepUntil([this] { return Screen->IsVictoryPending(); }, 120)) << "the win waits for the player's choice";
    EXPECT_FALSE(Screen->VictoryResult());

    Tap(dialog->ButtonRight()->GetGameObject());
    auto* result = WaitForResult();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(Screen->VictoryResult());
    EXPECT_TRUE(Screen->VictoryResult()->IsWin);
    // The win on level 4 counts in full despite the timeout, so the next start is level 5 and no
    // defeat is recorded.
    EXPECT_EQ(GameScene::ClassicStartLevel, 5);
    EXPECT_EQ(ProfileManager::Instance().ClassicCurrentDefeatStreak(), 0);
}

TEST_F(GameSceneEndTest, ASurvivalWinChainsIntoTheNextLevelWithoutAResult)
{
    SaveOnePairGame(7, 80, EGameMode::Survival);
    Tandeo::DataManager::Instance().GameMode = EGameMode::Survival;
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    // Taken before the win, because the check is on the step of one and not on a fixed level.
    const int survival = ProfileManager::Instance().SurvivalLevel();
    ASSERT_TRUE(PlayOnePair());
    ASSERT_FALSE(Screen->IsStarted());
    EXPECT_EQ(ProfileManager::Instance().SurvivalLevel(), survival + 1);
    // Fifty frames at 60 a second are about 0.83 s, still inside the one-second pause.
    Step(50);
    EXPECT_FALSE(Screen->IsStarted()) << "the next level waits a second after the win";
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 1200));
    EXPECT_EQ(Manager()->CurrentPopup(), nullptr) << "a won survival level shows no result";
    EXPECT_FALSE(Screen->VictoryResult());
}

namespace {
// Next stays open while the table has a next challenge level, and greys out after the last one.
class ChallengeWinTest : public GameSceneEndTest, public testing::WithParamInterface<int> { };
} // namespace

TEST_P(ChallengeWinTest, ShowsItsResultAndNextUntilTheTableEnds)
{
    const int last = Tandeo::DataManager::Instance().NumChallengeLevel();
    // The loop starts at the level before the last, which exists only if the table has at least
    // two.
    ASSERT_GT(last, 1);
    for (int level : { last - 1, last }) {
        SCOPED_TRACE(level);
        // The profile is set to the level being played, so that the win can be seen to move it on
        // by one, even past the last level.
        ProfileManager::Instance().SetChallengeLevel(level);
        SaveOnePairGame(level, 80, EGameMode::Challenge);
        Tandeo::DataManager::Instance().GameMode = EGameMode::Challenge;
        ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
        ASSERT_TRUE(PlayOnePair());
        // A level with a treasure shows its boxes first; closing them leads to the result.
        StepUntil([] { return Manager()->CurrentPopup() && Manager()->CurrentPopup()->State() == MyClasses::UI::EBaseState::Update; }, 900);
        // The result may already be the popup on show and must not be hidden. The null check is
        // needed because the wait above is not asserted.
        if (Manager()->CurrentPopup() && !dynamic_cast<Tandeo::ResultPopup*>(Manager()->CurrentPopup()))
            Manager()->HideCurrentPopup();
        auto* result = WaitForResult();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(ProfileManager::Instance().ChallengeLevel(), level + 1);
        // In a table of 10 levels, winning level 9 leaves Next enabled and winning level 10 greys
        // it out.
        EXPECT_EQ(result->ButtonNext()->IsEnable(), level < last);
        Tap(result->ButtonMainMenu()->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == MyClasses::UI::ESceneID::MainMenuScene; }));
        Step(60);
    }
}

INSTANTIATE_TEST_SUITE_P(LevelsBeforeTheEnd, ChallengeWinTest, testing::Values(1, 0));

TEST_F(GameSceneEndTest, SharingAClassicWinNamesTheProfileLevel)
{
    SaveOnePairGame(4, 80);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_TRUE(PlayOnePair());
    auto* result = WaitForResult();
    ASSERT_NE(result, nullptr);
    Tap(result->ButtonShare()->GetGameObject());
    // Asserted, not merely expected, because the next line reads the first entry.
    ASSERT_EQ(Share->Shared().size(), 1u);
    const auto& shared = Share->Shared()[0];
    EXPECT_EQ(shared.Title, "Share your result");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text free. The level named is the profile's after the win, not
    // the saved level 4.
    EXPECT_EQ(shared.Text.rfind("I reached classic level " + std::to_string(ProfileManager::Instance().ClassicLevel()) + " in Tandeo! ", 0), 0u) << shared.Text;
    EXPECT_EQ(Manager()->CurrentPopup(), result) << "sharing leaves the result up";
}

// Level 8 of a run begun at level 1 offers time as it starts: the countdown waits for the answer.
TEST_F(GameSceneEndTest, ALaterSurvivalLevelOffersTimeAsItStarts)
{
    for (bool isAccepted : { false, true }) {
        SCOPED_TRACE(isAccepted);
        // Saved again on each pass, since the previous one played this level and moved on to the
        // next.
        SaveOnePairGame(7, 80, EGameMode::Survival);
        Tandeo::DataManager::Instance().GameMode = EGameMode::Survival;
        ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
        ASSERT_TRUE(PlayOnePair());
        auto* dialog = WaitForPopup<MyGuiPopup2Buttons>(1200);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(HasEvent("ad_v_begin_time_offer"));
        // The won level's bonus drains into the stopped bar first.
        ASSERT_TRUE(StepUntil([this] { return Screen->Timer()->ExtraSecond() == 0; }));
        // Taken once the extra seconds are used up; while they drain, the bar would still be
        // rising and the comparison below would fail.
        const int waiting = Screen->Timer()->RemainingSecond();
        Step(120);
        EXPECT_EQ(Screen->Timer()->RemainingSecond(), waiting) << "the countdown is stopped";
        Tap((isAccepted ? dialog->ButtonRight() : dialog->ButtonLeft())->GetGameObject());
        Step(240);
        ASSERT_TRUE(RunningGame());
        // Accepted seconds may still be partly outside the bar, so both amounts are added up.
        // After a refusal the bar alone must have dropped during the 240 frames.
        if (isAccepted)
            EXPECT_GT(Screen->Timer()->RemainingSecond() + Screen->Timer()->ExtraSecond(), waiting) << "the video's seconds are added";
        else
            EXPECT_LT(Screen->Timer()->RemainingSecond(), waiting) << "the countdown runs on";
        EXPECT_TRUE(Screen->IsStarted());
        // Returning to the menu ends this visit, so the next pass enters the play screen afresh on
        // its own save.
        Manager()->ShowScene(MyClasses::UI::ESceneID::MainMenuScene);
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == MyClasses::UI::ESceneID::MainMenuScene; }));
        Step(60);
    }
}
