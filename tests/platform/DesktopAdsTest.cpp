/*
 * Loads, shows and closes the simulated ads of the desktop service and checks the events, pixels,
 * sound and game time around them. Most tests shorten the timings with Quick, get an ad through
 * Loaded, attach Listen and then step frames or touch the card. Events gathers the callbacks of
 * full-screen ads in order of arrival, while banner tests keep a list of their own. Reports arrive
 * on later frames, so a step is needed between an action and the check of its events.
 */
#include "PlatformTest.h"

#include "engine/OverlayLayer.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "platform/DesktopAdsService.h"
#include "platform/DialogOverlay.h"

#include <vector>

using namespace platform;

namespace {
using Strings = std::vector<std::string>;

class DesktopAdsTest : public PlatformTest {
protected:
    // The same short times for every ad kind. At 60 frames a second a load takes 30 frames and a
    // rewarded video 120, which the frame counts in the tests build on.
    static DesktopAdsService::Behaviour Quick()
    {
        DesktopAdsService::Behaviour b;
        for (auto& k : b.Kinds) {
            k.LoadSeconds = 0.5;
            k.WatchSeconds = 2.0;
        }
        return b;
    }

    // Loads an ad of the kind and waits for the report.
    std::unique_ptr<FullScreenAd> Loaded(DesktopAdsService& ads, AdKind kind, const std::string& unit = "unit")
    {
        std::unique_ptr<FullScreenAd> ad;
        // Set on failure too, so the wait ends for a load that reports an error; the caller then
        // gets null.
        bool reported = false;
        ads.Load(kind, unit, {}, [&](std::unique_ptr<FullScreenAd> a, std::optional<AdError>) {
            ad = std::move(a);
            reported = true;
        });
        StepUntil([&] { return reported; });
        return ad;
    }

    // The callbacks write into the fixture, so they may fire after the calling test has moved on
    // to another ad. Call this before Show, or the opening events are missed.
    void Listen(FullScreenAd& ad)
    {
        ad.OnOpened = [this] { Events.push_back("opened"); };
        ad.OnClosed = [this] { Events.push_back("closed"); };
        ad.OnImpression = [this] { Events.push_back("impression"); };
        ad.OnFailedToShow = [this](const AdError& e) { Events.push_back("failed:" + std::to_string(e.Code)); };
    }

    std::function<void(const AdReward&)> RewardNote()
    {
        return [this](const AdReward& r) { Events.push_back("reward:" + r.Type); };
    }

    // Where the only button of a card is.
    static glm::vec2 OnlyButton(bool splash = false)
    {
        // An overlay that is never shown, used for its layout alone. The splash places its button
        // differently from a card, so the flag has to match the ad being tapped.
        DialogOverlay probe;
        probe.Splash = splash;
        probe.Buttons.resize(1);
        return probe.ButtonRect(0).Center();
    }

    // Not reset between ads: a test that goes on with another ad clears it first, or the old
    // events stay in the comparison.
    Strings Events;
};
} // namespace

TEST_F(DesktopAdsTest, LoadsFillFailOrHangAfterTheirTime)
{
    struct Case {
        const char* Name;
        AdKind Kind;
        LoadOutcome Outcome;
        std::string Unit;
        const char* Expected; // "ad", "error:<code>" or "" for no report
    };
    const Case cases[] = {
        { "fill", AdKind::Interstitial, LoadOutcome::Fill, "unit", "ad" },
        { "rewarded fill", AdKind::Rewarded, LoadOutcome::Fill, "unit", "ad" },
        { "no fill", AdKind::AppOpen, LoadOutcome::Fail, "unit", "error:3" },
        { "empty unit id", AdKind::Interstitial, LoadOutcome::Fill, "", "error:1" },
        { "banners load through their view", AdKind::Banner, LoadOutcome::Fill, "unit", "error:2" },
        { "hang", AdKind::Rewarded, LoadOutcome::Hang, "unit", "" },
    };
    for (auto& c : cases) {
        auto behaviour = Quick();
        // Kinds is indexed by the enum's value, so the outcome changes for this case's kind and
        // the others still fill.
        behaviour.Kinds[static_cast<size_t>(c.Kind)].Load = c.Outcome;
        DesktopAdsService ads(behaviour);
        std::string report;
        ads.Load(c.Kind, c.Unit, {}, [&](std::unique_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            // A filled load counts as "ad" only with the right kind, ready to show and without an
            // error. A report with neither ad nor error becomes "error:-1", which matches no
            // expectation.
            report = ad ? (ad->Kind() == c.Kind && ad->CanShow() && !error ? "ad" : "bad ad") : "error:" + std::to_string(error ? error->Code : -1);
        });
        // 29 frames are 0.483 s, just short of the 0.5 s load time; the two after that make 0.517
        // s. Errors such as an empty unit id must wait just as long as a fill.
        Step(29, 1.0 / 60.0);
        EXPECT_EQ(report, "") << c.Name << ": reports come after the load time";
        Step(2, 1.0 / 60.0);
        EXPECT_EQ(report, c.Expected) << c.Name;
        // A long further wait shows that a report does not come twice and that a hung load stays
        // silent.
        Step(600);
        EXPECT_EQ(report, c.Expected) << c.Name;
    }
}

