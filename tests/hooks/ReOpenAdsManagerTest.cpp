/*
 * Plays leaving the game and coming back against scripted ads and analytics, and checks whether
 * the return shows an app-open ad, shows an interstitial or goes straight to refilling the stock.
 * The tests keep one order: store the remote values, initialise the ads, stock them, attach the
 * component, then leave and return. Calls and events are counted from the moment of the return.
 * Answers from the ads need stepped frames to arrive, while time away and intervals follow a clock
 * that moves only when a test moves it.
 */
#include "services/CloudFixture.h"

#include "engine/App.h"
#include "engine/PlayerPrefs.h"
#include "framework/ui/MyGuiManager.h"
#include "game/ProfileManager.h"
#include "platform/ScriptedAdsService.h"
#include "services/MyAdsManager.h"
#include "services/hooks/ReOpenAdsManager.h"

#include <algorithm>

using platform::AdKind;
using platform::LoadOutcome;
using Show = platform::ScriptedAdsService::ShowOutcome;
using Strings = std::vector<std::string>;
using Tandeo::MyAdsManager;
using Tandeo::ProfileManager;
using Tandeo::ReOpenAdsManager;

namespace {
constexpr int64_t START_MS = 1'700'000'000'000;

// The remote values, as the mirror of the last fetch holds them.
struct ReturnValues {
    // Shortest time away, in seconds, before a return may show an ad. 0 turns the ads on return
    // off, and a small value such as 1 is raised to 30.
    int MinSecond { 60 };
    // The level from which an app-open ad is tried first; reaching it exactly is enough.
    int MinLevel { 8 };
    // Seconds that must lie between two interstitials on a return, for players from level 20 on;
    // the next two fields do the same for levels 50 and 100. 0 turns a tier off, and a very small
    // value is raised: with 1, an interstitial 59,999 ms ago still blocks the next.
    int Offset20 { 0 };
    int Offset50 { 0 };
    int Offset100 { 0 };
};

// The component over the scripted ads service and analytics, with the wall clock in the test's hands.
class ReOpenAdsTest : public CloudTest {
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        // The source reads NowMs at each call, so a later change of the member moves the time
        // without a new source.
        engine::Clock::SetSource([this] { return NowMs; });
        auto service = std::make_unique<platform::ScriptedAdsService>();
        // Taken before the move, after which AdsService owns the object. A repeated SetUp replaces
        // both the service and this pointer.
        Service = service.get();
        platform::AdsService::SetCurrent(std::move(service));
        Ads = MyAdsManager::Instance();
        Ads->SetTestMode(false);
    }

    void Configure(const ReturnValues& remote)
    {
        engine::PlayerPrefs::SetInt("reopen_ads_min_second", remote.MinSecond);
        engine::PlayerPrefs::SetInt("reopen_ads_min_level", remote.MinLevel);
        engine::PlayerPrefs::SetInt("reopen_ads_20_offset_second", remote.Offset20);
        engine::PlayerPrefs::SetInt("reopen_ads_50_offset_second", remote.Offset50);
        engine::PlayerPrefs::SetInt("reopen_ads_100_offset_second", remote.Offset100);
        engine::PlayerPrefs::SetString("rewarded_id_high", "rv-high");
        engine::PlayerPrefs::SetString("interstitial_id_high", "int-high");
        engine::PlayerPrefs::SetString("app_open_id_high", "ao-high");
        // Comes last, so that the stored values are in place before anything is started on them.
        Start();
    }

    void InitializeAds()
    {
        Ads->Initialize(nullptr);
        // Gives the answer to Initialize a frame to arrive before the state is checked.
        Step();
        ASSERT_TRUE(Ads->IsInitialized());
    }

    // Loads of the kinds through the manager, answered and delivered.
    void Stock(std::initializer_list<AdKind> kinds)
    {
        for (AdKind kind : kinds) {
            if (kind == AdKind::Interstitial)
                Ads->LoadInterstitialAd("stock", nullptr, nullptr);
            else if (kind == AdKind::Rewarded)
                Ads->LoadRewardedAd("stock", nullptr, nullptr);
            else
                Ads->LoadAppOpenAd("stock", nullptr, nullptr);
        }
        // The loads are requested together and one wait then delivers the answers; without it the
        // ads would not yet count as loaded.
        Step(MyAdsManager::CALLBACK_DELAY_FRAME);
    }

