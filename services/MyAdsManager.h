#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "platform/AdTypes.h"
#include "platform/BannerView.h"
#include "platform/ConsentService.h"
#include "platform/FullScreenAd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Tandeo {

// The one component through which the game uses the ads service: a banner, an interstitial, a rewarded
// video and an app-open ad, at most one of each. Every report of the service is handed to the main
// thread first. Banner, interstitial and rewarded reports then wait CALLBACK_DELAY_FRAME per-frame updates
// and are delivered from Update in a fixed order; app-open reports reach their callbacks as they arrive.
// Each load is its own request: its result reaches only the callbacks given with it, a later load of the
// kind makes it stale, and one the service never answers fails after LOAD_TIMEOUT_MILLISECOND.
// When an ad may be shown is the callers' decision; the one pacing state kept here is the time of the
// last interstitial.
class MyAdsManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr int CALLBACK_DELAY_FRAME = 3;
    static constexpr int64_t APP_OPEN_LIFETIME_MILLISECOND = 14'400'000;
    static constexpr int64_t LOAD_TIMEOUT_MILLISECOND = 30'000;
    static constexpr const char* MEDIATION_CONSENT_KEY = "gdpr.consent";
#ifdef NDEBUG
    static constexpr bool IS_TEST_BUILD = false;
#else
    static constexpr bool IS_TEST_BUILD = true;
#endif

    static constexpr const char* KEY_BANNER_ID = "MyAdsManager_BannerId";
    static constexpr const char* KEY_INTERSTITIAL_AD_ID = "MyAdsManager_InterstitialAdId";
    static constexpr const char* KEY_REWARDED_AD_ID = "MyAdsManager_RewardedAdId";
    static constexpr const char* KEY_APP_OPEN_AD_ID = "MyAdsManager_AppOpenAdId";

    // The component in the loaded scenes, else a new persistent object named after the class.
    static MyAdsManager* Instance();

    // Starts the service; the action runs once it reports, whatever the outcome. In test mode the kinds'
    // default ids become the service's sample ids first.
    void Initialize(Action onCompleteCallback);
    void Initialize(bool isTestMode, Action onCompleteCallback);
    // The consent form's outcome for the mediated networks; until the player has answered none is set.
    void SetConsentChoice(platform::ConsentChoice choice);

    bool IsInitialized() const { return _isInitialized; }
    // Debug builds start in test mode, release builds not.
    bool IsTestMode() const { return _isTestMode; }
    void SetTestMode(bool isTestMode) { _isTestMode = isTestMode; }

    // In test mode nothing is stored. Otherwise an empty id stands for the kind's built-in default; the
    // id is stored under the kind's key and the store flushed at once.
    void SetDefaultBannerId(const std::string& id);
    void SetDefaultInterstitialAdId(const std::string& id);
    void SetDefaultRewardedAdId(const std::string& id);
    void SetDefaultAppOpenAdId(const std::string& id);

    // Unix milliseconds, 0 until first set.
    int CountBannerRequest() const { return _countBannerRequest; }
    int64_t LastBannerRequestTimestamp() const { return _lastBannerRequestTimestamp; }
    int64_t LastBannerShowTimestamp() const { return _lastBannerShowTimestamp; }
    void SetLastBannerShowTimestamp(int64_t time) { _lastBannerShowTimestamp = time; }
    int64_t LastInterstitialHideTimestamp() const { return _lastInterstitialHideTimestamp; }
    void SetLastInterstitialHideTimestamp(int64_t time) { _lastInterstitialHideTimestamp = time; }
    int64_t LastRewardedHideTimestamp() const { return _lastRewardedHideTimestamp; }
    void SetLastRewardedHideTimestamp(int64_t time) { _lastRewardedHideTimestamp = time; }
    int64_t LastAppOpenRequestTimestamp() const { return _lastAppOpenRequestTimestamp; }
    int64_t LastAppOpenHideTimestamp() const { return _lastAppOpenHideTimestamp; }
    void SetLastAppOpenHideTimestamp(int64_t time) { _lastAppOpenHideTimestamp = time; }

    // The interstitial pacing every screen shares: the remote offset has passed since the last one (a
    // time of 0 always passes).
    bool IsInterstitialIntervalPassed() const;
    // After a rewarded video has closed: the next interstitial waits the remote delay more, counted from
    // the last one when it lies within the offset of now, else from now less the offset.
    void DelayInterstitialAfterRewarded();

    // An absent unit id means the kind's stored default; test mode always uses the default id.
    void ShowBanner(const std::optional<std::string>& adUnitId, std::optional<platform::AdSize> size, platform::AdPosition position,
        Action onLoadedCallback, Action onFailedToLoadCallback, Action onOpeningCallback, Action onClosedCallback);
    // Takes the banner off the screen and drops its callbacks; a load still on its way ends without one
    // and leaves the banner hidden.
    void HideBanner();
    bool IsBannerLoading() const { return _isLoadingBanner; }
    bool IsBannerShowing() const { return _isShowingBanner; }

    void LoadInterstitialAd(const std::optional<std::string>& adUnitId, Action onLoadedCallback, Action onFailedToLoadCallback);
    bool IsInterstitialAdLoading() const { return _isLoadingInterstitial; }
    // True while one is on screen, so that preloads wait for its end.
    bool IsInterstitialAdLoaded() const;
    // Does nothing, and runs no callback, when none is ready. One that fails to show is dropped and
    // ends through the closed callback.
    void ShowInterstitialAd(Action onOpeningCallback, Action onClosedCallback);

    void LoadRewardedAd(const std::optional<std::string>& adUnitId, Action onLoadedCallback, Action onFailedToLoadCallback);
    bool IsRewardedAdLoading() const { return _isLoadingRewarded; }
    bool IsRewardedAdLoaded() const;
    // The close runs the earned-reward or the skipped callback, then the closed one. One that fails to
    // open is dropped and runs only the failed-to-open callback.
    void ShowRewardedAd(Action onOpenedCallback, Action onUserEarnedRewardCallback, Action onFailedToOpenCallback,
        Action onSkippedCallback, Action onClosedCallback);

    void LoadAppOpenAd(const std::optional<std::string>& adUnitId, Action onLoadedCallback, Action onFailedToLoadCallback);
    bool IsAppOpenAdLoading() const { return _isLoadingAppOpen; }
    // Held and younger than APP_OPEN_LIFETIME_MILLISECOND.
    bool IsAppOpenAdLoaded() const;
    bool IsAppOpenAdShowing() const { return _appOpenAd && _isShowingAppOpen; }
    void ShowAppOpenAd(Action onShowCallback, Action onFailedToShowCallback, Action onRecordImpressionCallback, Action onClosedCallback);

    // An interstitial, rewarded or app-open ad is on screen, or its end has yet to reach its callbacks.
    bool IsFullScreenAdShowing() const;

