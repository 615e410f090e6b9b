/*
 * Runs the loading, showing and reporting of banner, interstitial, rewarded and app-open ads
 * behind one persistent component. Each load gets a new request id and a deadline; ad events come
 * back through engine::Dispatch with that id, and reports that no longer match are ignored.
 * Banner, interstitial and rewarded results start frame countdowns, which Update() runs down
 * before it calls the caller's callbacks. App-open events call theirs directly from the dispatched
 * handler. Full-screen ads must be loaded before they are shown, and starting a new load discards
 * the ad held for that kind.
 */
#include "services/MyAdsManager.h"

#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MyLocalTime.h"
#include "platform/AdsService.h"
#include "services/CloudManager.h"

#include <utility>

namespace Tandeo {

using platform::AdKind;
using platform::AdsService;
using platform::FullScreenAd;
using Action = MyAdsManager::Action;

ENGINE_REGISTER_COMPONENT(MyAdsManager, "Tandeo::MyAdsManager");

namespace {
int64_t Now() { return MyClasses::MyLocalTime::CurrentUnixTime(); }

// Lowers a running countdown; true on the update where it reaches 0.
bool CountDown(int& countdown) { return countdown > 0 && --countdown == 0; }

// Of two countdowns the first goes first: the second waits while the first runs.
enum class Reached { None, First, Second };
// With both at 2, the first is reached on the second update and the second on the fourth. A loaded
// and a failed report can therefore never be delivered in the same update.
Reached CountDownPair(int& first, int& second)
{
    if (first > 0)
        return CountDown(first) ? Reached::First : Reached::None;
    return CountDown(second) ? Reached::Second : Reached::None;
}

// Runs a copy, so that a callback that replaces the stored ones does not free itself while it runs.
void Run(const Action& callback)
{
    if (auto copy = callback)
        copy();
}

// Each result reaches its callback once.
Action Take(Action& callback) { return std::exchange(callback, nullptr); }

// True for the report of the request still waited for, which then waits no more.
bool TakeReport(uint64_t requestId, uint64_t current, int64_t& deadline)
{
    // A deadline of 0 means no answer is awaited, either because one came or because the load
    // timed out. A second report for the same request is refused by that test even though its id
    // still matches.
    if (requestId != current || deadline == 0)
        return false;
    deadline = 0;
    return true;
}

// Accepts an empty pointer and leaves it empty, which is what the loaded checks rely on to see
// that no ad is held.
template<class Ad>
void Destroy(std::unique_ptr<Ad>& ad)
{
    if (!ad)
        return;
    ad->Destroy();
    ad.reset();
}
} // namespace

MyAdsManager* MyAdsManager::Instance()
{
    // A live instance is returned without taking the lock; only the search or creation below needs
    // it.
    if (MyAdsManager* live = _instance.Get())
        return live;
    std::lock_guard guard(_singletonLock);
    MyAdsManager* manager = MyClasses::detail::FindOrCreateComponent<MyAdsManager>(_instance, _singletonLock, false);
    // One placed in a scene is kept across loads too.
    engine::SceneManager::DontDestroyOnLoad(manager->GetGameObject());
    return manager;
}

// The mode is stored first because the other overload reads it to choose the unit ids.
void MyAdsManager::Initialize(bool isTestMode, Action onCompleteCallback)
{
    _isTestMode = isTestMode;
    Initialize(std::move(onCompleteCallback));
}

void MyAdsManager::Initialize(Action onCompleteCallback)
{
    AdsService& service = AdsService::Current();
    // In test mode _ResolveUnitId() returns these members and passes over both the caller's id and
    // the stored one, so each later load uses a sample unit.
    if (_isTestMode) {
        _androidDefaultBannerId = _iosDefaultBannerId = AdsService::SampleUnitId(AdKind::Banner);
        _androidDefaultInterstitialAdId = _iosDefaultInterstitialAdId = AdsService::SampleUnitId(AdKind::Interstitial);
        _androidDefaultRewardedAdId = _iosDefaultRewardedAdId = AdsService::SampleUnitId(AdKind::Rewarded);
        _androidDefaultAppOpenAdId = _iosDefaultAppOpenAdId = AdsService::SampleUnitId(AdKind::AppOpen);
        engine::PlayerPrefs::SetString(KEY_BANNER_ID, _androidDefaultBannerId);
        engine::PlayerPrefs::SetString(KEY_INTERSTITIAL_AD_ID, _androidDefaultInterstitialAdId);
        engine::PlayerPrefs::SetString(KEY_REWARDED_AD_ID, _androidDefaultRewardedAdId);
        service.SetRequestConfiguration({ false });
    }
    // The handle is resolved only inside the dispatched work. If the manager is gone by then, the
    // work ends without touching it and `done` does not run.
    service.Initialize([self = engine::Handle<MyAdsManager>(this), done = std::move(onCompleteCallback)] {
        engine::Dispatch([self, done] {
            MyAdsManager* manager = self.Get();
            if (!manager)
                return;
            // Set before the callback runs, so code in the callback already sees the manager as
            // initialized.
            manager->_isInitialized = true;
            Run(done);
        });
    });
}

void MyAdsManager::SetConsentChoice(platform::ConsentChoice choice)
{
    // With no choice made nothing is sent, rather than a refusal. Any choice other than None and
    // Consented is passed on as false.
    if (choice == platform::ConsentChoice::None)
        return;
    AdsService::Current().SetMediationConsent(MEDIATION_CONSENT_KEY, choice == platform::ConsentChoice::Consented);
}

void MyAdsManager::SetDefaultBannerId(const std::string& id) { _StoreDefaultId(KEY_BANNER_ID, id, _androidDefaultBannerId); }

void MyAdsManager::SetDefaultInterstitialAdId(const std::string& id)
{
    _StoreDefaultId(KEY_INTERSTITIAL_AD_ID, id, _androidDefaultInterstitialAdId);
}

void MyAdsManager::SetDefaultRewardedAdId(const std::string& id) { _StoreDefaultId(KEY_REWARDED_AD_ID, id, _androidDefaultRewardedAdId); }

void MyAdsManager::SetDefaultAppOpenAdId(const std::string& id) { _StoreDefaultId(KEY_APP_OPEN_AD_ID, id, _androidDefaultAppOpenAdId); }

// An empty id stores the fallback in its place. Test mode stores nothing, so the sample ids are
// not overwritten.
void MyAdsManager::_StoreDefaultId(const char* key, const std::string& id, const std::string& fallback)
{
    if (_isTestMode)
        return;
    engine::PlayerPrefs::SetString(key, id.empty() ? fallback : id);
    engine::PlayerPrefs::Save();
}

// Looks in order at test mode, the caller's id, the stored id and the default. An id that is given
// but empty is used as it is; only an absent optional reaches the stored one.
std::string MyAdsManager::_ResolveUnitId(const std::optional<std::string>& adUnitId, const char* key, const std::string& androidDefault) const
{
    if (_isTestMode)
        return androidDefault;
    return adUnitId ? *adUnitId : engine::PlayerPrefs::GetString(key, androidDefault);
}

// A timestamp of 0 marks that no interstitial has been shown yet, so the first may come at once.
// Otherwise the configured offset must have passed; a gap exactly equal to it is enough.
bool MyAdsManager::IsInterstitialIntervalPassed() const
{
    return _lastInterstitialHideTimestamp == 0
        || Now() - _lastInterstitialHideTimestamp >= CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
}

// Pushes the next interstitial back by the configured delay. Take an offset of 60000, a delay of
// 30000 and now = 1000000. If the last hide was at 990000, the mark becomes 1020000 and the next
// is due at 1080000 instead of 1050000. If the interval had already passed, the base is 940000,
// the mark 970000 and the next is due at 1030000, one full delay from now.
void MyAdsManager::DelayInterstitialAfterRewarded()
{
    const int64_t now = Now();
    const int64_t offset = CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    const int64_t base = now - _lastInterstitialHideTimestamp < offset ? _lastInterstitialHideTimestamp : now - offset;
    _lastInterstitialHideTimestamp = base + CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo();
}

// Builds a callback that carries the request id of the moment it was made and moves the handler
// onto the main thread. It holds a handle instead of `this`, so an event arriving after the
// manager is gone does nothing.
Action MyAdsManager::_Report(Handler handler, uint64_t requestId)
{
    return [self = engine::Handle<MyAdsManager>(this), handler, requestId] {
        engine::Dispatch([self, handler, requestId] {
            if (MyAdsManager* manager = self.Get())
                (manager->*handler)(requestId);
        });
    };
}

// Timeouts come first, so a failure raised there begins its countdown in the same update. App-open
// has no delivery step here because its handlers run the callbacks themselves.
void MyAdsManager::Update()
{
    _CheckLoadTimeouts();
    _DeliverBanner();
    _DeliverInterstitial();
    _DeliverRewarded();
}

void MyAdsManager::_CheckLoadTimeouts()
{
    const int64_t now = Now();
    // A load the service never answers fails; should the answer come after all, it is stale.
    auto expire = [this, now](int64_t deadline, uint64_t& requestId, Handler onFailed) {
        // A deadline of 0 means nothing is loading. Reaching the deadline exactly already counts
        // as expired.
        if (deadline == 0 || now < deadline)
            return false;
        (this->*onFailed)(requestId);
        ++requestId;
        return true;
    };
    // A banner could still turn up on the screen later: it goes.
    if (expire(_bannerLoadDeadline, _bannerRequestId, &MyAdsManager::_OnBannerFaiedToLoad))
        Destroy(_banner);
    // The failure handlers clear their deadline through TakeReport(), so an expired load is failed
    // once and not again on the next update.
    expire(_interstitialLoadDeadline, _interstitialRequestId, &MyAdsManager::_OnInterstitialFaiedToLoad);
    expire(_rewardedLoadDeadline, _rewardedRequestId, &MyAdsManager::_OnRewardedAdFaiedToLoad);
    expire(_appOpenLoadDeadline, _appOpenRequestId, &MyAdsManager::_OnAppOpenFailedToLoad);
}

// ---- Banner ----

void MyAdsManager::ShowBanner(const std::optional<std::string>& adUnitId, std::optional<platform::AdSize> size,
    platform::AdPosition position, Action onLoadedCallback, Action onFailedToLoadCallback, Action onOpeningCallback,
    Action onClosedCallback)
{
    // Replaces whatever banner was there, together with its callbacks; a former request gets no
    // outcome delivered any more.
    const std::string unitId = _ResolveUnitId(adUnitId, KEY_BANNER_ID, _androidDefaultBannerId);
    _onBannerLoadedCallback = std::move(onLoadedCallback);
    _onBannerFailedToLoadCallback = std::move(onFailedToLoadCallback);
    _onBannerOpenedCallback = std::move(onOpeningCallback);
    _onBannerClosedCallback = std::move(onClosedCallback);
    _countBannerRequest += 1;
    _lastBannerRequestTimestamp = Now();
    _isLoadingBanner = true;
    // Clears the countdowns along with the banner. Otherwise a result still counting down for the
    // old banner would be delivered to the callbacks stored above.
    _DropBanner();
    _isBannerHidden = false;
    // Events wired up below carry this number, while those of earlier banners hold a smaller one
    // and are ignored.
    const uint64_t requestId = ++_bannerRequestId;
    // Has to be set before the failure call below, because TakeReport() drops a report while the
    // deadline is 0.
    _bannerLoadDeadline = _lastBannerRequestTimestamp + LOAD_TIMEOUT_MILLISECOND;

    _banner = AdsService::Current().CreateBanner(unitId, size.value_or(platform::AdSize::Standard()), position);
    // A banner that could not be created goes through the same countdown as a failed load, so the
    // callback runs from a later Update() and not inside this call.
    if (!_banner)
        return _OnBannerFaiedToLoad(requestId);
    // The handlers are attached before Load(), so an answer that comes at once is not missed.
    _banner->OnLoaded = _Report(&MyAdsManager::_OnBannerLoaded, requestId);
    _banner->OnFailedToLoad = [failed = _Report(&MyAdsManager::_OnBannerFaiedToLoad, requestId)](const platform::AdError&) { failed(); };
    _banner->OnOpened = _Report(&MyAdsManager::_OnBannerOpened, requestId);
    _banner->OnClosed = _Report(&MyAdsManager::_OnBannerClosed, requestId);
    _banner->Load(_bannerRequest);
}

// Dropping the callbacks means the caller hears nothing more of this banner. The request itself is
// not cancelled, and _isBannerHidden makes a load that ends later count as not showing.
void MyAdsManager::HideBanner()
{
    _onBannerLoadedCallback = nullptr;
    _onBannerFailedToLoadCallback = nullptr;
    _onBannerOpenedCallback = nullptr;
    _onBannerClosedCallback = nullptr;
    if (_banner)
        _banner->Hide();
    _isShowingBanner = false;
    _isBannerHidden = true;
}

// Leaves the callbacks and the request id alone; ShowBanner() has stored the new callbacks by then
// and advances the id afterwards.
void MyAdsManager::_DropBanner()
{
    Destroy(_banner);
    _isShowingBanner = false;
    _bannerLoadedDelayFrameCallback = 0;
    _bannerFailedToLoadDelayFrameCallback = 0;
    _bannerOpenedDelayFrameCallback = 0;
    _bannerClosedDelayFrameCallback = 0;
}

void MyAdsManager::_OnBannerLoaded(uint64_t requestId)
{
    if (TakeReport(requestId, _bannerRequestId, _bannerLoadDeadline))
        _bannerLoadedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnBannerFaiedToLoad(uint64_t requestId)
{
    if (TakeReport(requestId, _bannerRequestId, _bannerLoadDeadline))
        _bannerFailedToLoadDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnBannerOpened(uint64_t requestId)
{
    // Only the id is compared. Opening and closing happen after the load was answered, when the
    // deadline is already 0.
    if (requestId == _bannerRequestId)
        _bannerOpenedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnBannerClosed(uint64_t requestId)
{
    if (requestId == _bannerRequestId)
        _bannerClosedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

// Called once per update. At most one load outcome is delivered, followed by any open or close
// event whose countdown ends in this update.
void MyAdsManager::_DeliverBanner()
{
    switch (CountDownPair(_bannerLoadedDelayFrameCallback, _bannerFailedToLoadDelayFrameCallback)) {
    case Reached::First:
        _isLoadingBanner = false;
        // Hidden while it loaded: it stays off the screen.
        _isShowingBanner = !_isBannerHidden;
        _lastBannerShowTimestamp = Now();
        // A request has one outcome, so the callback for the other is dropped along with whatever
        // it captured.
        _onBannerFailedToLoadCallback = nullptr;
        // Runs after the state is updated, since the callback may call ShowBanner() and set these
        // fields for a new request.
        Run(Take(_onBannerLoadedCallback));
        break;
    case Reached::Second:
        _isLoadingBanner = false;
        _onBannerLoadedCallback = nullptr;
        Run(Take(_onBannerFailedToLoadCallback));
        break;
    case Reached::None:
        break;
    }
    // The stored callback is kept here, not taken, because a banner can be opened and closed
    // repeatedly.
    if (CountDown(_bannerOpenedDelayFrameCallback))
        Run(_onBannerOpenedCallback);
    if (CountDown(_bannerClosedDelayFrameCallback))
        Run(_onBannerClosedCallback);
}

// ---- Full-screen loads ----

void MyAdsManager::_LoadFullScreen(AdKind kind, const std::string& unitId, uint64_t requestId)
{
    // Interstitial is the starting choice; the branches below replace handlers and request
    // together, so the three always belong to the same kind.
    LoadHandler onLoaded = &MyAdsManager::_OnInterstitialLoaded;
    Handler onFailed = &MyAdsManager::_OnInterstitialFaiedToLoad;
    const platform::AdRequest* request = &_interstitialAdRequest;
    if (kind == AdKind::Rewarded) {
        onLoaded = &MyAdsManager::_OnRewardedAdLoaded;
        onFailed = &MyAdsManager::_OnRewardedAdFaiedToLoad;
        request = &_rewardedAdRequest;
    } else if (kind == AdKind::AppOpen) {
        onLoaded = &MyAdsManager::_OnAppOpenLoaded;
        onFailed = &MyAdsManager::_OnAppOpenFailedToLoad;
        request = &_appOpenAdRequest;
    }
    // If an error is given it decides the outcome, whatever came as the ad.
    auto report = [self = engine::Handle<MyAdsManager>(this), onLoaded, onFailed, requestId](std::unique_ptr<FullScreenAd> ad,
                      std::optional<platform::AdError> error) {
        // Shared, so that the work can be copied onto the main thread's queue.
        auto held = std::make_shared<std::unique_ptr<FullScreenAd>>(error ? nullptr : std::move(ad));
        engine::Dispatch([self, onLoaded, onFailed, requestId, held] {
            MyAdsManager* manager = self.Get();
            if (!manager)
                return Destroy(*held);
            // An answer with neither an ad nor an error also ends up in the failure handler.
            if (*held)
                (manager->*onLoaded)(requestId, std::move(*held));
            else
                (manager->*onFailed)(requestId);
        });
    };
    AdsService::Current().Load(kind, unitId, *request, std::move(report));
}

// Wires up an ad only after its load report was accepted, with the id of that load. Starting
// another load changes the current id, which silences the events of the earlier ad.
void MyAdsManager::_Listen(AdKind kind, FullScreenAd& ad, uint64_t requestId)
{
    Handler onOpened = &MyAdsManager::_OnInterstitialOpened;
    Handler onFailedToShow = &MyAdsManager::_OnInterstitialFailedToShow;
    Handler onClosed = &MyAdsManager::_OnInterstitialClosed;
    if (kind == AdKind::Rewarded) {
        onOpened = &MyAdsManager::_OnRewardedAdOpened;
        onFailedToShow = &MyAdsManager::_OnRewardedAdFaiedToOpen;
        onClosed = &MyAdsManager::_OnRewardedAdClosed;
    } else if (kind == AdKind::AppOpen) {
        onOpened = &MyAdsManager::_OnAppOpenOpened;
        onFailedToShow = &MyAdsManager::_OnAppOpenAdFailedToOpen;
        onClosed = &MyAdsManager::_OnAppOpenAdClosed;
        // Only app-open ads report impressions to a callback here.
        ad.OnImpression = _Report(&MyAdsManager::_OnAppOpenAdImpressionRecorded, requestId);
    }
    ad.OnOpened = _Report(onOpened, requestId);
    ad.OnFailedToShow = [failed = _Report(onFailedToShow, requestId)](const platform::AdError&) { failed(); };
    ad.OnClosed = _Report(onClosed, requestId);
}

// ---- Interstitial ----

void MyAdsManager::LoadInterstitialAd(const std::optional<std::string>& adUnitId, Action onLoadedCallback, Action onFailedToLoadCallback)
{
    const std::string unitId = _ResolveUnitId(adUnitId, KEY_INTERSTITIAL_AD_ID, _androidDefaultInterstitialAdId);
    _onInterstitialAdLoadedCallback = std::move(onLoadedCallback);
    _onInterstitialAdFailedToLoadCallback = std::move(onFailedToLoadCallback);
    _isLoadingInterstitial = true;
    // An outcome still counting down belongs to the previous request and must not reach the
    // callbacks just stored.
    _interstitialLoadedDelayFrameCallback = 0;
    _interstitialFailedToLoadDelayFrameCallback = 0;
    Destroy(_interstitialAd);
    const uint64_t requestId = ++_interstitialRequestId;
    // Set before the load starts, because _OnInterstitialLoaded() rejects an ad while the deadline
    // is 0.
    _interstitialLoadDeadline = Now() + LOAD_TIMEOUT_MILLISECOND;
    _LoadFullScreen(AdKind::Interstitial, unitId, requestId);
}

bool MyAdsManager::IsInterstitialAdLoaded() const
{
    // Also true while an interstitial is on screen, which lets ShowInterstitialAd() be called then
    // to replace the callbacks.
    return _isShowingInterstitial || (_interstitialAd && _interstitialAd->CanShow());
}

void MyAdsManager::ShowInterstitialAd(Action onOpeningCallback, Action onClosedCallback)
{
    // With nothing to show neither callback runs, so a caller that waits for the close has to ask
    // IsInterstitialAdLoaded() first.
    if (!IsInterstitialAdLoaded())
        return;
    _onInterstitialAdLoadedCallback = nullptr;
    _onInterstitialAdFailedToLoadCallback = nullptr;
    _onInterstitialAdOpenedCallback = std::move(onOpeningCallback);
    _onInterstitialAdClosedCallback = std::move(onClosedCallback);
    // The interval is counted from the show at first and moved to the close in
    // _DeliverInterstitial(), so it does not pass merely because the ad stayed open.
    _lastInterstitialHideTimestamp = Now();
    // The one on screen ends through the new callbacks; showing it again would only fail.
    if (_isShowingInterstitial)
        return;
    // Raised before Show(), since the opened, failed and closed handlers ignore their reports
    // while this is false.
    _isShowingInterstitial = true;
    _interstitialAd->Show();
}

void MyAdsManager::_OnInterstitialLoaded(uint64_t requestId, std::unique_ptr<FullScreenAd> ad)
{
    // An ad that arrives too late has no owner in the manager, so it is destroyed here instead of
    // replacing the current one.
    if (!TakeReport(requestId, _interstitialRequestId, _interstitialLoadDeadline))
        return Destroy(ad);
    _isLoadingInterstitial = false;
    _interstitialAd = std::move(ad);
    _Listen(AdKind::Interstitial, *_interstitialAd, requestId);
    _interstitialLoadedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnInterstitialFaiedToLoad(uint64_t requestId)
{
    if (!TakeReport(requestId, _interstitialRequestId, _interstitialLoadDeadline))
        return;
    _isLoadingInterstitial = false;
    _interstitialFailedToLoadDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnInterstitialOpened(uint64_t requestId)
{
    if (requestId == _interstitialRequestId && _isShowingInterstitial)
        _interstitialOpenedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnInterstitialFailedToShow(uint64_t requestId)
{
    if (requestId != _interstitialRequestId || !_isShowingInterstitial)
        return;
    // A dead ad is not kept for the next show; the flow waiting for it goes on as after a close.
    Destroy(_interstitialAd);
    // The showing flag is still true at this point, so the close handler accepts the call and
    // starts the countdown for the closed callback.
    _OnInterstitialClosed(requestId);
}

void MyAdsManager::_OnInterstitialClosed(uint64_t requestId)
{
    if (requestId != _interstitialRequestId || !_isShowingInterstitial)
        return;
    // The flag falls at once while the callback still waits; IsFullScreenAdShowing() covers that
    // gap by looking at the countdown.
    _isShowingInterstitial = false;
    _interstitialClosedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_DeliverInterstitial()
{
    switch (CountDownPair(_interstitialLoadedDelayFrameCallback, _interstitialFailedToLoadDelayFrameCallback)) {
    case Reached::First:
        _isLoadingInterstitial = false;
        _onInterstitialAdFailedToLoadCallback = nullptr;
        Run(Take(_onInterstitialAdLoadedCallback));
        break;
    case Reached::Second:
        _isLoadingInterstitial = false;
        _onInterstitialAdLoadedCallback = nullptr;
        Run(Take(_onInterstitialAdFailedToLoadCallback));
        break;
    case Reached::None:
        break;
    }
    if (CountDown(_interstitialOpenedDelayFrameCallback))
        Run(_onInterstitialAdOpenedCallback);
    if (CountDown(_interstitialClosedDelayFrameCallback)) {
        // Restarts the interval from the close and runs before the callback, which may itself ask
        // whether the interval has passed or start the next load.
        _lastInterstitialHideTimestamp = Now();
        _onInterstitialAdOpenedCallback = nullptr;
        Run(Take(_onInterstitialAdClosedCallback));
    }
}

// ---- Rewarded ----

void MyAdsManager::LoadRewardedAd(const std::optional<std::string>& adUnitId, Action onLoadedCallback, Action onFailedToLoadCallback)
{
    const std::string unitId = _ResolveUnitId(adUnitId, KEY_REWARDED_AD_ID, _androidDefaultRewardedAdId);
    _onRewardedAdLoadedCallback = std::move(onLoadedCallback);
    _onRewardedAdFailedToLoadCallback = std::move(onFailedToLoadCallback);
    // Remains true until _DeliverRewarded() delivers the outcome; the report handlers do not clear
    // it.
    _isLoadingRewarded = true;
    _rewardedLoadedDelayFrameCallback = 0;
    _rewardedFailedToLoadDelayFrameCallback = 0;
    Destroy(_rewardedAd);
    const uint64_t requestId = ++_rewardedRequestId;
    _rewardedLoadDeadline = Now() + LOAD_TIMEOUT_MILLISECOND;
    _LoadFullScreen(AdKind::Rewarded, unitId, requestId);
}

// Includes the ad on screen for the same reason as the interstitial check: a second show call may
// then swap the callbacks.
bool MyAdsManager::IsRewardedAdLoaded() const { return _isShowingRewarded || (_rewardedAd && _rewardedAd->CanShow()); }

void MyAdsManager::ShowRewardedAd(Action onOpenedCallback, Action onUserEarnedRewardCallback, Action onFailedToOpenCallback,
    Action onSkippedCallback, Action onClosedCallback)
{
    // None of the five callbacks runs when there is no ad, so the caller has to check beforehand.
    if (!IsRewardedAdLoaded())
        return;
    _onRewardedAdLoadedCallback = nullptr;
    _onRewardedAdFailedToLoadCallback = nullptr;
    _onRewardedAdOpenedCallback = std::move(onOpenedCallback);
    _onRewardedAdUserEarnedRewardCallback = std::move(onUserEarnedRewardCallback);
    _onRewardedAdFailedToOpenCallback = std::move(onFailedToOpenCallback);
    _onRewardedAdSkippedCallback = std::move(onSkippedCallback);
    _onRewardedAdClosedCallback = std::move(onClosedCallback);
    // The one on screen ends through the new callbacks, keeping a reward already earned.
    if (_isShowingRewarded)
        return;
    _isShowingRewarded = true;
    // Cleared for each new show, or a reward from an earlier ad would be paid again when this one
    // is skipped.
    _isHasReward = false;
    // The earned event only sets a flag. The caller's reward callback waits until the ad has
    // closed.
    _rewardedAd->Show([earned = _Report(&MyAdsManager::_OnRewardedAdUserEarnedReward, _rewardedRequestId)](const platform::AdReward&) {
        earned();
    });
}

void MyAdsManager::_OnRewardedAdLoaded(uint64_t requestId, std::unique_ptr<FullScreenAd> ad)
{
    if (!TakeReport(requestId, _rewardedRequestId, _rewardedLoadDeadline))
        return Destroy(ad);
    _rewardedAd = std::move(ad);
    _Listen(AdKind::Rewarded, *_rewardedAd, requestId);
    _rewardedLoadedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnRewardedAdFaiedToLoad(uint64_t requestId)
{
    if (TakeReport(requestId, _rewardedRequestId, _rewardedLoadDeadline))
        _rewardedFailedToLoadDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnRewardedAdOpened(uint64_t requestId)
{
    // A report counts only for the current request and while its ad is showing, so one from a
    // replaced ad does not start the countdown.
    if (requestId == _rewardedRequestId && _isShowingRewarded)
        _rewardedOpenedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnRewardedAdFaiedToOpen(uint64_t requestId)
{
    if (requestId != _rewardedRequestId || !_isShowingRewarded)
        return;
    // A dead ad is not kept for the next show.
    _isShowingRewarded = false;
    Destroy(_rewardedAd);
    // A failed show has its own callback and countdown here, unlike the interstitial, which treats
    // it as a close.
    _rewardedFailedToOpenDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

void MyAdsManager::_OnRewardedAdUserEarnedReward(uint64_t requestId)
{
    // The reward must be reported before the close, because the close lowers the showing flag
    // tested here.
    if (requestId == _rewardedRequestId && _isShowingRewarded)
        _isHasReward = true;
}

void MyAdsManager::_OnRewardedAdClosed(uint64_t requestId)
{
    if (requestId != _rewardedRequestId || !_isShowingRewarded)
        return;
    _isShowingRewarded = false;
    _rewardedClosedDelayFrameCallback = CALLBACK_DELAY_FRAME;
}

// Delivers in the order load outcome, opened or failed to open, then the close, each when its own
// countdown ends.
void MyAdsManager::_DeliverRewarded()
{
    switch (CountDownPair(_rewardedLoadedDelayFrameCallback, _rewardedFailedToLoadDelayFrameCallback)) {
    case Reached::First:
        _isLoadingRewarded = false;
        _onRewardedAdFailedToLoadCallback = nullptr;
        Run(Take(_onRewardedAdLoadedCallback));
        break;
    case Reached::Second:
        _isLoadingRewarded = false;
        _onRewardedAdLoadedCallback = nullptr;
        Run(Take(_onRewardedAdFailedToLoadCallback));
        break;
    case Reached::None:
        break;
    }

    switch (CountDownPair(_rewardedOpenedDelayFrameCallback, _rewardedFailedToOpenDelayFrameCallback)) {
    case Reached::First:
        Run(_onRewardedAdOpenedCallback);
        break;
    case Reached::Second: {
        // Taken before the clearing, which would empty it, and run after it, so that callbacks
        // stored by a new show inside `failed` are not wiped.
        Action failed = Take(_onRewardedAdFailedToOpenCallback);
        _ClearRewardedShowCallbacks();
        Run(failed);
        break;
    }
    case Reached::None:
        break;
    }
    if (CountDown(_rewardedClosedDelayFrameCallback)) {
        _lastRewardedHideTimestamp = Now();
        // Exactly one of the two is chosen: with a reward the sequence is earned, then closed;
        // without one it is skipped, then closed. The one not chosen is dropped by the clearing
        // below.
        Action ending = Take(_isHasReward ? _onRewardedAdUserEarnedRewardCallback : _onRewardedAdSkippedCallback);
        Action closed = Take(_onRewardedAdClosedCallback);
        _ClearRewardedShowCallbacks();
        // Both callbacks are local copies by now, so a load or show started in `ending` does not
        // change which `closed` runs next.
        Run(ending);
        Run(closed);
    }
}

// Ends one show as a whole. Whatever is still to run has to be taken out beforehand.
void MyAdsManager::_ClearRewardedShowCallbacks()
{
    _onRewardedAdOpenedCallback = nullptr;
    _onRewardedAdUserEarnedRewardCallback = nullptr;
    _onRewardedAdFailedToOpenCallback = nullptr;
    _onRewardedAdSkippedCallback = nullptr;
    _onRewardedAdClosedCallback = nullptr;
}

// ---- App-open ----

void MyAdsManager::LoadAppOpenAd(const std::optional<std::string>& adUnitId, Action onLoadedCallback, Action onFailedToLoadCallback)
{
    const std::string unitId = _ResolveUnitId(adUnitId, KEY_APP_OPEN_AD_ID, _androidDefaultAppOpenAdId);
    // The held ad and its show callbacks go first, so nothing from the former ad can run against
    // the new request.
    Destroy(_appOpenAd);
    _ClearAppOpenShowCallbacks();
    _onAppOpenAdLoadedCallback = std::move(onLoadedCallback);
    _onAppOpenAdFailedToLoadCallback = std::move(onFailedToLoadCallback);
    _isLoadingAppOpen = true;
    // An earlier ad is given up at this point: its later events carry the old id and are ignored,
    // so they could not lower this flag.
    _isShowingAppOpen = false;
    const uint64_t requestId = ++_appOpenRequestId;
    _appOpenLoadDeadline = Now() + LOAD_TIMEOUT_MILLISECOND;
    _LoadFullScreen(AdKind::AppOpen, unitId, requestId);
}

bool MyAdsManager::IsAppOpenAdLoaded() const
{
    // Holding an ad is not enough, as it also ages out. The age is counted from the time
    // _OnAppOpenLoaded() accepted it, and an age equal to the lifetime is already too old.
    return _appOpenAd && Now() - _lastAppOpenRequestTimestamp < APP_OPEN_LIFETIME_MILLISECOND;
}

bool MyAdsManager::IsFullScreenAdShowing() const
{
    // The pending close and failure countdowns count as showing, so there is no moment between the
    // ad leaving and its callback in which another ad seems free to start.
    return _isShowingInterstitial || _interstitialClosedDelayFrameCallback > 0 || _isShowingRewarded
        || _rewardedFailedToOpenDelayFrameCallback > 0 || _rewardedClosedDelayFrameCallback > 0 || IsAppOpenAdShowing();
}

void MyAdsManager::ShowAppOpenAd(Action onShowCallback, Action onFailedToShowCallback, Action onRecordImpressionCallback, Action onClosedCallback)
{
    // Shown once: a second show would only fail the one on its way up.
    if (!IsAppOpenAdLoaded() || _isShowingAppOpen)
        return;
    // Stored before Show(), because app-open events run these callbacks as soon as their report is
    // dispatched, without a countdown.
    _onAppOpenAdOpenedCallback = std::move(onShowCallback);
    _onAppOpenAdFailedToOpenCallback = std::move(onFailedToShowCallback);
    _onAppOpenAdImpressionRecordedCallback = std::move(onRecordImpressionCallback);
    _onAppOpenAdClosedCallback = std::move(onClosedCallback);
    _isShowingAppOpen = true;
    _appOpenAd->Show();
}

void MyAdsManager::_OnAppOpenLoaded(uint64_t requestId, std::unique_ptr<FullScreenAd> ad)
{
    if (!TakeReport(requestId, _appOpenRequestId, _appOpenLoadDeadline))
        return Destroy(ad);
    _isLoadingAppOpen = false;
    // Starts the lifetime tested by IsAppOpenAdLoaded(); time spent loading does not count.
    _lastAppOpenRequestTimestamp = Now();
    _appOpenAd = std::move(ad);
    _Listen(AdKind::AppOpen, *_appOpenAd, requestId);
    _onAppOpenAdFailedToLoadCallback = nullptr;
    // The callback comes last, with the ad stored and wired up, so it can call ShowAppOpenAd()
    // directly.
    Run(Take(_onAppOpenAdLoadedCallback));
}

void MyAdsManager::_OnAppOpenFailedToLoad(uint64_t requestId)
{
    if (!TakeReport(requestId, _appOpenRequestId, _appOpenLoadDeadline))
        return;
    _isLoadingAppOpen = false;
    _onAppOpenAdLoadedCallback = nullptr;
    Run(Take(_onAppOpenAdFailedToLoadCallback));
}

void MyAdsManager::_OnAppOpenOpened(uint64_t requestId)
{
    // Failure and close both release the ad, so a report that follows either one finds none held
    // and is ignored.
    if (requestId != _appOpenRequestId || !_appOpenAd)
        return;
    _isShowingAppOpen = true;
    Run(_onAppOpenAdOpenedCallback);
}

void MyAdsManager::_OnAppOpenAdFailedToOpen(uint64_t requestId)
{
    if (requestId != _appOpenRequestId || !_appOpenAd)
        return;
    // A dead ad is not kept for the next show.
    Destroy(_appOpenAd);
    _isShowingAppOpen = false;
    // Same order as for rewarded ads: take the callback, clear the rest, then run it, so a new
    // load started inside keeps its callbacks.
    Action failed = Take(_onAppOpenAdFailedToOpenCallback);
    _ClearAppOpenShowCallbacks();
    Run(failed);
}

void MyAdsManager::_OnAppOpenAdImpressionRecorded(uint64_t requestId)
{
    // The callback is not taken, so it runs for each impression reported until the show callbacks
    // are cleared.
    if (requestId == _appOpenRequestId && _appOpenAd)
        Run(_onAppOpenAdImpressionRecordedCallback);
}

void MyAdsManager::_OnAppOpenAdClosed(uint64_t requestId)
{
    if (requestId != _appOpenRequestId || !_appOpenAd)
        return;
    // An app-open ad serves one show. After the close IsAppOpenAdLoaded() is false until
    // LoadAppOpenAd() has brought a new one.
    Destroy(_appOpenAd);
    _isShowingAppOpen = false;
    _lastAppOpenHideTimestamp = Now();
    Action closed = Take(_onAppOpenAdClosedCallback);
    _ClearAppOpenShowCallbacks();
    Run(closed);
}

// Leaves the load callbacks alone; those are dropped or taken when the load itself is answered.
void MyAdsManager::_ClearAppOpenShowCallbacks()
{
    _onAppOpenAdOpenedCallback = nullptr;
    _onAppOpenAdFailedToOpenCallback = nullptr;
    _onAppOpenAdImpressionRecordedCallback = nullptr;
    _onAppOpenAdClosedCallback = nullptr;
}

} // namespace Tandeo
