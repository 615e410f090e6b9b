/*
 * Covers the main menu from its pure layout and threshold rules to the flows behind its buttons.
 * The flow tests prepare the profile, boot the menu, tap a button, and follow the result through
 * popups, scene changes, logged events and recorded ad calls. Tests with several cases boot once
 * and return to the menu between rounds, so profile values, saves and call lists are reset where
 * they matter while event counts keep adding up. Time comes from a clock value that the tests set
 * themselves.
 */
#include "screens/MenuFixture.h"

#include "engine/PlayerPrefs.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "game/DataManager.h"
#include "game/screens/LevelPopup.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/InventoryPopup.h"
#include "game/screens/ReloadPopup.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/SettingPopup.h"

using MyClasses::UI::EPopupID;
using MyClasses::UI::ESceneID;
using Tandeo::EGameMode;
using Tandeo::ETreasure;
using Tandeo::MainMenuScene;

namespace {

// Mode and level are not checked here, which lets a test build saves that do not fit the slot they
// are stored in.
Tandeo::GameSaveModel Save(EGameMode mode, int level)
{
    Tandeo::GameSaveModel save;
    save.Mode = mode;
    save.Level = level;
    save.MaxTime = 100;
    save.RemainingTime = 80;
    save.PieceIdsExcludeBlock = { { 5, 5 }, { 7, 7 } };
    return save;
}

} // namespace

TEST(MainMenuLayout, ModeButtonsWidenForTheLongestLabel)
{
    // The inputs are label lengths in characters, and the outputs are the widths of the three
    // buttons and the place of the middle one.
    struct Case {
        int Classic, Survival, Challenge;
        float ClassicWidth, SurvivalWidth, ChallengeWidth;
        glm::vec2 SurvivalPosition;
    };
    // Three labels of 7 stay at 660. In the rows led by a long label, 14 characters give 835 and
    // 16 give 905, which is 35 for each further character.
    const Case cases[] = {
        { 7, 8, 9, 660, 660, 680, { 0, 0 } },
        { 7, 8, 14, 720, 740, 835, { 0, 0 } },
        { 7, 7, 7, 660, 660, 660, { 0, 0 } },
        // A much longer Survival label: Classic and Challenge grow, Challenge then shrinks back.
        { 7, 14, 6, 720, 835, 700, { 0, 0 } },
        // Both others far wider than Survival move it aside.
        { 16, 3, 16, 905, 660, 905, { 100, 5 } },
    };
    for (const Case& c : cases) {
        const auto layout = MainMenuScene::ComputeProgressLayout(c.Classic, c.Survival, c.Challenge);
        SCOPED_TRACE(testing::Message() << c.Classic << " " << c.Survival << " " << c.Challenge);
        EXPECT_FLOAT_EQ(layout.ClassicWidth, c.ClassicWidth);
        EXPECT_FLOAT_EQ(layout.SurvivalWidth, c.SurvivalWidth);
        EXPECT_FLOAT_EQ(layout.ChallengeWidth, c.ChallengeWidth);
        EXPECT_EQ(layout.SurvivalPosition, c.SurvivalPosition);
    }
}

TEST(MainMenuLayout, FreeGiftsAndRateThresholds)
{
    // One letter per gift in order, L for large and M for medium. Gifts count from 1, so gift 4
    // reads index 3 and is medium.
    const std::string boxes = "LLLMLMLMLMMLMMLMLM";
    for (int n = 1; n <= static_cast<int>(boxes.size()); ++n)
        EXPECT_EQ(MainMenuScene::FreeGiftTreasure(n), boxes[n - 1] == 'L' ? ETreasure::Large : ETreasure::Medium) << "gift " << n;
    // The result is the highest threshold reached, or 0 below the first. The totals sit on both
    // sides of each edge: 19 gives 0, 20 gives 20, and 149 still gives 20.
    struct Case {
        int Total, Threshold;
    };
    for (const Case& c : { Case { 0, 0 }, Case { 19, 0 }, Case { 20, 20 }, Case { 149, 20 }, Case { 150, 150 }, Case { 299, 150 }, Case { 300, 300 }, Case { 5000, 300 } })
        EXPECT_EQ(MainMenuScene::RateThreshold(c.Total), c.Threshold) << c.Total;
}