    // Away for `awayMs`, then back; what the service was asked from the return on.
    void ReturnAfter(int64_t awayMs)
    {
        // The order sets what gets measured: the clock moves between leaving and returning, and
        // the calls are cleared and the events marked just before the return, so that stocking and
        // leaving are not counted. No frame is stepped here, so a caller first sees what the
        // return does at once.
        engine::App::SetInBackground(true);
        NowMs += awayMs;
        Service->ClearCalls();
        EventsBefore = Analytics->Events().size();
        engine::App::SetInBackground(false);
    }

    // The loads and shows asked of the service, without the readiness queries.
    Strings Actions() const
    {
        Strings actions;
        for (auto& call : Service->Calls())
            if (call.starts_with("Load(") || call.ends_with(".Show"))
                actions.push_back(call);
        return actions;
    }

    size_t Shows(const std::string& kind) const
    {
        // Expects the kind as the service writes it, for example "AppOpen", and counts exact
        // matches of "AppOpen.Show".
        const Strings actions = Actions();
        return static_cast<size_t>(std::count(actions.begin(), actions.end(), kind + ".Show"));
    }

    Strings NewEvents() const
    {
        auto events = Analytics->Events();
        // The events are never cleared, so the new ones start at the remembered position. The
        // minimum keeps the start inside the list if that has become shorter than the mark, where
        // the iterator would otherwise pass the end.
        return Strings(events.begin() + static_cast<std::ptrdiff_t>(std::min(EventsBefore, events.size())), events.end());
    }

