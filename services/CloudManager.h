/*
 * Gathers event logging, user properties and remotely tuned values behind static functions over
 * program-wide inline state, so callers need no object. Init starts the analytics side, and the
 * answer about dependencies decides whether the senders pass anything on. On the configuration
 * side a fetch answer leads through activation to an apply, which fills two optional records, one
 * for the platform and one for settings common to all platforms. The getters read through those
 * records, while the many Log and Set functions give each event or property a typed name of its
 * own. The records and the two plain flags belong to the main thread; the readiness flag and the
 * generation counter are atomic because the clients may answer from another thread.
 */
#pragma once
#include "framework/MyLocalizationManager.h"
#include "platform/AnalyticsClient.h"
#include "platform/RemoteConfigClient.h"
#include "services/RemoteConfigCommon.h"
#include "services/RemoteConfigPlatform.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tandeo {

// The game's one door to analytics and remote configuration. Senders are fire-and-forget: until the
// analytics client has reported its dependencies available they drop what they are given. Tunable values
// are read only through the GetRemoteConfig... getters, which answer the mirror or the built-in defaults
// until a fetched configuration has been activated and applied.
class CloudManager {
public:
    using RemoteConfigPlatform = Tandeo::RemoteConfigPlatform;
    using RemoteConfigCommon = Tandeo::RemoteConfigCommon;
    using ELanguage = MyClasses::MyLocalizationManager::ELanguage;

    // A compile-time literal, not worked out from the running system, so a build for another
    // platform would go on using this key until the constant is changed.
    static constexpr const char* REMOTE_KEY_PLATFORM = "android";
    static constexpr const char* REMOTE_KEY_COMMON = "common";

    // Every key is a pointer to a string literal: it lives for the whole program, nobody frees it,
    // and two keys must be compared by their text, not by pointer. The text is the contract with
    // the remote side, so renaming a constant is harmless while editing its string asks for a
    // different entry.
    static constexpr const char* REMOTE_CONFIG_STORE_VERSION = "min_store_ver";
    static constexpr const char* REMOTE_CONFIG_VIDEO_ADS_VERSION = "min_ads_ver";
    // This key and the three offset keys are named in seconds, but their getters are named in
    // milliseconds, so the unit changes between key and caller. A value of 30 seconds corresponds
    // to 30000 milliseconds.
    static constexpr const char* REMOTE_CONFIG_REOPEN_ADS_MIN_SECOND = "reopen_ads_min_second";
    static constexpr const char* REMOTE_CONFIG_REOPEN_ADS_MIN_LEVEL = "reopen_ads_min_level";
    static constexpr const char* REMOTE_CONFIG_REOPEN_ADS_20_OFFSET_SECOND = "reopen_ads_20_offset_second";
    static constexpr const char* REMOTE_CONFIG_REOPEN_ADS_50_OFFSET_SECOND = "reopen_ads_50_offset_second";
    static constexpr const char* REMOTE_CONFIG_REOPEN_ADS_100_OFFSET_SECOND = "reopen_ads_100_offset_second";
    // Ad ids come in tiers: the plain key, a middle one (spelled medium for banners, mid for
    // interstitial and rewarded) and a high one. App-open has only the plain and the high tier.
    static constexpr const char* REMOTE_CONFIG_ADS_BANNER_ID = "banner_id";
    static constexpr const char* REMOTE_CONFIG_ADS_BANNER_ID_MEDIUM = "banner_id_medium";
    static constexpr const char* REMOTE_CONFIG_ADS_BANNER_ID_HIGH = "banner_id_high";
    static constexpr const char* REMOTE_CONFIG_ADS_INTERSTITIAL_ID = "interstitial_id";
    static constexpr const char* REMOTE_CONFIG_ADS_INTERSTITIAL_ID_MID = "interstitial_id_mid";
    static constexpr const char* REMOTE_CONFIG_ADS_INTERSTITIAL_ID_HIGH = "interstitial_id_high";
    static constexpr const char* REMOTE_CONFIG_ADS_REWARDED_ID = "rewarded_id";
    static constexpr const char* REMOTE_CONFIG_ADS_REWARDED_ID_MID = "rewarded_id_mid";
    static constexpr const char* REMOTE_CONFIG_ADS_REWARDED_ID_HIGH = "rewarded_id_high";
    static constexpr const char* REMOTE_CONFIG_APP_OPEN_ID = "app_open_id";
    static constexpr const char* REMOTE_CONFIG_APP_OPEN_ID_HIGH = "app_open_id_high";
    static constexpr const char* REMOTE_CONFIG_INHOUSE_AD_GLIMMORA = "inhouse_ad_glimmora";
    static constexpr const char* REMOTE_CONFIG_INHOUSE_AD_PEBBLIX = "inhouse_ad_pebblix";
    static constexpr const char* REMOTE_CONFIG_INHOUSE_AD_RUNZEL = "inhouse_ad_runzel";
    static constexpr const char* REMOTE_CONFIG_INHOUSE_AD_BOMVIK = "inhouse_ad_bomvik";
    static constexpr const char* REMOTE_CONFIG_INHOUSE_AD_VORLUND = "inhouse_ad_vorlund";

