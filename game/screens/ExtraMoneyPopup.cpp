/*
 * Offers money for watching an ad and keeps ads in stock for it. Entering the popup starts a chain
 * of loads; a tap on the watch button shows a rewarded ad, or else an interstitial, and both pay
 * through the same grant step. That step adds the money, informs the popup's owner and raises the
 * watch count, from which the next prize is computed. Ad callbacks can outlive the popup, so those
 * that need it check a weak pointer first.
 */
#include "game/screens/ExtraMoneyPopup.h"

#include "framework/MyCoroutiner.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/GameSceneParts.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Tandeo {

using GameSceneParts::Find;
using MyClasses::UI::MyGuiManager;

MYGUI_REGISTER_POPUP(ExtraMoneyPopup, "Tandeo::ExtraMoneyPopup");

namespace {
std::string Localized(const char* key) { return MyClasses::MyLocalizationManager::Instance()->LoadKey(key); }

void ShowIndicator() { MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT); }
void HideIndicator() { MyGuiManager::Instance()->HideLoadingIndicator(ExtraMoneyPopup::INDICATOR_MIN_LIVE_TIME); }

// One step of the ad stock: nothing to do when an ad of the kind is loaded or on its way, else a load
// whose result, either way, goes on to `next`.
struct LoadStep {
    bool (*IsReadyOrLoading)();
    void (*Load)(std::function<void()> onLoaded, std::function<void()> onFailed);
};

// A load under way counts as well, so that a second request for the same kind is not started.
bool IsRewardedReadyOrLoading() { return MyAdsManager::Instance()->IsRewardedAdLoaded() || MyAdsManager::Instance()->IsRewardedAdLoading(); }
bool IsInterstitialReadyOrLoading()
{
    return MyAdsManager::Instance()->IsInterstitialAdLoaded() || MyAdsManager::Instance()->IsInterstitialAdLoading();
}

constexpr int ATTEMPT = 1;

// Order matters: for both kinds the remotely configured unit comes before the default one, and
// _LoadAdsOnExit() addresses steps 0 and 2 by index.
const LoadStep LOAD_STEPS[] = {
    { IsRewardedReadyOrLoading,
        [](std::function<void()> loaded, std::function<void()> failed) {
            MyAdsManager::Instance()->LoadRewardedAd(CloudManager::GetRemoteConfigRewardedVideoHigh(),
                [loaded] { CloudManager::LogAdsVideoHighLoadSucceed(ATTEMPT); loaded(); },
                [failed] { CloudManager::LogAdsVideoHighLoadFailed(ATTEMPT); failed(); });
        } },
    { IsRewardedReadyOrLoading,
        [](std::function<void()> loaded, std::function<void()> failed) {
            MyAdsManager::Instance()->LoadRewardedAd(std::nullopt,
                [loaded] { CloudManager::LogAdsVideoLoadSucceed(ATTEMPT); loaded(); },
                [failed] { CloudManager::LogAdsVideoLoadFailed(ATTEMPT); failed(); });
        } },
    { IsInterstitialReadyOrLoading,
        [](std::function<void()> loaded, std::function<void()> failed) {
            MyAdsManager::Instance()->LoadInterstitialAd(CloudManager::GetRemoteConfigInterstitialHigh(),
                [loaded] { CloudManager::LogAdsInterstitialHighLoadSucceed(ATTEMPT); loaded(); },
                [failed] { CloudManager::LogAdsInterstitialHighLoadFailed(ATTEMPT); failed(); });
        } },
    { IsInterstitialReadyOrLoading,
        [](std::function<void()> loaded, std::function<void()> failed) {
            MyAdsManager::Instance()->LoadInterstitialAd(std::nullopt,
                [loaded] { CloudManager::LogAdsInterstitialLoadSucceed(ATTEMPT); loaded(); },
                [failed] { CloudManager::LogAdsInterstitialLoadFailed(ATTEMPT); failed(); });
        } },
};

