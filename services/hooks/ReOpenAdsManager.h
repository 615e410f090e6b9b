#pragma once
#include "engine/Behaviour.h"
#include "engine/Subscription.h"

#include <cstdint>
#include <functional>

namespace Tandeo {

class MyAdsManager;

// Shows one full-screen ad when the player comes back from the background after being away long
// enough: an app-open ad for players at the remote minimum level when one is loaded, else an
// interstitial once the interval of the player's level tier has passed since the last one shown on a
// return. Either way the ad stock is then refilled with the high-tier ids: a rewarded video, an
// interstitial, an app-open ad, each load waiting for the one before.
//
// A return does nothing at all while a full-screen ad is up or has closed within the last second (the
// player is coming back from that ad, not from elsewhere), while a loading indicator is up, or when
// this component saw no going to the background before it.
class ReOpenAdsManager : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // Positive remote values below these are raised to them, so that a mistyped value cannot turn
    // every switch of windows into an ad; 0 or less still switches the ads off.
    static constexpr int64_t MIN_TIME_AWAY_MILLISECOND = 30'000;
    static constexpr int64_t MIN_INTERVAL_MILLISECOND = 60'000;
    static constexpr int64_t AD_CLOSED_GRACE_MILLISECOND = 1'000;

    // For the start-up hooks: the one in the loaded scenes, else a new persistent object carrying it.
    static ReOpenAdsManager* Attach();

    // The engine's report of going to the background (true) and of the return (false).
    void OnApplicationPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _OnReturn();
    bool _IsReturnFromElsewhere(const MyAdsManager& ads, int64_t now) const;
    bool _IsAwayLongEnough(int64_t now) const;
    bool _ShowAppOpenAd(MyAdsManager& ads, int highestLevel);
    static bool _IsInterstitialDue(int highestLevel, int64_t now);
    void _ShowInterstitial(MyAdsManager& ads, int highestLevel);

    // The refill chain, rewarded first; each step runs the next once its load has answered.
    Action _Then(void (ReOpenAdsManager::*step)());
    void _LoadRewardedVideo();
    void _LoadInterstitial();
    void _LoadAppOpenAds();

    int64_t _pauseTimestamp { 0 };
    engine::Subscription _pauseListener;
};

} // namespace Tandeo