    // Both interstitial keys are already named in milliseconds, unlike the reopen keys. Applying
    // the seconds conversion here as well would turn 30000 into 30000000.
    static constexpr const char* REMOTE_CONFIG_INTERSTITIAL_OFFSET_MILLISECOND = "interstitial_offset_millisecond";
    static constexpr const char* REMOTE_CONFIG_INTERSTITIAL_DELAY_MILLISECOND_BY_REWARDED = "interstitial_delay_millisecond_by_rewarded";
    static constexpr const char* REMOTE_CONFIG_FREE_GIFT_FIRST_SECOND = "first_gift_second";
    static constexpr const char* REMOTE_CONFIG_FREE_GIFT_SECOND = "gift_second";
    static constexpr const char* REMOVE_CONFIG_EXTRA_TIME_CLASSIC_STREAK = "extra_time_classic_streak";
    static constexpr const char* REMOVE_CONFIG_EXTRA_TIME_CHALLENGE_STREAK = "extra_time_challenge_streak";
    // The six delays are shared by the modes, while each mode has its own six level keys with
    // matching suffixes, 24 keys in all. Adding a tier therefore means one new delay and three new
    // levels. A delay may also come back as HINT_NEVER, the largest 32-bit int: adding to it or
    // multiplying it by 1000 as an int overflows, which is undefined, so widen to int64_t before
    // doing arithmetic.
    static constexpr const char* REMOTE_CONFIG_HINT_SECOND_1 = "hint_second_1";
    static constexpr const char* REMOTE_CONFIG_HINT_SECOND_2 = "hint_second_2";
    static constexpr const char* REMOTE_CONFIG_HINT_SECOND_3 = "hint_second_3";
    static constexpr const char* REMOTE_CONFIG_HINT_SECOND_4 = "hint_second_4";
    static constexpr const char* REMOTE_CONFIG_HINT_SECOND_5 = "hint_second_5";
    static constexpr const char* REMOTE_CONFIG_HINT_SECOND_6 = "hint_second_6";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CLASSIC_1 = "hint_level_classic_1";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CLASSIC_2 = "hint_level_classic_2";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CLASSIC_3 = "hint_level_classic_3";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CLASSIC_4 = "hint_level_classic_4";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CLASSIC_5 = "hint_level_classic_5";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CLASSIC_6 = "hint_level_classic_6";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_1 = "hint_level_survival_1";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_2 = "hint_level_survival_2";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_3 = "hint_level_survival_3";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_4 = "hint_level_survival_4";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_5 = "hint_level_survival_5";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_SURVIVAL_6 = "hint_level_survival_6";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_1 = "hint_level_challenge_1";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_2 = "hint_level_challenge_2";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_3 = "hint_level_challenge_3";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_4 = "hint_level_challenge_4";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_5 = "hint_level_challenge_5";
    static constexpr const char* REMOTE_CONFIG_HINT_LEVEL_CHALLENGE_6 = "hint_level_challenge_6";

