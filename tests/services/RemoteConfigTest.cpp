/*
 * Drives CloudManager's remote configuration through scripted clients: built-in defaults, then
 * fetch, activation, checked apply, the mirror in PlayerPrefs and the reload on a later run. A
 * typical test installs a script, starts the manager and reads getters, and a getter such as the
 * one for the reopen level applies the activated records on the way. CloudManager, MyAdsManager
 * and PlayerPrefs are shared by the whole process, so loops over cases reset the manager and empty
 * the store before each start. The last two tests cover the stored default ad ids and the desktop
 * clients that stand in when nothing is scripted.
 */
#include "engine/PlayerPrefs.h"
#include "services/ClientVersion.h"
#include "services/MyAdsManager.h"
#include "tests/services/CloudFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>

using Tandeo::CloudManager;
using Tandeo::MyAdsManager;
using Remote = platform::ScriptedRemoteConfigClient;
using testing::Contains;
using testing::Not;

namespace {

// The reopen times are in seconds here while their getters answer milliseconds, so 30 is expected
// back as 30000. Pebblix, Bomvik and Vorlund are left out on purpose of the switches: the reload
// test relies on Pebblix being absent. The switches that are present flip their defaults, Glimmora
// to off and Runzel to on, so an apply that did nothing would show.
constexpr const char* ANDROID_RECORD = R"({"min_store_ver": 2003004, "min_ads_ver": 7, "reopen_ads_min_second": 30,
    "reopen_ads_min_level": 3, "reopen_ads_20_offset_second": 40, "reopen_ads_50_offset_second": 50,
    "reopen_ads_100_offset_second": 60, "banner_id": "remote-banner", "banner_id_medium": "bm",
    "banner_id_high": "bh", "interstitial_id_mid": "im", "interstitial_id_high": "ih", "rewarded_id_mid": "rm",
    "rewarded_id_high": "rh", "app_open_id_high": "oh", "inhouse_ad_glimmora": false, "inhouse_ad_runzel": true})";
// Each value differs from its built-in one, for instance 900 against 18000 for the gift time. The
// two hint members shorten the first classic tier: its bound drops from level 10 to 3 and its
// delay from 25 to 5 seconds.
constexpr const char* COMMON_RECORD = R"({"interstitial_offset_millisecond": 120000,
    "interstitial_delay_millisecond_by_rewarded": 5000, "first_gift_second": 60, "gift_second": 900,
    "extra_time_classic_streak": 2, "extra_time_challenge_streak": 3, "hint_second_1": 5, "hint_level_classic_1": 3})";

int HintTime(int mode, int level) { return CloudManager::GetRemoteConfigHintTime(mode, level); }

// Order and repeats are kept, so comparing the result with a list also checks how many members
// were refused and in which record.
std::vector<std::string> DebugEvents(const platform::ScriptedAnalyticsClient& analytics)
{
    std::vector<std::string> debug;
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test.
    for (const auto& event : analytics.Events())
        if (event.rfind("debug_", 0) == 0)
            debug.push_back(event);
    return debug;
}

} // namespace

