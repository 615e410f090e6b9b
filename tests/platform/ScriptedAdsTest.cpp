/*
 * Checks the scripted ads service, which lets a test decide how each load and show ends and on
 * which thread the answers arrive. Outcomes are queued per ad kind and used up in order; a load
 * without a script fills. Hung loads and shows left open wait inside the service until the test
 * answers or closes them by command. The fixture turns callbacks into short strings in one shared
 * list, so a test compares both which events came and their order, and clears the list between
 * phases.
 */
#include "support/EngineTest.h"

#include "platform/ScriptedAdsService.h"

#include <thread>

using namespace platform;
using Strings = std::vector<std::string>;
using Show = ScriptedAdsService::ShowOutcome;

namespace {
class ScriptedAdsTest : public EngineTest {
protected:
    // Returns the ad if the answer came during the call, and null if the load failed or hung. The
    // outcome also goes into Events, as "ad" or as "error:" with the code, or -1 when no error was
    // given.
    std::unique_ptr<FullScreenAd> Load(AdKind kind, const std::string& unit = "unit")
    {
        // A hung load answers after this returns: what it brings is kept by the report itself.
        auto slot = std::make_shared<std::unique_ptr<FullScreenAd>>();
        Ads.Load(kind, unit, {}, [this, slot](std::unique_ptr<FullScreenAd> a, std::optional<AdError> e) {
            Events.push_back(a ? "ad" : "error:" + std::to_string(e ? e->Code : -1));
            *slot = std::move(a);
        });
        // This empties the slot. A hung load answered later fills it again through the callback's
        // own share, and the ad is destroyed with the slot once the callback is released.
        return std::move(*slot);
    }

    void Listen(FullScreenAd& ad)
    {
        ad.OnOpened = [this] { Events.push_back("opened"); };
        ad.OnClosed = [this] { Events.push_back("closed"); };
        ad.OnImpression = [this] { Events.push_back("impression"); };
        ad.OnFailedToShow = [this](const AdError& e) { Events.push_back("failed:" + std::to_string(e.Code)); };
    }

    // The reward comes through an argument to Show() and not through a handler on the ad, so
    // Listen() cannot cover it.
    std::function<void(const AdReward&)> Reward()
    {
        return [this](const AdReward&) { Events.push_back("reward"); };
    }

    ScriptedAdsService Ads;
    Strings Events;
};
} // namespace

TEST_F(ScriptedAdsTest, ShowOutcomesRaiseTheirKindsEventsInOrder)
{
    // AtShow lists what Show() raises, AtClose what a later CloseShow() raises. An empty
    // CloseWithReward means the show is over by then; otherwise its value says whether the viewer
    // earns the reward before closing.
    struct Case {
        AdKind Kind;
        Show Outcome;
        Strings AtShow;
        std::optional<bool> CloseWithReward; // for shows that stay open
        Strings AtClose;
    };
    // Among the shows that open, the app-open row alone expects an impression. A show that fails
    // to open raises its failure and nothing else, not even a close.
    const Case cases[] = {
        { AdKind::Interstitial, Show::WatchedToEnd, { "opened", "closed" }, {}, {} },
        { AdKind::Rewarded, Show::WatchedToEnd, { "opened", "reward", "closed" }, {}, {} },
        { AdKind::Rewarded, Show::Skipped, { "opened", "closed" }, {}, {} },
        { AdKind::AppOpen, Show::WatchedToEnd, { "opened", "impression", "closed" }, {}, {} },
        { AdKind::Rewarded, Show::FailsToOpen, { "failed:5" }, {}, {} },
        { AdKind::AppOpen, Show::FailsToOpen, { "failed:5" }, {}, {} },
        { AdKind::Interstitial, Show::StaysOpen, { "opened" }, false, { "closed" } },
        { AdKind::Rewarded, Show::StaysOpen, { "opened" }, true, { "reward", "closed" } },
        { AdKind::Rewarded, Show::StaysOpen, { "opened" }, false, { "closed" } },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& c = cases[i];
        Ads.ScriptShows(c.Kind, { c.Outcome });
        auto ad = Load(c.Kind);
        ASSERT_TRUE(ad) << i;
        Listen(*ad);
        // Drops the "ad" entry that Load() added, so that the list holds the show's events alone.
        Events.clear();
        ad->Show(Reward());
        EXPECT_EQ(Events, c.AtShow) << i;
        // An ad is good for one show, and one that failed to open is used up as well.
        EXPECT_FALSE(ad->CanShow()) << i;
        Events.clear();
        // Closing succeeds just when a show is still open. The watched rewarded ad has no value,
        // so false is passed and false expected; the one left open with true returns true and
        // raises "reward" before "closed".
        EXPECT_EQ(Ads.CloseShow(c.Kind, c.CloseWithReward.value_or(false)), c.CloseWithReward.has_value()) << i;
        EXPECT_EQ(Events, c.AtClose) << i;
    }
}