    // A hint delay that never elapses in play.
    static constexpr int HINT_NEVER = 2147483647;

    // The clients are platform::AnalyticsClient::Current() and platform::RemoteConfigClient::Current().
    // Forgets the records and every flag; answers still on their way are dropped. Runs at engine shutdown.
    static void Reset();

    // ---- Remote configuration ----
    static void LoadDefaultConfig();
    // Touches state that is not guarded by a lock, so it belongs on the main thread like the rest
    // of the configuration side.
    static void CheckAndSaveRemoteConfig();

    static int GetRemoteConfigMinStoreVersion();
    static int GetRemoteConfigMinVideoAdsVersion();
    // The millisecond getters return int64_t because a 32-bit int holds only about 24.8 days of
    // milliseconds: 2147483 seconds still fits after multiplying by 1000, 2147484 does not.
    // Storing the result in an int brings that limit back.
    static int64_t GetRemoteConfigReopenAdsMinMillisecond();
    static int GetRemoteConfigReopenAdsMinLevel();
    static int64_t GetRemoteConfigReopenAds20OffsetMillisecond();
    static int64_t GetRemoteConfigReopenAds50OffsetMillisecond();
    static int64_t GetRemoteConfigReopenAds100OffsetMillisecond();
    // The ids are returned by value, so the caller's copy stays valid when a later apply or Reset
    // replaces or clears the records.
    static std::string GetRemoteConfigBannerMedium();
    static std::string GetRemoteConfigBannerHigh();
    static std::string GetRemoteConfigInterstitialMid();
    static std::string GetRemoteConfigRewardedVideoMid();
    static std::string GetRemoteConfigInterstitialHigh();
    static std::string GetRemoteConfigRewardedVideoHigh();
    static std::string GetRemoteConfigAppOpenHigh();
    // Each promoted game has four members in this class: a key, this kind of switch, a banner show
    // event and a banner click event. Adding or removing a game means changing all four together.
    static bool GetRemoteConfigInhouseAdGlimmora();
    static bool GetRemoteConfigInhouseAdPebblix();
    static bool GetRemoteConfigInhouseAdRunzel();
    static bool GetRemoteConfigInhouseAdBomvik();
    static bool GetRemoteConfigInhouseAdVorlund();
    static int64_t GetRemoteConfigInterstitialOffsetMillisecond();
    static int64_t GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo();
    // Never applies a fetched configuration: it answers what is held.
    static int GetRemoteConfigFirstFreeGiftSecond();
    static int GetRemoteConfigFreeGiftSecond();
    static int GetRemoteConfigExtraTimeClassicStreak();
    static int GetRemoteConfigExtraTimeChallengeStreak();
    // Seconds before a hint in the mode (an EGameMode value) at the level; HINT_NEVER past the last tier.
    static int GetRemoteConfigHintTime(int mode, int level);

    // ---- Analytics ----
    static void Init();
    // Having called Init is not enough for this to be true, since the dependency answer arrives
    // through a callback later. The result is a snapshot: a Reset straight after the call can make
    // it out of date.
    static bool IsInitialized() { return _isInitialized.load(); }
    // The text parameters are views: they own nothing, need not end in a zero byte, and must stay
    // alive for the duration of the call. Passing a null const char pointer is undefined
    // behaviour, because the view has to measure its length; pass an empty view instead.
    static void LogDebug(std::string_view text);
    static void LogInstallerName(std::string_view installerName);
    // Level text of the level results: at least three digits.
    static std::string _ConvertLevelString(int level);

    // User properties.
    static void SetLanguage(ELanguage language);
    static void SetDeviceByOS(std::string_view device);
    static void SetTrackingPermission(std::string_view permission);
    // Money is the one 64-bit amount among the user properties; narrowing it to int to match its
    // neighbours would corrupt balances above 2147483647.
    static void SetMoney(int64_t money);
    static void SetExtraMoneyQuantity(int quantity);
    static void SetFreeGiftQuantity(int quantity);
    static void SetStopwatch(int level);
    static void SetHourglassLicense(int level);
    static void SetHourglass(int level);
    static void SetRocketB1License(int level);
    static void SetRocketB1(int level);
    static void SetRocketG2License(int level);
    static void SetRocketG2(int level);
    static void SetClassicLevel(int level);
    static void SetClassicNumberOfTimePlayed(int num);
    static void SetSurvivalLevel(int level);
    static void SetSurvivalNumberOfTimePlayed(int num);
    static void SetChallengeLevel(int level);
    static void SetChallengeNumberOfTimePlayed(int num);