TEST_F(MenuTest, FirstStartSetsTheGiftClockAndPreloadsTheRewardedAdFirst)
{
    // Level 30 is enough for the rating threshold of 20 that is checked after the first return
    // from a level.
    Profile().SetClassicLevel(30);
    ASSERT_NO_FATAL_FAILURE(Boot());
    // 600,000 ms are ten minutes, which the label shows as 10:00. Moving the clock on by 61
    // seconds leaves 08:59.
    EXPECT_EQ(Profile().FreeGiftTimestamp(), START_MS + 600'000);
    EXPECT_EQ(TextOf("Bot/ButtonFreeGift/Text"), "10:00");
    NowMs += 61'000;
    Step();
    EXPECT_EQ(TextOf("Bot/ButtonFreeGift/Text"), "08:59") << "the label follows the clock every frame";

    const std::vector<std::string> order = { "Load(Rewarded", "Load(Interstitial", "Load(AppOpen" };
    std::vector<std::string> loads;
    // Each preload is asked for once the one before it has answered.
    StepUntil([&] {
        // Calls returns the record from the start, so the list is rebuilt on each poll to avoid
        // counting a load twice.
        loads.clear();
        // Keeps the calls that begin with Load( and cuts them at the first comma, so only the kind
        // of ad is compared and not its other arguments.
        for (const auto& call : Ads->Calls())
            if (call.rfind("Load(", 0) == 0)
                loads.push_back(call.substr(0, call.find(',')));
        return loads.size() >= order.size();
    });
    EXPECT_EQ(loads, order);
    EXPECT_EQ(ShownPopup(EPopupID::Dialog2ButtonsPopup), nullptr) << "no rate offer on the first showing";
    EXPECT_EQ(Profile().OfferRating(), 0);

    // Back from a level the offer comes once for the threshold reached, and not again.
    for (int showing = 0; showing < 2; ++showing) {
        Manager()->ShowScene(ESceneID::GameScene);
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        Manager()->ShowScene(ESceneID::MainMenuScene);
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        // On the first return the offer is open and its threshold of 20 is stored. Accepting it
        // below stores 999, which the second return finds unchanged.
        EXPECT_EQ(Profile().OfferRating(), showing == 0 ? 20 : 999);
        EXPECT_EQ(EventCount("rate_offer"), 1);
        // The dialog exists in the first round only; in the second the whole block is skipped.
        if (auto* dialog = ShownPopup<MyClasses::UI::MyGuiPopup2Buttons>(EPopupID::Dialog2ButtonsPopup)) {
            Step(20);
            Tap(dialog->ButtonRight()->GetGameObject());
            Step(5);
        }
    }
    EXPECT_EQ(Profile().OfferRating(), 999) << "accepted";
    EXPECT_EQ(Store->Asked().size(), 1u);
}

TEST_F(MenuTest, ClassicStartsAtOnceUpToLevelFourAndOffersTheLevelChoiceAfter)
{
    struct Case {
        int Level;
        bool IsChoice;
    };
    for (const Case& c : { Case { 4, false }, Case { 5, true } }) {
        SCOPED_TRACE(c.Level);
        Profile().SetClassicLevel(c.Level);
        // A leftover save would bring up the offer to resume it before the level choice could
        // appear.
        Profile().SaveGame(EGameMode::Classic, std::nullopt);
        // Starts from a different mode, so the check after the tap proves that the button set
        // classic.
        Tandeo::DataManager::Instance().GameMode = EGameMode::Challenge;
        // Root is null until the menu has been booted. The first round boots after its level is
        // stored, and the second reuses the running menu.
        if (!Root) {
            ASSERT_NO_FATAL_FAILURE(Boot());
        }
        TapMode("ButtonClassic");
        Step(3);
        EXPECT_EQ(Tandeo::DataManager::Instance().GameMode, EGameMode::Classic);
        if (c.IsChoice) {
            EXPECT_NE(ShownPopup(EPopupID::LevelPopup), nullptr);
            EXPECT_FALSE(IsCurrent(ESceneID::GameScene));
            // The level choice stays open here, which is fine because this is the last case.
            continue;
        }
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        EXPECT_EQ(Tandeo::GameScene::ClassicStartLevel, 4);
        Manager()->ShowScene(ESceneID::MainMenuScene);
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
    }
    // The count runs over both rounds, one tap in each.
    EXPECT_EQ(EventCount("click_classic"), 2);
}

TEST_F(MenuTest, ACorruptOrImpossibleSavedGameReadsAsNoneIsClearedAndLoggedOnce)
{
    struct Case {
        const char* Name;
        std::function<void()> Store;
    };
    // The three saves fail in different ways: text that breaks off in the middle of the JSON, a
    // level below the first, and a survival game in the classic slot.
    const Case cases[] = {
        { "garbage", [] { engine::PlayerPrefs::SetString("ClassicSave", "{\"m\":\"0\",\"l\":"); } },
        { "level 0", [] { Profile().SaveGame(EGameMode::Classic, Save(EGameMode::Classic, 0)); } },
        { "another mode", [] { Profile().SaveGame(EGameMode::Classic, Save(EGameMode::Survival, 3)); } },
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Store();
        // Cleared after the bad save is stored, so only messages caused by the tap are counted.
        Logs.Clear();
        TapMode("ButtonClassic");
        EXPECT_EQ(engine::PlayerPrefs::GetString("ClassicSave", "x"), "");
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); })) << "the level starts as if there were no save";
        EXPECT_EQ(ShownPopup(EPopupID::ReloadPopup), nullptr);
        // Unreadable text and an impossible game are reported in different words. The sum of both
        // must be 1, so a save is neither dropped silently nor reported twice.
        EXPECT_EQ(Logs.Count("ClassicSave") + Logs.Count("saved classic game"), 1);
        Manager()->ShowScene(ESceneID::MainMenuScene);
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
    }
}

