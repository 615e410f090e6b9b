/*
 * Plays the treasure popup from opening to closing: one box is picked and paid at once, the others
 * are revealed, and an ad can earn one more. The helpers follow that order: OpenAndReady shows the
 * popup and lets its ad preloads answer, PickAndReveal opens one box and uncovers the rest, then
 * TapWatch asks for the ad and TapCloseArea closes. Ad outcomes are scripted before opening,
 * because the popup starts loading on entry. Results are read from the coin balance, the analytics
 * events and the Closed counter.
 */
#include "screens/PopupFixture.h"

#include "engine/GameObject.h"
#include "engine/text/Text.h"
#include "framework/MyLocalTime.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "game/ProfileManager.h"
#include "game/TreasuryBoxView.h"
#include "game/screens/RewardPopup.h"
#include "services/CloudManager.h"

#include <set>

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using platform::AdKind;
using platform::LoadOutcome;
using Outcome = platform::ScriptedAdsService::ShowOutcome;
using Tandeo::EItemId;
using Tandeo::ETreasure;
using Tandeo::MyAdsManager;
using Tandeo::RewardModel;
using Tandeo::RewardPopup;

namespace {
// Six boxes of coins, each amount its own, so that the coins credited tell which box paid.
const std::vector<RewardModel> REWARDS { { 1, EItemId::None }, { 2, EItemId::None }, { 4, EItemId::None }, { 8, EItemId::None },
    { 16, EItemId::None }, { 32, EItemId::None } };

class RewardPopupTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot());
    }

    void Open(ETreasure treasure = ETreasure::Medium, std::vector<RewardModel> rewards = REWARDS)
    {
        // A test may open the popup several times and wait for Closed to rise each time, so the
        // count starts from zero here.
        Closed = 0;
        Popup = std::dynamic_pointer_cast<RewardPopup>(Gui()->ShowRepeatablePopup(EPopupID::RewardPopup, {}, [this] { ++Closed; }));
        ASSERT_NE(Popup, nullptr);
        Popup->SetData(treasure, std::move(rewards));
    }

    void OpenAndReady()
    {
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_TRUE(UntilState(Popup, EBaseState::Update));
        // The preloads on entry have their answers.
        Step(MyAdsManager::CALLBACK_DELAY_FRAME * 6);
    }

    static int Money() { return Tandeo::ProfileManager::Instance().Money(); }
    // A slot is a position after the shuffle, so what a box holds is given by RewardAt(slot), not
    // by the same index in REWARDS.
    Tandeo::TreasuryBoxView* Box(int slot) const { return Popup->Boxes()[static_cast<size_t>(slot)].Get(); }
    void TapOpen(int slot) { Tap(Box(slot)->ButtonOpen()->GetGameObject()); }
    void TapWatch(int slot)
    {
        Tap(Box(slot)->ButtonWatch()->GetGameObject());
        Step();
    }
    // Anywhere off the boxes is the close area: here, right of the row of boxes.
    void TapCloseArea()
    {
        Tap(ScreenCentre(MyClasses::MyUtilities::FindObject(Popup->RootObject(), "Container/ButtonClose")) + glm::vec2(900, 0));
        Step();
    }
    // The same close area reveals the boxes on its first tap after a pick and closes the popup on
    // the next. A failed assertion leaves just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void PickAndReveal(int slot)
    {
        TapOpen(slot);
        Step(30);
        TapCloseArea();
        ASSERT_TRUE(Popup->IsFirstRewardCollected());
    }
    std::string Description() const
    {
        return MyClasses::MyUtilities::FindObject(Popup->RootObject(), "Container/Description")->GetComponent<engine::Text>()->GetText();
    }
    bool IsWatchShown(int slot) const { return Box(slot)->ButtonWatch()->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<RewardPopup> Popup;
    int Closed { 0 };
};
} // namespace