TEST_F(DesktopAdsTest, RewardedCardRewardsOnlyAVideoWatchedToItsEnd)
{
    struct Case {
        const char* Name;
        double WatchFor;
        bool Back; // back key instead of the button
        Strings Expected;
    };
    // The video lasts 2 s. Half a second of it earns nothing whichever way the card is closed; 2.5
    // s passes the end, and the reward must come before "closed".
    const Case cases[] = {
        { "skipped", 0.5, false, { "opened", "closed" } },
        { "backed out", 0.5, true, { "opened", "closed" } },
        { "watched to the end", 2.5, false, { "opened", "reward:reward", "closed" } },
    };
    for (auto& c : cases) {
        DesktopAdsService ads(Quick());
        auto ad = Loaded(ads, AdKind::Rewarded);
        ASSERT_TRUE(ad) << c.Name;
        Events.clear();
        Listen(*ad);
        ad->Show(RewardNote());
        // The ad is used up by the call itself, before any frame has run.
        EXPECT_FALSE(ad->CanShow());
        // 0.5 s becomes 30 frames and 2.5 s becomes 150. Even after the video has ended the card
        // stays until the player closes it.
        Step(static_cast<int>(c.WatchFor * 60), 1.0 / 60.0);
        EXPECT_TRUE(engine::OverlayLayer::AnyFullScreen()) << c.Name << ": the card waits for the player";
        if (c.Back)
            PressBack();
        else
            Tap(OnlyButton());
        Step();
        EXPECT_EQ(Events, c.Expected) << c.Name;
        EXPECT_EQ(engine::OverlayLayer::Count(), 0u) << c.Name;
    }
}

TEST_F(DesktopAdsTest, ProgressBarFillsInRealTimeWhileGameTimeStandsStill)
{
    DesktopAdsService ads(Quick());
    auto ad = Loaded(ads, AdKind::Rewarded);
    ASSERT_TRUE(ad);
    ad->Show(RewardNote());
    Step();
    // Taken once the card is up and game time is suspended, so any later change would mean the
    // game went on behind the ad.
    const double seconds = engine::Time::Seconds();
    // The bar runs along the card above its button; sample a point a quarter of the way in.
    DialogOverlay probe;
    probe.Buttons.resize(1);
    const auto card = probe.CardRect(WIDTH, HEIGHT);
    const auto button = probe.ButtonRect(0, WIDTH, HEIGHT);
    // One unit is a hundredth of the card's shorter side. With a 300 by 200 card it is 2 pixels,
    // so the sample lies 8 + 3 = 11 pixels above the button's top edge and 90 pixels in from the
    // card's left edge.
    const float unit = std::min(card.Width, card.Height) / 100.0f;
    const int barX = static_cast<int>(card.X + card.Width * 0.3f), barY = static_cast<int>(button.YMax() + 4 * unit + 1.5f * unit);
    const auto before = Pixel(barX, barY);
    Step(60, 1.0 / 60.0); // half of the two seconds
    const auto after = Pixel(barX, barY);
    Shoot("rewarded-card.png");
    EXPECT_NE(before, after) << "the bar has passed that point";
    EXPECT_GT(after.b, after.r) << "filled with the accent colour";
    EXPECT_DOUBLE_EQ(engine::Time::Seconds(), seconds);
}

