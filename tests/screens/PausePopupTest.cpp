/*
 * Drives the pause popup through its real buttons and checks which callback runs, how the layout
 * depends on the game mode, when an interstitial comes first and when the banner is hidden. Each
 * test calls Open, which resets the two counters and installs fresh callbacks, then Press, then
 * UntilClosed, and only then reads the results. Reading earlier would miss callbacks that run
 * during the close.
 */
#include "screens/PopupFixture.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/MyLocalTime.h"
#include "framework/MyUtilities.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/PausePopup.h"
#include "services/CloudManager.h"

using MyClasses::UI::EBaseState;
using MyClasses::UI::EPopupID;
using platform::AdKind;
using platform::LoadOutcome;
using Tandeo::MyAdsManager;
using Tandeo::PausePopup;

namespace {
class PausePopupTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Boot());
        // DataManager is a singleton and one test below changes the mode, so each test starts from
        // Classic.
        Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Classic;
    }

    // Resetting the counters here means they describe only the latest opening. The callbacks are
    // set straight after Show, before the wait for Update, so they are in place before a button
    // can be pressed.
    void Open()
    {
        Resumed = Restarted = 0;
        Popup = Show<PausePopup>(EPopupID::PausePopup);
        Popup->SetCallbacks([this] { ++Resumed; }, [this] { ++Restarted; });
        ASSERT_TRUE(UntilState(Popup, EBaseState::Update));
    }

    engine::GameObject* Child(const char* path) const { return MyClasses::MyUtilities::FindObject(Popup->RootObject(), path); }
    // Takes the short button name, so "ButtonQuit" taps Container/Buttons/ButtonQuit/Button, then
    // runs a frame for the tap to be handled.
    void Press(const char* button)
    {
        Tap(Child((std::string("Container/Buttons/") + button + "/Button").c_str()));
        Step();
    }
    // Idle is the state a popup returns to once its closing is over.
    bool UntilClosed() { return UntilState(Popup, EBaseState::Idle); }

    std::shared_ptr<PausePopup> Popup;
    int Resumed { 0 };
    int Restarted { 0 };
};
} // namespace

TEST_F(PausePopupTest, EachButtonLeavesTheCallbackItChose)
{
    struct Case {
        const char* button;
        int resumed;
        int restarted;
    };
    // The highest level is 1: neither restart nor quit is held up by an interstitial.
    for (const Case& c : { Case { "ButtonResume", 1, 0 }, Case { "ButtonRestart", 0, 1 }, Case { "ButtonQuit", 0, 0 } }) {
        SCOPED_TRACE(c.button);
        ASSERT_NO_FATAL_FAILURE(Open());
        Press(c.button);
        ASSERT_TRUE(UntilClosed());
        EXPECT_EQ(Resumed, c.resumed);
        EXPECT_EQ(Restarted, c.restarted);
    }
    // Quit chose the main menu: the callbacks are gone, so an opening without new ones runs neither.
    Popup = Show<PausePopup>(EPopupID::PausePopup);
    ASSERT_TRUE(UntilState(Popup, EBaseState::Update));
    Press("ButtonResume");
    ASSERT_TRUE(UntilClosed());
    EXPECT_EQ(Resumed + Restarted, 0);
}

TEST_F(PausePopupTest, SurvivalHidesRestartAndTheBackKeyDoesNothing)
{
    // Classic and Challenge share one expectation, with restart visible and a spacing of 48;
    // Survival has one button fewer and spaces the rest at 72.
    for (auto mode : { Tandeo::EGameMode::Classic, Tandeo::EGameMode::Survival, Tandeo::EGameMode::Challenge }) {
        const bool isSurvival = mode == Tandeo::EGameMode::Survival;
        SCOPED_TRACE(static_cast<int>(mode));
        Tandeo::DataManager::Instance().GameMode = mode;
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(Child("Container/Buttons/ButtonRestart")->ActiveSelf(), !isSurvival);
        EXPECT_EQ(Child("Container/Buttons")->GetComponent<engine::GridLayoutGroup>()->Spacing(), glm::vec2(0, isSurvival ? 72 : 48));
        Step(10);
        Shot(isSurvival ? "pause_popup_survival" : "pause_popup");
        PressBack();
        Step(5);
        EXPECT_EQ(Popup->State(), EBaseState::Update) << "only the buttons close the pause";
        Press("ButtonResume");
        ASSERT_TRUE(UntilClosed());
    }
}