    // Menus, settings and offers.
    static void LogClickClassic();
    static void LogClickSurvival();
    static void LogClickChallenge();
    static void LogOfferReloadGame();
    static void LogOfferReloadGameAccept();
    static void LogClickInventory();
    static void LogClickExtraMoney();
    static void LogClickLeaderboard();
    static void LogClickAchievement();
    static void LogClickSetting();
    static void LogClickFreeGift();
    static void LogClickRate();
    static void LogClickRateAccept();
    // One function serves both directions of a switch, with the flag telling them apart; the
    // notification, hint and holiday switches follow the same shape.
    static void LogClickVibration(bool isTurnOn);
    static void LogClickHint(bool isTurnOn);
    static void LogClickNotification(bool isTurnOn);
    static void LogRateOffer();
    static void LogRateAccept();
    static void LogStoreNewVersion();
    static void LogStoreNewVersionAccept();
    // The continue offer has a separate event for the previous, current and next choice, in
    // classic and survival. Challenge has no such events.
    static void LogOfferContinueClassicPrevAccept();
    static void LogOfferContinueClassicCurAccept();
    static void LogOfferContinueClassicNextAccept();
    static void LogOfferContinueSurvivalPrevAccept();
    static void LogOfferContinueSurvivalCurAccept();
    static void LogOfferContinueSurvivalNextAccept();
    static void LogTutorialBuyStopwatch(int step);
    static void LogRequestPermission(std::string_view status);
    static void LogClickLeaderboardClassic();
    static void LogClickLeaderboardSurvival();
    static void LogClickLeaderboardChallenge();
    static void LogClickHoliday(bool isTurnOn);
    static void LogOfferContinueClassicMoney();

    // Play. Modes and item ids are the numbers of EGameMode and EItemId.
    static void LogGamePlay(int mode);
    // Level and outcome travel together in one call, so a win and a loss share the entry point and
    // differ only by the flag.
    static void LogClassicLevel(int level, bool isWin);
    static void LogSurvivalLevel(int level, bool isWin);
    static void LogChallengeLevel(int level, bool isWin);
    static void LogClickPause();
    static void LogClickPausePopupResume();
    static void LogClickPausePopupRestart();
    static void LogClickResultPopupRestart();
    static void LogClickResultPopupNext();
    // Three plain ints in a row: the compiler accepts them in any order, so a swapped mode, level
    // or time shows up only as wrong data. Keep to mode, level, time.
    static void LogShuffleTime(int mode, int level, int time);
    static void LogBuyItem(int id);
    static void LogUseItem(int id);

    // Banner ladder.
    static void LogAdsBannerHighLoadSucceed();
    // Banner loads carry no attempt number, unlike the full-screen loads, so repeated failures of
    // the same tier cannot be told apart by an argument.
    static void LogAdsBannerHighLoadFailed();
    static void LogAdsBannerMediumLoadSucceed();
    static void LogAdsBannerMediumLoadFailed();
    static void LogAdsBannerLoadSucceed();
    static void LogAdsBannerLoadFailed();