TEST_F(RewardPopupTest, OneBoxIsPickedThenTheOthersAreRevealedThenTheCloseAreaCloses)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndReady());
    ASSERT_EQ(Popup->Boxes().size(), REWARDS.size());
    // A multiset ignores the shuffled order but keeps duplicates, so a reward dealt twice or lost
    // would show.
    std::multiset<int> shuffled;
    for (int slot = 0; slot < 6; ++slot)
        shuffled.insert(Popup->RewardAt(slot).Quantity);
    EXPECT_EQ(shuffled, (std::multiset<int> { 1, 2, 4, 8, 16, 32 })) << "every reward is in exactly one box";
    EXPECT_EQ(Description(), "Pick a treasure box!");
    Step(20);
    Shot("reward_popup_choosing");

    const int before = Money();
    TapCloseArea();
    EXPECT_FALSE(Popup->IsFirstRewardCollected()) << "the close area does nothing before a pick";
    // Two fingers on two boxes in one frame still make one pick.
    const glm::vec2 first = ScreenCentre(Box(2)->ButtonOpen()->GetGameObject()), second = ScreenCentre(Box(4)->ButtonOpen()->GetGameObject());
    // Both presses are queued before the one Step, under separate pointer ids, so that they reach
    // the popup in the same frame.
    engine::Input::InjectPointerDown(first, 0);
    engine::Input::InjectPointerDown(second, 1);
    Step();
    engine::Input::InjectPointerUp(first, 0);
    engine::Input::InjectPointerUp(second, 1);
    Step(2);
    // Either finger may win. The check below demands that exactly one of the two boxes opened.
    const int picked = Box(2)->IsOpened() ? 2 : 4;
    EXPECT_NE(Box(2)->IsOpened(), Box(4)->IsOpened());
    EXPECT_EQ(Money() - before, Popup->RewardAt(picked).Quantity) << "the pick pays at once, once";
    EXPECT_EQ(Description(), "Tap anywhere to continue");
    Step(60 * 6);
    Shot("reward_popup_picked");

    // The other boxes have faded and let taps through to the close area.
    TapOpen(picked == 2 ? 4 : 2);
    ASSERT_TRUE(Popup->IsFirstRewardCollected());
    // The picked box offers no video; the five others do.
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(IsWatchShown(slot), slot != picked) << slot;
    Step(30);
    Shot("reward_popup_revealed");
    EXPECT_EQ(Money() - before, Popup->RewardAt(picked).Quantity) << "revealing pays nothing";
    PressBack();
    Step(5);
    EXPECT_EQ(Popup->State(), EBaseState::Update) << "the back key does not close it";

    TapCloseArea();
    ASSERT_TRUE(StepUntil([this] { return Closed > 0; }));
    Step(5);
    // The extra frames before this check give a repeated close callback time to show up.
    EXPECT_EQ(Closed, 1);
}