TEST_F(DesktopAdsTest, AppOpenSplashCoversTheScreenAndRecordsAnImpression)
{
    DesktopAdsService ads(Quick());
    auto ad = Loaded(ads, AdKind::AppOpen);
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show();
    Step();
    EXPECT_EQ(Events, (Strings { "opened", "impression" }));
    Shoot("app-open-splash.png");
    auto corner = Pixel(2, 2);
    // A point near the corner lies outside any centred card, so this colour shows that the splash
    // reaches the edges.
    EXPECT_EQ(corner, glm::u8vec4(33, 41, 61, 255)) << "the splash's own colour, not the dimmed game";
    Tap(OnlyButton(true));
    Step();
    EXPECT_EQ(Events, (Strings { "opened", "impression", "closed" }));
}

TEST_F(DesktopAdsTest, ShowsThatFailOrRepeatReportAFailureAndNothingElse)
{
    auto behaviour = Quick();
    // The load still succeeds; the failure comes at Show, as code 5, with no "opened" before it
    // and no overlay left behind. The ad is spent all the same.
    behaviour.Kinds[static_cast<size_t>(AdKind::Interstitial)].ShowFails = true;
    DesktopAdsService ads(behaviour);
    auto failing = Loaded(ads, AdKind::Interstitial);
    ASSERT_TRUE(failing);
    Listen(*failing);
    failing->Show();
    Step();
    EXPECT_EQ(Events, (Strings { "failed:5" }));
    EXPECT_EQ(engine::OverlayLayer::Count(), 0u);
    EXPECT_FALSE(failing->CanShow());

    auto rewarded = Loaded(ads, AdKind::Rewarded);
    ASSERT_TRUE(rewarded);
    Events.clear();
    Listen(*rewarded);
    rewarded->Show();
    // The second call fails with code 4 but leaves the card from the first one open, so there is
    // no "closed".
    rewarded->Show();
    Step();
    EXPECT_EQ(Events, (Strings { "opened", "failed:4" })) << "an ad shows once";
}

TEST_F(DesktopAdsTest, DestroyTakesTheCardDownAndSilencesTheAd)
{
    DesktopAdsService ads(Quick());
    auto ad = Loaded(ads, AdKind::Interstitial);
    ASSERT_TRUE(ad);
    Listen(*ad);
    ad->Show();
    // No frame has run since Show, so "opened" is still undelivered. Destroy has to drop that
    // pending event as well as the card and the suspended time.
    ad->Destroy();
    Step(3);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(engine::OverlayLayer::Count(), 0u);
    EXPECT_FALSE(engine::Time::Suspended());

    auto dropped = Loaded(ads, AdKind::Interstitial);
    ASSERT_TRUE(dropped);
    dropped->Show();
    dropped.reset();
    Step();
    EXPECT_EQ(engine::OverlayLayer::Count(), 0u) << "dropping it is destroying it";
}

