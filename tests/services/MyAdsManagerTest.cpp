/*
 * Exercises MyAdsManager over a scripted ads service, with frames and the wall clock both under
 * the test's control. A test scripts how the service will answer, asks the manager to load or
 * show, and steps frames until the callbacks arrive as names in Events. Frames decide when a
 * report is delivered, while NowMs decides time-outs, ad lifetime and pacing, so the two are
 * advanced separately. Most cases run over several ad kinds through helpers that hide the
 * differences between the manager's methods. The last test swaps in the desktop service to check
 * the freeze of game time.
 */
#include "support/EngineTest.h"

#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/Template.h"
#include "platform/DesktopAdsService.h"
#include "platform/ScriptedAdsService.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>

using platform::AdKind;
using platform::AnswerThread;
using platform::LoadOutcome;
using Tandeo::MyAdsManager;
using Show = platform::ScriptedAdsService::ShowOutcome;
using Strings = std::vector<std::string>;

namespace {
// A start well above 0 matters because a hide timestamp of 0 means that no interstitial has been
// shown.
constexpr int64_t START_MS = 1'700'000'000'000;

// The manager over the scripted ads service, with the wall clock in the test's hands. Test mode is off
// unless a test turns it on, so that unit ids pass through.
class AdsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The clock moves only when a test changes NowMs. Step runs frames without advancing it,
        // so exact timestamps can be expected.
        engine::Clock::SetSource([this] { return NowMs; });
        auto service = std::make_unique<platform::ScriptedAdsService>();
        // The view is taken before ownership moves to the platform slot, and it is usable until
        // another service is set there.
        Service = service.get();
        platform::AdsService::SetCurrent(std::move(service));
        Ads = MyAdsManager::Instance();
        Ads->SetTestMode(false);
    }

    // A callback that notes its name and whether it ran on the main thread.
    MyAdsManager::Action Note(std::string name)
    {
        return [this, name] {
            Events.push_back(name);
            // Once set, the flag stays set, so a single check at the end of a test covers each
            // callback that ran before it.
            OffMainThread = OffMainThread || !engine::MainThread::IsMainThread();
        };
    }

    // Starts a load of one kind. A unit of nullopt leaves the choice of id to the manager, and tag
    // tells the results of two overlapping requests apart. A banner also gets its opened and
    // closed callbacks here, because it appears as soon as it is loaded and has no separate show.
    void Load(AdKind kind, std::optional<std::string> unit = "unit", std::string tag = "")
    {
        auto loaded = Note(tag + "loaded"), failed = Note(tag + "failed");
        switch (kind) {
        case AdKind::Banner:
            return Ads->ShowBanner(unit, std::nullopt, platform::AdPosition::Bottom, loaded, failed, Note("opened"), Note("closed"));
        case AdKind::Interstitial:
            return Ads->LoadInterstitialAd(unit, loaded, failed);
        case AdKind::Rewarded:
            return Ads->LoadRewardedAd(unit, loaded, failed);
        case AdKind::AppOpen:
            return Ads->LoadAppOpenAd(unit, loaded, failed);
        }
    }

    // The callback lists differ by kind: an interstitial has none for a failed opening, so its
    // flow can go on only through "closed". A banner has nothing to show here.
    void ShowAd(AdKind kind)
    {
        switch (kind) {
        case AdKind::Interstitial:
            return Ads->ShowInterstitialAd(Note("opened"), Note("closed"));
        case AdKind::Rewarded:
            return Ads->ShowRewardedAd(Note("opened"), Note("earned"), Note("failedToOpen"), Note("skipped"), Note("closed"));
        case AdKind::AppOpen:
            return Ads->ShowAppOpenAd(Note("opened"), Note("failedToOpen"), Note("impression"), Note("closed"));
        case AdKind::Banner:
            break;
        }
    }

    // For a banner, being loaded means being on screen, so the showing state is used in its place.
    bool IsLoaded(AdKind kind) const
    {
        switch (kind) {
        case AdKind::Banner:
            return Ads->IsBannerShowing();
        case AdKind::Interstitial:
            return Ads->IsInterstitialAdLoaded();
        case AdKind::Rewarded:
            return Ads->IsRewardedAdLoaded();
        case AdKind::AppOpen:
            break;
        }
        return Ads->IsAppOpenAdLoaded();
    }

    bool IsLoading(AdKind kind) const
    {
        switch (kind) {
        case AdKind::Banner:
            return Ads->IsBannerLoading();
        case AdKind::Interstitial:
            return Ads->IsInterstitialAdLoading();
        case AdKind::Rewarded:
            return Ads->IsRewardedAdLoading();
        case AdKind::AppOpen:
            break;
        }
        return Ads->IsAppOpenAdLoading();
    }

    // Frames from a report to its callback: app-open reports go through as soon as they reach the main thread.
    static int DeliveryFrames(AdKind kind) { return kind == AdKind::AppOpen ? 1 : MyAdsManager::CALLBACK_DELAY_FRAME; }

    size_t CountCalls(const std::string& call) const
    {
        // The calls are copied first, so that begin and end belong to the same container. The
        // whole text of a call must match, arguments included.
        auto calls = Service->Calls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    int64_t NowMs { START_MS };
    platform::ScriptedAdsService* Service { nullptr };
    MyAdsManager* Ads { nullptr };
    Strings Events;
    bool OffMainThread { false };
};

