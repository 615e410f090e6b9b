#pragma once
#include "engine/Subscription.h"
#include "engine/text/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiPopup.h"

#include <functional>
#include <memory>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// Coins for a watched video: a base amount by the highest level, raised by a percentage that grows with
// the videos already watched for coins. Watch shows a rewarded video, else an interstitial in its place,
// else loads ads and decides again after the loading indicator's time-out. Keeps the ad stock filled.
class ExtraMoneyPopup : public MyClasses::UI::MyGuiPopup {
public:
    using AddMoneyCallback = std::function<void(int money)>;

    static constexpr float PRIZE_REFRESH_DELAY = 1.0f;
    static constexpr double INDICATOR_MIN_LIVE_TIME = 0.15;

    using MyGuiPopup::MyGuiPopup;

    // Base coins: min(highestLevel / 2, 100) + 200.
    static int GetBaseMoney(int highestLevel);
    // The percentage of the base the next video gives, from the watch count (120 at a count of 1, 400 at most).
    static int GetPercent(int countWatch);
    static int GetWatchMoney(int highestLevel, int countWatch);

    // The opener's callback, given the coins credited; also recomputes the prize.
    void SetData(AddMoneyCallback onAddMoneyCallback);
    int WatchMoney() const { return _watchMoney; }

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiExit() override;
    void OnGuiBackKey() override { Hide(); }

private:
    void _UpdatePrize();
    void _OnClickWatch();
    // Rewarded video if one is loaded, else the interstitial in its place; false when neither is.
    bool _ShowAnyAd();
    void _ShowRewardedAd();
    void _ShowInterstitialAd();
    void _ShowNoAd();
    // Credits the coins shown when the ad started; a popup gone by then still gets the player paid.
    std::function<void()> _GrantStep(int money);
    void _LoadAds();
    void _LoadAdsOnExit();

    engine::Handle<MyClasses::UI::MyGuiButton> _btnClose;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnWatch;
    engine::Handle<engine::Text> _txtWatchMoney;
    int _watchMoney { 0 };
    AddMoneyCallback _onAddMoneyCallback;
    std::vector<engine::Subscription> _listeners;
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
};

} // namespace Tandeo
