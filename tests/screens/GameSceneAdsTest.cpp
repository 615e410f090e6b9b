/*
 * Checks when the play screen asks for rewarded, interstitial and app-open ads, and what makes
 * those chains start again, go stale or stop. Each chain is a row of attempts, with a wait counted
 * from the failure before it and a unit tier. The fixture makes loads fail, steps the game in
 * fixed frames, and after each frame copies new ad calls and failure events into a Timeline;
 * ExpectChain compares that record with the table. EnterAndRecord must run first in the tests that
 * read times, since these count from the first rewarded load it records.
 */
#include "tests/screens/PlayScreenFixture.h"

#include "framework/MyUtilities.h"
#include "game/screens/PausePopup.h"

#include <algorithm>
#include <cmath>
#include <map>

using platform::AdKind;
using platform::LoadOutcome;
using Chain = Tandeo::GameScene::EAdChain;

namespace {

// The length of one recorded frame in seconds. Recorded times are no finer than this, so the
// tolerances below are multiples of it.
constexpr double DT = 0.05;

struct Load {
    double At;
    std::string Unit;
};

struct Failure {
    double At;
    std::string Event;
};

// Every load the play screen asks for and every load failure it reports, by kind, stamped with the
// game time of the frame it happened in.
struct Timeline {
    // Loads are keyed by the kind's name, such as Rewarded, but failures by the event prefix, such
    // as ad_v_. ChainCase carries both keys to bring the two together.
    std::map<std::string, std::vector<Load>> Loads;
    std::map<std::string, std::vector<Failure>> Failures;
    // Moves on just in Record. Frames stepped by StepUntil are not counted, so a load found after
    // such a wait gets a later frame's place on this clock, and those tests compare counts instead
    // of times.
    double Now { 0 };
    // The index of the first call not read yet. It can start at 0 because the call list is cleared
    // before recording; the event list is not cleared, so EnterAndRecord moves SeenEvents past the
    // old events.
    size_t SeenCalls { 0 };
    size_t SeenEvents { 0 };
};

// The chain's prefix of the specific failure events.
std::string KindOfEvent(const std::string& event)
{
    // ad_v_h_load_fail_1 and ad_v_load_fail_1 both give ad_v_. A name with _all_ in it, or without
    // a part after load_fail, gives an empty string, so one failed attempt is not counted twice.
    for (const char* kind : { "ad_v_", "ad_i_", "ad_o_" })
        if (event.rfind(kind, 0) == 0 && event.find("_all_") == std::string::npos && event.find("_load_fail_") != std::string::npos)
            return kind;
    return {};
}

class GameSceneAdsTest : public PlayScreenFixture {
protected:
    // The main menu asks for ads too: every load fails from the start, so that the chains find none.
    void BeforeScene() override { FailEveryLoad(); }

    void FailEveryLoad()
    {
        // 200 failures per kind are far more than the longest recording here can use up.
        for (auto kind : { AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen })
            AdsService->ScriptLoads(kind, std::vector<LoadOutcome>(200, LoadOutcome::Fail));
    }