// With the dependencies unavailable no record can arrive, so each getter must answer its built-in
// value even though Init has run.
TEST_F(CloudTest, DefaultsBeforeAnyFetch)
{
    Install({}, platform::DependencyStatus::Unavailable);
    CloudManager::LoadDefaultConfig();
    CloudManager::Init();
    Settle();

    // The built-in minimum follows the running application's version, so it is computed here
    // instead of being written as a literal.
    EXPECT_EQ(CloudManager::GetRemoteConfigMinStoreVersion(), Tandeo::ClientVersion::Parse(engine::Application::Version()));
    EXPECT_EQ(CloudManager::GetRemoteConfigMinVideoAdsVersion(), 0);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinMillisecond(), 0);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 8);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAds20OffsetMillisecond(), 0);
    EXPECT_EQ(CloudManager::GetRemoteConfigBannerMedium(), "placeholder-banner-medium");
    EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "placeholder-banner-high");
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialMid(), "placeholder-interstitial-mid");
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialHigh(), "placeholder-interstitial-high");
    EXPECT_EQ(CloudManager::GetRemoteConfigRewardedVideoMid(), "placeholder-rewarded-mid");
    EXPECT_EQ(CloudManager::GetRemoteConfigRewardedVideoHigh(), "placeholder-rewarded-high");
    EXPECT_EQ(CloudManager::GetRemoteConfigAppOpenHigh(), "placeholder-app-open-high");
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdGlimmora());
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdPebblix());
    EXPECT_FALSE(CloudManager::GetRemoteConfigInhouseAdRunzel());
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdBomvik());
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdVorlund());
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialOffsetMillisecond(), 315000);
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo(), 75000);
    EXPECT_EQ(CloudManager::GetRemoteConfigFirstFreeGiftSecond(), 600);
    EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000);
    EXPECT_EQ(CloudManager::GetRemoteConfigExtraTimeClassicStreak(), 0);
    EXPECT_EQ(CloudManager::GetRemoteConfigExtraTimeChallengeStreak(), 1);
    // Analytics being unavailable means no fetch at all.
    EXPECT_THAT(RemoteConfig->Calls(), Not(Contains("Fetch 0")));
}

// Bounds are inclusive. In mode 0 level 10 still falls in the first tier and gets 25 seconds,
// while level 11 moves on to the second and gets 30. A level past the last bound, such as 10001 in
// mode 0 or 501 in mode 2, gets HINT_NEVER.
TEST_F(CloudTest, HintDelayIsTheFirstTierWhoseBoundReachesTheLevel)
{
    Start();
    struct Case {
        int mode, level, seconds;
    };
    // Neighbouring levels such as 10 and 11, or 50 and 51, sit on both sides of a bound, so a
    // comparison that became exclusive would fail here.
    const Case cases[] = {
        { 0, 1, 25 }, { 0, 10, 25 }, { 0, 11, 30 }, { 0, 200, 35 }, { 0, 10000, 50 }, { 0, 10001, CloudManager::HINT_NEVER },
        { 1, 50, 30 }, { 1, 51, 35 }, { 1, 1001, CloudManager::HINT_NEVER },
        { 2, 300, 45 }, { 2, 501, CloudManager::HINT_NEVER },
        // Any other mode reads the challenge tiers.
        { 7, 300, 45 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintTime(c.mode, c.level), c.seconds) << "mode " << c.mode << " level " << c.level;
}

// The records are the same in each case; the outcome alone decides whether they are applied. The
// answering thread must make no difference, which is why success is tried on both.
TEST_F(CloudTest, FetchOutcomes)
{
    struct Case {
        const char* name;
        Remote::Outcome outcome;
        platform::AnswerThread thread;
        bool applied;
    };
    const Case cases[] = {
        { "success", Remote::Outcome::Succeed, platform::AnswerThread::Caller, true },
        { "success on another thread", Remote::Outcome::Succeed, platform::AnswerThread::Worker, true },
        { "failure", Remote::Outcome::Fail, platform::AnswerThread::Caller, false },
        { "throttled", Remote::Outcome::Throttle, platform::AnswerThread::Worker, false },
        { "no answer", Remote::Outcome::NeverAnswer, platform::AnswerThread::Caller, false },
    };
    for (const auto& c : cases) {
        // The success cases come first and leave mirrored values behind. Without both the reset
        // and the emptied store, the failure case would load a gift time of 900 and look as if its
        // fetch had been applied.
        CloudManager::Reset();
        engine::PlayerPrefs::DeleteAll();
        auto script = Server(ANDROID_RECORD, COMMON_RECORD);
        script.FetchOutcome = c.outcome;
        script.Thread = c.thread;
        Start(script);

        // This first getter after the start is what triggers the apply, so it has to run before
        // the checks of the store and of the call list below.
        EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), c.applied ? 3 : 8) << c.name;
        EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), c.applied ? 900 : 18000) << c.name;
        // The mirror is written by an apply, so a fetch that failed or never answered must leave
        // no key behind.
        EXPECT_EQ(engine::PlayerPrefs::HasKey("gift_second"), c.applied) << c.name;
        auto calls = RemoteConfig->Calls();
        EXPECT_EQ(calls.front(), "Fetch 0") << c.name;
        // Activation belongs to a successful fetch: exactly one call then, and none after a
        // failure, a throttle or silence.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Activate"), c.applied ? 1 : 0) << c.name;
        // Nothing is retried in the run.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Fetch 0"), 1) << c.name;
    }
}

