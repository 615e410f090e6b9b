/*
 * Pauses a run behind a popup and decides what follows when it closes. The buttons do not run the
 * play screen's callbacks themselves: resume, restart and quit clear the ones that must not run
 * and hide the popup, and OnGuiInvisible then runs what is left. Restart and quit first pass
 * _ShowInterstitialThen, which may put an ad in between. SetCallbacks is needed before each
 * opening, since closing takes both callbacks.
 */
#include "game/screens/PausePopup.h"

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/MyCoroutiner.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/PopupParts.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <utility>

namespace Tandeo {

MYGUI_REGISTER_POPUP(PausePopup, "Tandeo::PausePopup");

using MyClasses::UI::MyGuiButton;
using MyClasses::UI::MyGuiManager;

namespace {

constexpr const char* INHOUSE_ADS_PATHS[] = { "InhouseAds_Glimmora", "InhouseAds_Glimmora_2", "InhouseAds_Pebblix", "InhouseAds_Runzel",
    "InhouseAds_Bomvik", "InhouseAds_Bomvik_2", "InhouseAds_Vorlund" };
constexpr glm::vec2 SPACING_SURVIVAL { 0, 72 };
constexpr glm::vec2 SPACING_OTHER { 0, 48 };
constexpr double INDICATOR_MIN_LIVE_TIME = 0.15;

// Both delays count from the close: the first hide comes after 1 second and the second after 4, so
// the second wait is only 4 - 1 = 3 seconds. The routine uses no popup member and does not need
// the popup to stay alive.
engine::Routine HideBannerTwice()
{
    co_await engine::WaitSeconds { PausePopup::HIDE_BANNER_FIRST_DELAY };
    MyAdsManager::Instance()->HideBanner();
    co_await engine::WaitSeconds { PausePopup::HIDE_BANNER_SECOND_DELAY - PausePopup::HIDE_BANNER_FIRST_DELAY };
    MyAdsManager::Instance()->HideBanner();
}

} // namespace

void PausePopup::SetCallbacks(Action onClickResumeCallback, Action onClickRestartCallback)
{
    _onClickResumeCallback = std::move(onClickResumeCallback);
    _onClickRestartCallback = std::move(onClickRestartCallback);
}

void PausePopup::StopDelayedBannerHides() { MyClasses::MyCoroutiner::Stop(HIDE_BANNER_KEY); }

void PausePopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    _gridLayoutGroup = PopupParts::Find<engine::GridLayoutGroup>(root, "Container/Buttons");
    _btnResume = PopupParts::Find<MyGuiButton>(root, "Container/Buttons/ButtonResume/Button");
    _btnRestart = PopupParts::Find<MyGuiButton>(root, "Container/Buttons/ButtonRestart/Button");
    _btnSetting = PopupParts::Find<MyGuiButton>(root, "Container/Buttons/ButtonSetting/Button");
    _btnQuit = PopupParts::Find<MyGuiButton>(root, "Container/Buttons/ButtonQuit/Button");
    for (size_t i = 0; i < _btnInhouseAds.size(); ++i)
        _btnInhouseAds[i] = PopupParts::Find<MyGuiButton>(root, INHOUSE_ADS_PATHS[i]);
}

void PausePopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    PopupParts::Listen(_listeners, _btnResume, [this](const auto& data) { _OnClickResume(data); });
    PopupParts::Listen(_listeners, _btnRestart, [this](const auto& data) { _OnClickRestart(data); });
    PopupParts::Listen(_listeners, _btnSetting, [this](const auto& data) { _OnClickSetting(data); });
    PopupParts::Listen(_listeners, _btnQuit, [this](const auto& data) { _OnClickQuit(data); });
    MyClasses::MySoundManager::Instance()->PauseBGM();
    for (auto& artwork : _btnInhouseAds)
        if (artwork)
            artwork->GetGameObject()->GetTransform()->SetLocalScale(glm::vec3(0.0f));
    const bool isSurvival = DataManager::Instance().GameMode == EGameMode::Survival;
    // The restart row is hidden in Survival, so the three rows left are spread wider, 72 against
    // 48.
    if (_gridLayoutGroup)
        _gridLayoutGroup->SetSpacing(isSurvival ? SPACING_SURVIVAL : SPACING_OTHER);
    // A survival run can only be resumed or left.
    if (_btnRestart && _btnRestart->GetGameObject()->Parent())
        _btnRestart->GetGameObject()->Parent()->SetActive(!isSurvival);
    _RunBannerChoice();
}

bool PausePopup::OnGuiVisible()
{
    if (!MyGuiPopup::OnGuiVisible())
        return false;
    _LoadAds();
    return true;
}

void PausePopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
    MyClasses::MySoundManager::Instance()->ResumeBGM();
}

bool PausePopup::OnGuiInvisible()
{
    if (!MyGuiPopup::OnGuiInvisible())
        return false;
    // The banner asked for on entry may still be loading: it must not stay up over the board.
    MyClasses::MyCoroutiner::Start(HIDE_BANNER_KEY, HideBannerTwice());
    // Taken, so that a later opening without new callbacks cannot run these again.
    Action resume = std::exchange(_onClickResumeCallback, nullptr);
    // Both are emptied before either runs, so a callback that sets new ones for the next opening
    // does not lose them.
    Action restart = std::exchange(_onClickRestartCallback, nullptr);
    if (resume)
        resume();
    else if (restart)
        restart();
    else
        MyGuiManager::Instance()->ShowScene(MyClasses::UI::ESceneID::MainMenuScene, false, true);
    return true;
}

