/*
 * Checks the coin prize for watching an ad: its arithmetic on a table, then the popup's run from
 * the Watch tap to the credit. The fixture boots with music playing, opens the popup with a
 * callback that collects the credited amounts, and taps Watch. Scripted load and show outcomes
 * then lead to a paid video, an interstitial in its place, a dialog, a failed opening or a skip.
 * Outcomes must be scripted before the popup opens, because its loads are answered before the tap.
 */
#include "screens/MenuPopupFixture.h"

#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "game/ProfileManager.h"
#include "game/screens/ExtraMoneyPopup.h"

using MyClasses::UI::EPopupID;
using platform::AdKind;
using platform::LoadOutcome;
using Tandeo::ExtraMoneyPopup;
using Tandeo::ProfileManager;
using Show = platform::ScriptedAdsService::ShowOutcome;

TEST(ExtraMoneyPrize, BaseAndPercentAtTheirBounds)
{
    struct Case {
        int Highest, Count, Base, Percent, Coins;
    };
    // The base stays between 200 and 300; 57 gives 228, which is 4 x 57. The percent climbs from
    // 120 at count 1 to 200 at 5, 250 at 10 and 400 at 40, and stays there. Coins are cut, not
    // rounded: 228 x 120% is 273.6 and pays 273.
    const Case cases[] = {
        { 0, 1, 200, 120, 240 },
        { 1, 1, 200, 120, 240 },
        { 57, 1, 228, 120, 273 },
        { 0, 5, 200, 200, 400 },
        // 2.1f * 200 lies just below 420.
        { 0, 6, 200, 210, 419 },
        { 0, 10, 200, 250, 500 },
        { 0, 11, 200, 255, 510 },
        { 0, 40, 200, 400, 800 },
        { 200, 40, 300, 400, 1200 },
        { 5000, 1000, 300, 400, 1200 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtraMoneyPopup::GetBaseMoney(c.Highest), c.Base) << c.Highest;
        EXPECT_EQ(ExtraMoneyPopup::GetPercent(c.Count), c.Percent) << c.Count;
        EXPECT_EQ(ExtraMoneyPopup::GetWatchMoney(c.Highest, c.Count), c.Coins) << c.Highest << " " << c.Count;
    }
}

namespace {
class ExtraMoneyTest : public MenuPopupTest {
protected:
    void SetUp() override
    {
        MenuPopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot());
        // The music has to be playing beforehand, or the checks that it comes back after an ad
        // could not tell anything.
        Sound()->PlayBGM("Sounds/bgm_main");
        Step();
    }

    static MyClasses::MySoundManager* Sound() { return MyClasses::MySoundManager::Instance(); }

    // Opens the popup, lets its ad loads answer, and taps Watch.
    void OpenAndWatch()
    {
        Popup = Open<ExtraMoneyPopup>(EPopupID::ExtraMoneyPopup);
        ASSERT_TRUE(Popup);
        Popup->SetData([this](int money) { Credited.push_back(money); });
        Step(20);
        Tap(Child(*Popup, "Container/ButtonWatch/Button"));
    }

    bool IsDialogShown() const
    {
        // The list may hold empty entries, so each pointer is tested before its ID is read.
        for (auto& popup : Manager()->ListPopup())
            if (popup && popup->ID() == EPopupID::Dialog0ButtonPopup && popup->IsShowing())
                return true;
        return false;
    }

    std::shared_ptr<ExtraMoneyPopup> Popup;
    // Keeps each credited amount, so comparing with a list of one also catches a second payment.
    std::vector<int> Credited;
};
} // namespace

TEST_F(ExtraMoneyTest, AWatchedVideoCreditsThePrizeOnceAndRaisesTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch());
    EXPECT_EQ(TextAt(*Popup, "Container/ButtonWatch/TextMoney"), "200 x 120%");
    // The credit alone does not mean the ad flow is over, so the wait also asks for the indicator
    // to be gone before the music is checked.
    ASSERT_TRUE(StepUntil([this] { return !Credited.empty() && !Manager()->IsShowingLoadingIndicator(); }));
    Step(10);
    EXPECT_EQ(Credited, std::vector<int>({ 240 }));
    EXPECT_EQ(ProfileManager::Instance().Money(), 240);
    EXPECT_EQ(ProfileManager::Instance().CountWatchExtraMoney(), 2);
    EXPECT_TRUE(Sound()->IsPlayingBGM()) << "the music comes back when the video closes";
    EXPECT_EQ(CountEvent("ad_v_extra_money_start"), 1u);
    EXPECT_EQ(CountEvent("ad_v_extra_money_finish"), 1u);
    Step(70);
    EXPECT_EQ(TextAt(*Popup, "Container/ButtonWatch/TextMoney"), "200 x 140%") << "a second later the prize grows";
    // The count is now 2, so the next prize is 200 x 140% = 280.
    EXPECT_EQ(Popup->WatchMoney(), 280);
}