// An apply that read the values from before activation lost a first install's configuration for the run.
TEST_F(CloudTest, AppliesOnlyOnceActivationHasCompleted)
{
    auto script = Server(ANDROID_RECORD, COMMON_RECORD);
    // This opens the gap the test is about: the fetch has succeeded, but its values are not active
    // yet.
    script.HoldActivation = true;
    Start(script);
    // Rules out a failed fetch as the reason for the defaults seen below; without that the rest
    // would prove nothing, hence ASSERT.
    ASSERT_EQ(RemoteConfig->LastFetchStatus(), platform::FetchStatus::Success);

    // An attempt made too early must neither read the records nor use up the run's single attempt.
    // If it did count, the second call below would be ignored and the level would stay at 8
    // instead of becoming 3.
    CloudManager::CheckAndSaveRemoteConfig();
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 8);
    EXPECT_THAT(RemoteConfig->Calls(), Not(Contains("GetString android")));

    RemoteConfig->CompleteActivation();
    Settle();
    CloudManager::CheckAndSaveRemoteConfig();
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 3);
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialOffsetMillisecond(), 120000);
}

// Covers two runs over one store: the first applies the records online, the second has no fetch
// and must find the values in the mirror.
TEST_F(CloudTest, AppliedValuesAreMirroredAndReloadedOnTheNextRun)
{
    Start(Server(ANDROID_RECORD, COMMON_RECORD));
    // MyAdsManager stores default ids only outside test mode, so this must come before the apply
    // or the check of KEY_BANNER_ID would find nothing stored.
    MyAdsManager::Instance()->SetTestMode(false);
    // The first free gift's getter answers what is held and never applies.
    EXPECT_EQ(CloudManager::GetRemoteConfigFirstFreeGiftSecond(), 600);
    CloudManager::CheckAndSaveRemoteConfig();
    EXPECT_EQ(CloudManager::GetRemoteConfigFirstFreeGiftSecond(), 60);
    // The record's 30 seconds, times 1000.
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinMillisecond(), 30000);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAds100OffsetMillisecond(), 60000);
    EXPECT_FALSE(CloudManager::GetRemoteConfigInhouseAdGlimmora());
    EXPECT_EQ(engine::PlayerPrefs::GetString(MyAdsManager::KEY_BANNER_ID), "remote-banner");

    // The next run, offline.
    CloudManager::Reset();
    // Closing and reopening the file makes the checks below read what reached the disk, not values
    // still in memory. It has to happen before LoadDefaultConfig, which reads the mirror.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(DataDir / "prefs.db");
    // Init is not called in this run, so LoadDefaultConfig alone must restore the values.
    Install({}, platform::DependencyStatus::Unavailable);
    CloudManager::LoadDefaultConfig();

    EXPECT_EQ(CloudManager::GetRemoteConfigMinStoreVersion(), 2003004);
    EXPECT_EQ(CloudManager::GetRemoteConfigMinVideoAdsVersion(), 7);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 3);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAds50OffsetMillisecond(), 50000);
    EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "bh");
    EXPECT_EQ(CloudManager::GetRemoteConfigAppOpenHigh(), "oh");
    EXPECT_FALSE(CloudManager::GetRemoteConfigInhouseAdGlimmora());
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdRunzel());
    // Switches missing from the fetched record kept their built-in value.
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdPebblix());
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo(), 5000);
    EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 900);
    EXPECT_EQ(CloudManager::GetRemoteConfigExtraTimeChallengeStreak(), 3);
    // Both hint members were mirrored: level 3 is still within the shortened first tier, and level
    // 4 falls through to the built-in second tier with 30 seconds.
    EXPECT_EQ(HintTime(0, 3), 5);
    EXPECT_EQ(HintTime(0, 4), 30);
    // Neither the first gift's time nor the default-id members are mirrored.
    EXPECT_EQ(CloudManager::GetRemoteConfigFirstFreeGiftSecond(), 600);
    // The banner id is not kept under its name in the record; it lives under the key of
    // MyAdsManager, where it outlasts the run.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("banner_id"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(MyAdsManager::KEY_BANNER_ID), "remote-banner");
}

