#include "services/CloudManager.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "framework/MyUtilities.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <cctype>

namespace Tandeo {

namespace {

// The numbers of EGameMode and EItemId, whose enumerations belong to the game layer above this one.
constexpr int MODE_CLASSIC = 0;
constexpr int MODE_SURVIVAL = 1;
constexpr int MODE_CHALLENGE = 2;

constexpr int ITEM_ROCKET_B1_LICENSE = 11;
constexpr int ITEM_ROCKET_B1 = 12;
constexpr int ITEM_ROCKET_G2_LICENSE = 21;
constexpr int ITEM_ROCKET_G2 = 22;
constexpr int ITEM_HOURGLASS_LICENSE = 31;
constexpr int ITEM_HOURGLASS = 32;
constexpr int ITEM_STOPWATCH = 41;

std::string Num(int64_t value) { return std::to_string(value); }

std::string DeviceClass() { return MyClasses::MyUtilities::IsTablet() ? "tablet" : "phone"; }

std::string OnOff(bool isTurnOn) { return isTurnOn ? "_on" : "_off"; }

// The platform's name of a system language; its numbering is the localization's, which lacks Latvian.
std::string SystemLanguageName(engine::SystemLanguage language)
{
    if (language == engine::SystemLanguage::Latvian)
        return "Latvian";
    return std::string(MyClasses::MyLocalizationManager::LanguageName(static_cast<CloudManager::ELanguage>(language)));
}

bool IsTrackedGameLanguage(CloudManager::ELanguage language)
{
    using L = CloudManager::ELanguage;
    constexpr L TRACKED[] = { L::Arabic, L::Chinese, L::English, L::French, L::German, L::Indonesian, L::Italian,
        L::Japanese, L::Korean, L::Portuguese, L::Russian, L::Spanish, L::Thai, L::Turkish, L::Ukrainian,
        L::Vietnamese, L::ChineseSimplified, L::ChineseTraditional, L::Hindi };
    return std::find(std::begin(TRACKED), std::end(TRACKED), language) != std::end(TRACKED);
}

// Classic and survival results are sent for the first levels and every fiftieth.
bool IsReportedLevel(int level) { return level < 10 || level % 50 == 0; }

const char* HighestLevelTier(int highestLevel)
{
    if (highestLevel >= 100)
        return "100";
    if (highestLevel >= 50)
        return "50";
    if (highestLevel >= 20)
        return "20";
    return nullptr;
}

// "ch" or "cl" for the modes whose extra-time names carry the video count; empty for any other.
std::string EndTimeMode(int gameMode, int countVideo)
{
    if (countVideo != 0 && countVideo != 1)
        return {};
    if (gameMode == MODE_CHALLENGE)
        return "ch";
    if (gameMode == MODE_CLASSIC)
        return "cl";
    return {};
}

// One debug event and one warning for each fetched member that kept its built-in value.
void ReportRefused(std::string_view debugText, std::string_view remoteKey, const std::vector<std::string>& refused)
{
    for (const auto& key : refused) {
        CloudManager::LogDebug(debugText);
        engine::Log::Warning("CloudManager._SaveRemoteConfig(): " + std::string(remoteKey) + "." + key + " refused, built-in value kept");
    }
}

// A new engine session starts with no records and no flags.
const bool RESET_AT_SHUTDOWN = [] {
    engine::App::AddShutdownHook([] { CloudManager::Reset(); });
    return true;
}();

} // namespace

void CloudManager::Reset()
{
    ++_generation;
    _remoteConfigPlatform.reset();
    _remoteConfigCommon.reset();
    _isInitialized = false;
    _isFetched = false;
    _isSaved = false;
}

// ---- Remote configuration ----

void CloudManager::LoadDefaultConfig()
{
    _remoteConfigPlatform = RemoteConfigRecord::LoadMirror(RemoteConfigPlatform::BuiltIn(), RemoteConfigPlatform::Fields());
    _remoteConfigCommon = RemoteConfigRecord::LoadMirror(RemoteConfigCommon {}, RemoteConfigCommon::Fields());
}

void CloudManager::CheckAndSaveRemoteConfig() { _ApplyIfDue(); }

void CloudManager::_OnFetchRemoteConfigComplete()
{
    auto& remoteConfig = platform::RemoteConfigClient::Current();
    switch (remoteConfig.LastFetchStatus()) {
    case platform::FetchStatus::Success: {
        int generation = _generation;
        remoteConfig.Activate([generation] {
            if (generation == _generation)
                _OnRemoteConfigActivated();
        });
        break;
    }
    case platform::FetchStatus::Failure:
        engine::Log::Info("CloudManager: remote configuration fetch failed ("
            + Num(static_cast<int>(remoteConfig.LastFailureReason())) + ")");
        break;
    default:
        break;
    }
}

// The apply reads activated values only, so a fetch counts once its values are readable.
void CloudManager::_OnRemoteConfigActivated() { _isFetched = true; }

void CloudManager::_ApplyIfDue()
{
    if (_isFetched && !_isSaved)
        _SaveRemoteConfig();
}

void CloudManager::_SaveRemoteConfig()
{
    if (!_isFetched)
        return;
    _isSaved = true;
    const auto& remoteConfig = platform::RemoteConfigClient::Current();

    auto platformParse = RemoteConfigRecord::Parse(remoteConfig.GetString(REMOTE_KEY_PLATFORM),
        RemoteConfigPlatform::BuiltIn(), RemoteConfigPlatform::Fields());
    if (!platformParse.Parsed) {
        LogDebug("configPlatform_parse");
        engine::Log::Error("CloudManager._SaveRemoteConfig(): remoteConfigPlatform=null");
        return;
    }
    ReportRefused("configPlatform_parse", REMOTE_KEY_PLATFORM, platformParse.Refused);
    _remoteConfigPlatform = std::move(platformParse.Parsed);
    RemoteConfigRecord::WriteMirror(*_remoteConfigPlatform, RemoteConfigPlatform::Fields(),
        [](std::string_view key, const std::string& id) {
            if (id.empty())
                return;
            MyAdsManager* ads = MyAdsManager::Instance();
            if (key == REMOTE_CONFIG_ADS_BANNER_ID)
                ads->SetDefaultBannerId(id);
            else if (key == REMOTE_CONFIG_ADS_INTERSTITIAL_ID)
                ads->SetDefaultInterstitialAdId(id);
            else if (key == REMOTE_CONFIG_ADS_REWARDED_ID)
                ads->SetDefaultRewardedAdId(id);
            else if (key == REMOTE_CONFIG_APP_OPEN_ID)
                ads->SetDefaultAppOpenAdId(id);
        });

    auto commonParse = RemoteConfigRecord::Parse(remoteConfig.GetString(REMOTE_KEY_COMMON), RemoteConfigCommon {},
        RemoteConfigCommon::Fields());
    if (!commonParse.Parsed || commonParse.Parsed->interstitial_offset_millisecond == 0
        || commonParse.Parsed->gift_second == 0) {
        LogDebug("configCommon_parse");
        engine::Log::Error("CloudManager._SaveRemoteConfig(): remoteConfigCommon=null");
        return;
    }
    ReportRefused("configCommon_parse", REMOTE_KEY_COMMON, commonParse.Refused);
    _remoteConfigCommon = std::move(commonParse.Parsed);
    RemoteConfigRecord::WriteMirror(*_remoteConfigCommon, RemoteConfigCommon::Fields(), [](std::string_view, const std::string&) { });
    engine::PlayerPrefs::Save();
}

const RemoteConfigPlatform& CloudManager::_Platform(bool lazyApply)
{
    if (lazyApply)
        _ApplyIfDue();
    if (!_remoteConfigPlatform) {
        LogDebug("configPlatform_null");
        LoadDefaultConfig();
    }
    return *_remoteConfigPlatform;
}

const RemoteConfigCommon& CloudManager::_Common(bool lazyApply)
{
    if (lazyApply)
        _ApplyIfDue();
    if (!_remoteConfigCommon) {
        LogDebug("configCommon_null");
        LoadDefaultConfig();
    }
    return *_remoteConfigCommon;
}

int CloudManager::GetRemoteConfigMinStoreVersion() { return _Platform().min_store_ver; }
int CloudManager::GetRemoteConfigMinVideoAdsVersion() { return _Platform().min_ads_ver; }
int64_t CloudManager::GetRemoteConfigReopenAdsMinMillisecond() { return int64_t { _Platform().reopen_ads_min_second } * 1000; }
int CloudManager::GetRemoteConfigReopenAdsMinLevel() { return _Platform().reopen_ads_min_level; }
int64_t CloudManager::GetRemoteConfigReopenAds20OffsetMillisecond() { return int64_t { _Platform().reopen_ads_20_offset_second } * 1000; }
int64_t CloudManager::GetRemoteConfigReopenAds50OffsetMillisecond() { return int64_t { _Platform().reopen_ads_50_offset_second } * 1000; }
int64_t CloudManager::GetRemoteConfigReopenAds100OffsetMillisecond() { return int64_t { _Platform().reopen_ads_100_offset_second } * 1000; }
std::string CloudManager::GetRemoteConfigBannerMedium() { return _Platform().banner_id_medium; }
std::string CloudManager::GetRemoteConfigBannerHigh() { return _Platform().banner_id_high; }
std::string CloudManager::GetRemoteConfigInterstitialMid() { return _Platform().interstitial_id_mid; }
std::string CloudManager::GetRemoteConfigRewardedVideoMid() { return _Platform().rewarded_id_mid; }
std::string CloudManager::GetRemoteConfigInterstitialHigh() { return _Platform().interstitial_id_high; }
std::string CloudManager::GetRemoteConfigRewardedVideoHigh() { return _Platform().rewarded_id_high; }
std::string CloudManager::GetRemoteConfigAppOpenHigh() { return _Platform().app_open_id_high; }
bool CloudManager::GetRemoteConfigInhouseAdGlimmora() { return _Platform().inhouse_ad_glimmora; }
bool CloudManager::GetRemoteConfigInhouseAdPebblix() { return _Platform().inhouse_ad_pebblix; }
bool CloudManager::GetRemoteConfigInhouseAdRunzel() { return _Platform().inhouse_ad_runzel; }
bool CloudManager::GetRemoteConfigInhouseAdBomvik() { return _Platform().inhouse_ad_bomvik; }
bool CloudManager::GetRemoteConfigInhouseAdVorlund() { return _Platform().inhouse_ad_vorlund; }
int64_t CloudManager::GetRemoteConfigInterstitialOffsetMillisecond() { return _Common().interstitial_offset_millisecond; }
int64_t CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo() { return _Common().interstitial_delay_millisecond_by_rewarded; }
int CloudManager::GetRemoteConfigFirstFreeGiftSecond() { return _Common(false).first_gift_second; }
int CloudManager::GetRemoteConfigFreeGiftSecond() { return _Common().gift_second; }
int CloudManager::GetRemoteConfigExtraTimeClassicStreak() { return _Common().extra_time_classic_streak; }
int CloudManager::GetRemoteConfigExtraTimeChallengeStreak() { return _Common().extra_time_challenge_streak; }

int CloudManager::GetRemoteConfigHintTime(int mode, int level)
{
    using R = RemoteConfigCommon;
    static constexpr int R::*CLASSIC[] = { &R::hint_level_classic_1, &R::hint_level_classic_2, &R::hint_level_classic_3,
        &R::hint_level_classic_4, &R::hint_level_classic_5, &R::hint_level_classic_6 };
    static constexpr int R::*SURVIVAL[] = { &R::hint_level_survival_1, &R::hint_level_survival_2, &R::hint_level_survival_3,
        &R::hint_level_survival_4, &R::hint_level_survival_5, &R::hint_level_survival_6 };
    static constexpr int R::*CHALLENGE[] = { &R::hint_level_challenge_1, &R::hint_level_challenge_2, &R::hint_level_challenge_3,
        &R::hint_level_challenge_4, &R::hint_level_challenge_5, &R::hint_level_challenge_6 };
    static constexpr int R::*SECONDS[] = { &R::hint_second_1, &R::hint_second_2, &R::hint_second_3, &R::hint_second_4,
        &R::hint_second_5, &R::hint_second_6 };
    const auto& common = _Common();
    const auto& bounds = mode == MODE_CLASSIC ? CLASSIC : mode == MODE_SURVIVAL ? SURVIVAL : CHALLENGE;
    // Tiers are tried in order, so the bounds need not ascend.
    for (size_t tier = 0; tier < std::size(bounds); ++tier)
        if (common.*bounds[tier] >= level)
            return common.*SECONDS[tier];
    return HINT_NEVER;
}

// ---- Analytics ----

void CloudManager::Init()
{
    int generation = _generation;
    // The answer may come on any thread; everything it starts belongs on the main one.
    platform::AnalyticsClient::Current().CheckAndFixDependencies([generation](platform::DependencyStatus status) {
        engine::Dispatch([generation, status] {
            if (generation == _generation)
                _OnDependenciesChecked(status);
        });
    });
}

void CloudManager::_OnDependenciesChecked(platform::DependencyStatus status)
{
    if (status != platform::DependencyStatus::Available || _isInitialized)
        return;
    _isInitialized = true;
    platform::AnalyticsClient::Current().SetCollectionEnabled(true);
    int generation = _generation;
    platform::RemoteConfigClient::Current().Fetch(0, [generation] {
        if (generation == _generation)
            _OnFetchRemoteConfigComplete();
    });
    LogInstallerName(engine::Application::InstallerName());
    SetDeviceByOS(MyClasses::MyUtilities::IsTablet() ? "Android_Tablet" : "Android_Phone");
}

void CloudManager::_LogEvent(const std::string& name)
{
    if (_isInitialized)
        platform::AnalyticsClient::Current().LogEvent(name);
}

void CloudManager::_SetUserProperty(const std::string& name, const std::string& value)
{
    if (_isInitialized)
        platform::AnalyticsClient::Current().SetUserProperty(name, value);
}

void CloudManager::LogDebug(std::string_view text) { _LogEvent("debug_" + std::string(text)); }

void CloudManager::LogInstallerName(std::string_view installerName)
{
    std::string name(installerName);
    std::replace(name.begin(), name.end(), '.', '_');
    _LogEvent("installer_" + name);
}

std::string CloudManager::_ConvertLevelString(int level)
{
    if (level >= 0 && level < 10)
        return "00" + Num(level);
    if (level >= 10 && level < 100)
        return "0" + Num(level);
    return Num(level);
}

// User properties.

void CloudManager::SetLanguage(ELanguage language)
{
    if (!_isInitialized)
        return;
    _SetUserProperty("SystemLanguage", SystemLanguageName(engine::Application::GetSystemLanguage()));
    ELanguage reported = IsTrackedGameLanguage(language) ? language : ELanguage::English;
    _SetUserProperty("GameLanguage", std::string(MyClasses::MyLocalizationManager::LanguageName(reported)));
}

void CloudManager::SetDeviceByOS(std::string_view device) { _SetUserProperty("DeviceByOS", std::string(device)); }
void CloudManager::SetTrackingPermission(std::string_view permission) { _SetUserProperty("TrackingPermission", std::string(permission)); }
void CloudManager::SetMoney(int64_t money) { _SetUserProperty("Money", Num(money)); }
void CloudManager::SetExtraMoneyQuantity(int quantity) { _SetUserProperty("ExtraMoneyQuantity", Num(quantity)); }
void CloudManager::SetFreeGiftQuantity(int quantity) { _SetUserProperty("FreeGiftQuantity", Num(quantity)); }
void CloudManager::SetStopwatch(int level) { _SetUserProperty("ItemStopwatch", Num(level)); }
void CloudManager::SetHourglassLicense(int level) { _SetUserProperty("ItemHourglassLicense", Num(level)); }
void CloudManager::SetHourglass(int level) { _SetUserProperty("ItemHourglass", Num(level)); }
void CloudManager::SetRocketB1License(int level) { _SetUserProperty("ItemRocketB1License", Num(level)); }
void CloudManager::SetRocketB1(int level) { _SetUserProperty("ItemRocketB1", Num(level)); }
void CloudManager::SetRocketG2License(int level) { _SetUserProperty("ItemRocketG2License", Num(level)); }
void CloudManager::SetRocketG2(int level) { _SetUserProperty("ItemRocketG2", Num(level)); }
void CloudManager::SetClassicLevel(int level) { _SetUserProperty("ClassicLevel", Num(level)); }
void CloudManager::SetClassicNumberOfTimePlayed(int num) { _SetUserProperty("ClassicNumPlay", Num(num)); }
void CloudManager::SetSurvivalLevel(int level) { _SetUserProperty("SurvivalLevel", Num(level)); }
void CloudManager::SetSurvivalNumberOfTimePlayed(int num) { _SetUserProperty("SurvivalNumPlay", Num(num)); }
void CloudManager::SetChallengeLevel(int level) { _SetUserProperty("ChallengeLevel", Num(level)); }
void CloudManager::SetChallengeNumberOfTimePlayed(int num) { _SetUserProperty("ChallengeNumPlay", Num(num)); }

// Menus, settings and offers.

void CloudManager::LogClickClassic() { _LogEvent("click_classic"); }
void CloudManager::LogClickSurvival() { _LogEvent("click_survival"); }
void CloudManager::LogClickChallenge() { _LogEvent("click_challenge"); }
void CloudManager::LogOfferReloadGame() { _LogEvent("offer_reload_game"); }
void CloudManager::LogOfferReloadGameAccept() { _LogEvent("offer_reload_game_accept"); }
void CloudManager::LogClickInventory() { _LogEvent("click_inventory"); }
void CloudManager::LogClickExtraMoney() { _LogEvent("click_extra_money"); }
void CloudManager::LogClickLeaderboard() { _LogEvent("click_leaderboard"); }
void CloudManager::LogClickAchievement() { _LogEvent("click_achievement"); }
void CloudManager::LogClickSetting() { _LogEvent("click_setting"); }
void CloudManager::LogClickFreeGift() { _LogEvent("click_free_gift"); }
void CloudManager::LogClickRate() { _LogEvent("click_rate"); }
void CloudManager::LogClickRateAccept() { _LogEvent("click_rate_accept"); }
void CloudManager::LogClickVibration(bool isTurnOn) { _LogEvent("click_vibration" + OnOff(isTurnOn)); }
void CloudManager::LogClickHint(bool isTurnOn) { _LogEvent("click_hint" + OnOff(isTurnOn)); }
void CloudManager::LogClickNotification(bool isTurnOn) { _LogEvent("click_notification" + OnOff(isTurnOn)); }
void CloudManager::LogRateOffer() { _LogEvent("rate_offer"); }
void CloudManager::LogRateAccept() { _LogEvent("rate_accept"); }
void CloudManager::LogStoreNewVersion() { _LogEvent("store_new_version"); }
void CloudManager::LogStoreNewVersionAccept() { _LogEvent("store_new_version_accept"); }
void CloudManager::LogOfferContinueClassicPrevAccept() { _LogEvent("offer_continue_classic_prev_accept"); }
void CloudManager::LogOfferContinueClassicCurAccept() { _LogEvent("offer_continue_classic_cur_accept"); }
void CloudManager::LogOfferContinueClassicNextAccept() { _LogEvent("offer_continue_classic_next_accept"); }
void CloudManager::LogOfferContinueSurvivalPrevAccept() { _LogEvent("offer_continue_survival_prev_accept"); }
void CloudManager::LogOfferContinueSurvivalCurAccept() { _LogEvent("offer_continue_survival_cur_accept"); }
void CloudManager::LogOfferContinueSurvivalNextAccept() { _LogEvent("offer_continue_survival_next_accept"); }
void CloudManager::LogTutorialBuyStopwatch(int step) { _LogEvent("tutorial_buy_stopwatch_" + Num(step)); }

void CloudManager::LogRequestPermission(std::string_view status)
{
    std::string lower(status);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    _LogEvent("request_permission_" + lower);
}

void CloudManager::LogClickLeaderboardClassic() { _LogEvent("click_leaderboard_classic"); }
void CloudManager::LogClickLeaderboardSurvival() { _LogEvent("click_leaderboard_survival"); }
void CloudManager::LogClickLeaderboardChallenge() { _LogEvent("click_leaderboard_challenge"); }
void CloudManager::LogClickHoliday(bool isTurnOn) { _LogEvent("click_holiday" + OnOff(isTurnOn)); }
void CloudManager::LogOfferContinueClassicMoney() { _LogEvent("offer_continue_classic_money"); }

// Play.

void CloudManager::LogGamePlay(int mode)
{
    if (!_isInitialized)
        return;
    std::string device = DeviceClass();
    _LogEvent("game_play");
    _LogEvent("game_play_" + device);
    const char* words[] = { "classic", "survival", "challenge" };
    if (mode < MODE_CLASSIC || mode > MODE_CHALLENGE)
        return;
    std::string name = std::string("game_") + words[mode] + "_play";
    _LogEvent(name);
    _LogEvent(name + "_" + device);
}

void CloudManager::_LogLevelResult(std::string_view prefix, int level, bool isWin)
{
    std::string name = std::string(prefix) + _ConvertLevelString(level) + (isWin ? "_win" : "_lose");
    _LogEvent(name);
    _LogEvent(name + "_" + DeviceClass());
}

void CloudManager::LogClassicLevel(int level, bool isWin)
{
    if (_isInitialized && IsReportedLevel(level))
        _LogLevelResult("game_classic_", level, isWin);
}

void CloudManager::LogSurvivalLevel(int level, bool isWin)
{
    if (_isInitialized && IsReportedLevel(level))
        _LogLevelResult("game_survival_", level, isWin);
}

void CloudManager::LogChallengeLevel(int level, bool isWin)
{
    if (_isInitialized)
        _LogLevelResult("game_challenge_", level, isWin);
}

void CloudManager::LogClickPause() { _LogEvent("click_pause"); }
void CloudManager::LogClickPausePopupResume() { _LogEvent("click_pause_popup_resume"); }

void CloudManager::LogClickPausePopupRestart()
{
    _LogEvent("game_restart");
    _LogEvent("click_pause_popup_restart");
}

void CloudManager::LogClickResultPopupRestart()
{
    _LogEvent("game_restart");
    _LogEvent("click_result_popup_restart");
}

void CloudManager::LogClickResultPopupNext() { _LogEvent("click_result_popup_next"); }

void CloudManager::LogShuffleTime(int mode, int level, int time)
{
    const char* prefixes[] = { "shuffle_c_", "shuffle_s_", "shuffle_ch_" };
    if (mode < MODE_CLASSIC || mode > MODE_CHALLENGE)
        return;
    _LogEvent(prefixes[mode] + Num(level) + "_" + Num(time));
}

void CloudManager::LogBuyItem(int id)
{
    const char* upgrade = nullptr;
    const char* buy = nullptr;
    switch (id) {
    case ITEM_ROCKET_B1_LICENSE: upgrade = "item_rocketb1_upgrade"; break;
    case ITEM_ROCKET_G2_LICENSE: upgrade = "item_rocketg2_upgrade"; break;
    case ITEM_HOURGLASS_LICENSE: upgrade = "item_hourglass_upgrade"; break;
    case ITEM_STOPWATCH: upgrade = "item_stopswatch_upgrade"; break;
    case ITEM_ROCKET_B1: buy = "item_rocketb1_buy"; break;
    case ITEM_ROCKET_G2: buy = "item_rocketg2_buy"; break;
    case ITEM_HOURGLASS: buy = "item_hourglass_buy"; break;
    default: return;
    }
    _LogEvent(upgrade ? "item_upgrade" : "item_buy");
    _LogEvent(upgrade ? upgrade : buy);
}

void CloudManager::LogUseItem(int id)
{
    const char* name = nullptr;
    switch (id) {
    case ITEM_ROCKET_B1: name = "item_rocketb1_use"; break;
    case ITEM_ROCKET_G2: name = "item_rocketg2_use"; break;
    case ITEM_HOURGLASS: name = "item_hourglass_use"; break;
    default: return;
    }
    _LogEvent("item_use");
    _LogEvent(name);
}

// Ads. Each sends its kind's aggregate first.

void CloudManager::_LogAd(std::string_view aggregate, std::string_view specific, std::string_view detail)
{
    _LogEvent(std::string(aggregate));
    _LogEvent(std::string(specific));
    if (!detail.empty())
        _LogEvent(std::string(detail));
}

void CloudManager::LogAdsBannerHighLoadSucceed() { _LogAd("ad_b_all_load_success", "ad_b_h_load_success", {}); }
void CloudManager::LogAdsBannerHighLoadFailed() { _LogAd("ad_b_all_load_fail", "ad_b_h_load_fail", {}); }
void CloudManager::LogAdsBannerMediumLoadSucceed() { _LogAd("ad_b_all_load_success", "ad_b_m_load_success", {}); }
void CloudManager::LogAdsBannerMediumLoadFailed() { _LogAd("ad_b_total_load_fail", "ad_b_m_load_fail", {}); }
void CloudManager::LogAdsBannerLoadSucceed() { _LogAd("ad_b_all_load_success", "ad_b_load_success", {}); }
void CloudManager::LogAdsBannerLoadFailed() { _LogAd("ad_b_all_load_fail", "ad_b_load_fail", {}); }

void CloudManager::LogAdsInterstitialHighLoadSucceed(int n) { _LogAd("ad_i_all_load_success", "ad_i_h_load_success_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialHighLoadFailed(int n) { _LogAd("ad_i_all_load_fail", "ad_i_h_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialMidLoadSucceed(int n) { _LogAd("ad_i_all_load_success", "ad_i_m_load_success_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialMidLoadFailed(int n) { _LogAd("ad_i_all_load_fail", "ad_i_m_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialLoadSucceed(int n) { _LogAd("ad_i_all_load_success", "ad_i_load_success_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialLoadFailed(int n) { _LogAd("ad_i_all_load_fail", "ad_i_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialFirstLoadSucceed(int n) { _LogAd("ad_i_all_load_success", "ad_i_f_load_success_" + Num(n), {}); }
void CloudManager::LogAdsInterstitialFirstLoadFailed(int n) { _LogAd("ad_i_all_load_fail", "ad_i_f_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsVideoHighLoadSucceed(int n) { _LogAd("ad_v_all_load_success", "ad_v_h_load_success_" + Num(n), {}); }
void CloudManager::LogAdsVideoHighLoadFailed(int n) { _LogAd("ad_v_all_load_fail", "ad_v_h_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsVideoMidLoadSucceed(int n) { _LogAd("ad_v_all_load_success", "ad_v_m_load_success_" + Num(n), {}); }
void CloudManager::LogAdsVideoMidLoadFailed(int n) { _LogAd("ad_v_all_load_fail", "ad_v_m_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsVideoLoadSucceed(int n) { _LogAd("ad_v_all_load_success", "ad_v_load_success_" + Num(n), {}); }
void CloudManager::LogAdsVideoLoadFailed(int n) { _LogAd("ad_v_all_load_fail", "ad_v_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsVideoFirstLoadSucceed(int n) { _LogAd("ad_v_all_load_success", "ad_v_f_load_success_" + Num(n), {}); }
void CloudManager::LogAdsVideoFirstLoadFailed(int n) { _LogAd("ad_v_all_load_fail", "ad_v_f_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsOpenLoadHighSucceed(int n) { _LogAd("ad_o_all_load_success", "ad_o_h_load_success_" + Num(n), {}); }
void CloudManager::LogAdsAppOpenHighLoadFailed(int n) { _LogAd("ad_o_all_load_fail", "ad_o_h_load_fail_" + Num(n), {}); }
void CloudManager::LogAdsOpenLoadSucceed(int n) { _LogAd("ad_o_all_load_success", "ad_o_load_success_" + Num(n), {}); }
void CloudManager::LogAdsAppOpenLoadFailed(int n) { _LogAd("ad_o_all_load_fail", "ad_o_load_fail_" + Num(n), {}); }

void CloudManager::LogAdsInterstitialWinStart() { _LogAd("ad_i_all_start", "ad_i_win_start", "ad_i_win_lose_start"); }
void CloudManager::LogAdsInterstitialWinUnavailable() { _LogAd("ad_i_all_unavailable", "ad_i_win_unavailable", "ad_i_win_lose_unavailable"); }
void CloudManager::LogAdsInterstitialLoseStart() { _LogAd("ad_i_all_start", "ad_i_lose_start", "ad_i_win_lose_start"); }
void CloudManager::LogAdsInterstitialLoseUnavailable() { _LogAd("ad_i_all_unavailable", "ad_i_lose_unavailable", "ad_i_win_lose_unavailable"); }
void CloudManager::LogAdsInterstitialRestartStart() { _LogAd("ad_i_all_start", "ad_i_restart_start", "ad_i_restart_menu_start"); }
void CloudManager::LogAdsInterstitialRestartUnavailable() { _LogAd("ad_i_all_unavailable", "ad_i_restart_unavailable", "ad_i_restart_menu_unavailable"); }
void CloudManager::LogAdsInterstitialMenuStart() { _LogAd("ad_i_all_start", "ad_i_menu_start", "ad_i_restart_menu_start"); }
void CloudManager::LogAdsInterstitialMenuUnavailable() { _LogAd("ad_i_all_unavailable", "ad_i_menu_unavailable", "ad_i_restart_menu_unavailable"); }

void CloudManager::LogAdsInterstitialEndTimeStart(int gameMode, int countVideo)
{
    std::string mode = EndTimeMode(gameMode, countVideo);
    _LogAd("ad_i_all_start", "ad_i_end_time_start", mode.empty() ? "" : "ad_i_end_time_" + mode + "_" + Num(countVideo) + "_start");
}

void CloudManager::LogAdsInterstitialEndTimeUnavailable() { _LogAd("ad_i_all_unavailable", "ad_i_end_time_unavailable", {}); }
void CloudManager::LogAdsInterstitialContinueStart() { _LogAd("ad_i_all_start", "ad_i_continue_start", {}); }
void CloudManager::LogAdsInterstitialExtraMoneyStart() { _LogAd("ad_i_all_start", "ad_i_extra_money_start", {}); }

void CloudManager::LogAdsInterstitialExtraChestStart(int treasure)
{
    _LogAd("ad_i_all_start", "ad_i_extra_chest_start", "ad_i_extra_chest_" + Num(treasure) + "_start");
}

void CloudManager::LogAdsInterstitialFreeGiftStart(int treasure)
{
    _LogAd("ad_i_all_start", "ad_i_free_gift_start", "ad_i_free_gift_" + Num(treasure) + "_start");
}

void CloudManager::LogAdsInterstitialReOpenStart(int highestLevel)
{
    const char* tier = HighestLevelTier(highestLevel);
    _LogAd("ad_i_all_start", "ad_i_reopen_start", tier ? "ad_i_reopen_" + std::string(tier) + "_start" : "");
}

void CloudManager::LogAdsInterstitialReOpenUnavailable() { _LogAd("ad_i_all_unavailable", "ad_i_reopen_unavailable", {}); }

void CloudManager::LogAdsVideoFreeGiftOffer() { _LogAd("ad_v_all_offer", "ad_v_free_gift_offer", {}); }
void CloudManager::LogAdsVideoFreeGiftAccept() { _LogAd("ad_v_all_accept", "ad_v_free_gift_accept", {}); }
void CloudManager::LogAdsVideoFreeGiftUnavailable() { _LogAd("ad_v_all_unavailable", "ad_v_free_gift_unavailable", {}); }
void CloudManager::LogAdsVideoFreeGiftStart(int treasure) { _LogAd("ad_v_all_start", "ad_v_free_gift_start", "ad_v_free_gift_" + Num(treasure) + "_start"); }
void CloudManager::LogAdsVideoFreeGiftFinish() { _LogAd("ad_v_all_finish", "ad_v_free_gift_finish", {}); }
void CloudManager::LogAdsVideoFreeGiftFail() { _LogAd("ad_v_all_fail", "ad_v_free_gift_fail", {}); }
void CloudManager::LogAdsVideoFreeGiftSkip() { _LogAd("ad_v_all_skip", "ad_v_free_gift_skip", {}); }
void CloudManager::LogAdsVideoExtraChestAccept() { _LogAd("ad_v_all_accept", "ad_v_extra_chest_accept", {}); }
void CloudManager::LogAdsVideoExtraChestUnavailable() { _LogAd("ad_v_all_unavailable", "ad_v_extra_chest_unavailable", {}); }
void CloudManager::LogAdsVideoExtraChestStart(int treasure) { _LogAd("ad_v_all_start", "ad_v_extra_chest_start", "ad_v_extra_chest_" + Num(treasure) + "_start"); }
void CloudManager::LogAdsVideoExtraChestFinish() { _LogAd("ad_v_all_finish", "ad_v_extra_chest_finish", {}); }
void CloudManager::LogAdsVideoExtraChestFail() { _LogAd("ad_v_all_fail", "ad_v_extra_chest_fail", {}); }
void CloudManager::LogAdsVideoExtraChestSkip() { _LogAd("ad_v_all_skip", "ad_v_extra_chest_skip", {}); }
void CloudManager::LogAdsVideoExtraMoneyUnavailable() { _LogAd("ad_v_all_unavailable", "ad_v_extra_money_unavailable", {}); }

void CloudManager::LogAdsVideoExtraMoneyStart(int count)
{
    int shown = count >= 100 ? count / 100 * 100 : count;
    _LogAd("ad_v_all_start", "ad_v_extra_money_start", "ad_v_extra_money_" + Num(shown) + "_start");
}

void CloudManager::LogAdsVideoExtraMoneyFinish() { _LogAd("ad_v_all_finish", "ad_v_extra_money_finish", {}); }
void CloudManager::LogAdsVideoExtraMoneyFail() { _LogAd("ad_v_all_fail", "ad_v_extra_money_fail", {}); }
void CloudManager::LogAdsVideoExtraMoneySkip() { _LogAd("ad_v_all_skip", "ad_v_extra_money_skip", {}); }
void CloudManager::LogAdsVideoEndTimeOffer() { _LogAd("ad_v_all_offer", "ad_v_end_time_offer", {}); }
void CloudManager::LogVideoEndTimeAccept() { _LogAd("ad_v_all_accept", "ad_v_end_time_accept", {}); }
void CloudManager::LogAdsVideoEndTimeUnavailable() { _LogAd("ad_v_all_unavailable", "ad_v_extra_time_unavailable", {}); }

void CloudManager::LogAdsVideoEndTimeStart(int gameMode, int countVideo)
{
    std::string mode = EndTimeMode(gameMode, countVideo);
    _LogAd("ad_v_all_start", "ad_v_end_time_start", mode.empty() ? "" : "ad_v_end_time_" + mode + "_" + Num(countVideo) + "_start");
}

void CloudManager::LogAdsVideoEndTimeFinish() { _LogAd("ad_v_all_finish", "ad_v_end_time_finish", {}); }
void CloudManager::LogAdsVideoEndTimeFail() { _LogAd("ad_v_all_fail", "ad_v_end_time_fail", {}); }
void CloudManager::LogAdsVideoEndTimeSkip() { _LogAd("ad_v_all_skip", "ad_v_end_time_skip", {}); }
void CloudManager::LogAdsVideoBeginTimeOffer() { _LogAd("ad_v_all_offer", "ad_v_begin_time_offer", {}); }
void CloudManager::LogAdsVideoBeginTimeAccept() { _LogAd("ad_v_all_accept", "ad_v_begin_time_accept", {}); }
void CloudManager::LogAdsVideoBeginTimeUnavailable2() { _LogAd("ad_v_all_unavailable", "ad_v_begin_time_unavailable", {}); }
void CloudManager::LogAdsVideoBeginTimeStart() { _LogAd("ad_v_all_start", "ad_v_begin_time_start", {}); }
void CloudManager::LogAdsVideoBeginTimeFinish() { _LogAd("ad_v_all_finish", "ad_v_begin_time_finish", {}); }
void CloudManager::LogAdsVideoBeginTimeFail() { _LogAd("ad_v_all_fail", "ad_v_begin_time_fail", {}); }
void CloudManager::LogAdsVideoBeginTimeSkip() { _LogAd("ad_v_all_skip", "ad_v_begin_time_skip", {}); }

void CloudManager::LogAdsOpenStart(int highestLevel)
{
    _LogEvent("ad_o_all_start");
    if (const char* tier = HighestLevelTier(highestLevel))
        _LogEvent("ad_o_" + std::string(tier) + "_start");
}

void CloudManager::LogAdsOpenStartSucceed() { _LogEvent("ad_o_all_start_succeed"); }
void CloudManager::LogAdsOpenStartFailed() { _LogEvent("ad_o_all_start_fail"); }
void CloudManager::LogAdsOpenRecord() { _LogEvent("ad_o_all_record"); }

void CloudManager::_LogInhouse(std::string_view game, int id, std::string_view what)
{
    std::string word(game);
    std::string suffix = "_" + std::string(what);
    _LogEvent("inhouse_ad" + suffix);
    _LogEvent("inhouse_ad_" + word + suffix);
    _LogEvent("inhouse_ad_" + word + "_" + Num(id) + suffix);
}

void CloudManager::LogInhouseAdGlimmoraBannerShow(int id) { _LogInhouse("glimmora", id, "show"); }
void CloudManager::LogInhouseAdPebblixBannerShow(int id) { _LogInhouse("pebblix", id, "show"); }
void CloudManager::LogInhouseAdRunzelBannerShow(int id) { _LogInhouse("runzel", id, "show"); }
void CloudManager::LogInhouseAdBomvikBannerShow(int id) { _LogInhouse("bomvik", id, "show"); }
void CloudManager::LogInhouseAdVorlundBannerShow(int id) { _LogInhouse("vorlund", id, "show"); }
void CloudManager::LogInhouseAdGlimmoraBannerClick(int id) { _LogInhouse("glimmora", id, "click"); }
void CloudManager::LogInhouseAdPebblixBannerClick(int id) { _LogInhouse("pebblix", id, "click"); }
void CloudManager::LogInhouseAdRunzelBannerClick(int id) { _LogInhouse("runzel", id, "click"); }
void CloudManager::LogInhouseAdBomvikBannerClick(int id) { _LogInhouse("bomvik", id, "click"); }
void CloudManager::LogInhouseAdVorlundBannerClick(int id) { _LogInhouse("vorlund", id, "click"); }

} // namespace Tandeo