const AdKind ALL_KINDS[] = { AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen };
} // namespace

TEST_F(AdsTest, LoadResultsReachTheMainThreadAndComeOnTheirKindsFrame)
{
    // Covers 4 kinds, 2 outcomes and 2 answering threads, 16 passes on one manager, so each pass
    // also starts from what the one before it left.
    for (AdKind kind : ALL_KINDS)
        for (LoadOutcome outcome : { LoadOutcome::Fill, LoadOutcome::Fail })
            for (AnswerThread thread : { AnswerThread::Caller, AnswerThread::Worker }) {
                const std::string name = std::string(platform::AdKindName(kind)) + (outcome == LoadOutcome::Fill ? " fill" : " fail")
                    + (thread == AnswerThread::Worker ? " worker" : " caller");
                Service->SetAnswerThread(thread);
                Service->ScriptLoads(kind, { outcome });
                Events.clear();
                Load(kind);
                // With the Caller thread the service answers inside the load itself, yet the
                // callback must not run before the load call has returned.
                EXPECT_TRUE(Events.empty()) << name;
                // Stops one frame short of delivery. For app-open ads that is 0 frames, so the
                // checks below then look at the state right after the load.
                Step(DeliveryFrames(kind) - 1);
                EXPECT_TRUE(Events.empty()) << name;
                // Interstitials count as loading only until the service has answered.
                EXPECT_EQ(IsLoading(kind), kind != AdKind::Interstitial) << name;
                Step();
                EXPECT_EQ(Events, Strings { outcome == LoadOutcome::Fill ? "loaded" : "failed" }) << name;
                EXPECT_FALSE(IsLoading(kind)) << name;
                // A failing pass follows a filled one of the same kind, so this also shows that a
                // new load gives up the ad held before it.
                EXPECT_EQ(IsLoaded(kind), outcome == LoadOutcome::Fill) << name;
                // More frames must not deliver the same result a second time.
                Step(4);
                EXPECT_EQ(Events.size(), 1u) << name;
            }
    EXPECT_FALSE(OffMainThread);
}