    // Enters the play screen and notes, from the chains' start on, what they do for `seconds`.
    void EnterAndRecord(double seconds)
    {
        // The main menu's own preloads (rewarded, interstitial, then app-open) have all reported
        // their failures before the play screen's are counted.
        ASSERT_TRUE(StepUntil([this] {
            const auto calls = AdsService->Calls();
            const auto events = Analytics->Events();
            const auto isChainLoad = [](const std::string& call) {
                return call.rfind("Load(Rewarded", 0) == 0 || call.rfind("Load(Interstitial", 0) == 0 || call.rfind("Load(AppOpen", 0) == 0;
            };
            // Without this condition the equality below would already hold at the start, with no
            // loads and no failures, and the menu's later preloads would leak into the record.
            const auto isInterstitialAsked = std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("Load(Interstitial", 0) == 0; });
            const auto failed = std::count_if(events.begin(), events.end(), [](const std::string& event) { return !KindOfEvent(event).empty(); });
            return isInterstitialAsked && failed == std::count_if(calls.begin(), calls.end(), isChainLoad) && !Ads()->IsAppOpenAdLoading();
        }));
        // What the main menu asked for before is not the play screen's.
        AdsService->ClearCalls();
        // What the main menu's preloads reported before is not the play screen's.
        Line.SeenEvents = Analytics->Events().size();
        Manager()->ShowScene(MyClasses::UI::ESceneID::GameScene);
        // Goes frame by frame, at most 100 of them, so that the recording begins right at the
        // first rewarded load. That load is the zero point for the later times.
        for (int frame = 0; frame < 100 && Line.Loads["Rewarded"].empty(); ++frame)
            Record(DT);
        ASSERT_FALSE(Line.Loads["Rewarded"].empty()) << "the rewarded chain's first attempt is at once";
        Screen = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
        ASSERT_NE(Screen, nullptr);
        Record(seconds);
    }

    // Seconds since the chains started.
    double Since(const Load& load) { return load.At - Line.Loads["Rewarded"][0].At; }

    void Record(double seconds)
    {
        // 0.05 has no exact binary form, so the quotient is rounded; cutting it could lose a
        // frame.
        for (int frame = 0; frame < std::lround(seconds / DT); ++frame) {
            // The clock moves after the step and before the poll, so a load is stamped with the
            // end of its frame.
            Step(1, DT);
            Line.Now += DT;
            Poll();
        }
        Poll();
    }

    void Poll()
    {
        const auto calls = AdsService->Calls();
        for (; Line.SeenCalls < calls.size(); ++Line.SeenCalls) {
            const std::string& call = calls[Line.SeenCalls];
            if (call.rfind("Load(", 0) != 0)
                continue;
            // From "Load(Rewarded, rh)" the comma is at 13: the kind is the 8 characters from 5,
            // and the unit the 2 characters from 15, without the closing bracket.
            const auto comma = call.find(", ");
            Line.Loads[call.substr(5, comma - 5)].push_back({ Line.Now, call.substr(comma + 2, call.size() - comma - 3) });
        }
        const auto events = Analytics->Events();
        for (; Line.SeenEvents < events.size(); ++Line.SeenEvents)
            if (auto kind = KindOfEvent(events[Line.SeenEvents]); !kind.empty())
                Line.Failures[kind].push_back({ Line.Now, events[Line.SeenEvents] });
    }

    Timeline Line;
};

struct Attempt {
    const char* failEvent;
    // Seconds from the failure before this attempt; for the first attempt, from the first rewarded
    // load.
    double wait;
    // "high", "mid" or "default".
    const char* tier;
};

struct ChainCase {
    const char* kind;
    const char* eventKind;
    const char* highUnit;
    const char* midUnit;
    // Seconds from the last failure to the new round, whose own first wait comes on top: 22 + 1
    // for interstitials, 30 + 3 for app-open ads.
    double restart;
    std::vector<Attempt> attempts;
};

