/*
 * Shows the result of a run and counts its numbers up in three stages: score, time and item
 * together, then the total, then the bounty, each later stage started by the completion of the one
 * before. The numbers come from the ResultModel attached to the popup, while SetData brings the
 * callbacks and so decides whether retry and next are offered. A press on retry or next during the
 * count normally just ends it, and a further press runs the callback.
 */
#include "game/screens/ResultPopup.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Tweens.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyResourceManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "game/AssetManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/GameSceneParts.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <string>

namespace Tandeo {

using GameSceneParts::Find;
using MyClasses::MySoundManager;
using MyClasses::UI::MyGuiButton;

MYGUI_REGISTER_POPUP(ResultPopup, "Tandeo::ResultPopup");

namespace {

// The values index both LINE_PATHS and _txtLines, and _WriteLines takes its five numbers in the
// same order, so a new line has to be added in all three.
enum Line : size_t { ACTION = 0, TIME = 1, ITEM = 2, TOTAL = 3, BOUNTY = 4 };
constexpr const char* LINE_PATHS[] = { "Container/Lines/Action/Text", "Container/Lines/Time/Text", "Container/Lines/Item/Text",
    "Container/Lines/TotalScore/Text", "Container/Lines/Bounty/Text" };
// Coins count five times slower than points.
constexpr float BOUNTY_RATE_FACTOR = 5.0f;

std::string LoadKey(const std::string& key)
{
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    return localization ? localization->LoadKey(key) : key;
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool isActive)
{
    if (go)
        go->SetActive(isActive);
}

} // namespace

// A larger value takes longer, within bounds: 0 still takes COUNT_MIN_TIME and a huge value stops
// at COUNT_MAX_TIME. The bounty is multiplied by BOUNTY_RATE_FACTOR first, so 20 coins count as
// long as 100 points.
float ResultPopup::CountTime(float value) { return std::clamp(value / COUNT_RATE, COUNT_MIN_TIME, COUNT_MAX_TIME); }

void ResultPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    auto findObject = [root](const char* path) { return engine::Handle<engine::GameObject>(MyClasses::MyUtilities::FindObject(root, path)); };
    _goPapper = findObject("ParticlePaper");
    _goBackgrounRetry = findObject("Container/BackgroundRetry");
    _goBackgrounNext = findObject("Container/BackgroundNext");
    _bannerChoice.Init(root);
    _btnMainMenu = Find<MyGuiButton>(root, "Container/ButtonMainMenu");
    _btnRetry = Find<MyGuiButton>(root, "Container/ButtonRetry");
    _btnNext = Find<MyGuiButton>(root, "Container/ButtonNext");
    _btnShare = Find<MyGuiButton>(root, "Container/ButtonShare");
    _txtTitle = Find<engine::Text>(root, "Container/Title");
    for (size_t i = 0; i < _txtLines.size(); ++i)
        _txtLines[i] = Find<engine::Text>(root, LINE_PATHS[i]);
    if (!_btnMainMenu || !_btnRetry || !_btnNext || !_btnShare || !_txtTitle)
        engine::Log::Error("[ResultPopup] OnGuiInit(): the template lacks a button or the title");
}

// An empty retry or next callback hides that button and its background; the main menu and share
// buttons stay as they are. Visibility is set here and not again on entry, so OnGuiInit must have
// found the handles before this is called.
void ResultPopup::SetData(bool isShowEffect, Action onClickMainMenuCallback, Action onClickRetryCallback, Action onClickNextCallback,
    Action onClickShareCallback)
{
    _isShowEffect = isShowEffect;
    _onClickMainMenuCallback = std::move(onClickMainMenuCallback);
    _onClickRetryCallback = std::move(onClickRetryCallback);
    _onClickNextCallback = std::move(onClickNextCallback);
    _onClickShareCallback = std::move(onClickShareCallback);
    if (_btnRetry)
        _btnRetry->GetGameObject()->SetActive(static_cast<bool>(_onClickRetryCallback));
    if (_btnNext)
        _btnNext->GetGameObject()->SetActive(static_cast<bool>(_onClickNextCallback));
    SetActive(_goBackgrounRetry, static_cast<bool>(_onClickRetryCallback));
    SetActive(_goBackgrounNext, static_cast<bool>(_onClickNextCallback));
}

void ResultPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    auto listen = [this](const engine::Handle<MyGuiButton>& button, void (ResultPopup::*handler)()) {
        if (button)
            _listeners.push_back(button->OnEventPointerClick().AddListener([this, handler](const engine::PointerEventData&) { (this->*handler)(); }));
    };
    listen(_btnMainMenu, &ResultPopup::_OnClickMainMenu);
    listen(_btnRetry, &ResultPopup::_OnClickRetry);
    listen(_btnNext, &ResultPopup::_OnClickNext);
    listen(_btnShare, &ResultPopup::_OnClickShare);
    MySoundManager::Instance()->StopBGM();
    _bannerChoice.HideArtworks();
    SetActive(_goPapper, false);
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, and _Result then falls back to a default model.
    if (!std::any_cast<ResultModel>(&mAttachedData))
        engine::Log::Error("[ResultPopup] OnGuiEnter(): shown without a ResultModel; the lines show 0");
    if (_txtTitle)
        _txtTitle->SetText(LoadKey(_Result().IsWin ? "RESULT_POPUP_TITLE_VICTORY" : "RESULT_POPUP_TITLE_DEFEAT"));
    _WriteLines({ 0, 0, 0, 0, 0 });
    const auto& data = DataManager::Instance();
    // Next is blocked once the Challenge level has passed the last one: with 50 levels, a level of
    // 50 keeps it enabled and 51 disables it.
    _SetNextEnabled(data.GameMode != EGameMode::Challenge || ProfileManager::Instance().ChallengeLevel() <= data.NumChallengeLevel());
    // The range test relies on the order of EBaseState: a state placed between Enter and Update
    // counts as open.
    _bannerChoice.OnEnter([this] { return State() >= MyClasses::UI::EBaseState::Enter && State() <= MyClasses::UI::EBaseState::Update; });
}

void ResultPopup::_SetNextEnabled(bool isEnabled)
{
    if (!_btnNext)
        return;
    _btnNext->SetEnable(isEnabled);
    _btnNext->SetGray(!isEnabled);
    auto* transform = _btnNext->GetTransform();
    if (transform->ChildCount() == 0)
        return;
    if (auto* image = transform->GetChild(0)->GetGameObject()->GetComponent<engine::Image>())
        image->SetMaterial(isEnabled ? nullptr : MyClasses::MyResourceManager::GetMaterialGrayscale());
}

bool ResultPopup::OnGuiVisible()
{
    if (!MyGuiPopup::OnGuiVisible())
        return false;
    _PreloadAds();
    _audioSource = MySoundManager::Instance()->PlaySFX(DataManager::SFX_POINT_INCREASE, COUNT_DELAY_TIME, 1);
    _StartFirstStage();
    if (_isShowEffect) {
        _audioSource2 = MySoundManager::Instance()->PlaySFX(DataManager::SFX_YAYYY, 0, 1);
        SetActive(_goPapper, true);
    }
    return true;
}

// The two loads are independent here, unlike the chain in PausePopup. The answers only log and
// hold no pointer to the popup, so they may arrive after it has closed.
void ResultPopup::_PreloadAds()
{
    auto* ads = MyAdsManager::Instance();
    if (!ads->IsRewardedAdLoaded() && !ads->IsRewardedAdLoading())
        ads->LoadRewardedAd(CloudManager::GetRemoteConfigRewardedVideoHigh(), [] { CloudManager::LogAdsVideoHighLoadSucceed(1); },
            [] { CloudManager::LogAdsVideoHighLoadFailed(1); });
    if (!ads->IsInterstitialAdLoaded() && !ads->IsInterstitialAdLoading())
        ads->LoadInterstitialAd(CloudManager::GetRemoteConfigInterstitialHigh(), [] { CloudManager::LogAdsInterstitialHighLoadSucceed(1); },
            [] { CloudManager::LogAdsInterstitialHighLoadFailed(1); });
}

void ResultPopup::_StartFirstStage()
{
    const ResultModel& result = _Result();
    // The time and item lines take as long as the score line, whatever their own values.
    const float duration = CountTime(static_cast<float>(result.Action));
    auto countUp = [this, duration](Line line, int to) {
        return engine::Tweens::ValueInt(0, to, duration, [this, line](int value) {
            if (_txtLines[line])
                _txtLines[line]->SetText(std::to_string(value));
        }).SetDelay(COUNT_DELAY_TIME);
    };
    // Only the score line carries the completion handler. All three tweens share one duration, so
    // the total stage is started once and not three times.
    _tweeners.push_back(countUp(ACTION, result.Action).OnComplete([this] { _OnFirstStageComplete(); }));
    _tweeners.push_back(countUp(TIME, result.Time));
    _tweeners.push_back(countUp(ITEM, result.Item));
}

void ResultPopup::_OnFirstStageComplete()
{
    const ResultModel& result = _Result();
    _WriteLines({ result.Action, result.Time, result.Item, 0, 0 });
    _RestartPointSound();
    _tweener2 = engine::Tweens::ValueInt(0, result.Total, CountTime(static_cast<float>(result.Total)), [this](int value) {
        if (_txtLines[TOTAL])
            _txtLines[TOTAL]->SetText(std::to_string(value));
    })
                    .SetDelay(COUNT_DELAY_TIME)
                    .OnComplete([this] { _OnTotalComplete(); });
}

void ResultPopup::_OnTotalComplete()
{
    const ResultModel& result = _Result();
    if (_txtLines[TOTAL])
        _txtLines[TOTAL]->SetText(std::to_string(result.Total));
    _RestartPointSound();
    _tweener3 = engine::Tweens::ValueInt(0, result.Money, CountTime(static_cast<float>(result.Money) * BOUNTY_RATE_FACTOR), [this](int value) {
        if (_txtLines[BOUNTY])
            _txtLines[BOUNTY]->SetText(std::to_string(value));
    })
                    .SetDelay(COUNT_DELAY_TIME)
                    .OnComplete([this] {
                        if (_txtLines[BOUNTY])
                            _txtLines[BOUNTY]->SetText(std::to_string(_Result().Money));
                        _audioSource.Stop();
                    });
}