TEST_F(AdsTest, ShowCallbacksComeInTheirFixedOrderAndAFailedShowDropsTheAd)
{
    struct Case {
        AdKind Kind;
        Show Outcome;
        Strings Delivered;
    };
    // Delivered is the exact order of callbacks. "earned" and "skipped" exclude each other and
    // come between "opened" and "closed", so a reward is known before the close is handled.
    const Case cases[] = {
        { AdKind::Interstitial, Show::WatchedToEnd, { "opened", "closed" } },
        // The flow waiting for an interstitial goes on through its close.
        { AdKind::Interstitial, Show::FailsToOpen, { "closed" } },
        { AdKind::Rewarded, Show::WatchedToEnd, { "opened", "earned", "closed" } },
        { AdKind::Rewarded, Show::Skipped, { "opened", "skipped", "closed" } },
        { AdKind::Rewarded, Show::FailsToOpen, { "failedToOpen" } },
        { AdKind::AppOpen, Show::WatchedToEnd, { "opened", "impression", "closed" } },
        { AdKind::AppOpen, Show::FailsToOpen, { "failedToOpen" } },
    };
    for (AnswerThread thread : { AnswerThread::Caller, AnswerThread::Worker })
        for (const auto& c : cases) {
            const std::string name = std::string(platform::AdKindName(c.Kind)) + " " + std::to_string(static_cast<int>(c.Outcome));
            Service->SetAnswerThread(thread);
            Service->ScriptShows(c.Kind, { c.Outcome });
            Load(c.Kind);
            Step(DeliveryFrames(c.Kind));
            // A show without a loaded ad would deliver nothing, so the pass stops here if the load
            // did not arrive.
            ASSERT_TRUE(IsLoaded(c.Kind)) << name;
            Events.clear();
            Service->ClearCalls();
            ShowAd(c.Kind);
            // All of a show's reports come in one frame: the order is the manager's, not the service's.
            Step(DeliveryFrames(c.Kind) - 1);
            // App-open reports are not held back by the frame delay, so nothing is claimed about
            // them before the last step.
            if (c.Kind != AdKind::AppOpen) {
                EXPECT_TRUE(Events.empty()) << name;
            }
            Step();
            EXPECT_EQ(Events, c.Delivered) << name;
            // The ad is used up whether it was watched, skipped or failed to open, so another show
            // needs another load.
            EXPECT_FALSE(IsLoaded(c.Kind)) << name;
            // Nothing left to replay: a later show asks nothing of the service and runs no callback.
            Events.clear();
            ShowAd(c.Kind);
            Step(4);
            EXPECT_TRUE(Events.empty()) << name;
            // The call list was cleared before the first show, so a count of 1 means that the
            // second show did not reach the service.
            EXPECT_EQ(CountCalls(std::string(platform::AdKindName(c.Kind)) + ".Show"), 1u) << name;
        }
    EXPECT_FALSE(OffMainThread);
}

TEST_F(AdsTest, AnAdOnScreenCountsAsLoadedUntilItsCloseIsDelivered)
{
    for (AdKind kind : { AdKind::Interstitial, AdKind::Rewarded }) {
        Service->ScriptShows(kind, { Show::StaysOpen });
        Load(kind);
        Step(3);
        Events.clear();
        ShowAd(kind);
        // Many more frames than the delivery delay pass, to show that the ad stays loaded because
        // it is still open and not because a report is on its way.
        Step(10);
        EXPECT_EQ(Events, Strings { "opened" });
        EXPECT_TRUE(IsLoaded(kind));
        ASSERT_TRUE(Service->CloseShow(kind, true));
        Step(3);
        EXPECT_FALSE(IsLoaded(kind));
        // Only the last event is checked, since a rewarded ad reports its reward before the close.
        EXPECT_EQ(Events.back(), "closed");
    }
}

TEST_F(AdsTest, InterstitialTimesAreSetAtTheShowAndAtTheClose)
{
    Service->ScriptShows(AdKind::Interstitial, { Show::StaysOpen });
    Load(AdKind::Interstitial);
    Step(3);
    NowMs += 1000;
    // Null callbacks are accepted, and the manager still keeps its own timestamps without them.
    Ads->ShowInterstitialAd(nullptr, nullptr);
    // The time is first noted at the show, with no frame run in between. The close then replaces
    // it with START_MS + 1000 + 5000, so pacing counts from when the ad left the screen.
    EXPECT_EQ(Ads->LastInterstitialHideTimestamp(), START_MS + 1000);
    NowMs += 5000;
    Service->CloseShow(AdKind::Interstitial, false);
    Step(3);
    EXPECT_EQ(Ads->LastInterstitialHideTimestamp(), START_MS + 6000);
}

TEST_F(AdsTest, AnUnansweredLoadFailsAtTheTimeOutAndItsLateAnswerIsDropped)
{
    for (AdKind kind : ALL_KINDS) {
        const std::string name(platform::AdKindName(kind));
        Service->ScriptLoads(kind, { LoadOutcome::Hang });
        Events.clear();
        Load(kind);
        // One millisecond short of the limit the load is still open, however many frames pass. The
        // next millisecond reaches the limit exactly, and that already counts as timed out.
        NowMs += MyAdsManager::LOAD_TIMEOUT_MILLISECOND - 1;
        Step(10);
        EXPECT_TRUE(Events.empty()) << name;
        EXPECT_TRUE(IsLoading(kind)) << name;
        NowMs += 1;
        // The time-out goes through the same delivery as a failure from the service, so it takes
        // the usual number of frames for its kind.
        Step(DeliveryFrames(kind));
        EXPECT_EQ(Events, Strings { "failed" }) << name;
        EXPECT_FALSE(IsLoading(kind)) << name;
        // The answer that comes after all goes nowhere.
        ASSERT_TRUE(Service->AnswerLoad(kind, LoadOutcome::Fill)) << name;
        // The request was already settled as failed, so a late fill must neither run a callback
        // nor leave an ad that counts as loaded.
        Step(4);
        EXPECT_EQ(Events, Strings { "failed" }) << name;
        EXPECT_FALSE(IsLoaded(kind)) << name;
    }
    // The banner that timed out is taken away, so it cannot show up later.
    EXPECT_EQ(CountCalls("Banner.Destroy"), 1u);
}