void RunLoadSteps(size_t from)
{
    // If step 0 fails, step 1 tries the default unit. If it succeeds, step 1 finds a rewarded ad
    // ready and is skipped, and the chain moves on to interstitials.
    for (size_t i = from; i < std::size(LOAD_STEPS); ++i) {
        if (LOAD_STEPS[i].IsReadyOrLoading())
            continue;
        // Captures just the index, so the chain carries on after the popup has closed.
        auto next = [i] { RunLoadSteps(i + 1); };
        LOAD_STEPS[i].Load(next, next);
        return;
    }
}

void RunLoadStepAlone(size_t step)
{
    // The empty callbacks end it here: a failed load is not followed by the default unit.
    if (!LOAD_STEPS[step].IsReadyOrLoading())
        LOAD_STEPS[step].Load([] { }, [] { });
}
} // namespace

int ExtraMoneyPopup::GetBaseMoney(int highestLevel)
{
    // Integer division: level 51 gives 25 + 200 = 225. From level 200 on the result stays at 300.
    return std::min(highestLevel / 2, 100) + 200;
}

int ExtraMoneyPopup::GetPercent(int countWatch)
{
    // The pieces meet without a jump: 5 watches give 200 %, 6 give 210 %, 10 give 250 %, 11 give
    // 255 %. The bonus is capped at 300, so from 40 watches on the result is 400 %.
    int bonus = 0;
    if (countWatch <= 5)
        bonus = 20 * countWatch;
    else if (countWatch <= 10)
        bonus = 10 * countWatch + 50;
    else
        bonus = std::min(5 * countWatch + 100, 300);
    return bonus + 100;
}

int ExtraMoneyPopup::GetWatchMoney(int highestLevel, int countWatch)
{
    // Single precision on purpose: 210 % of 200 gives 419, as the label's players have always been paid.
    const float factor = static_cast<float>(GetPercent(countWatch)) / 100.0f;
    // The cast drops the fraction, so the amount paid can be slightly below the exact product.
    return static_cast<int>(factor * static_cast<float>(GetBaseMoney(highestLevel)));
}

void ExtraMoneyPopup::SetData(AddMoneyCallback onAddMoneyCallback)
{
    _onAddMoneyCallback = std::move(onAddMoneyCallback);
    _UpdatePrize();
}

void ExtraMoneyPopup::_UpdatePrize()
{
    const auto& profile = ProfileManager::Instance();
    const int highest = profile.HighestLevel();
    const int count = profile.CountWatchExtraMoney();
    // Computed even when the label is missing, because the ad methods pay this stored amount.
    _watchMoney = GetWatchMoney(highest, count);
    if (_txtWatchMoney)
        _txtWatchMoney->SetText(std::to_string(GetBaseMoney(highest)) + " x " + std::to_string(GetPercent(count)) + "%");
}

void ExtraMoneyPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    _btnClose = Find<MyClasses::UI::MyGuiButton>(root, "Container/ButtonClose");
    _btnWatch = Find<MyClasses::UI::MyGuiButton>(root, "Container/ButtonWatch/Button");
    _txtWatchMoney = Find<engine::Text>(root, "Container/ButtonWatch/TextMoney");
}

void ExtraMoneyPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    // Dropped before attaching, so that entering again does not leave two handlers on one button.
    _listeners.clear();
    if (_btnClose)
        _listeners.push_back(_btnClose->OnEventPointerClick().AddListener([this](const engine::PointerEventData&) { Hide(); }));
    if (_btnWatch)
        _listeners.push_back(_btnWatch->OnEventPointerClick().AddListener([this](const engine::PointerEventData&) { _OnClickWatch(); }));
    _LoadAds();
}

void ExtraMoneyPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
    _LoadAdsOnExit();
}

void ExtraMoneyPopup::_OnClickWatch()
{
    if (_ShowAnyAd())
        return;
    // Nothing was ready, so loading is started again and the second attempt waits in the
    // indicator's callback. If that also finds no ad, the player gets the dialog.
    _LoadAds();
    std::weak_ptr<bool> alive = _alive;
    MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, [this, alive] {
        if (alive.expired())
            return;
        if (!_ShowAnyAd())
            _ShowNoAd();
    });
}