TEST_F(RewardPopupTest, AWatchedVideoOrItsStandInGrantsOneMoreBox)
{
    const int64_t offset = Tandeo::CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    const int64_t delay = Tandeo::CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo();
    struct Case {
        const char* name;
        bool isRewarded;
        bool isInterstitial;
        Outcome outcome;
        bool isGranted;
        const char* event;
        int64_t sinceLastInterstitial;
        int64_t lastInterstitialAfter; // relative to now
    };
    // The stand-in first: every close reloads a rewarded video, which the unscripted service fills.
    const Case cases[] = {
        { "interstitial in its place", false, true, Outcome::WatchedToEnd, true, "ad_i_free_gift_start", 400'000, -400'000 + delay },
        { "video watched", true, false, Outcome::WatchedToEnd, true, "ad_v_free_gift_finish", 100'000, -100'000 + delay },
        { "video watched long after an interstitial", true, false, Outcome::WatchedToEnd, true, "ad_v_free_gift_finish", 400'000, -offset + delay },
        { "video skipped", true, false, Outcome::Skipped, false, "ad_v_free_gift_skip", 100'000, -100'000 + delay },
        { "video fails to open", true, false, Outcome::FailsToOpen, false, "ad_v_free_gift_fail", 100'000, -100'000 },
    };
    auto* ads = MyAdsManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads->ScriptLoads(AdKind::Rewarded, std::vector<LoadOutcome>(2, c.isRewarded ? LoadOutcome::Fill : LoadOutcome::Fail));
        Ads->ScriptLoads(AdKind::Interstitial, std::vector<LoadOutcome>(2, c.isInterstitial ? LoadOutcome::Fill : LoadOutcome::Fail));
        Ads->ScriptShows(c.isRewarded ? AdKind::Rewarded : AdKind::Interstitial, { c.outcome });
        ASSERT_NO_FATAL_FAILURE(OpenAndReady());
        ASSERT_EQ(ads->IsRewardedAdLoaded(), c.isRewarded);
        if (c.isInterstitial) {
            ASSERT_TRUE(ads->IsInterstitialAdLoaded());
        }
        ASSERT_NO_FATAL_FAILURE(PickAndReveal(0));
        // Set just before the tap, with the clock standing still, so that the expected timestamp
        // can be compared exactly.
        ads->SetLastInterstitialHideTimestamp(NowMs - c.sinceLastInterstitial);
        const int before = Money();
        // Events pile up over the cases, so the counts below start from this position.
        const size_t from = EventCount();
        TapWatch(3);
        Step(MyAdsManager::CALLBACK_DELAY_FRAME * 4);
        EXPECT_EQ(CountEvent("ad_v_free_gift_accept", from), 1u);
        EXPECT_EQ(CountEvent(c.event, from), 1u) << c.event;
        EXPECT_EQ(Money() - before, c.isGranted ? Popup->RewardAt(3).Quantity : 0);
        EXPECT_EQ(ads->LastInterstitialHideTimestamp(), NowMs + c.lastInterstitialAfter);
        EXPECT_FALSE(Gui()->IsShowingLoadingIndicator()) << "the indicator is gone, whatever became of the ad";
        // Slot 0 was the free pick and has no watch button in either outcome, so the loop starts
        // at 1.
        for (int slot = 1; slot < 6; ++slot)
            EXPECT_EQ(IsWatchShown(slot), !c.isGranted) << "one second reward per popup; a failed one leaves the chance";
        if (c.isGranted) {
            EXPECT_TRUE(Box(3)->IsAnimating()) << "the watched box opens with its reward bobbing";
        }
        // Closes this popup, so that the next case opens a fresh one with its chance unused.
        TapCloseArea();
        ASSERT_TRUE(StepUntil([this] { return Closed > 0; }));
    }
}

TEST_F(RewardPopupTest, WithNoAdAtAllTheNoVideoDialogShowsAfterTheWait)
{
    // An unscripted load fills, so enough failures are queued for both kinds to cover the loads
    // made during this test.
    Ads->ScriptLoads(AdKind::Rewarded, std::vector<LoadOutcome>(4, LoadOutcome::Fail));
    Ads->ScriptLoads(AdKind::Interstitial, std::vector<LoadOutcome>(4, LoadOutcome::Fail));
    ASSERT_NO_FATAL_FAILURE(OpenAndReady());
    ASSERT_NO_FATAL_FAILURE(PickAndReveal(1));
    const int before = Money();
    const size_t from = EventCount();
    TapWatch(4);
    EXPECT_TRUE(Gui()->IsShowingLoadingIndicator());
    // The dialog comes after a wait for an ad, during which the loading indicator is up, so up to
    // four seconds are allowed.
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<MyClasses::UI::MyGuiPopup0Button*>(Gui()->CurrentPopup()) != nullptr; }, 60 * 4));
    EXPECT_EQ(CountEvent("ad_v_free_gift_unavailable", from), 1u);
    EXPECT_EQ(Money(), before);
    EXPECT_TRUE(IsWatchShown(4)) << "the player can try again";
    Step(30);
    Shot("reward_popup_no_video");
}

