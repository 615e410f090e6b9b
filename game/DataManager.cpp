/*
 * Turns level numbers, game modes and play counts into levels, time limits, scores, coins, links
 * and reminders. Construction parses two texts into the challenge and item tables, and the methods
 * here only read them afterwards. Classic and survival levels are generated on request instead.
 * The level time formulas and ComputeResult depend on nothing but their arguments. What must last
 * goes through ProfileManager, as the coins do, or through PlayerPrefs, as the update reminder and
 * banner counters do.
 */
#include "game/DataManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/MyLocalTime.h"
#include "framework/MyUtilities.h"
#include "game/AssetManager.h"
#include "game/LevelGenerator.h"
#include "game/NumberText.h"
#include "game/ProfileManager.h"
#include "game/TreasureRewards.h"
#include "services/ClientVersion.h"
#include "services/CloudManager.h"

#include <algorithm>

namespace Tandeo {

namespace {

constexpr const char* LOG_CLASS = "[DataManager] ";

// The returned view borrows the asset's text, so it must be parsed while the asset is still held.
// A missing asset is logged under its field name and passed on as empty text.
std::string_view TextOf(const std::shared_ptr<engine::TextAsset>& asset, const char* field)
{
    if (asset)
        return asset->Text;
    engine::Log::Error(std::string(LOG_CLASS) + "DataManager(): AssetManager." + field + " is not set");
    return {};
}

// Store pages of this game and of the maker's other games.
constexpr const char* STORE_DETAILS_URL = "https://play.google.com/store/apps/details?id=";
constexpr const char* PACKAGE_GLIMMORA = "com.example.glimmora";
constexpr const char* PACKAGE_PEBBLIX = "com.example.pebblix";
constexpr const char* PACKAGE_QUENBY = "com.example.quenby";
constexpr const char* PACKAGE_BOMVIK = "com.example.bomvik";
constexpr const char* PACKAGE_VORLUND = "com.example.vorlund";

// Given to both level generators as their report callback; it forwards what they report to the
// cloud log.
void ReportDebug(const std::string& event) { CloudManager::LogDebug(event); }

// Picked once, when the tables are built, so a later change of device class does not bring in the
// other table. AssetManager must exist by then, because its instance is used at once.
std::string_view ChallengeText()
{
    AssetManager* assets = AssetManager::Instance();
    return MyClasses::MyUtilities::IsTablet() ? TextOf(assets->ChallengeTablet, "ChallengeTablet") : TextOf(assets->ChallengePhone, "ChallengePhone");
}

} // namespace

DataManager::DataManager() : DataManager(ChallengeText(), TextOf(AssetManager::Instance()->Item, "Item")) { }

DataManager::DataManager(std::string_view challengeText, std::string_view itemText)
{
    // The parser hands each rejected level to this callback with a reason. The log line is the
    // only trace kept here; a later lookup of a level the table lacks just gives null.
    _challenge = ChallengeTable::Parse(challengeText, [](const std::string& level, const std::string& reason) {
        engine::Log::Error(std::string(LOG_CLASS) + "DataManager(): challenge level \"" + level + "\" is skipped: " + reason);
    });
    _item = ItemTable::Parse(itemText, [](const std::string& id, const std::string& reason) {
        engine::Log::Error(std::string(LOG_CLASS) + "DataManager(): item row \"" + id + "\" is skipped: " + reason);
    });
}

std::string DataManager::GetChallengeLevelName(int level)
{
    // A multiple of 5 closes its chapter and needs its own case: for level 10 the general formula
    // would give chapter 10 / 5 + 1 = 3 and stage 0. Level 7 takes the general path: 7 / 5 + 1 = 2
    // and 7 % 5 = 2, so 2-2.
    const bool lastStage = level % 5 == 0;
    const int chapter = lastStage ? level / 5 : level / 5 + 1;
    const int stage = lastStage ? 5 : level % 5;
    return std::to_string(chapter) + "-" + std::to_string(stage);
}

// Built from the running application's own identifier, so a build under another package name links
// to its own page.
std::string DataManager::GetStoreUrl() { return STORE_DETAILS_URL + engine::Application::Identifier(); }
std::string DataManager::GetStoreUrl_Glimmora() { return std::string(STORE_DETAILS_URL) + PACKAGE_GLIMMORA; }
std::string DataManager::GetStoreUrl_Pebblix() { return std::string(STORE_DETAILS_URL) + PACKAGE_PEBBLIX; }
std::string DataManager::GetStoreUrl_Runzel() { return std::string(STORE_DETAILS_URL) + PACKAGE_QUENBY; }
std::string DataManager::GetStoreUrl_Bomvik() { return std::string(STORE_DETAILS_URL) + PACKAGE_BOMVIK; }
std::string DataManager::GetStoreUrl_Vorlund() { return std::string(STORE_DETAILS_URL) + PACKAGE_VORLUND; }

// Asks for the device class on every call, while the challenge table's choice is fixed at
// construction.
LevelModel DataManager::GetClassicLevel(int level) const
{
    return LevelGenerator::GetClassicLevel(level, MyClasses::MyUtilities::IsTablet(), ReportDebug);
}

LevelModel DataManager::GetSurvivalLevel(int level) const
{
    return LevelGenerator::GetSurvivalLevel(level, MyClasses::MyUtilities::IsTablet(), ReportDebug);
}

// The time changes in steps of ten levels or more. It climbs to 720 at levels 321 to 330 and then
// falls slowly. The limits are tested in rising order, so each branch relies on the earlier ones
// having failed; the constants are tuned to its own range and cannot be moved alone. Level 120
// gives a = 11 and 390 + 15 * 11 = 555.
int DataManager::GetClassicTime(int level)
{
    const int a = (level - 1) / 10;
    if (level <= 50)
        return 300 + 30 * a;
    if (level <= 110)
        return 340 + 20 * a;
    if (level <= 150)
        return 390 + 15 * a;
    if (level <= 210)
        return 460 + 10 * a;
    if (level <= 330)
        return 560 + 5 * a;
    if (level <= 450)
        return 880 - 5 * a;
    // From here on the integer division makes several blocks of ten share one time: levels 451 to
    // 460 (a = 45) still get 660, and level 461 (a = 46) is the first with 655.
    if (level <= 690)
        return 660 - 5 * ((a - 44) / 2);
    if (level <= 1050)
        return 600 - 5 * ((a - 68) / 3);
    if (level <= 1350)
        return 540 - 5 * ((a - 104) / 5);
    if (level <= 1560)
        return 510 - 5 * ((a - 134) / 7);
    if (level <= 1860)
        return 490 - 5 * ((a - 155) / 10);
    if (level <= 2220)
        return 475 - 5 * ((a - 185) / 12);
    if (level <= 2820)
        return 460 - 5 * ((a - 221) / 15);
    if (level <= 3840)
        return 440 - 5 * ((a - 281) / 17);
    // The floor of 360 is reached at a = 583, which is level 5831; without it the time would go on
    // shrinking.
    return std::max(360, 410 - 5 * ((a - 383) / 20));
}

int DataManager::GetSurvivalTime(int level)
{
    const int a = (level - 1) / 10;
    if (level <= 90)
        return 300 + 10 * a;
    if (level <= 160)
        return 350 + 5 * a;
    if (level <= 340)
        return 420 + 5 * ((a - 15) / 3);
    // Five blocks of ten share a step here: level 400 gives a = 39, (39 - 33) / 5 = 1 and so 455.
    if (level <= 640)
        return 450 + 5 * ((a - 33) / 5);
    if (level <= 760)
        return 480 - 5 * ((a - 63) / 2);
    if (level <= 1000)
        return 450 - 5 * ((a - 75) / 4);
    if (level <= 1420)
        return 450 - 5 * ((a - 99) / 7);
    return 420 + 5 * ((a - 141) / 10);
}

int DataManager::GetSurvivalBonusTime(int level)
{
    const int a = (level - 1) / 10;
    if (level <= 110)
        return 100 + 5 * a;
    if (level <= 290)
        return 150 + 5 * ((a - 4) / 2);
    // The cap is reached at a = 118, level 1181, where 210 + 5 * 30 = 360.
    return std::min(360, 210 + 5 * ((a - 28) / 3));
}

int DataManager::GetExtraTimeByVideoAds(EGameMode mode, int countVideo)
{
    // The profile is read for survival only; the other modes ignore the level, so 1 merely fills
    // the argument.
    const int survivalLevel = mode == EGameMode::Survival ? ProfileManager::Instance().SurvivalLevel() : 1;
    return GetExtraTimeByVideoAds(mode, countVideo, survivalLevel);
}

int DataManager::GetExtraTimeByVideoAds(EGameMode mode, int countVideo, int storedSurvivalLevel)
{
    switch (mode) {
    case EGameMode::Classic:
        return countVideo == 0 ? CLASSIC_EXTRA_TIME_FOR_VIDEO_ADS_0 : CLASSIC_EXTRA_TIME_FOR_VIDEO_ADS_1;
    case EGameMode::Challenge:
        return countVideo == 0 ? CHALLENGE_EXTRA_TIME_FOR_VIDEO_ADS_0 : CHALLENGE_EXTRA_TIME_FOR_VIDEO_ADS_1;
    case EGameMode::Survival: {
        const int s = storedSurvivalLevel / 50;
        // Grows by 5 for every 50 levels and ignores countVideo. Stored level 120 gives s = 2 and
        // 190; from level 1200 on, s is at least 24 and the grant stays at 300.
        return s < 24 ? 180 + 5 * s : 300;
    }
    }
    return 0;
}

ResultModel DataManager::ComputeResult(bool isWin, int action, int remainingSecond, int hourglass, int rocketB1, int rocketG2)
{
    ResultModel result;
    result.IsWin = isWin;
    result.Action = action;
    result.Time = remainingSecond * SCORE_FOR_A_SECOND;
    result.Item = hourglass * SCORE_FOR_A_HOURGLASS + rocketB1 * SCORE_FOR_A_ROCKET_B1 + rocketG2 * SCORE_FOR_A_ROCKET_G2;
    result.Total = result.Action + result.Time + result.Item;
    // The cast drops the fraction. With action 530, 40 seconds left, one hourglass and one rocket
    // B1, the total is 530 + 200 + 300 = 1030, and 20.6 becomes 20 coins.
    result.Money = static_cast<int>(static_cast<float>(result.Total) * MONEY_FOR_TOTAL_SCORE);
    return result;
}

// Every call pays the coins again, for a lost game too, so call it once per finished game and use
// ComputeResult to look at the figures. The mode has no influence.
ResultModel DataManager::GetResult(EGameMode, bool isWin, int action, int remainingSecond, int hourglass, int rocketB1, int rocketG2)
{
    ResultModel result = ComputeResult(isWin, action, remainingSecond, hourglass, rocketB1, rocketG2);
    ProfileManager::Instance().AddMoney(result.Money);
    return result;
}

std::vector<RewardModel> DataManager::GetRewards(ETreasure treasure)
{
    ProfileManager& profile = ProfileManager::Instance();
    RewardContext context;
    context.HighestLevel = profile.HighestLevel();
    context.Stopwatch = profile.Stopwatch();
    context.RocketB1License = profile.RocketB1License();
    context.RocketG2License = profile.RocketG2License();
    context.HourglassLicense = profile.HourglassLicense();
    return TreasureRewards::Draw(treasure, context);
}

int DataManager::GetClientVersion() { return ClientVersion::Parse(engine::Application::Version()); }

bool DataManager::IsRemindUpdateVersion()
{
    // Tested first, so a client that is new enough leaves the stored target untouched.
    if (GetClientVersion() >= CloudManager::GetRemoteConfigMinStoreVersion())
        return false;
    constexpr const char* KEY = "RemindUpdateVersionTargetTimestamp";
    constexpr int64_t ONE_DAY = 86'400'000;
    const int64_t now = MyClasses::MyLocalTime::CurrentUnixTime();
    // An edited target beyond a day ahead would silence the reminder for good; it counts as none.
    const auto target = ParseInt64(engine::PlayerPrefs::GetString(KEY, "0"));
    // The reminder stays quiet only while the target lies ahead by a day at most. A target three
    // hours ahead gives false; one thirty hours ahead, an unreadable one or the default 0 lets it
    // show.
    if (target && *target <= now + ONE_DAY && now < *target)
        return false;
    // The answer true also starts the next day of silence, so a caller that asks without showing
    // the reminder uses it up.
    engine::PlayerPrefs::SetString(KEY, std::to_string(now + ONE_DAY));
    return true;
}

// Each banner's getter and setter must spell the same key. Until a setter has stored a value, the
// getter returns its own default, which differs between banners; reading does not store it.
int DataManager::GetInhouseAdsGlimmoraBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_glimmora_banner", 100); }
void DataManager::SetInhouseAdsGlimmoraBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_glimmora_banner", left); }
int DataManager::GetInhouseAdsPebblixBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_pebblix_banner", 80); }
void DataManager::SetInhouseAdsPebblixBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_pebblix_banner", left); }
int DataManager::GetInhouseAdsRunzelBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_runzel_banner", 80); }
void DataManager::SetInhouseAdsRunzelBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_runzel_banner", left); }
int DataManager::GetInhouseAdsBomvikBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_bomvik_banner", 100); }
void DataManager::SetInhouseAdsBomvikBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_bomvik_banner", left); }
int DataManager::GetInhouseAdsVorlundBannerLeft() { return engine::PlayerPrefs::GetInt("inhouse_ads_vorlund_banner", 120); }
void DataManager::SetInhouseAdsVorlundBannerLeft(int left) { engine::PlayerPrefs::SetInt("inhouse_ads_vorlund_banner", left); }

} // namespace Tandeo
