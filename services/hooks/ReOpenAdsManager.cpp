/*
 * Turns the engine's pause reports into ad decisions: going to the background stores a time, and
 * the return measures the time away against it. The return tries an app-open ad, then an
 * interstitial, and starts the refill chain itself only when neither is shown. After a shown ad
 * the refill starts from that ad's callback instead, at the step for its own kind, so the chain
 * can be entered at any of its three steps. Callbacks that may run after the component is gone
 * reach it through an engine handle and skip the refill when the handle is empty.
 */
#include "services/hooks/ReOpenAdsManager.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "framework/MyLocalTime.h"
#include "framework/ui/MyGuiManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ReOpenAdsManager, "Tandeo::ReOpenAdsManager");

namespace {
// The result is compared with millisecond limits throughout, and with the hide times that
// MyAdsManager keeps.
int64_t Now() { return MyClasses::MyLocalTime::CurrentUnixTime(); }

// 0 or less stays off; anything else is at least the floor.
int64_t AtLeast(int64_t value, int64_t floor) { return value <= 0 ? value : std::max(value, floor); }

// A timestamp of 0 counts as no close. With a close at 50,000, a return at 50,999 is still within
// the grace and one at 51,000 is not.
bool JustHappened(int64_t timestamp, int64_t now)
{
    // A time ahead of now is a pacing mark, not a close.
    return timestamp > 0 && now >= timestamp && now - timestamp < ReOpenAdsManager::AD_CLOSED_GRACE_MILLISECOND;
}

MyClasses::UI::MyGuiManager& Gui() { return *MyClasses::UI::MyGuiManager::Instance(); }

using Action = ReOpenAdsManager::Action;
using Load = void (MyAdsManager::*)(const std::optional<std::string>&, MyAdsManager::Action, MyAdsManager::Action);

// A high-tier load of one kind, first attempt; either answer is logged, then the chain goes on.
void LoadThen(Load load, const std::string& unitId, void (*logLoaded)(int), void (*logFailed)(int), Action next)
{
    // Builds one callback per outcome. Each owns copies of its log function and of the next step,
    // because the load may answer after this function has returned.
    auto answer = [next](void (*log)(int)) {
        return [log, next] {
            log(1);
            // The last step of the chain passes no continuation, and calling an empty
            // std::function would throw.
            if (next)
                next();
        };
    };
    (MyAdsManager::Instance()->*load)(unitId, answer(logLoaded), answer(logFailed));
}
} // namespace

ReOpenAdsManager* ReOpenAdsManager::Attach()
{
    // A second component would add a second pause listener, and each return would then be handled
    // twice.
    if (auto* placed = engine::SceneManager::FindObjectOfType<ReOpenAdsManager>())
        return placed;
    auto* go = engine::GameObject::Create("ReOpenAdsManager");
    // The pause time and the subscription live in the component, so the object has to survive a
    // scene change between leaving and returning.
    engine::SceneManager::DontDestroyOnLoad(go);
    return go->AddComponent<ReOpenAdsManager>();
}