TEST_F(PausePopupTest, RestartAndQuitPassAnInterstitialGate)
{
    const int64_t offset = Tandeo::CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    // One row per route through the gate. The gate opens from level 4 for restart and level 5 for
    // quit, with ads on and at least the offset elapsed since the last interstitial. An open gate
    // sends a start event if an ad is ready and an unavailable event if not; a closed gate sends
    // neither.
    struct Case {
        const char* name;
        const char* button;
        int highestLevel;
        bool isNoAds;
        int64_t sinceLastInterstitial; // -1: none shown yet
        bool isReady;
        const char* event; // sent before the continuation, or null
        bool isShown;
    };
    // The cases without an interstitial come first: one loaded and not shown stays ready for the next.
    const Case cases[] = {
        { "restart without an interstitial", "ButtonRestart", 4, false, -1, false, "ad_i_restart_unavailable", false },
        { "quit without an interstitial", "ButtonQuit", 5, false, -1, false, "ad_i_menu_unavailable", false },
        { "restart below level 4", "ButtonRestart", 3, false, -1, true, nullptr, false },
        { "restart with ads off", "ButtonRestart", 4, true, -1, true, nullptr, false },
        { "restart at level 4", "ButtonRestart", 4, false, -1, true, "ad_i_restart_start", true },
        { "restart 1 ms too soon", "ButtonRestart", 9, false, offset - 1, true, nullptr, false },
        { "restart once the offset passed", "ButtonRestart", 9, false, offset, true, "ad_i_restart_start", true },
        { "quit at level 4", "ButtonQuit", 4, false, -1, true, nullptr, false },
        { "quit at level 5", "ButtonQuit", 5, false, -1, true, "ad_i_menu_start", true },
    };
    auto& profile = Tandeo::ProfileManager::Instance();
    auto* ads = MyAdsManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile.SetClassicLevel(c.highestLevel);
        profile.SetIsNoAds(c.isNoAds);
        // Both queued outcomes are the same, so a second load attempt ends like the first.
        Ads->ScriptLoads(AdKind::Interstitial, { c.isReady ? LoadOutcome::Fill : LoadOutcome::Fail, c.isReady ? LoadOutcome::Fill : LoadOutcome::Fail });
        ASSERT_NO_FATAL_FAILURE(Open());
        // The preload on becoming visible fills or fails.
        Step(MyAdsManager::CALLBACK_DELAY_FRAME * 3);
        // Confirms the precondition, so that a later mismatch points to the gate and not to the
        // loading.
        ASSERT_EQ(ads->IsInterstitialAdLoaded(), c.isReady);
        // A timestamp of 0 stands for no interstitial shown yet. Otherwise it is set back from the
        // present, after the preload wait so that those frames do not add to the gap: offset - 1
        // must still block, and exactly offset must pass.
        ads->SetLastInterstitialHideTimestamp(c.sinceLastInterstitial < 0 ? 0 : MyClasses::MyLocalTime::CurrentUnixTime() - c.sinceLastInterstitial);
        // Marks where the event log stands, so events from earlier rows and from this opening are
        // not counted; clearing the ad calls does the same for Show.
        const size_t from = EventCount();
        Ads->ClearCalls();
        Press(c.button);
        ASSERT_TRUE(UntilClosed());
        const auto calls = Ads->Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Interstitial.Show") > 0, c.isShown);
        // Checks all four names, so a wrong or additional event fails too: restart at level 4
        // expects one ad_i_restart_start and none of the other three.
        for (const char* event : { "ad_i_restart_start", "ad_i_restart_unavailable", "ad_i_menu_start", "ad_i_menu_unavailable" })
            EXPECT_EQ(CountEvent(event, from), c.event && std::string(c.event) == event ? 1u : 0u) << event;
        EXPECT_EQ(Restarted, std::string(c.button) == "ButtonRestart" ? 1 : 0) << "the continuation runs exactly once";
        EXPECT_FALSE(Gui()->IsShowingLoadingIndicator());
    }
}

TEST_F(PausePopupTest, TheBannerHidesAfterACloseStopForTheNextBannerChoice)
{
    auto* ads = MyAdsManager::Instance();
    // Returns whether the banner really appeared, because the later checks for a hidden banner
    // would mean nothing without it.
    auto showBanner = [&] {
        ads->ShowBanner(std::nullopt, std::nullopt, platform::AdPosition::Bottom, nullptr, nullptr, nullptr, nullptr);
        return StepUntil([&] { return ads->IsBannerShowing(); });
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(showBanner());
    Press("ButtonResume");
    ASSERT_TRUE(UntilClosed());
    EXPECT_TRUE(ads->IsBannerShowing()) << "the banner stays up until the first delayed hide";
    // 62 frames are 1 s at 60 frames per second plus two to spare.
    Step(62);
    EXPECT_FALSE(ads->IsBannerShowing()) << "hidden 1 s after the close";
    // A banner that finishes loading late is hidden by the second one, 4 s after the close.
    ASSERT_TRUE(showBanner());
    // Added to the 62 frames above, these 180 make at least 242 since the close, just over the 240
    // that 4 s take. The first hide is already spent, so the second one must have done this.
    Step(60 * 3);
    EXPECT_FALSE(ads->IsBannerShowing());

    // A new popup's banner choice stops what is still pending from the last close.
    ASSERT_NO_FATAL_FAILURE(Open());
    Press("ButtonResume");
    ASSERT_TRUE(UntilClosed());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(showBanner());
    // Five seconds outlast both the 1 s and the 4 s hide of the earlier close, so a hide that was
    // still pending would have shown itself.
    Step(60 * 5);
    EXPECT_TRUE(ads->IsBannerShowing()) << "the earlier close hides nothing of the popup now open";
    Press("ButtonResume");
    ASSERT_TRUE(UntilClosed());
}