TEST_F(AdsTest, AResultReachesOnlyTheCallbacksOfItsOwnRequest)
{
    for (AdKind kind : ALL_KINDS) {
        const std::string name(platform::AdKindName(kind));
        // An earlier request still unanswered, then a newer one that fills.
        Service->ScriptLoads(kind, { LoadOutcome::Hang, LoadOutcome::Fill });
        Events.clear();
        // Both requests use the same unit, so the results can be told apart only by the request
        // they belong to, not by the id.
        Load(kind, "unit", "old ");
        Load(kind, "unit", "new ");
        Step(DeliveryFrames(kind));
        EXPECT_EQ(Events, Strings { "new loaded" }) << name;
        // The newer request has been answered, so the one still open is the old one. Its failure
        // must not remove the ad that the newer request filled.
        ASSERT_TRUE(Service->AnswerLoad(kind, LoadOutcome::Fail)) << name;
        Step(4);
        EXPECT_EQ(Events, Strings { "new loaded" }) << name;
        EXPECT_TRUE(IsLoaded(kind)) << name;

        // A result on its way when the next load starts belongs to the request it answers.
        Service->ScriptLoads(kind, { LoadOutcome::Fill, LoadOutcome::Hang });
        Events.clear();
        Load(kind, "unit", "old ");
        Load(kind, "unit", "new ");
        // Runs past the delivery delay: the fill of the old request was pending when the new load
        // began and is dropped, while the new request still counts as loading.
        Step(6);
        EXPECT_TRUE(Events.empty()) << name;
        EXPECT_TRUE(IsLoading(kind)) << name;
        // Answering the remaining request shows that the new one still works after the old result
        // was dropped, and leaves no load open for the next kind.
        Service->AnswerLoad(kind, LoadOutcome::Fail);
        Step(DeliveryFrames(kind));
        EXPECT_EQ(Events, Strings { "new failed" }) << name;
    }
}

TEST_F(AdsTest, UnitIdsComeFromTheCallerTheStoreOrTestMode)
{
    engine::PlayerPrefs::SetString(MyAdsManager::KEY_INTERSTITIAL_AD_ID, "stored");
    struct Case {
        bool TestMode;
        std::optional<std::string> Given;
        std::string Loaded;
    };
    // The caller's id comes before the stored one, and test mode overrides both. Initializing in
    // test mode writes sample ids to the preferences, so the rows that depend on the stored id
    // come first.
    const Case cases[] = {
        { false, "given", "Load(Interstitial, given)" },
        { false, std::nullopt, "Load(Interstitial, stored)" },
        // An empty id goes to the service as it is, and fails there.
        { false, "", "Load(Interstitial, )" },
        { true, "given", "Load(Interstitial, sample/Interstitial)" },
        { true, std::nullopt, "Load(Interstitial, sample/Interstitial)" },
    };
    for (const auto& c : cases) {
        Ads->SetTestMode(c.TestMode);
        if (c.TestMode)
            Ads->Initialize(nullptr);
        Service->ClearCalls();
        Load(AdKind::Interstitial, c.Given);
        // The list was cleared just before the load, so its first entry is the load request with
        // the id that was finally chosen.
        EXPECT_EQ(Service->Calls().front(), c.Loaded);
    }
}