    // Loads of the full-screen kinds; n is the attempt number.
    static void LogAdsInterstitialHighLoadSucceed(int n);
    static void LogAdsInterstitialHighLoadFailed(int n);
    static void LogAdsInterstitialMidLoadSucceed(int n);
    static void LogAdsInterstitialMidLoadFailed(int n);
    static void LogAdsInterstitialLoadSucceed(int n);
    static void LogAdsInterstitialLoadFailed(int n);
    // Only interstitial and rewarded video have separate events for a first load, each still
    // taking the attempt number. App-open has none.
    static void LogAdsInterstitialFirstLoadSucceed(int n);
    static void LogAdsInterstitialFirstLoadFailed(int n);
    static void LogAdsVideoHighLoadSucceed(int n);
    static void LogAdsVideoHighLoadFailed(int n);
    static void LogAdsVideoMidLoadSucceed(int n);
    static void LogAdsVideoMidLoadFailed(int n);
    static void LogAdsVideoLoadSucceed(int n);
    static void LogAdsVideoLoadFailed(int n);
    static void LogAdsVideoFirstLoadSucceed(int n);
    static void LogAdsVideoFirstLoadFailed(int n);
    static void LogAdsOpenLoadHighSucceed(int n);
    static void LogAdsAppOpenHighLoadFailed(int n);
    static void LogAdsOpenLoadSucceed(int n);
    static void LogAdsAppOpenLoadFailed(int n);

    // Interstitial placements. Treasures are ETreasure numbers.
    static void LogAdsInterstitialWinStart();
    // Win, lose, restart, menu, end time and re-open can report that no ad was available.
    // Continue, extra money, extra chest and free gift have a start event only, so a missing ad
    // there leaves no trace of its own.
    static void LogAdsInterstitialWinUnavailable();
    static void LogAdsInterstitialLoseStart();
    static void LogAdsInterstitialLoseUnavailable();
    static void LogAdsInterstitialRestartStart();
    static void LogAdsInterstitialRestartUnavailable();
    static void LogAdsInterstitialMenuStart();
    static void LogAdsInterstitialMenuUnavailable();
    // Mode comes first and the video count second, the same order as in the rewarded end-time
    // start; both are ints, so a swap compiles.
    static void LogAdsInterstitialEndTimeStart(int gameMode, int countVideo);
    static void LogAdsInterstitialEndTimeUnavailable();
    static void LogAdsInterstitialContinueStart();
    static void LogAdsInterstitialExtraMoneyStart();
    static void LogAdsInterstitialExtraChestStart(int treasure);
    static void LogAdsInterstitialFreeGiftStart(int treasure);
    static void LogAdsInterstitialReOpenStart(int highestLevel);
    static void LogAdsInterstitialReOpenUnavailable();

    // Rewarded-video placements.
    static void LogAdsVideoFreeGiftOffer();
    // The fullest funnel is offer, accept, unavailable, start, finish, fail, skip. Free gift, end
    // time and begin time have all seven steps, extra chest has no offer, and extra money has
    // neither offer nor accept, so rates between steps cannot be compared across every placement.
    static void LogAdsVideoFreeGiftAccept();
    static void LogAdsVideoFreeGiftUnavailable();
    static void LogAdsVideoFreeGiftStart(int treasure);
    static void LogAdsVideoFreeGiftFinish();
    static void LogAdsVideoFreeGiftFail();
    static void LogAdsVideoFreeGiftSkip();
    static void LogAdsVideoExtraChestAccept();
    static void LogAdsVideoExtraChestUnavailable();
    static void LogAdsVideoExtraChestStart(int treasure);
    static void LogAdsVideoExtraChestFinish();
    static void LogAdsVideoExtraChestFail();
    static void LogAdsVideoExtraChestSkip();
    static void LogAdsVideoExtraMoneyUnavailable();
    // What a start event carries depends on the placement: a treasure for gift and chest, a count
    // for extra money, mode and count for end time, nothing for begin time.
    static void LogAdsVideoExtraMoneyStart(int count);
    static void LogAdsVideoExtraMoneyFinish();
    static void LogAdsVideoExtraMoneyFail();
    static void LogAdsVideoExtraMoneySkip();
    static void LogAdsVideoEndTimeOffer();
    static void LogVideoEndTimeAccept();
    static void LogAdsVideoEndTimeUnavailable();
    static void LogAdsVideoEndTimeStart(int gameMode, int countVideo);
    static void LogAdsVideoEndTimeFinish();
    static void LogAdsVideoEndTimeFail();
    static void LogAdsVideoEndTimeSkip();
    static void LogAdsVideoBeginTimeOffer();
    static void LogAdsVideoBeginTimeAccept();
    static void LogAdsVideoBeginTimeUnavailable2();
    static void LogAdsVideoBeginTimeStart();
    static void LogAdsVideoBeginTimeFinish();
    static void LogAdsVideoBeginTimeFail();
    static void LogAdsVideoBeginTimeSkip();