void ResultPopup::_RestartPointSound()
{
    _audioSource.Stop();
    _audioSource = MySoundManager::Instance()->PlaySFX(DataManager::SFX_POINT_INCREASE, COUNT_DELAY_TIME, 1);
}

// Each handle stops only the effect it started, never another sound that took the channel since.
void ResultPopup::_StopSounds()
{
    _audioSource.Stop();
    _audioSource2.Stop();
}

// Returns whether a tween was actually running, which is how a press tells a count in progress
// from a finished one. With isCompleteFirstStage the first-stage tweens jump to their end and run
// their completion handlers; otherwise they are killed like the later stages.
bool ResultPopup::_StopCounts(bool isCompleteFirstStage)
{
    bool isAnyStopped = false;
    auto stop = [&isAnyStopped](engine::Tween& tween, bool isComplete) {
        if (!tween.IsActive() || !tween.IsPlaying())
            return;
        isAnyStopped = true;
        isComplete ? tween.Complete() : tween.Kill();
    };
    // Completing the score line starts the total stage, which the next lines stop again.
    auto first = std::move(_tweeners);
    // Emptied before anything completes, because Complete can call back into this class; a
    // moved-from vector has unspecified content, hence the explicit clear.
    _tweeners.clear();
    for (auto& tween : first)
        stop(tween, isCompleteFirstStage);
    stop(_tweener2, false);
    stop(_tweener3, false);
    return isAnyStopped;
}

// While the numbers count, the first press stops them and writes the final ones; the next press
// finds nothing running and retries. With a total below 1 the first press goes on to the callback,
// even if it stopped a count.
void ResultPopup::_OnClickRetry()
{
    _StopSounds();
    if (_StopCounts(false) && _Result().Total >= 1) {
        _WriteFinalLines();
        return;
    }
    if (_onClickRetryCallback)
        _onClickRetryCallback();
}

// Unlike retry, this does not look at the total: a press during a count only ends it. Pressed in
// the first stage, it completes the score line, which starts the total stage; _StopCounts kills
// that straight away, and _WriteFinalLines fills in all five numbers.
void ResultPopup::_OnClickNext()
{
    _StopSounds();
    if (_StopCounts(true)) {
        _WriteFinalLines();
        return;
    }
    if (_onClickNextCallback)
        _onClickNextCallback();
}

// Leaves the count and the sounds running; OnGuiExit stops them when the popup closes.
void ResultPopup::_OnClickMainMenu()
{
    if (_onClickMainMenuCallback)
        _onClickMainMenuCallback();
}

void ResultPopup::_OnClickShare()
{
    if (_onClickShareCallback)
        _onClickShareCallback();
}

void ResultPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
    _bannerChoice.OnExit();
    auto* sound = MySoundManager::Instance();
    // Entry stopped the music, so it is started again here, but not over music that something else
    // has started since.
    if (!sound->IsPlayingBGM())
        if (auto* assets = AssetManager::Instance(); assets && assets->AudioDefaultBackgroundMusic)
            sound->PlayBGM(assets->AudioDefaultBackgroundMusic, true, 0);
    // Reset so that a later opening without a new SetData does not repeat the effect.
    _isShowEffect = false;
    _bannerChoice.ScaleOutArtworks();
    SetActive(_goPapper, false);
    _StopSounds();
    // Killed, not completed: completing the score line would start the total stage on a popup that
    // is closing.
    for (auto& tween : _tweeners)
        tween.Kill();
    _tweeners.clear();
    _tweener2.Kill();
    _tweener3.Kill();
    _tweener2 = _tweener3 = engine::Tween();
}

bool ResultPopup::OnGuiInvisible()
{
    // The banner stays until the base reports the popup hidden, not just from the start of the
    // closing.
    const bool isInvisible = MyGuiPopup::OnGuiInvisible();
    if (isInvisible)
        MyAdsManager::Instance()->HideBanner();
    return isInvisible;
}

// The reference points into mAttachedData or at a static default, so it holds only as long as the
// attached data is not replaced.
const ResultModel& ResultPopup::_Result() const
{
    static const ResultModel NONE {};
    if (const auto* result = std::any_cast<ResultModel>(&mAttachedData))
        return *result;
    return NONE;
}

void ResultPopup::_WriteLines(const std::array<int, 5>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (_txtLines[i])
            _txtLines[i]->SetText(std::to_string(values[i]));
}

void ResultPopup::_WriteFinalLines()
{
    const ResultModel& result = _Result();
    _WriteLines({ result.Action, result.Time, result.Item, result.Total, result.Money });
}

// An index past the last line gives null, as does a line the template lacks.
engine::Text* ResultPopup::LineText(size_t line) const { return line < _txtLines.size() ? _txtLines[line].Get() : nullptr; }

} // namespace Tandeo