TEST_F(AdsTest, TestModeComesFromTheBuildAndConsentOnlyFromThePlayersChoice)
{
    // A fresh manager, as at start-up.
    engine::DestroyImmediate(Ads->GetGameObject());
    // The old pointer is dead once its object is destroyed, so it must be fetched again. The new
    // manager has not had SetUp's SetTestMode(false), which lets the default of the build show.
    Ads = MyAdsManager::Instance();
    EXPECT_EQ(Ads->IsTestMode(), MyAdsManager::IS_TEST_BUILD);

    bool done = false;
    Ads->Initialize(true, [&] { done = true; });
    // Initialization completes on a later frame, not inside the call, so code that needs it has to
    // wait for the callback.
    EXPECT_FALSE(Ads->IsInitialized());
    Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Ads->IsInitialized());
    // The request configuration has to reach the service before it is initialized. No consent call
    // appears, because the player has not chosen anything yet.
    EXPECT_EQ(Service->Calls(), (Strings { "SetRequestConfiguration(childDirected=false)", "Initialize" }));
    EXPECT_EQ(engine::PlayerPrefs::GetString(MyAdsManager::KEY_REWARDED_AD_ID), "sample/Rewarded");
    // Test mode stores a sample id for rewarded ads but none for app-open ads.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MyAdsManager::KEY_APP_OPEN_AD_ID));

    // No choice is not the same as a refusal: None sends nothing to the service, while Refused
    // sends an explicit false.
    const std::pair<platform::ConsentChoice, Strings> choices[] = {
        { platform::ConsentChoice::None, {} },
        { platform::ConsentChoice::Refused, { "SetMediationConsent(gdpr.consent=false)" } },
        { platform::ConsentChoice::Consented, { "SetMediationConsent(gdpr.consent=true)" } },
    };
    for (const auto& [choice, calls] : choices) {
        Service->ClearCalls();
        Ads->SetConsentChoice(choice);
        EXPECT_EQ(Service->Calls(), calls);
    }

    // Outside test mode nothing is pinned and no request configuration is given.
    Service->ClearCalls();
    // Initialize can be called again with another mode, and the request reaches the service each
    // time.
    Ads->Initialize(false, nullptr);
    EXPECT_EQ(Service->Calls(), Strings { "Initialize" });
}

TEST_F(AdsTest, TheBannerShowsOnlyUntilHiddenAndItsEventsReachItsCallbacks)
{
    Load(AdKind::Banner);
    Step(3);
    ASSERT_TRUE(Ads->IsBannerShowing());
    EXPECT_EQ(Ads->CountBannerRequest(), 1);
    EXPECT_EQ(Ads->LastBannerShowTimestamp(), START_MS);
    Events.clear();
    // The banner's events use the callbacks given when it was loaded, and pass through the same
    // delayed delivery as its load result.
    Service->OpenBanner();
    Service->CloseBanner();
    Step(3);
    EXPECT_EQ(Events, (Strings { "opened", "closed" }));
    // Hiding takes the banner off the screen without destroying its view. The single destroy
    // counted at the end belongs to the second load.
    Ads->HideBanner();
    EXPECT_FALSE(Ads->IsBannerShowing());

    // Hidden while loading: the load ends without a callback and the banner stays off.
    Service->ScriptLoads(AdKind::Banner, { LoadOutcome::Hang });
    Load(AdKind::Banner);
    // Hiding also gives up the pending request, so the fill that arrives next must not bring the
    // banner back.
    Ads->HideBanner();
    Service->AnswerLoad(AdKind::Banner, LoadOutcome::Fill);
    Events.clear();
    Step(3);
    EXPECT_TRUE(Events.empty());
    EXPECT_FALSE(Ads->IsBannerLoading());
    EXPECT_FALSE(Ads->IsBannerShowing());
    // Each request replaced the view before it.
    EXPECT_EQ(CountCalls("Banner.Destroy"), 1u);
}

TEST_F(AdsTest, AnAppOpenAdLoadedFourHoursAgoIsNoLongerLoaded)
{
    Load(AdKind::AppOpen);
    // One frame is enough, since app-open results are delivered as soon as they reach the main
    // thread.
    Step();
    // The lifetime ends exactly at its limit: one millisecond before it the ad is loaded, at the
    // limit it is not.
    NowMs += MyAdsManager::APP_OPEN_LIFETIME_MILLISECOND - 1;
    EXPECT_TRUE(Ads->IsAppOpenAdLoaded());
    NowMs += 1;
    EXPECT_FALSE(Ads->IsAppOpenAdLoaded());
    Service->ClearCalls();
    ShowAd(AdKind::AppOpen);
    // An expired ad is refused by the manager itself, before the service is asked to show it.
    EXPECT_TRUE(Service->Calls().empty());
}