const std::vector<ChainCase>& ChainCases()
{
    // Shared by the tests and const, so a test that needs other units changes a copy of a row.
    static const std::vector<ChainCase> cases = {
        { "Rewarded", "ad_v_", "placeholder-rewarded-high", "placeholder-rewarded-mid", 20,
            { { "ad_v_h_load_fail_1", 0, "high" }, { "ad_v_h_load_fail_2", 2, "high" }, { "ad_v_h_load_fail_3", 4, "high" },
                { "ad_v_h_load_fail_4", 6, "high" }, { "ad_v_m_load_fail_1", 0.25, "mid" }, { "ad_v_load_fail_1", 0.25, "default" },
                { "ad_v_h_load_fail_5", 8, "high" }, { "ad_v_load_fail_2", 0.25, "default" }, { "ad_v_h_load_fail_6", 10, "high" },
                { "ad_v_load_fail_3", 0.25, "default" } } },
        { "Interstitial", "ad_i_", "placeholder-interstitial-high", "placeholder-interstitial-mid", 22,
            { { "ad_i_h_load_fail_1", 1, "high" }, { "ad_i_h_load_fail_2", 3, "high" }, { "ad_i_h_load_fail_3", 5, "high" },
                { "ad_i_h_load_fail_4", 7, "high" }, { "ad_i_m_load_fail_1", 0.5, "mid" }, { "ad_i_load_fail_1", 0.5, "default" },
                { "ad_i_h_load_fail_5", 9, "high" }, { "ad_i_load_fail_2", 0.5, "default" }, { "ad_i_h_load_fail_6", 11, "high" },
                { "ad_i_load_fail_3", 0.5, "default" } } },
        { "AppOpen", "ad_o_", "placeholder-app-open-high", "", 30,
            { { "ad_o_h_load_fail_1", 3, "high" }, { "ad_o_h_load_fail_2", 30, "high" }, { "ad_o_h_load_fail_3", 60, "high" },
                { "ad_o_load_fail_1", 3, "default" }, { "ad_o_load_fail_2", 30, "default" } } },
    };
    return cases;
}

// Each wait counts from the failure before it, so the schedule is checked gap by gap; the sum of the
// waits is the chain's schedule when loads fail at once (0, 2, 6, 12, 12.25 ... for the rewarded chain).
void ExpectChain(const Timeline& line, const ChainCase& c, bool isMidSkipped)
{
    SCOPED_TRACE(c.kind);
    std::vector<Attempt> attempts;
    // Leaving out the mid attempt keeps the wait of the default attempt after it, which then
    // counts from the failure of the fourth high attempt.
    for (const auto& attempt : c.attempts)
        if (!(isMidSkipped && std::string(attempt.tier) == "mid"))
            attempts.push_back(attempt);
    const auto& loads = line.Loads.at(c.kind);
    const auto& failures = line.Failures.at(c.eventKind);
    // One load more than the attempts is needed, because the restart is read from the entry just
    // after them.
    ASSERT_GT(loads.size(), attempts.size()) << "the whole chain, then its restart";
    ASSERT_GE(failures.size(), attempts.size());
    for (size_t i = 0; i < attempts.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const double since = i == 0 ? loads[i].At - line.Loads.at("Rewarded")[0].At : loads[i].At - failures[i - 1].At;
        // Both ends of a gap are frame stamps, so it may be off by a frame; the extra half absorbs
        // rounding. The restart gets 2.5 frames because two waits follow each other there.
        EXPECT_NEAR(since, attempts[i].wait, 1.5 * DT);
        EXPECT_EQ(failures[i].Event, attempts[i].failEvent);
        const std::string tier = attempts[i].tier;
        if (tier == "high")
            EXPECT_EQ(loads[i].Unit, c.highUnit);
        else if (tier == "mid")
            EXPECT_EQ(loads[i].Unit, c.midUnit);
        else
            EXPECT_TRUE(loads[i].Unit != c.highUnit && (*c.midUnit == 0 || loads[i].Unit != c.midUnit))
                << "the default tier leaves the unit to the stored default";
    }
    EXPECT_NEAR(loads[attempts.size()].At - failures[attempts.size() - 1].At, c.restart + attempts[0].wait, 2.5 * DT)
        << "the chain starts again, with its first wait";
    EXPECT_EQ(loads[attempts.size()].Unit, c.highUnit);
}

} // namespace

TEST_F(GameSceneAdsTest, EachChainWalksItsTiersOnScheduleAndStartsAgain)
{
    // The app-open chain is the longest: its waits add up to 126 s, and the restart comes 33 s
    // later, at 159 s.
    ASSERT_NO_FATAL_FAILURE(EnterAndRecord(165));
    for (const auto& c : ChainCases())
        ExpectChain(Line, c, false);
}