TEST_F(MenuTest, NewGameFromTheOfferClearsTheSaveAndAsksForTheLevelAgain)
{
    Profile().SetClassicLevel(12);
    // The saved level 11 differs from the reached level 12, and any save that fits its mode leads
    // to the offer.
    Profile().SaveGame(EGameMode::Classic, Save(EGameMode::Classic, 11));
    ASSERT_NO_FATAL_FAILURE(Boot());
    TapMode("ButtonClassic");
    Tandeo::ReloadPopup* offer = nullptr;
    // The pointer is refreshed on each poll and the wait goes on to Update, because a tap on a
    // popup that is still opening could be lost.
    ASSERT_TRUE(StepUntil([&] { return (offer = ShownPopup<Tandeo::ReloadPopup>(EPopupID::ReloadPopup)) && offer->State() == MyClasses::UI::EBaseState::Update; }));
    EXPECT_EQ(EventCount("offer_reload_game"), 1);
    Tap(offer->ButtonLeft()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return ShownPopup(EPopupID::LevelPopup) != nullptr; }));
    EXPECT_FALSE(Profile().LoadGame(EGameMode::Classic));
    // One event comes from the tap and one from the menu repeating the classic choice after the
    // save is gone. With level 12 and no save, that second pass ends in the level choice.
    EXPECT_EQ(EventCount("click_classic"), 2);
}

TEST_F(MenuTest, ResumeWaitsForAnInterstitialOnlyFromLevelTenOn)
{
    // 9 and 10 lie on either side of the limit, so the first resume must pass without an ad and
    // the second with one.
    for (int highest : { 9, 10 }) {
        SCOPED_TRACE(highest);
        Profile().SetClassicLevel(highest);
        Profile().SaveGame(EGameMode::Classic, Save(EGameMode::Classic, highest));
        if (!Root) {
            ASSERT_NO_FATAL_FAILURE(Boot());
        }
        // An ad must be ready in both rounds. Otherwise the missing ad at level 9 could simply
        // mean that none had loaded.
        ASSERT_TRUE(StepUntil([] { return Tandeo::MyAdsManager::Instance()->IsInterstitialAdLoaded(); }));
        // Cleared after loading is done, so the search below sees only the calls that follow the
        // tap.
        Ads->ClearCalls();
        TapMode("ButtonClassic");
        Tandeo::ReloadPopup* offer = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (offer = ShownPopup<Tandeo::ReloadPopup>(EPopupID::ReloadPopup)) && offer->State() == MyClasses::UI::EBaseState::Update; }));
        Tap(offer->ButtonRight()->GetGameObject());
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        const auto calls = Ads->Calls();
        const bool isShown = std::find(calls.begin(), calls.end(), "Interstitial.Show") != calls.end();
        EXPECT_EQ(isShown, highest >= 10);
        // Event counts are not reset between rounds, so the second acceptance brings the count to
        // 2.
        EXPECT_EQ(EventCount("offer_reload_game_accept"), highest >= 10 ? 2 : 1);
        Manager()->ShowScene(ESceneID::MainMenuScene);
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        // Wipes the time of the last interstitial, so an ad shown here has no bearing on whether a
        // later one may appear.
        Tandeo::MyAdsManager::Instance()->SetLastInterstitialHideTimestamp(0);
    }
}