    bool Logged(const std::string& event) const
    {
        auto events = NewEvents();
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    int64_t NowMs { START_MS };
    // Number of events already logged when the last return began.
    size_t EventsBefore { 0 };
    platform::ScriptedAdsService* Service { nullptr };
    MyAdsManager* Ads { nullptr };
};

// Unavailable means that an interstitial was due but none was loaded: an event is logged and the
// refill starts as well. RefillOnly starts the refill without that event.
enum class Outcome { AppOpen, Interstitial, Unavailable, RefillOnly };

struct Case {
    const char* Name;
    ReturnValues Values;
    int HighestLevel { 1 };
    bool AppOpenLoaded { false };
    bool InterstitialLoaded { false };
    bool NoAds { false };
    // The default equals the default minimum time away, so a row that leaves it alone has been
    // away just long enough.
    int64_t AwayMs { 60'000 };
    // How long ago the last interstitial on a return closed; absent for never ("0").
    std::optional<int64_t> SinceLastMs;
    Outcome Expected { Outcome::RefillOnly };
};

// An app-open ad needs its level, a loaded ad and the minimum time away; failing the level or the
// ad, the interstitial tiers decide. One due tier is enough: at level 150 with 200 s since the
// last interstitial, the 300 s of tier 100 have not passed but the 100 s of tier 50 have, so the
// ad is shown. A minimum app-open level of 500 keeps app-open ads out of the rows that are about
// tiers.
const Case CASES[] = {
    { "built-in remote values show nothing", { 0, 8, 0, 0, 0 }, 150, true, true, false, 3'600'000, std::nullopt, Outcome::RefillOnly },
    { "exactly the minimum time away is enough", { 60, 8 }, 8, true, false, false, 60'000, {}, Outcome::AppOpen },
    { "a millisecond less is not", { 60, 8 }, 8, true, false, false, 59'999, {}, Outcome::RefillOnly },
    { "the app-open level wins over due intervals", { 60, 8, 60, 60, 60 }, 150, true, true, false, 60'000, {}, Outcome::AppOpen },
    { "no app-open loaded: the due interstitial", { 60, 8, 60, 0, 0 }, 150, false, true, false, 60'000, {}, Outcome::Interstitial },
    { "tier 100 off, tier 20 elapsed", { 60, 500, 120, 0, 0 }, 150, true, true, false, 60'000, 120'000, Outcome::Interstitial },
    { "tier 100 not reached, tier 50 elapsed", { 60, 500, 0, 100, 300 }, 150, false, true, false, 60'000, 200'000, Outcome::Interstitial },
    { "the tier's interval not yet passed", { 60, 500, 600 }, 40, false, true, false, 60'000, 599'999, Outcome::RefillOnly },
    { "below level 20 and the app-open level", { 60, 15, 60, 60, 60 }, 14, true, true, false, 60'000, {}, Outcome::RefillOnly },
    { "never shown: the first interval is due", { 60, 500, 3600 }, 20, false, true, false, 60'000, std::nullopt, Outcome::Interstitial },
    { "due without an interstitial", { 60, 500, 60 }, 30, false, false, false, 60'000, {}, Outcome::Unavailable },
    { "ads off", { 60, 8, 60, 60, 60 }, 150, true, true, true, 3'600'000, {}, Outcome::RefillOnly },
    { "a second's time away is raised to the floor", { 1, 8 }, 8, true, false, false, 29'999, {}, Outcome::RefillOnly },
    { "the floor itself is enough", { 1, 8 }, 8, true, false, false, 30'000, {}, Outcome::AppOpen },
    { "a second's interval is raised to the floor", { 60, 500, 1 }, 30, false, true, false, 60'000, 59'999, Outcome::RefillOnly },
};

// GoogleTest finds this by its name and prints a failing row by its title instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

class ReOpenDecisionTest : public ReOpenAdsTest, public ::testing::WithParamInterface<Case> { };
} // namespace

TEST_P(ReOpenDecisionTest, ReturnShowsTheAdTheTableGives)
{
    const Case& c = GetParam();
    Configure(c.Values);
    auto& profile = ProfileManager::Instance();
    profile.SetClassicLevel(c.HighestLevel);
    profile.SetIsNoAds(c.NoAds);
    // The time is stored so that the gap is right at the return and not now. With 120,000 ms since
    // the last ad and 60,000 away, the stored value is START_MS - 60,000; the return happens at
    // START_MS + 60,000, which makes 120,000.
    if (c.SinceLastMs)
        profile.SetLastShowReOpenAdsTimestamp(START_MS - *c.SinceLastMs + c.AwayMs);
    InitializeAds();
    if (c.AppOpenLoaded)
        Stock({ AdKind::AppOpen });
    if (c.InterstitialLoaded)
        Stock({ AdKind::Interstitial });
    // Confirms the stock first, since a load that did not arrive would look like a wrong decision
    // below.
    ASSERT_EQ(Ads->IsAppOpenAdLoaded(), c.AppOpenLoaded);
    ASSERT_EQ(Ads->IsInterstitialAdLoaded(), c.InterstitialLoaded);
    ReOpenAdsManager::Attach();

    ReturnAfter(c.AwayMs);
    const Strings actions = Actions();
    EXPECT_EQ(Shows("AppOpen"), c.Expected == Outcome::AppOpen ? 1u : 0u) << c.Name;
    EXPECT_EQ(Shows("Interstitial"), c.Expected == Outcome::Interstitial ? 1u : 0u) << c.Name;
    EXPECT_EQ(Logged("ad_i_reopen_unavailable"), c.Expected == Outcome::Unavailable) << c.Name;
    // No row stocks a rewarded ad, so a refill shows itself by asking for one first. When an ad is
    // shown, no refill has started at this point.
    const bool refilling = !actions.empty() && actions.front() == "Load(Rewarded, rv-high)";
    EXPECT_EQ(refilling, c.Expected == Outcome::RefillOnly || c.Expected == Outcome::Unavailable) << c.Name;
    // Checked before any frame has passed: the indicator goes up with the interstitial's show call
    // and stays down for an app-open ad.
    EXPECT_EQ(MyClasses::UI::MyGuiManager::Instance()->IsShowingLoadingIndicator(), c.Expected == Outcome::Interstitial) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Table, ReOpenDecisionTest, ::testing::ValuesIn(CASES));

TEST_F(ReOpenAdsTest, AReturnFromAnAdOrWithoutABackgroundDoesNothingAtAll)
{
    struct Guard {
        const char* Name;
        std::function<void()> Before; // after the ads' initialisation; none: not initialised
        int64_t AwayMs;
        bool Ignored;
    };
    // Builds a preparation that leaves an ad of this kind open. It reaches Service and Ads through
    // this when it runs, which is after the row's SetUp has replaced them; pointers copied here
    // would be out of date by then.
    auto onScreen = [this](AdKind kind) {
        return [this, kind] {
            Service->ScriptShows(kind, { Show::StaysOpen });
            Stock({ kind });
            if (kind == AdKind::Interstitial)
                Ads->ShowInterstitialAd(nullptr, nullptr);
            else if (kind == AdKind::Rewarded)
                Ads->ShowRewardedAd(nullptr, nullptr, nullptr, nullptr, nullptr);
            else
                Ads->ShowAppOpenAd(nullptr, nullptr, nullptr, nullptr);
            Step(MyAdsManager::CALLBACK_DELAY_FRAME);
        };
    };
    // Builds a preparation that shows an ad and closes it again. Stepping frames does not move the
    // test's clock, so the time away of a row is also the time since the close: 999 ms is still
    // ignored, 1,000 ms is not.
    auto closed = [this](AdKind kind) {
        return [this, kind] {
            Service->ScriptShows(kind, { Show::StaysOpen });
            Stock({ kind });
            if (kind == AdKind::Rewarded)
                Ads->ShowRewardedAd(nullptr, nullptr, nullptr, nullptr, nullptr);
            else
                Ads->ShowInterstitialAd(nullptr, nullptr);
            Step();
            Service->CloseShow(kind, false);
            Step(MyAdsManager::CALLBACK_DELAY_FRAME);
        };
    };
    // Ignored rows must cause neither a call nor an event. The others need not show an ad: one
    // second away is short of the 60 s minimum, but the refill still starts and counts as a
    // reaction.
    const Guard guards[] = {
        { "ads not initialized", nullptr, 60'000, true },
        { "an interstitial on screen", onScreen(AdKind::Interstitial), 60'000, true },
        { "a rewarded video on screen", onScreen(AdKind::Rewarded), 60'000, true },
        { "an app-open ad on screen", onScreen(AdKind::AppOpen), 60'000, true },
        { "a rewarded video closed just before", closed(AdKind::Rewarded), 999, true },
        { "an interstitial closed just before", closed(AdKind::Interstitial), 999, true },
        { "a rewarded video closed a second before", closed(AdKind::Rewarded), 1'000, false },
        { "a loading indicator up", [] { MyClasses::UI::MyGuiManager::Instance()->ShowLoadingIndicator(); }, 60'000, true },
        { "nothing in the way", [] {}, 60'000, false },
    };
    for (const auto& g : guards) {
        SCOPED_TRACE(g.Name);
        // Gives each row a new world by hand. The pairs stay balanced, because the framework's own
        // SetUp comes before the first TearDown here and its own TearDown follows the last row.
        TearDown();
        SetUp();
        Configure({ 60, 1 });
        if (g.Before) {
            InitializeAds();
            g.Before();
        }
        ReOpenAdsManager::Attach();
        ReturnAfter(g.AwayMs);
        // The refill's events are logged when its load is answered, so the reacting rows need this
        // wait before their events can be checked.
        Step(MyAdsManager::CALLBACK_DELAY_FRAME);
        EXPECT_EQ(Actions().empty(), g.Ignored);
        EXPECT_EQ(NewEvents().empty(), g.Ignored);
    }
}

TEST_F(ReOpenAdsTest, ReturnCountsOnlyFromItsOwnGoingToTheBackground)
{
    Configure({ 60, 1 });
    InitializeAds();
    auto* manager = ReOpenAdsManager::Attach();
    // Calls the handler directly, as if the application reported a return without having gone
    // away.
    manager->OnApplicationPause(false);
    EXPECT_TRUE(Actions().empty()) << "a return without a background before it";
    ReturnAfter(60'000);
    // The player has the level and the time away, but no ad is stocked and the interstitial tiers
    // are 0, so the return goes straight to the refill.
    EXPECT_EQ(Actions(), (Strings { "Load(Rewarded, rv-high)" }));
    Service->ClearCalls();
    manager->OnApplicationPause(false);
    EXPECT_TRUE(Actions().empty()) << "the background was used up by the first return";
}

TEST_F(ReOpenAdsTest, RefillLoadsRewardedThenInterstitialThenAppOpenEachAfterTheLastAnswered)
{
    struct Refill {
        const char* Name;
        std::vector<AdKind> Stocked;
        // The answer scripted for the refill's rewarded load. It has no effect in the row where a
        // rewarded ad is already stocked, as no such load is made.
        LoadOutcome Rewarded;
        bool NoAds;
        Strings Loads;
        Strings Events;
    };
    // Loads and events are listed in the order in which they must happen. Each answered load logs
    // a pair, one event for the kind and one for the id used; a failed rewarded load logs its pair
    // and the chain goes on to the interstitial.
    const Refill refills[] = {
        { "empty stock", {}, LoadOutcome::Fill, false, { "Load(Rewarded, rv-high)", "Load(Interstitial, int-high)", "Load(AppOpen, ao-high)" },
            { "ad_v_all_load_success", "ad_v_h_load_success_1", "ad_i_all_load_success", "ad_i_h_load_success_1", "ad_o_all_load_success",
                "ad_o_h_load_success_1" } },
        { "a failed load goes on", {}, LoadOutcome::Fail, false,
            { "Load(Rewarded, rv-high)", "Load(Interstitial, int-high)", "Load(AppOpen, ao-high)" },
            { "ad_v_all_load_fail", "ad_v_h_load_fail_1", "ad_i_all_load_success", "ad_i_h_load_success_1", "ad_o_all_load_success",
                "ad_o_h_load_success_1" } },
        { "stocked kinds are skipped", { AdKind::Rewarded, AdKind::Interstitial }, LoadOutcome::Fill, false, { "Load(AppOpen, ao-high)" },
            { "ad_o_all_load_success", "ad_o_h_load_success_1" } },
        { "ads off loads no app-open ad", {}, LoadOutcome::Fill, true, { "Load(Rewarded, rv-high)", "Load(Interstitial, int-high)" },
            { "ad_v_all_load_success", "ad_v_h_load_success_1", "ad_i_all_load_success", "ad_i_h_load_success_1" } },
    };
    for (const auto& r : refills) {
        SCOPED_TRACE(r.Name);
        TearDown();
        SetUp();
        Configure({ 60, 1, 60, 60, 60 });
        ProfileManager::Instance().SetIsNoAds(r.NoAds);
        InitializeAds();
        for (AdKind kind : r.Stocked)
            Stock({ kind });
        // Comes after the stocking, so that the scripted answer is left for the refill and not
        // used up by a load made in preparation.
        Service->ScriptLoads(AdKind::Rewarded, { r.Rewarded });
        ReOpenAdsManager::Attach();
        // One second away is below the 60 s minimum, so no ad is shown and what follows is the
        // refill alone.
        ReturnAfter(1'000);
        ASSERT_FALSE(Actions().empty());
        EXPECT_EQ(Actions(), Strings { r.Loads.front() }) << "one load at a time";
        // One delay for each of the three kinds, because a load is requested only once the one
        // before it has been answered.
        Step(3 * MyAdsManager::CALLBACK_DELAY_FRAME);
        EXPECT_EQ(Actions(), r.Loads);
        EXPECT_EQ(NewEvents(), r.Events);
    }
}

TEST_F(ReOpenAdsTest, ReturnInterstitialHidesTheIndicatorOnOpeningAndRecordsItsClose)
{
    // Level 30 is below the app-open level of 500 and reaches only the tier of level 20, so an
    // interstitial with an interval of 60 s is what this player can get.
    Configure({ 60, 500, 60 });
    ProfileManager::Instance().SetClassicLevel(30);
    InitializeAds();
    // Scripted before the return, so that the test decides when the ad closes and can look at the
    // state while it is open.
    Service->ScriptShows(AdKind::Interstitial, { Show::StaysOpen });
    Stock({ AdKind::Interstitial });
    ReOpenAdsManager::Attach();
    auto* gui = MyClasses::UI::MyGuiManager::Instance();

    ReturnAfter(60'000);
    EXPECT_TRUE(gui->IsShowingLoadingIndicator());
    // The callback delay brings the news of the opening, and twelve more frames leave time for the
    // indicator to go.
    Step(MyAdsManager::CALLBACK_DELAY_FRAME + 12);
    EXPECT_FALSE(gui->IsShowingLoadingIndicator());
    EXPECT_EQ(NewEvents(), (Strings { "ad_i_all_start", "ad_i_reopen_start", "ad_i_reopen_20_start" }));
    // Still 0 while the ad is open, as the time is recorded at the close.
    EXPECT_EQ(ProfileManager::Instance().LastShowReOpenAdsTimestamp(), 0);

    // Separates the close from the opening: the recorded time must be START_MS + 75,000 and not
    // the START_MS + 60,000 of the return.
    NowMs += 15'000;
    Service->CloseShow(AdKind::Interstitial, false);
    Step(MyAdsManager::CALLBACK_DELAY_FRAME);
    EXPECT_EQ(ProfileManager::Instance().LastShowReOpenAdsTimestamp(), NowMs);
    // No rewarded ad is in stock either, yet none is requested after this close.
    EXPECT_EQ(Actions(), (Strings { "Interstitial.Show", "Load(Interstitial, int-high)" })) << "the refill starts at the interstitial";
    Step(MyAdsManager::CALLBACK_DELAY_FRAME);
    EXPECT_EQ(Actions().back(), "Load(AppOpen, ao-high)");
    // Lets the remaining work finish, to show that the indicator does not come back after the
    // close.
    Step(20);
    EXPECT_FALSE(gui->IsShowingLoadingIndicator());

    // The next return inside the interval gets none; once it has passed, one again.
    Stock({ AdKind::Interstitial });
    // The interval and the minimum time away are both 60 s here, so 59 s meets neither. After the
    // second trip 119 s have passed since the close, and the trip itself lasted 60 s. The calls
    // are cleared at each return, so each count belongs to one trip.
    ReturnAfter(59'000);
    EXPECT_EQ(Shows("Interstitial"), 0u);
    ReturnAfter(60'000);
    EXPECT_EQ(Shows("Interstitial"), 1u);
}

TEST_F(ReOpenAdsTest, ReturnAppOpenAdLogsItsShowAndReloadsOnClose)
{
    // The interstitial tiers stay at 0, so an app-open ad is the one kind this return can show.
    Configure({ 60, 8 });
    ProfileManager::Instance().SetClassicLevel(120);
    InitializeAds();
    Service->ScriptShows(AdKind::AppOpen, { Show::StaysOpen });
    Stock({ AdKind::AppOpen });
    ReOpenAdsManager::Attach();

    ReturnAfter(60'000);
    // Two frames are enough to open the ad, and again below to pass on its close and answer the
    // reload.
    Step(2);
    EXPECT_EQ(Actions(), (Strings { "AppOpen.Show" }));
    EXPECT_FALSE(MyClasses::UI::MyGuiManager::Instance()->IsShowingLoadingIndicator());
    Service->CloseShow(AdKind::AppOpen, false);
    Step(2);
    EXPECT_EQ(Actions(), (Strings { "AppOpen.Show", "Load(AppOpen, ao-high)" })) << "an app-open close reloads only its own kind";
    // Level 120 logs the start under the 100 tier. The load events at the end come from the reload
    // after the close, since the stocking load lies before the mark.
    EXPECT_EQ(NewEvents(), (Strings { "ad_o_all_start", "ad_o_100_start", "ad_o_all_start_succeed", "ad_o_all_record", "ad_o_all_load_success",
                               "ad_o_h_load_success_1" }));
    EXPECT_EQ(ProfileManager::Instance().LastShowReOpenAdsTimestamp(), 0) << "only the interstitial records its show";
}