namespace {
class EmptyMidTierTest : public GameSceneAdsTest {
protected:
    Remote::Script RemoteScript() const override
    {
        // The server names rh and ih as the high units and leaves both mid units empty; the test
        // puts the same values into its copies of the rows.
        return Server(R"({"min_store_ver": 1000000, "min_ads_ver": 0, "reopen_ads_min_second": 30, "reopen_ads_min_level": 3,
            "reopen_ads_20_offset_second": 40, "reopen_ads_50_offset_second": 50, "reopen_ads_100_offset_second": 60,
            "banner_id_high": "bh", "rewarded_id_high": "rh", "rewarded_id_mid": "", "interstitial_id_high": "ih", "interstitial_id_mid": ""})",
            R"({"interstitial_offset_millisecond": 120000, "interstitial_delay_millisecond_by_rewarded": 5000, "gift_second": 900})");
    }
};
} // namespace

TEST_F(EmptyMidTierTest, AnEmptyMidTierGoesStraightToTheDefaultAttempt)
{
    // Without the mid attempt the interstitial chain restarts after 37.5 + 23 = 60.5 s, so 70 s
    // covers both chains.
    ASSERT_NO_FATAL_FAILURE(EnterAndRecord(70));
    for (size_t kind : { 0, 1 }) {
        ChainCase c = ChainCases()[kind];
        c.highUnit = kind == 0 ? "rh" : "ih";
        c.midUnit = "";
        ExpectChain(Line, c, true);
    }
}

// A chain started again (a restart of the level) makes the waiting attempt of the old one do nothing.
TEST_F(GameSceneAdsTest, AWaitingAttemptOfAnOlderChainDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndRecord(1));
    ASSERT_EQ(Line.Loads["Rewarded"].size(), 1u) << "the second attempt waits 2 s";
    const int id = Screen->AdChainId(Chain::Rewarded);
    // The number passed in becomes the current chain number, so the old chain's second attempt,
    // due about 1 s from now, finds its own number outdated.
    Screen->_LoadRewardedVideo(id + 1);
    // Ends about 3.5 s in: late enough for the new chain's second attempt at about 3 s, and past
    // the old one's at about 2 s.
    Record(2.5);
    const auto& loads = Line.Loads["Rewarded"];
    ASSERT_EQ(loads.size(), 3u) << "the new chain's first two attempts, and nothing of the old one";
    EXPECT_NEAR(Since(loads[1]), 1.0, 1.5 * DT);
    EXPECT_GT(Since(loads[2]), 3.0) << "the new chain's second attempt, 2 s after its first failed";
}

// Play taken up again after a pause starts the video and interstitial chains afresh; the old ones' waiting
// attempts do nothing, and the app-open chain, which never stopped, goes on as it was.
TEST_F(GameSceneAdsTest, ResumingFromThePauseStartsTheVideoAndInterstitialChainsAgain)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndRecord(1));
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted() && Screen->State() == MyClasses::UI::EBaseState::Update; }, 1200));
    Tap(MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarRight/Pause/ButtonPause"));
    auto* pause = WaitForPopup<Tandeo::PausePopup>(60);
    ASSERT_NE(pause, nullptr);
    // Also picks up the loads made during the waits above, so the counts taken next are a true
    // starting point.
    Record(4);
    const int rewarded = Screen->AdChainId(Chain::Rewarded);
    const int interstitial = Screen->AdChainId(Chain::Interstitial);
    const int appOpen = Screen->AdChainId(Chain::AppOpen);
    const size_t videos = Line.Loads["Rewarded"].size();
    const size_t interstitials = Line.Loads["Interstitial"].size();

    Tap(MyClasses::MyUtilities::FindObject(pause->RootObject(), "Container/Buttons/ButtonResume/Button"));
    ASSERT_TRUE(StepUntil([pause] { return pause->State() == MyClasses::UI::EBaseState::Idle; }));
    // Reads what the resume caused without stepping another frame.
    Poll();
    EXPECT_EQ(Screen->AdChainId(Chain::Rewarded), rewarded + 1);
    EXPECT_EQ(Screen->AdChainId(Chain::Interstitial), interstitial + 1);
    EXPECT_EQ(Screen->AdChainId(Chain::AppOpen), appOpen);
    ASSERT_EQ(Line.Loads["Rewarded"].size(), videos + 1) << "the new video chain's first attempt is at once";
    EXPECT_EQ(Line.Loads["Rewarded"].back().Unit, "placeholder-rewarded-high");
    // Ends between attempts: the videos' third comes at 6 s and the fourth at 12 s, the
    // interstitials' second at 4 s and the third at 9 s.
    Record(7);
    EXPECT_EQ(Line.Loads["Rewarded"].size(), videos + 3) << "the new chain's attempts 0, 2 and 6 s on, and none of the old one";
    EXPECT_EQ(Line.Loads["Interstitial"].size(), interstitials + 2) << "1 and 4 s on; the old chain's third, due meanwhile, is stale";
}