// Stored numbers are checked on loading as well. A hint delay of 0 and a gift time of -4 give way
// to 30 and 18000, while a level of 12 is in range and replaces the built-in 8.
TEST_F(CloudTest, MirrorValuesOutOfRangeFallBackToBuiltIn)
{
    // The store has to be filled before Start, since the values are taken from it when the
    // defaults load.
    engine::PlayerPrefs::SetInt("hint_second_2", 0);
    engine::PlayerPrefs::SetInt("gift_second", -4);
    engine::PlayerPrefs::SetInt("reopen_ads_min_level", 12);
    engine::PlayerPrefs::SetInt("inhouse_ad_runzel", 5);
    Start();
    // Level 11 is the first one past the bound of 10, so it reads the second tier, whose stored
    // delay was 0.
    EXPECT_EQ(HintTime(0, 11), 30);
    EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000);
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 12);
    // A stored 5 counts as on. The built-in value is off, so this is no fallback; a fetched record
    // is stricter and refuses a number for a switch.
    EXPECT_TRUE(CloudManager::GetRemoteConfigInhouseAdRunzel());
}

// Fetched records are outside input: a bad member keeps its built-in value, a bad record keeps what is held.
TEST_F(CloudTest, FetchedRecordsAreCheckedMemberByMember)
{
    // Left without its closing brace so that a case can append members or just close it. It
    // carries the high ids, since a platform record lacking the rewarded one is rejected whole.
    const std::string validAndroid = R"({"banner_id_high": "bh", "interstitial_id_high": "ih", "rewarded_id_high": "rh")";
    struct Case {
        const char* name;
        std::string android;
        std::string common;
        // Runs after the apply and holds the getter checks that belong to this case alone.
        std::function<void()> check;
        // Expected events in order: one for each refused member, or a single one for a rejected
        // record.
        std::vector<std::string> debug;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        { "a member missing keeps its built-in value", validAndroid + "}", R"({"gift_second": 900})",
            [] {
                // Absent members are no error, so this case expects neither events nor log lines.
                EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 8);
                EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialOffsetMillisecond(), 315000);
                EXPECT_EQ(CloudManager::GetRemoteConfigFirstFreeGiftSecond(), 600);
                EXPECT_EQ(HintTime(0, 5), 25);
                EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 900);
                EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "bh");
            },
            {}, {} },
        { "wrong types and out-of-range values are refused",
            validAndroid + R"(, "reopen_ads_min_level": "3", "reopen_ads_min_second": -5, "inhouse_ad_runzel": 1,
                "min_store_ver": 18446744073709551615, "banner_id_medium": 4})",
            R"({"gift_second": 3000000, "hint_second_1": 0, "interstitial_offset_millisecond": 2.5,
                "extra_time_classic_streak": -1, "first_gift_second": 1e30})",
            [] {
                // Five members are bad in each record, which gives the ten events listed below.
                // The reasons vary: text or a fraction where a whole number belongs, a number for
                // a switch or an id, and values below or above the accepted range.
                EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 8);
                EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinMillisecond(), 0);
                EXPECT_FALSE(CloudManager::GetRemoteConfigInhouseAdRunzel());
                EXPECT_EQ(CloudManager::GetRemoteConfigMinStoreVersion(), Tandeo::ClientVersion::Parse(engine::Application::Version()));
                EXPECT_EQ(CloudManager::GetRemoteConfigBannerMedium(), "placeholder-banner-medium");
                EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000);
                EXPECT_EQ(HintTime(0, 5), 25);
                EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialOffsetMillisecond(), 315000);
                EXPECT_EQ(CloudManager::GetRemoteConfigExtraTimeClassicStreak(), 0);
                EXPECT_EQ(CloudManager::GetRemoteConfigFirstFreeGiftSecond(), 600);
                // The good id next to the bad members is still applied, which tells refusing a
                // member from rejecting the record.
                EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "bh");
            },
            { "debug_configPlatform_parse", "debug_configPlatform_parse", "debug_configPlatform_parse", "debug_configPlatform_parse",
                "debug_configPlatform_parse", "debug_configCommon_parse", "debug_configCommon_parse", "debug_configCommon_parse",
                "debug_configCommon_parse", "debug_configCommon_parse" },
            {} },
        { "a required id missing rejects both records", R"({"banner_id_high": "bh", "interstitial_id_high": "ih", "reopen_ads_min_level": 3})",
            COMMON_RECORD,
            [] {
                // The level of 3 is valid in itself but is dropped with its record, so a rejected
                // record is never half applied. The common record is sound, yet its 900 is not
                // taken either: a rejected platform record ends the whole apply.
                EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 8);
                EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "placeholder-banner-high");
                EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000);
            },
            { "debug_configPlatform_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigPlatform=null" } },
        { "a zero gift time rejects the common record only", validAndroid + R"(, "reopen_ads_min_level": 3})",
            R"({"gift_second": 0, "hint_second_1": 5})",
            [] {
                // The platform record is kept although the common one fails after it. The valid
                // hint delay of 5 is lost with its record, so level 5 still gets 25.
                EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 3);
                EXPECT_EQ(HintTime(0, 5), 25);
                EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000);
            },
            { "debug_configCommon_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigCommon=null" } },
        { "a zero interstitial offset rejects the common record", validAndroid + "}", R"({"interstitial_offset_millisecond": 0})",
            [] { EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialOffsetMillisecond(), 315000); },
            { "debug_configCommon_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigCommon=null" } },
        { "malformed text", "{\"banner_id_high\": \"bh\",", "[1, 2",
            [] { EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "placeholder-banner-high"); },
            { "debug_configPlatform_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigPlatform=null" } },
        { "text that is not one object", validAndroid + "}", "[{\"gift_second\": 900}]",
            [] { EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000); },
            { "debug_configCommon_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigCommon=null" } },
        { "nothing activated", "", "",
            [] { EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "placeholder-banner-high"); },
            { "debug_configPlatform_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigPlatform=null" } },
        { "oversized text", validAndroid + ", \"banner_id_medium\": \"" + std::string(70000, 'x') + "\"}", COMMON_RECORD,
            [] { EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "placeholder-banner-high"); },
            { "debug_configPlatform_parse" }, { "CloudManager._SaveRemoteConfig(): remoteConfigPlatform=null" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudManager::Reset();
        engine::PlayerPrefs::DeleteAll();
        Start(Server(c.android, c.common));
        // Drops what the start logged, so that the errors collected below come from the apply.
        Logs.Clear();
        CloudManager::CheckAndSaveRemoteConfig();
        c.check();
        EXPECT_EQ(DebugEvents(*Analytics), c.debug);
        std::vector<std::string> errors;
        // Lines of other levels are left out, so ordinary messages can change without breaking the
        // comparison.
        for (const auto& line : Logs.Lines())
            if (line.Level == engine::LogLevel::Error)
                errors.push_back(line.Text);
        EXPECT_EQ(errors, c.errors);
        // One attempt per run, whatever its outcome.
        CloudManager::CheckAndSaveRemoteConfig();
        // By now the apply has been asked for twice, with getters in between. A count of 1 shows
        // that even a rejected record is not read again.
        auto calls = RemoteConfig->Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetString android"), 1);
    }
}