protected:
    void Update() override;

private:
    using Handler = void (MyAdsManager::*)(uint64_t requestId);
    using LoadHandler = void (MyAdsManager::*)(uint64_t requestId, std::unique_ptr<platform::FullScreenAd> ad);

    std::string _ResolveUnitId(const std::optional<std::string>& adUnitId, const char* key, const std::string& androidDefault) const;
    void _StoreDefaultId(const char* key, const std::string& id, const std::string& fallback);
    // Made on the main thread, called on any: hands the report to the main thread, where the handler runs
    // unless this manager is gone by then.
    Action _Report(Handler handler, uint64_t requestId);
    void _CheckLoadTimeouts();

    void _OnBannerLoaded(uint64_t requestId);
    void _OnBannerFaiedToLoad(uint64_t requestId);
    void _OnBannerOpened(uint64_t requestId);
    void _OnBannerClosed(uint64_t requestId);
    void _DropBanner();
    void _DeliverBanner();

    void _LoadFullScreen(platform::AdKind kind, const std::string& unitId, uint64_t requestId);
    // Hooks the ad's events to this manager, tagged with the request that brought it.
    void _Listen(platform::AdKind kind, platform::FullScreenAd& ad, uint64_t requestId);
    void _OnInterstitialLoaded(uint64_t requestId, std::unique_ptr<platform::FullScreenAd> ad);
    void _OnInterstitialFaiedToLoad(uint64_t requestId);
    void _OnInterstitialOpened(uint64_t requestId);
    void _OnInterstitialFailedToShow(uint64_t requestId);
    void _OnInterstitialClosed(uint64_t requestId);
    void _DeliverInterstitial();

    void _OnRewardedAdLoaded(uint64_t requestId, std::unique_ptr<platform::FullScreenAd> ad);
    void _OnRewardedAdFaiedToLoad(uint64_t requestId);
    void _OnRewardedAdOpened(uint64_t requestId);
    void _OnRewardedAdFaiedToOpen(uint64_t requestId);
    void _OnRewardedAdUserEarnedReward(uint64_t requestId);
    void _OnRewardedAdClosed(uint64_t requestId);
    void _DeliverRewarded();
    void _ClearRewardedShowCallbacks();

    void _OnAppOpenLoaded(uint64_t requestId, std::unique_ptr<platform::FullScreenAd> ad);
    void _OnAppOpenFailedToLoad(uint64_t requestId);
    void _OnAppOpenOpened(uint64_t requestId);
    void _OnAppOpenAdFailedToOpen(uint64_t requestId);
    void _OnAppOpenAdImpressionRecorded(uint64_t requestId);
    void _OnAppOpenAdClosed(uint64_t requestId);
    void _ClearAppOpenShowCallbacks();

    static inline std::recursive_mutex _singletonLock;
    static inline engine::Handle<MyAdsManager> _instance;

    bool _isInitialized { false };
    bool _isTestMode { IS_TEST_BUILD };

    std::string _androidDefaultBannerId;
    std::string _iosDefaultBannerId;
    int _countBannerRequest { 0 };
    int64_t _lastBannerRequestTimestamp { 0 };
    int64_t _lastBannerShowTimestamp { 0 };
    bool _isLoadingBanner { false };
    bool _isShowingBanner { false };
    bool _isBannerHidden { false };
    int _bannerLoadedDelayFrameCallback { 0 };
    int _bannerFailedToLoadDelayFrameCallback { 0 };
    int _bannerOpenedDelayFrameCallback { 0 };
    int _bannerClosedDelayFrameCallback { 0 };
    uint64_t _bannerRequestId { 0 };
    int64_t _bannerLoadDeadline { 0 }; // 0: no load waits for the service

    std::string _androidDefaultInterstitialAdId;
    std::string _iosDefaultInterstitialAdId;
    int64_t _lastInterstitialHideTimestamp { 0 };
    bool _isLoadingInterstitial { false };
    bool _isShowingInterstitial { false };
    int _interstitialLoadedDelayFrameCallback { 0 };
    int _interstitialFailedToLoadDelayFrameCallback { 0 };
    int _interstitialOpenedDelayFrameCallback { 0 };
    int _interstitialClosedDelayFrameCallback { 0 };
    uint64_t _interstitialRequestId { 0 };
    int64_t _interstitialLoadDeadline { 0 };

    std::string _androidDefaultRewardedAdId;
    std::string _iosDefaultRewardedAdId;
    int64_t _lastRewardedHideTimestamp { 0 };
    bool _isLoadingRewarded { false };
    bool _isShowingRewarded { false };
    bool _isHasReward { false };
    int _rewardedLoadedDelayFrameCallback { 0 };
    int _rewardedFailedToLoadDelayFrameCallback { 0 };
    int _rewardedOpenedDelayFrameCallback { 0 };
    int _rewardedFailedToOpenDelayFrameCallback { 0 };
    int _rewardedClosedDelayFrameCallback { 0 };
    uint64_t _rewardedRequestId { 0 };
    int64_t _rewardedLoadDeadline { 0 };

    std::string _androidDefaultAppOpenAdId;
    std::string _iosDefaultAppOpenAdId;
    bool _isLoadingAppOpen { false };
    bool _isShowingAppOpen { false };
    int64_t _lastAppOpenRequestTimestamp { 0 };
    int64_t _lastAppOpenHideTimestamp { 0 };
    uint64_t _appOpenRequestId { 0 };
    int64_t _appOpenLoadDeadline { 0 };

    std::unique_ptr<platform::BannerView> _banner;
    platform::AdRequest _bannerRequest;
    Action _onBannerLoadedCallback, _onBannerFailedToLoadCallback, _onBannerOpenedCallback, _onBannerClosedCallback;

    std::unique_ptr<platform::FullScreenAd> _interstitialAd;
    platform::AdRequest _interstitialAdRequest;
    Action _onInterstitialAdLoadedCallback, _onInterstitialAdFailedToLoadCallback, _onInterstitialAdOpenedCallback,
        _onInterstitialAdClosedCallback;

    std::unique_ptr<platform::FullScreenAd> _rewardedAd;
    platform::AdRequest _rewardedAdRequest;
    Action _onRewardedAdLoadedCallback, _onRewardedAdFailedToLoadCallback, _onRewardedAdOpenedCallback,
        _onRewardedAdFailedToOpenCallback, _onRewardedAdSkippedCallback, _onRewardedAdUserEarnedRewardCallback,
        _onRewardedAdClosedCallback;

    std::unique_ptr<platform::FullScreenAd> _appOpenAd;
    platform::AdRequest _appOpenAdRequest;
    Action _onAppOpenAdLoadedCallback, _onAppOpenAdFailedToLoadCallback;
    Action _onAppOpenAdOpenedCallback, _onAppOpenAdFailedToOpenCallback, _onAppOpenAdImpressionRecordedCallback,
        _onAppOpenAdClosedCallback;
};

} // namespace Tandeo