TEST_F(MenuTest, ChallengePastTheLastLevelShowsTheMaxLevelDialog)
{
    // One more than the number of challenge levels stands for a player who has finished them all.
    Profile().SetChallengeLevel(Tandeo::DataManager::Instance().NumChallengeLevel() + 1);
    ASSERT_NO_FATAL_FAILURE(Boot());
    TapMode("ButtonChallenge");
    Step(3);
    auto* dialog = ShownPopup<MyClasses::UI::MyGuiPopup0Button>(EPopupID::Dialog0ButtonPopup);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title()->GetText(), "All done!");
    // The dialog replaces the start, so the tap is not counted as a challenge click.
    EXPECT_EQ(EventCount("click_challenge"), 0);
    EXPECT_FALSE(IsCurrent(ESceneID::GameScene));
}

TEST_F(MenuTest, TheFreeGiftWaitsForItsTimeThenRestartsTheCooldown)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    const int64_t due = Profile().FreeGiftTimestamp();
    // One second too early: the tap must give a message and leave both the gift count and the due
    // time as they were.
    NowMs = due - 1000;
    TapChild("Bot/ButtonFreeGift");
    Step(2);
    EXPECT_TRUE(IsShown("Your next gift is not ready yet"));
    EXPECT_EQ(Profile().FreeGiftQuantity(), 0);
    EXPECT_EQ(Profile().FreeGiftTimestamp(), due);

    NowMs = due + 1;
    // Gives the blinking time to lower the alpha below 1, which the check on the group relies on.
    Step(60);
    EXPECT_EQ(TextOf("Bot/ButtonFreeGift/Text"), "Free gift!");
    auto* group = Child("Bot/ButtonFreeGift")->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(group->Alpha(), 1.0f) << "a due gift blinks";
    TapChild("Bot/ButtonFreeGift");
    Step();
    EXPECT_NE(ShownPopup<Tandeo::RewardPopup>(EPopupID::RewardPopup), nullptr) << "the gift opens its treasure box";
    // A second tap at the same clock time. The due time has already moved on, so it must not give
    // another gift.
    TapChild("Bot/ButtonFreeGift");
    EXPECT_EQ(Profile().FreeGiftQuantity(), 1) << "given once";
    // 18,000,000 ms are five hours, shown as 05:00:00; waits this long include the hours in the
    // label.
    EXPECT_EQ(Profile().FreeGiftTimestamp(), NowMs + 18'000'000);
    EXPECT_EQ(EventCount("click_free_gift"), 1);
    EXPECT_EQ(TextOf("Bot/ButtonFreeGift/Text"), "05:00:00");
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the blinking stops";
}

TEST_F(MenuTest, TheBackKeyDoesNothingOnTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    PressBack();
    Step(10);
    EXPECT_TRUE(IsCurrent(ESceneID::MainMenuScene));
}

TEST_F(MenuTest, TheShopAndTheSettingsOpenAsTheirPopupsAndClosingTheSettingsRelabels)
{
    Profile().SetClassicLevel(12);
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The pointer has to be visible first, or its absence after opening the shop would show
    // nothing.
    ASSERT_TRUE(Child("TutorialClickInventory")->ActiveSelf());
    TapChild("Bot/ButtonInventory");
    ASSERT_TRUE(StepUntil([this] { return ShownPopup<Tandeo::InventoryPopup>(EPopupID::InventoryPopup) != nullptr; }));
    EXPECT_FALSE(Child("TutorialClickInventory")->ActiveSelf()) << "the pointer goes once the shop is open";
    EXPECT_EQ(EventCount("click_inventory"), 1);
    // The shop must be out of the way before the settings button is tapped.
    Manager()->HideAllPopups(true, true);
    Step(40);

    TapChild("Bot/ButtonSetting");
    Tandeo::SettingPopup* setting = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (setting = ShownPopup<Tandeo::SettingPopup>(EPopupID::SettingPopup)) != nullptr; }));
    ASSERT_TRUE(setting->_onChangeHoliday) << "the menu hands over its background reload";
    // Calls the callback directly, as a change of the holiday setting would, and expects the
    // background to be active afterwards.
    setting->_onChangeHoliday();
    EXPECT_TRUE(Child("Background")->ActiveSelf());
    // The level changes while the settings are open, so the new label text can only be due to what
    // happens from here on, when they close.
    Profile().SetClassicLevel(13);
    setting->Hide();
    ASSERT_TRUE(StepUntil([&] { return !setting->IsShowing(); }));
    EXPECT_EQ(TextOf("Mid/ButtonClassic/Background/Progress"), "Level 13");
    EXPECT_EQ(EventCount("click_setting"), 1);
}