// LoadDefaultConfig is deliberately not called, so the first getter has to load the defaults by
// itself.
TEST_F(CloudTest, GetterBeforeTheDefaultsLoadsThem)
{
    Install();
    CloudManager::Init();
    Settle();
    EXPECT_EQ(CloudManager::GetRemoteConfigBannerHigh(), "placeholder-banner-high");
    EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 18000);
    // A second start from nothing makes the hint getter the first one called, so both routes into
    // the late loading are covered.
    CloudManager::Reset();
    Install();
    CloudManager::Init();
    Settle();
    EXPECT_EQ(HintTime(0, 1), 25);
    // Exactly one event is expected, so the late load is reported but not repeated.
    EXPECT_EQ(DebugEvents(*Analytics), std::vector<std::string> { "debug_configCommon_null" });
}

TEST_F(CloudTest, AdsDefaultIdsAreStoredOnlyOutsideTestMode)
{
    MyAdsManager* ads = MyAdsManager::Instance();
    // Until a caller changes it, the mode follows the kind of build.
    EXPECT_EQ(ads->IsTestMode(), MyAdsManager::IS_TEST_BUILD);
    using Setter = void (MyAdsManager::*)(const std::string&);
    // Pairing each setter with its key lets one loop hold the four to the same rules, and a setter
    // writing under another's key would fail.
    struct Case {
        Setter set;
        const char* key;
    };
    const Case cases[] = {
        { &MyAdsManager::SetDefaultBannerId, MyAdsManager::KEY_BANNER_ID },
        { &MyAdsManager::SetDefaultInterstitialAdId, MyAdsManager::KEY_INTERSTITIAL_AD_ID },
        { &MyAdsManager::SetDefaultRewardedAdId, MyAdsManager::KEY_REWARDED_AD_ID },
        { &MyAdsManager::SetDefaultAppOpenAdId, MyAdsManager::KEY_APP_OPEN_AD_ID },
    };
    for (const auto& c : cases) {
        // Test mode must be tried first: once the id has been stored below, the key exists and its
        // absence could no longer be checked.
        ads->SetTestMode(true);
        (ads->*c.set)("unit-1");
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(c.key)) << c.key;
        ads->SetTestMode(false);
        (ads->*c.set)("unit-1");
        EXPECT_EQ(engine::PlayerPrefs::GetString(c.key), "unit-1") << c.key;
        // An empty id stands for the built-in default, empty until the ads start.
        (ads->*c.set)("");
        // The fallback \"absent\" tells an empty id that was stored from a key that is missing.
        EXPECT_EQ(engine::PlayerPrefs::GetString(c.key, "absent"), "") << c.key;
    }
    // Each one flushed the store at once.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(DataDir / "prefs.db");
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(MyAdsManager::KEY_APP_OPEN_AD_ID));
}