// The network banner or cross-promotion artwork chosen here is shared with the result popup and is
// not wired yet; the pending hides of an earlier close must stop before any new banner shows.
void PausePopup::_RunBannerChoice()
{
    StopDelayedBannerHides();
}

void PausePopup::_OnClickResume(const engine::PointerEventData&)
{
    // Matters when no resume callback was given: the close would otherwise fall through to restart
    // instead of the main menu.
    _onClickRestartCallback = nullptr;
    Hide();
}

void PausePopup::_OnClickRestart(const engine::PointerEventData&)
{
    const Gate gate { RESTART_INTERSTITIAL_LEVEL, &CloudManager::LogAdsInterstitialRestartStart, &CloudManager::LogAdsInterstitialRestartUnavailable };
    // The continuation may run after an ad, when the popup could already be destroyed, so the weak
    // _alive is tested before any member is touched. The resume callback has to go because
    // OnGuiInvisible prefers it to restart.
    _ShowInterstitialThen(gate, [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired())
            return;
        _onClickResumeCallback = nullptr;
        Hide();
    });
}

void PausePopup::_OnClickSetting(const engine::PointerEventData&)
{
    MyGuiManager::Instance()->ShowPopup(MyClasses::UI::EPopupID::SettingPopup);
}

void PausePopup::_OnClickQuit(const engine::PointerEventData&)
{
    const Gate gate { QUIT_INTERSTITIAL_LEVEL, &CloudManager::LogAdsInterstitialMenuStart, &CloudManager::LogAdsInterstitialMenuUnavailable };
    _ShowInterstitialThen(gate, [this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired())
            return;
        _onClickResumeCallback = nullptr;
        _onClickRestartCallback = nullptr;
        Hide();
    });
}

// Continues at once, with no ad and no log, for a player with ads turned off, below the gate's
// level or inside the interval. With the restart gate of 4, a highest level of 3 goes straight on
// and 4 can get an ad. An ad that is due but not loaded is reported through OnUnavailable, and the
// continuation still runs at once.
void PausePopup::_ShowInterstitialThen(const Gate& gate, Action continuation)
{
    auto& profile = ProfileManager::Instance();
    auto* ads = MyAdsManager::Instance();
    if (profile.IsNoAds() || profile.HighestLevel() < gate.Level || !ads->IsInterstitialIntervalPassed()) {
        continuation();
        return;
    }
    if (!ads->IsInterstitialAdLoaded()) {
        gate.OnUnavailable();
        continuation();
        return;
    }
    // Whichever comes first, the ad's close or the indicator's time-out, continues; the other finds nothing.
    auto pending = std::make_shared<Action>(std::move(continuation));
    // Both copies of this closure share one action. It is emptied before the call, so a second
    // call, even one made from inside the action, does nothing.
    auto runOnce = [pending] {
        if (Action next = std::exchange(*pending, nullptr))
            next();
    };
    MyGuiManager::Instance()->ShowLoadingIndicator(LOADING_INDICATOR_TIMEOUT, runOnce);
    // OnStart is copied out because the gate is a local of the click handler and may be gone when
    // the ad starts.
    ads->ShowInterstitialAd(
        [onStart = gate.OnStart] {
            onStart();
            MyGuiManager::Instance()->HideLoadingIndicator(INDICATOR_MIN_LIVE_TIME);
        },
        [runOnce] {
            MyGuiManager::Instance()->HideLoadingIndicator(INDICATOR_MIN_LIVE_TIME);
            runOnce();
        });
}

// Loads in a chain: the high interstitial first, then a rewarded ad on success, or on failure one
// more interstitial with std::nullopt in place of the high setting. An interstitial already loaded
// or loading ends the method before a rewarded ad is considered. The answers come later, so each
// checks the state again before starting another load; they capture nothing and can outlive the
// popup.
void PausePopup::_LoadAds()
{
    auto* ads = MyAdsManager::Instance();
    if (ads->IsInterstitialAdLoaded() || ads->IsInterstitialAdLoading())
        return;
    ads->LoadInterstitialAd(
        CloudManager::GetRemoteConfigInterstitialHigh(),
        [] {
            CloudManager::LogAdsInterstitialHighLoadSucceed(1);
            auto* manager = MyAdsManager::Instance();
            if (manager->IsRewardedAdLoaded() || manager->IsRewardedAdLoading())
                return;
            manager->LoadRewardedAd(
                CloudManager::GetRemoteConfigRewardedVideoHigh(), [] { CloudManager::LogAdsVideoHighLoadSucceed(1); },
                [] { CloudManager::LogAdsVideoHighLoadFailed(1); });
        },
        [] {
            CloudManager::LogAdsInterstitialHighLoadFailed(1);
            auto* manager = MyAdsManager::Instance();
            if (manager->IsInterstitialAdLoaded() || manager->IsInterstitialAdLoading())
                return;
            manager->LoadInterstitialAd(
                std::nullopt, [] { CloudManager::LogAdsInterstitialLoadSucceed(1); }, [] { CloudManager::LogAdsInterstitialLoadFailed(1); });
        });
}

} // namespace Tandeo