TEST_F(AdsTest, InterstitialPacingFollowsTheRemoteOffsetAndTheDelayAfterAVideo)
{
    // Pacing reads its offset and delay from the remote config, so the defaults are loaded first
    // and the expected values are built from them instead of fixed numbers.
    Tandeo::CloudManager::LoadDefaultConfig();
    const int64_t offset = Tandeo::CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    const int64_t delay = Tandeo::CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo();
    struct Case {
        int64_t Last; // relative to now; 0 means never
        bool Passed;
        int64_t AfterVideo; // relative to now
    };
    // The interval has passed once the last hide is at least offset old, so exactly -offset passes
    // and -offset + 1 does not. After a video the new time is the later of the last hide and now -
    // offset, plus delay. An old hide therefore leaves a wait of exactly delay, and a recent one
    // adds delay to the wait left. The -1000 row counts as recent only while the default offset is
    // above 1000.
    const Case cases[] = {
        { 0, true, -offset + delay },
        { -offset, true, -offset + delay },
        { -offset - 50'000, true, -offset + delay },
        { -offset + 1, false, -offset + 1 + delay },
        { -1000, false, -1000 + delay },
    };
    for (const auto& c : cases) {
        const int64_t last = c.Last == 0 ? 0 : NowMs + c.Last;
        // Set again for each row, because DelayInterstitialAfterRewarded overwrites it.
        Ads->SetLastInterstitialHideTimestamp(last);
        EXPECT_EQ(Ads->IsInterstitialIntervalPassed(), c.Passed) << c.Last;
        Ads->DelayInterstitialAfterRewarded();
        EXPECT_EQ(Ads->LastInterstitialHideTimestamp(), NowMs + c.AfterVideo) << c.Last;
    }
}

// The desktop stand-in the game runs on: its card stops game time while it is up, and the player's close
// reaches the caller through the manager.
TEST_F(AdsTest, DesktopInterstitialsFreezeGameTimeUntilClosedOrEndAtOnceWhenTheyFail)
{
    for (bool showFails : { false, true }) {
        platform::DesktopAdsService::Behaviour behaviour;
        auto& interstitial = behaviour.Kinds[static_cast<size_t>(AdKind::Interstitial)];
        interstitial.LoadSeconds = 0.0;
        interstitial.ShowFails = showFails;
        // This replaces the scripted service, so the Service view must not be used from here on;
        // the test reads only the manager, game time and Events.
        platform::AdsService::SetCurrent(std::make_unique<platform::DesktopAdsService>(behaviour));
        Events.clear();
        Load(AdKind::Interstitial, "placeholder-interstitial");
        // Even a load time of 0 needs some frames to be answered and delivered, so the test waits
        // for the event, for 10 frames at most.
        ASSERT_TRUE(StepUntil([&] { return !Events.empty(); }, 10));
        ASSERT_EQ(Events, Strings { "loaded" });

        Events.clear();
        ShowAd(AdKind::Interstitial);
        Step(5);
        // Taken once the card is up. The 30 frames that follow must not move game time, although
        // frames and callbacks go on.
        const double seconds = engine::Time::Seconds();
        Step(30);
        if (showFails) {
            // A card that fails to open must still release the waiting flow through "closed", and
            // must not leave game time stopped.
            EXPECT_EQ(Events, Strings { "closed" });
            EXPECT_FALSE(engine::Time::Suspended());
            EXPECT_FALSE(Ads->IsInterstitialAdLoaded());
            continue;
        }
        EXPECT_EQ(Events, Strings { "opened" });
        EXPECT_TRUE(engine::Time::Suspended());
        EXPECT_DOUBLE_EQ(engine::Time::Seconds(), seconds);
        EXPECT_TRUE(Ads->IsInterstitialAdLoaded());
        // Moves the clock so that the close has a different time from the show; the last check
        // then proves that the timestamp was renewed at the close.
        NowMs += 20'000;
        // The back key stands for the player closing the card. Game time resumes and the ad is
        // dropped once the close has been delivered.
        PressBack();
        Step(3);
        EXPECT_EQ(Events, (Strings { "opened", "closed" }));
        EXPECT_FALSE(engine::Time::Suspended());
        EXPECT_FALSE(Ads->IsInterstitialAdLoaded());
        EXPECT_EQ(Ads->LastInterstitialHideTimestamp(), NowMs);
    }
}