// Without scripted clients the game runs on the desktop pair: the server file is fetched, activated
// and applied, and the events land in the JSON-lines file.
TEST_F(CloudTest, DesktopClientsServeTheGameByDefault)
{
    auto folder = engine::Application::PersistentDataPath() / "services";
    std::filesystem::create_directories(folder);
    // Both records are wrapped in one object. The temporary stream closes at the end of this
    // statement, so the file is complete before Init starts the fetch.
    std::ofstream(folder / "remote_config_server.json") << R"({"android": )" << ANDROID_RECORD << R"(, "common": )" << COMMON_RECORD << "}";
    CloudManager::LoadDefaultConfig();
    CloudManager::Init();
    Settle();
    ASSERT_TRUE(CloudManager::IsInitialized());
    EXPECT_EQ(CloudManager::GetRemoteConfigReopenAdsMinLevel(), 3);
    EXPECT_EQ(CloudManager::GetRemoteConfigInterstitialOffsetMillisecond(), 120000);
    // No Settle follows, so the event has to be in the file by the time it is read below.
    CloudManager::LogClickClassic();

    std::ifstream in(folder / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not valid JSON gives a discarded value, for
        // which contains answers false, so the line is skipped.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.contains("event"))
            events.push_back(json["event"]);
    }
    // front and back are undefined on an empty vector, so the test must stop here if nothing was
    // read.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().rfind("installer_", 0), 0u);
    EXPECT_EQ(events.back(), "click_classic");
    EXPECT_TRUE(std::filesystem::exists(folder / "remote_config_active.json"));
}