TEST_F(DesktopAdsTest, BannerStripShowsOnceLoadedAndFollowsHideShowAndDestroy)
{
    DesktopAdsService ads(Quick());
    auto banner = ads.CreateBanner("unit", AdSize::Standard(), AdPosition::Bottom);
    Strings events;
    banner->OnLoaded = [&] { events.push_back("loaded"); };
    banner->OnFailedToLoad = [&](const AdError& e) { events.push_back("failed:" + std::to_string(e.Code)); };
    banner->Load({});
    const glm::u8vec4 yellow(252, 217, 64, 255);
    Step();
    // Pixel rows count from the bottom, so row 5 lies inside a bottom strip. The banner is still
    // loading here and must not be drawn yet.
    EXPECT_NE(Pixel(WIDTH / 2, 5), yellow);
    StepUntil([&] { return !events.empty(); });
    Step();
    EXPECT_EQ(events, (Strings { "loaded" }));
    EXPECT_EQ(Pixel(WIDTH / 2, 5), yellow) << "a strip at the bottom";
    EXPECT_NE(Pixel(WIDTH / 2, HEIGHT - 5), yellow);
    EXPECT_FALSE(engine::Time::Suspended()) << "a banner does not suspend the game";
    banner->Hide();
    Step();
    EXPECT_NE(Pixel(WIDTH / 2, 5), yellow);
    banner->Show();
    Step();
    EXPECT_EQ(Pixel(WIDTH / 2, 5), yellow);
    banner->Destroy();
    // Show after Destroy must not bring the strip back, unlike Show after Hide.
    banner->Show();
    Step();
    EXPECT_NE(Pixel(WIDTH / 2, 5), yellow);

    // An empty unit id fails with code 1, the same as for a full-screen load.
    auto failing = ads.CreateBanner("", AdSize::Standard(), AdPosition::Top);
    failing->OnFailedToLoad = [&](const AdError& e) { events.push_back("failed:" + std::to_string(e.Code)); };
    failing->Load({});
    auto gone = ads.CreateBanner("unit", AdSize::Standard(), AdPosition::Top);
    gone->OnLoaded = [&] { events.push_back("loaded too late"); };
    gone->Load({});
    // Destroyed while its load is still running, so the load must finish without calling OnLoaded.
    gone->Destroy();
    Step(60);
    EXPECT_EQ(events, (Strings { "loaded", "failed:1" }));
}

TEST_F(DesktopAdsTest, AFingerDownBeforeTheCardOpenedClosesNothing)
{
    DesktopAdsService ads(Quick());
    auto ad = Loaded(ads, AdKind::Interstitial);
    ASSERT_TRUE(ad);
    Listen(*ad);
    // Finger 1 goes down before the card exists and finger 2 after it. Both are on the button's
    // spot, so only the moment of the press tells them apart: the release of finger 1 is ignored,
    // that of finger 2 closes the card.
    Press(OnlyButton(), 1); // on the game, where Close will be
    ad->Show();
    Step();
    Press(OnlyButton(), 2);
    Release(OnlyButton(), 1);
    Step();
    EXPECT_EQ(Events, (Strings { "opened" })) << "the earlier finger's release is no click on the card";
    Release(OnlyButton(), 2);
    Step();
    EXPECT_EQ(Events, (Strings { "opened", "closed" }));
}

TEST_F(DesktopAdsTest, FullScreenAdsHoldTheSoundAndBannersDoNot)
{
    DesktopAdsService ads(Quick());
    auto banner = ads.CreateBanner("unit", AdSize::Standard(), AdPosition::Bottom);
    banner->Load({});
    Step(60);
    EXPECT_FALSE(engine::AudioSystem::Paused());
    // The banner stays loaded during the loop, so the sound coming back after each ad also shows
    // that a visible banner does not hold it.
    for (AdKind kind : { AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen }) {
        auto ad = Loaded(ads, kind);
        ASSERT_TRUE(ad);
        ad->Show();
        Step();
        EXPECT_TRUE(engine::AudioSystem::Paused()) << AdKindName(kind);
        Tap(OnlyButton(kind == AdKind::AppOpen));
        EXPECT_FALSE(engine::AudioSystem::Paused()) << AdKindName(kind) << ": the sound goes on once it closes";
    }
}

TEST_F(DesktopAdsTest, InitializationCompletesAfterItsTime)
{
    auto behaviour = Quick();
    // A quarter of a second is 15 frames: after 14 (0.233 s) it must still be pending, after 16
    // (0.267 s) done.
    behaviour.InitializeSeconds = 0.25;
    DesktopAdsService ads(behaviour);
    bool done = false;
    ads.Initialize([&] { done = true; });
    Step(14, 1.0 / 60.0);
    EXPECT_FALSE(done);
    Step(2, 1.0 / 60.0);
    EXPECT_TRUE(done);
}

TEST_F(DesktopAdsTest, TheCurrentServiceIsTheDesktopOneUntilAnotherIsPutIn)
{
    // The cast gives null for any other service type, so this checks which implementation is the
    // default.
    EXPECT_NE(dynamic_cast<DesktopAdsService*>(&AdsService::Current()), nullptr);
    EXPECT_EQ(AdsService::SampleUnitId(AdKind::Rewarded), "sample/Rewarded");
}