TEST_F(ScriptedAdsTest, LoadsFillFailOrHangAndHungOnesAnswerLateOnCommand)
{
    Ads.ScriptLoads(AdKind::Interstitial, { LoadOutcome::Hang, LoadOutcome::Fail, LoadOutcome::Hang });
    Load(AdKind::Interstitial);
    Load(AdKind::Interstitial);
    Load(AdKind::Interstitial);
    EXPECT_TRUE(Load(AdKind::Interstitial)) << "unscripted loads fill";
    EXPECT_TRUE(Load(AdKind::Interstitial, "").get() == nullptr) << "an empty unit id fails";
    // Four of the five loads are of valid units: the two hung ones add nothing, the scripted
    // failure gives "error:3" and the unscripted load "ad". The empty unit id adds "error:1", a
    // code of its own.
    EXPECT_EQ(Events, (Strings { "error:3", "ad", "error:1" }));
    EXPECT_EQ(Ads.HungLoads(AdKind::Interstitial), 2u);
    // Hung loads are kept per kind, so the two waiting interstitials do not answer for a rewarded
    // ad.
    EXPECT_FALSE(Ads.AnswerLoad(AdKind::Rewarded, LoadOutcome::Fill));

    Events.clear();
    EXPECT_TRUE(Ads.AnswerLoad(AdKind::Interstitial, LoadOutcome::Fill));
    EXPECT_TRUE(Ads.AnswerLoad(AdKind::Interstitial, LoadOutcome::Fail));
    // Each answer uses up one hung load; after two, none is left.
    EXPECT_FALSE(Ads.AnswerLoad(AdKind::Interstitial, LoadOutcome::Fill));
    EXPECT_EQ(Events, (Strings { "ad", "error:3" })) << "oldest first";
}

TEST_F(ScriptedAdsTest, AnswersComeOnTheChosenThread)
{
    const auto main = std::this_thread::get_id();
    for (auto thread : { AnswerThread::Caller, AnswerThread::Worker }) {
        Ads.SetAnswerThread(thread);
        std::thread::id loadedOn, closedOn;
        std::unique_ptr<FullScreenAd> ad;
        Ads.Load(AdKind::Rewarded, "unit", {}, [&](std::unique_ptr<FullScreenAd> a, std::optional<AdError>) {
            loadedOn = std::this_thread::get_id();
            ad = std::move(a);
        });
        // Checked with no wait in between: even with the worker thread, the answer has to be
        // complete before Load() returns. The same holds for Show() and the thread ids compared
        // below.
        ASSERT_TRUE(ad);
        ad->OnClosed = [&] { closedOn = std::this_thread::get_id(); };
        ad->Show();
        const bool onMain = thread == AnswerThread::Caller;
        EXPECT_EQ(loadedOn == main, onMain);
        EXPECT_EQ(closedOn == main, onMain);
        EXPECT_EQ(Ads.LastAnswerThread(), closedOn);
    }
}

TEST_F(ScriptedAdsTest, EveryCallIsRecordedInOrderAndBannersFollowTheirScript)
{
    // Holds back the completion callback until FinishInitialize(), so the configuration calls
    // below are made while initialization is still pending.
    Ads.SetInitializeHangs(true);
    bool initialized = false;
    Ads.Initialize([&] { initialized = true; });
    Ads.SetRequestConfiguration({ false });
    Ads.SetMediationConsent("gdpr.consent", false);
    EXPECT_FALSE(initialized);
    EXPECT_TRUE(Ads.FinishInitialize());
    EXPECT_TRUE(initialized);

    // The first banner load fails at once and the second hangs until AnswerLoad() fills it.
    // Opening the banner then completes the list: failed, loaded, opened.
    Ads.ScriptLoads(AdKind::Banner, { LoadOutcome::Fail, LoadOutcome::Hang });
    auto banner = Ads.CreateBanner("b", AdSize::Standard(), AdPosition::Bottom);
    banner->OnLoaded = [&] { Events.push_back("loaded"); };
    banner->OnFailedToLoad = [&](const AdError&) { Events.push_back("failed"); };
    banner->OnOpened = [&] { Events.push_back("opened"); };
    banner->Load({});
    banner->Load({});
    EXPECT_TRUE(Ads.AnswerLoad(AdKind::Banner, LoadOutcome::Fill));
    EXPECT_TRUE(Ads.OpenBanner());
    banner->Hide();
    banner->Destroy();
    EXPECT_FALSE(Ads.OpenBanner()) << "a destroyed banner is silent";
    EXPECT_EQ(Events, (Strings { "failed", "loaded", "opened" }));

    auto ad = Load(AdKind::AppOpen, "o");
    ad->CanShow();
    ad->Show();
    ad->Destroy();
    // The record holds what a game would call on the service, its ads and its banners. The
    // commands that steer the test, such as ScriptLoads(), AnswerLoad() and OpenBanner(), leave no
    // entry.
    EXPECT_EQ(Ads.Calls(), (Strings { "Initialize", "SetRequestConfiguration(childDirected=false)", "SetMediationConsent(gdpr.consent=false)",
                               "CreateBanner(b, 320x50, Bottom)", "Banner.Load", "Banner.Load", "Banner.Hide", "Banner.Destroy",
                               "Load(AppOpen, o)", "AppOpen.CanShow", "AppOpen.Show", "AppOpen.Destroy" }));
}

TEST_F(ScriptedAdsTest, ADestroyedOrDroppedAdSaysNothingMore)
{
    // Both shows stay open, so a close would be possible if the ad were still alive. One ad is
    // then destroyed by call and the other by releasing its pointer, and both must end the same
    // way: nothing left to close and no "closed" event.
    Ads.ScriptShows(AdKind::Interstitial, { Show::StaysOpen, Show::StaysOpen });
    auto ad = Load(AdKind::Interstitial);
    Listen(*ad);
    ad->Show();
    ad->Destroy();
    EXPECT_FALSE(Ads.CloseShow(AdKind::Interstitial, false));
    auto dropped = Load(AdKind::Interstitial);
    Listen(*dropped);
    dropped->Show();
    dropped.reset();
    EXPECT_FALSE(Ads.CloseShow(AdKind::Interstitial, false));
    EXPECT_EQ(Events, (Strings { "ad", "opened", "ad", "opened" }));
}