void ReOpenAdsManager::OnEnable()
{
    // The listener holds a bare this, so the subscription must end before the component does;
    // OnDisable resets it.
    _pauseListener = engine::App::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void ReOpenAdsManager::OnDisable() { _pauseListener.Reset(); }

void ReOpenAdsManager::OnApplicationPause(bool paused)
{
    if (paused) {
        _pauseTimestamp = Now();
        return;
    }
    // Has to run before the reset below, since it reads the pause time. A second return report
    // without a new pause then finds 0 and does nothing.
    _OnReturn();
    // Each return counts from its own going to the background.
    _pauseTimestamp = 0;
}

void ReOpenAdsManager::_OnReturn()
{
    MyAdsManager& ads = *MyAdsManager::Instance();
    const int64_t now = Now();
    if (!_IsReturnFromElsewhere(ads, now))
        return;
    ProfileManager& profile = ProfileManager::Instance();
    // A player without ads, or one back too soon, skips both ads but still reaches the refill at
    // the end.
    if (!profile.IsNoAds() && _IsAwayLongEnough(now)) {
        const int highestLevel = profile.HighestLevel();
        if (_ShowAppOpenAd(ads, highestLevel))
            return;
        if (_IsInterstitialDue(highestLevel, now)) {
            if (ads.IsInterstitialAdLoaded())
                return _ShowInterstitial(ads, highestLevel);
            // An interstitial was due but none was in stock; the chain started below also tries to
            // load one for a later return.
            CloudManager::LogAdsInterstitialReOpenUnavailable();
        }
    }
    _LoadRewardedVideo();
}

bool ReOpenAdsManager::_IsReturnFromElsewhere(const MyAdsManager& ads, int64_t now) const
{
    if (!ads.IsInitialized() || _pauseTimestamp == 0 || ads.IsFullScreenAdShowing())
        return false;
    if (JustHappened(ads.LastInterstitialHideTimestamp(), now) || JustHappened(ads.LastRewardedHideTimestamp(), now)
        || JustHappened(ads.LastAppOpenHideTimestamp(), now))
        return false;
    return !Gui().IsShowingLoadingIndicator();
}

bool ReOpenAdsManager::_IsAwayLongEnough(int64_t now) const
{
    // A remote 5,000 becomes 30,000, so a pause at 100,000 needs a return at 130,000 or later. A
    // remote 0 stays 0 and fails the test below.
    const int64_t minimum = AtLeast(CloudManager::GetRemoteConfigReopenAdsMinMillisecond(), MIN_TIME_AWAY_MILLISECOND);
    return minimum > 0 && now - _pauseTimestamp >= minimum;
}

bool ReOpenAdsManager::_ShowAppOpenAd(MyAdsManager& ads, int highestLevel)
{
    // False sends the caller on to the interstitial, which has its own level tiers and does not
    // depend on this minimum level.
    if (highestLevel < CloudManager::GetRemoteConfigReopenAdsMinLevel() || !ads.IsAppOpenAdLoaded())
        return false;
    CloudManager::LogAdsOpenStart(highestLevel);
    ads.ShowAppOpenAd(&CloudManager::LogAdsOpenStartSucceed, &CloudManager::LogAdsOpenStartFailed, &CloudManager::LogAdsOpenRecord,
        [self = engine::Handle<ReOpenAdsManager>(this)] {
            // Enters the chain at its final step, so only the app-open ad is loaded again.
            if (auto* manager = self.Get())
                manager->_LoadAppOpenAds();
        });
    return true;
}

bool ReOpenAdsManager::_IsInterstitialDue(int highestLevel, int64_t now)
{
    const int64_t elapsed = now - ProfileManager::Instance().LastShowReOpenAdsTimestamp();
    // One satisfied tier is enough, and a player qualifies for each tier at or below their level.
    // At level 60, with intervals of 300,000 for 50 and 600,000 for 20, the ad is due after
    // 300,000. Below level 20 it is never due.
    const struct {
        int Level;
        int64_t Interval;
    } tiers[] = {
        { 100, CloudManager::GetRemoteConfigReopenAds100OffsetMillisecond() },
        { 50, CloudManager::GetRemoteConfigReopenAds50OffsetMillisecond() },
        { 20, CloudManager::GetRemoteConfigReopenAds20OffsetMillisecond() },
    };
    return std::any_of(std::begin(tiers), std::end(tiers), [&](const auto& tier) {
        const int64_t interval = AtLeast(tier.Interval, MIN_INTERVAL_MILLISECOND);
        return highestLevel >= tier.Level && interval > 0 && elapsed >= interval;
    });
}

void ReOpenAdsManager::_ShowInterstitial(MyAdsManager& ads, int highestLevel)
{
    // While the indicator is up, another return is ignored by _IsReturnFromElsewhere. Both
    // callbacks below hide it, and the timeout is passed for the case where neither runs.
    Gui().ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT);
    auto self = engine::Handle<ReOpenAdsManager>(this);
    ads.ShowInterstitialAd(
        [highestLevel] {
            CloudManager::LogAdsInterstitialReOpenStart(highestLevel);
            Gui().HideLoadingIndicator();
        },
        [self] {
            // The time and the indicator belong to shared objects, so they are updated even when
            // this component is gone; only the refill needs the handle.
            ProfileManager::Instance().SetLastShowReOpenAdsTimestamp(Now());
            Gui().HideLoadingIndicator();
            if (auto* manager = self.Get())
                manager->_LoadInterstitial();
        });
}

ReOpenAdsManager::Action ReOpenAdsManager::_Then(void (ReOpenAdsManager::*step)())
{
    return [self = engine::Handle<ReOpenAdsManager>(this), step] {
        if (auto* manager = self.Get())
            (manager->*step)();
    };
}

void ReOpenAdsManager::_LoadRewardedVideo()
{
    MyAdsManager& ads = *MyAdsManager::Instance();
    // A load already under way is not waited for: the chain moves straight on to the next kind.
    if (ads.IsRewardedAdLoaded() || ads.IsRewardedAdLoading())
        return _LoadInterstitial();
    LoadThen(&MyAdsManager::LoadRewardedAd, CloudManager::GetRemoteConfigRewardedVideoHigh(), &CloudManager::LogAdsVideoHighLoadSucceed,
        &CloudManager::LogAdsVideoHighLoadFailed, _Then(&ReOpenAdsManager::_LoadInterstitial));
}

void ReOpenAdsManager::_LoadInterstitial()
{
    MyAdsManager& ads = *MyAdsManager::Instance();
    if (ads.IsInterstitialAdLoaded() || ads.IsInterstitialAdLoading())
        return _LoadAppOpenAds();
    LoadThen(&MyAdsManager::LoadInterstitialAd, CloudManager::GetRemoteConfigInterstitialHigh(), &CloudManager::LogAdsInterstitialHighLoadSucceed,
        &CloudManager::LogAdsInterstitialHighLoadFailed, _Then(&ReOpenAdsManager::_LoadAppOpenAds));
}

void ReOpenAdsManager::_LoadAppOpenAds()
{
    MyAdsManager& ads = *MyAdsManager::Instance();
    // The no-ads setting stops only this step of the chain; the two before it load regardless.
    if (ProfileManager::Instance().IsNoAds() || ads.IsAppOpenAdLoaded() || ads.IsAppOpenAdLoading())
        return;
    LoadThen(&MyAdsManager::LoadAppOpenAd, CloudManager::GetRemoteConfigAppOpenHigh(), &CloudManager::LogAdsOpenLoadHighSucceed,
        &CloudManager::LogAdsAppOpenHighLoadFailed, nullptr);
}

} // namespace Tandeo