TEST_F(RewardPopupTest, AVideoEndingAfterThePopupClosedStillPays)
{
    // Keeps the video open until CloseShow ends it, which leaves time to close the popup in
    // between.
    Ads->ScriptShows(AdKind::Rewarded, { Outcome::StaysOpen });
    ASSERT_NO_FATAL_FAILURE(OpenAndReady());
    ASSERT_NO_FATAL_FAILURE(PickAndReveal(5));
    // Copied by value, because the popup is released before the amount is compared.
    const RewardModel watched = Popup->RewardAt(2);
    TapWatch(2);
    ASSERT_TRUE(StepUntil([] { return !Gui()->IsShowingLoadingIndicator(); })) << "the video has opened";
    TapCloseArea();
    ASSERT_TRUE(StepUntil([this] { return Closed > 0; }));
    // Drops the test's own reference, so that the fixture does not keep the popup alive while the
    // video ends.
    Popup.reset();
    Step(5);
    // Read after the free pick was paid, so the difference holds the video's reward alone.
    const int before = Money();
    ASSERT_TRUE(Ads->CloseShow(AdKind::Rewarded, true));
    Step(MyAdsManager::CALLBACK_DELAY_FRAME * 2);
    EXPECT_EQ(Money() - before, watched.Quantity) << "the watched reward is credited; there is no box left to show it";
}

TEST_F(RewardPopupTest, ABadTreasureOrAShortListIsHandled)
{
    // Neither None nor the cast value 4 is accepted as a size. Both must log the number and still
    // call the close callback, or whoever opened the popup would wait forever.
    for (ETreasure treasure : { ETreasure::None, static_cast<ETreasure>(4) }) {
        SCOPED_TRACE(static_cast<int>(treasure));
        ASSERT_NO_FATAL_FAILURE(Open(treasure));
        ASSERT_TRUE(StepUntil([this] { return Closed > 0; })) << "the popup closes and its opener carries on";
        EXPECT_TRUE(Logs.Contains("[RewardPopup] No treasure of size " + std::to_string(static_cast<int>(treasure))));
    }
    // Three rewards for six slots must give three boxes, with no empty ones to pick.
    ASSERT_NO_FATAL_FAILURE(Open(ETreasure::Large, { REWARDS.begin(), REWARDS.begin() + 3 }));
    ASSERT_TRUE(UntilState(Popup, EBaseState::Update));
    EXPECT_EQ(Popup->Boxes().size(), 3u) << "one box per reward when there are fewer rewards than slots";
    Step(20);
    Shot("reward_popup_three_large");
}

TEST_F(RewardPopupTest, OnThePlayScreenTheEventsAreTheExtraChestOnes)
{
    Gui()->ShowScene(MyClasses::UI::ESceneID::GameScene);
    // The popup is opened after the play screen has become current, since the event names depend
    // on the scene it is shown over.
    ASSERT_TRUE(StepUntil([] { return Gui()->CurrentScene()->ID() == MyClasses::UI::ESceneID::GameScene && Gui()->CurrentScene()->State() == EBaseState::Update; }));
    ASSERT_NO_FATAL_FAILURE(OpenAndReady());
    ASSERT_NO_FATAL_FAILURE(PickAndReveal(0));
    const size_t from = EventCount();
    TapWatch(1);
    Step(MyAdsManager::CALLBACK_DELAY_FRAME * 4);
    // The same tap that logs free gift events elsewhere must log these once each, and the check
    // after the loop makes sure the free gift name is not sent as well.
    for (const char* event : { "ad_v_extra_chest_accept", "ad_v_extra_chest_start", "ad_v_extra_chest_2_start", "ad_v_extra_chest_finish" })
        EXPECT_EQ(CountEvent(event, from), 1u) << event;
    EXPECT_EQ(CountEvent("ad_v_free_gift_accept", from), 0u);
}