    // App-open shows on return from the background.
    static void LogAdsOpenStart(int highestLevel);
    static void LogAdsOpenStartSucceed();
    static void LogAdsOpenStartFailed();
    static void LogAdsOpenRecord();

    // Cross-promotion banners; id is the banner variant.
    static void LogInhouseAdGlimmoraBannerShow(int id);
    static void LogInhouseAdPebblixBannerShow(int id);
    static void LogInhouseAdRunzelBannerShow(int id);
    static void LogInhouseAdBomvikBannerShow(int id);
    static void LogInhouseAdVorlundBannerShow(int id);
    // Pass the id that was given to the matching show event, or clicks and shows cannot be paired
    // by variant.
    static void LogInhouseAdGlimmoraBannerClick(int id);
    static void LogInhouseAdPebblixBannerClick(int id);
    static void LogInhouseAdRunzelBannerClick(int id);
    static void LogInhouseAdBomvikBannerClick(int id);
    static void LogInhouseAdVorlundBannerClick(int id);

    // The fetch's answer and the apply, on the main thread.
    static void _OnFetchRemoteConfigComplete();
    // Public despite the underscore, so it can be called from outside the class. The caller must
    // already be on the main thread: the records and flags are not atomic, and touching them from
    // a client's callback thread would be a data race.
    static void _SaveRemoteConfig();

private:
    // Receives the status alone, without the generation it was asked in, so a stale answer has to
    // be recognised by whoever holds that number. For example, a request made in generation 3 must
    // be dropped once a Reset has moved the counter on.
    static void _OnDependenciesChecked(platform::DependencyStatus status);
    static void _OnRemoteConfigActivated();
    // Takes a std::string while the public functions take views. A view does not convert to a
    // string implicitly, so the name has to be built explicitly before the call.
    static void _LogEvent(const std::string& name);
    // Values are text here, so numeric properties such as money or levels must be formatted first.
    static void _SetUserProperty(const std::string& name, const std::string& value);
    // The kind's aggregate, the specific name, then the detailed one when there is one.
    static void _LogAd(std::string_view aggregate, std::string_view specific, std::string_view detail);
    // The prefix tells the modes apart. With level text of at least three digits, 7 becomes 007,
    // so names sort in level order up to 999; after that 1000 sorts before 999.
    static void _LogLevelResult(std::string_view prefix, int level, bool isWin);
    static void _LogInhouse(std::string_view game, int id, std::string_view what);

    // lazyApply defaults to true, so a getter that must answer only what is held, as the first
    // free gift does, has to pass false explicitly. The result is a reference: copy the needed
    // field out at once instead of keeping the reference across an apply or a Reset.
    static const RemoteConfigPlatform& _Platform(bool lazyApply = true);
    static const RemoteConfigCommon& _Common(bool lazyApply = true);
    static void _ApplyIfDue();

    // An empty optional means that no record is held, which differs from a record full of zeros.
    // Dereferencing an empty one is undefined, so check before reading. Being inline, the statics
    // need no separate definition and are shared by every file that includes this header.
    static inline std::optional<RemoteConfigPlatform> _remoteConfigPlatform;
    static inline std::optional<RemoteConfigCommon> _remoteConfigCommon;
    // Written and read on the main thread only, but kept atomic since the clients answer from anywhere.
    static inline std::atomic<bool> _isInitialized { false };
    // Two flags rather than one let three states be told apart: nothing fetched, fetched but not
    // yet saved, and saved. Both are plain bools, so they rely on main-thread access.
    static inline bool _isFetched { false };
    static inline bool _isSaved { false };
    // Answers carry the generation they were asked in; a Reset in between drops them.
    static inline std::atomic<int> _generation { 0 };
};

} // namespace Tandeo