bool ExtraMoneyPopup::_ShowAnyAd()
{
    auto* ads = MyAdsManager::Instance();
    // Rewarded ads go first; an interstitial is the fallback.
    if (ads->IsRewardedAdLoaded())
        _ShowRewardedAd();
    else if (ads->IsInterstitialAdLoaded())
        _ShowInterstitialAd();
    else
        return false;
    return true;
}

void ExtraMoneyPopup::_ShowRewardedAd()
{
    ShowIndicator();
    MyClasses::MySoundManager::Instance()->PauseBGM();
    // Fixed before the ad opens, so a prize refresh in the meantime does not change what this ad
    // pays.
    const int money = _watchMoney;
    MyAdsManager::Instance()->ShowRewardedAd(
        [] {
            CloudManager::LogAdsVideoExtraMoneyStart(ProfileManager::Instance().CountWatchExtraMoney());
            HideIndicator();
        },
        [grant = _GrantStep(money)] {
            CloudManager::LogAdsVideoExtraMoneyFinish();
            grant();
        },
        [] {
            CloudManager::LogAdsVideoExtraMoneyFail();
            // No close follows a failed opening: what the show took is given back here.
            HideIndicator();
            MyClasses::MySoundManager::Instance()->ResumeBGM();
        },
        [] { CloudManager::LogAdsVideoExtraMoneySkip(); },
        [] {
            // Closing undoes what the show took, whether or not the ad was finished, and then
            // refills the stock from the first step.
            HideIndicator();
            MyClasses::MySoundManager::Instance()->ResumeBGM();
            MyAdsManager::Instance()->DelayInterstitialAfterRewarded();
            RunLoadSteps(0);
        });
}

void ExtraMoneyPopup::_ShowInterstitialAd()
{
    ShowIndicator();
    MyClasses::MySoundManager::Instance()->PauseBGM();
    const int money = _watchMoney;
    MyAdsManager::Instance()->ShowInterstitialAd(
        [] {
            CloudManager::LogAdsInterstitialExtraMoneyStart();
            HideIndicator();
        },
        [grant = _GrantStep(money)] {
            HideIndicator();
            MyClasses::MySoundManager::Instance()->ResumeBGM();
            grant();
        });
}

void ExtraMoneyPopup::_ShowNoAd()
{
    CloudManager::LogAdsVideoExtraMoneyUnavailable();
    HideIndicator();
    // The cast gives null if the popup shown is of another type or none came back; the texts are
    // then left out, but loading still restarts.
    auto dialog = std::dynamic_pointer_cast<MyClasses::UI::MyGuiPopup0Button>(
        MyGuiManager::Instance()->ShowPopup(MyClasses::UI::EPopupID::Dialog0ButtonPopup));
    if (dialog)
        dialog->SetData(Localized("NO_VIDEO_AVAILABLE_POPUP_TITLE"), Localized("NO_VIDEO_AVAILABLE_POPUP_BODY"), nullptr);
    _LoadAds();
}

std::function<void()> ExtraMoneyPopup::_GrantStep(int money)
{
    // The money and watch count belong to the profile, so they are updated even when the popup is
    // gone. The owner's callback is a member, so it is reached only after the weak pointer is
    // checked.
    return [this, alive = std::weak_ptr<bool>(_alive), money] {
        auto& profile = ProfileManager::Instance();
        profile.AddMoney(money);
        if (!alive.expired() && _onAddMoneyCallback)
            _onAddMoneyCallback(money);
        // Raised after the payment, so the higher percentage applies from the next ad.
        profile.SetCountWatchExtraMoney(profile.CountWatchExtraMoney() + 1);
        // Checked again inside, since the popup may disappear during the delay.
        MyClasses::MyCoroutiner::ExcuteAfterDelayTime(PRIZE_REFRESH_DELAY, [this, alive] {
            if (!alive.expired())
                _UpdatePrize();
        });
    };
}

void ExtraMoneyPopup::_LoadAds()
{
    RunLoadSteps(0);
}

void ExtraMoneyPopup::_LoadAdsOnExit()
{
    // Both kinds are requested side by side, each with its remotely configured unit, instead of
    // one after the other as in the chain.
    RunLoadStepAlone(0);
    RunLoadStepAlone(2);
}

} // namespace Tandeo