TEST_F(GameSceneAdsTest, WithAdsOffTheAppOpenChainMakesNoAttempt)
{
    // Set before the play screen opens, since the first app-open attempt would otherwise come 3 s
    // after the chains start.
    Tandeo::ProfileManager::Instance().SetIsNoAds(true);
    ASSERT_NO_FATAL_FAILURE(EnterAndRecord(40));
    EXPECT_TRUE(Line.Loads["AppOpen"].empty());
    EXPECT_GE(Line.Loads["Rewarded"].size(), 10u) << "videos are still wanted";
    EXPECT_GE(Line.Loads["Interstitial"].size(), 4u);
}

TEST_F(GameSceneAdsTest, LeavingThePlayScreenStopsEveryChain)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndRecord(40));
    ASSERT_EQ(Line.Loads["AppOpen"].size(), 2u) << "the third app-open attempt waits 60 s";
    Manager()->ShowScene(MyClasses::UI::ESceneID::MainMenuScene);
    // A copy, because the recording goes on filling Line.Loads.
    const auto before = Line.Loads;
    // Long enough for a chain still alive to show itself: the third app-open attempt would come
    // about 93 s after the start, and 40 s have passed.
    Record(120);
    for (const char* kind : { "Rewarded", "Interstitial", "AppOpen" })
        EXPECT_LE(Line.Loads[kind].size(), before.at(kind).size() + 1) << kind << ": the main menu's own preload, and no chain step";
    EXPECT_EQ(Screen->AdChainId(Chain::Rewarded), -1);
}

namespace {
class FilledAdsTest : public GameSceneAdsTest {
protected:
    // Takes back the scripted failures of the parent fixture, so the ads can load before the play
    // screen is tested.
    void BeforeScene() override { }
};
} // namespace

// A kind already loaded needs no load: the chain only looks again every 20 s under a new number.
TEST_F(FilledAdsTest, AChainOfALoadedKindOnlyLooksAgainLater)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_TRUE(Ads()->IsRewardedAdLoaded());
    AdsService->ClearCalls();
    // The event log is not cleared, so the count at the end starts from here.
    const size_t events = Analytics->Events().size();
    const int id = Screen->AdChainId(Chain::Rewarded);
    Screen->_LoadRewardedVideo(id + 1);
    EXPECT_EQ(Screen->AdChainId(Chain::Rewarded), id + 1);
    // 19 s is just short of the 20 s look and the 2 s after it go just past, which pins the change
    // of number between them.
    Record(19);
    EXPECT_EQ(Screen->AdChainId(Chain::Rewarded), id + 1);
    Record(2);
    EXPECT_EQ(Screen->AdChainId(Chain::Rewarded), id + 2);
    EXPECT_TRUE(Line.Loads["Rewarded"].empty());
    size_t videoEvents = 0;
    const auto all = Analytics->Events();
    for (size_t i = events; i < all.size(); ++i)
        videoEvents += all[i].rfind("ad_v_", 0) == 0;
    EXPECT_EQ(videoEvents, 0u);
}