TEST_F(ExtraMoneyTest, AnInterstitialStandsInForAMissingVideoAndPaysWhenItCloses)
{
    Ads->ScriptLoads(AdKind::Rewarded, { LoadOutcome::Fail, LoadOutcome::Fail });
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch());
    ASSERT_TRUE(StepUntil([this] { return !Credited.empty(); }));
    EXPECT_EQ(Credited, std::vector<int>({ 240 }));
    // The interstitial raises the watch count just as a video does, though it sends no video
    // finish event.
    EXPECT_EQ(ProfileManager::Instance().CountWatchExtraMoney(), 2);
    EXPECT_EQ(CountEvent("ad_i_extra_money_start"), 1u);
    EXPECT_EQ(CountEvent("ad_v_extra_money_finish"), 0u);
}

TEST_F(ExtraMoneyTest, WithoutAnyAdTheIndicatorWaitsThenTheNoVideoDialogShows)
{
    // Both kinds get several failures, so that repeated loads do not find an ad either.
    Ads->ScriptLoads(AdKind::Rewarded, { LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail });
    Ads->ScriptLoads(AdKind::Interstitial, { LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail, LoadOutcome::Fail });
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch());
    EXPECT_TRUE(Manager()->IsShowingLoadingIndicator());
    Step(150);
    EXPECT_FALSE(IsDialogShown()) << "the indicator waits its three seconds first";
    ASSERT_TRUE(StepUntil([this] { return IsDialogShown(); }, 120));
    EXPECT_EQ(CountEvent("ad_v_extra_money_unavailable"), 1u);
    EXPECT_TRUE(Credited.empty());
    EXPECT_EQ(ProfileManager::Instance().Money(), 0);
}

TEST_F(ExtraMoneyTest, AVideoThatFailsToOpenGivesTheMusicBackAndHidesTheIndicator)
{
    Ads->ScriptShows(AdKind::Rewarded, { Show::FailsToOpen });
    ASSERT_NO_FATAL_FAILURE(OpenAndWatch());
    ASSERT_TRUE(StepUntil([this] { return CountEvent("ad_v_extra_money_fail") == 1; }));
    // Far fewer steps than the 150 for which the previous test sees the indicator hold the dialog
    // back.
    Step(15);
    EXPECT_TRUE(Sound()->IsPlayingBGM());
    EXPECT_FALSE(Manager()->IsShowingLoadingIndicator()) << "without waiting for the time-out";
    EXPECT_TRUE(Credited.empty());
}

TEST_F(ExtraMoneyTest, ASkippedVideoPaysNothingAndTheCloseButtonRunsTheCloseCallbackOnce)
{
    Ads->ScriptShows(AdKind::Rewarded, { Show::Skipped });
    int closed = 0;
    // Opened by hand because the close callback goes in through ShowPopup; the wait for the Update
    // state then has to be written out too.
    Popup = std::dynamic_pointer_cast<ExtraMoneyPopup>(Manager()->ShowPopup(EPopupID::ExtraMoneyPopup, {}, [&closed] { ++closed; }));
    ASSERT_TRUE(Popup);
    Popup->SetData([this](int money) { Credited.push_back(money); });
    ASSERT_TRUE(StepUntil([this] { return Popup->State() == MyClasses::UI::EBaseState::Update; }));
    Step(20);
    Tap(Child(*Popup, "Container/ButtonWatch/Button"));
    ASSERT_TRUE(StepUntil([this] { return CountEvent("ad_v_extra_money_skip") == 1 && !Manager()->IsShowingLoadingIndicator(); }));
    EXPECT_TRUE(Credited.empty());
    // The count stays at 1, so a skip does not raise the next prize.
    EXPECT_EQ(ProfileManager::Instance().CountWatchExtraMoney(), 1);
    Tap(Child(*Popup, "Container/ButtonClose"));
    Step(40);
    EXPECT_EQ(closed, 1);
}
