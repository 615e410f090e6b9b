/*
 * Takes a level from its last moment to the next screen. _OnVictory and _OnDefeat close the level
 * by clearing _isStarted; a win is recorded at once, while a timeout may first offer extra time,
 * which leads either to _AddExtraTime and more play or to _Defeat. Both endings pass through
 * _ShowEndInterstitial before their result or next level appears. Ads, dialogs and delays answer
 * late, so their callbacks carry the level's _generation, and after a timeout also _timeoutId, and
 * do nothing to the level once those have changed.
 */
#include "game/screens/GameScene.h"

#include "engine/Log.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "game/ActionView.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/TextFormat.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/GameSceneParts.h"
#include "game/screens/ResultPopup.h"
#include "platform/ShareSheet.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <memory>
#include <utility>

// How a level ends: victory, defeat with its offers of extra time, and what comes after each.
namespace Tandeo {

using GameSceneParts::PlaySound;
using MyClasses::UI::EPopupID;
using MyClasses::UI::MyGuiManager;

namespace {

constexpr int SOUND_DELAY_FRAME = 2;
constexpr double INDICATOR_MIN_LIVE_TIME = 0.15;

// Without a localization manager the key itself is shown, so a text is never blank for that
// reason.
std::string LoadKey(const std::string& key)
{
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    return localization ? localization->LoadKey(key) : key;
}

void HideIndicator() { MyGuiManager::Instance()->HideLoadingIndicator(INDICATOR_MIN_LIVE_TIME); }

// The pointer is kept, not the characters, so the path must outlive the delay; the callers here
// pass constants.
void PlaySoundLater(const char* path)
{
    MyClasses::MyCoroutiner::ExcuteAfterDelayFrame(SOUND_DELAY_FRAME, [path] { PlaySound(path); });
}

// Two paths can reach the same step (an ad's close and the indicator's time-out): it runs once.
std::function<void()> Once(std::function<void()> action)
{
    // The flag is shared because copying a std::function copies its captures: with a plain bool,
    // the copy given to the indicator and the one given to the ad would each run the action. It is
    // set before the action runs, so a call made from within the action is ignored too.
    return [done = std::make_shared<bool>(false), action = std::move(action)] {
        if (*done)
            return;
        *done = true;
        action();
    };
}

// For a challenge the passed level is not used; the number reported comes from the profile.
void LogLevel(EGameMode mode, int level, bool isWin)
{
    switch (mode) {
    case EGameMode::Classic:
        return CloudManager::LogClassicLevel(level, isWin);
    case EGameMode::Survival:
        return CloudManager::LogSurvivalLevel(level, isWin);
    case EGameMode::Challenge:
        return CloudManager::LogChallengeLevel(ProfileManager::Instance().ChallengeLevel(), isWin);
    }
}

// Either kind will do, since extra time can be paid for with a rewarded video or an interstitial.
bool IsFullScreenAdLoaded()
{
    auto* ads = MyAdsManager::Instance();
    return ads->IsRewardedAdLoaded() || ads->IsInterstitialAdLoaded();
}

} // namespace

int GameScene::_ModeLevel() const { return Level(); }

void GameScene::_SetModeLevel(int level)
{
    switch (Mode()) {
    case EGameMode::Survival: return _SetSurvivalLevel(level);
    case EGameMode::Challenge: return _SetChallengeLevel(level);
    default: return _SetClassicLevel(level);
    }
}

// Reads the score, the remaining time and the unused items as they are now, so it must be called
// before the next level resets them. Without a timer view the remaining time counts as 0.
ResultModel GameScene::_GetResult(bool isWin) const
{
    const auto [hourglass, rocketB1, rocketG2] = _ItemQuantities();
    return DataManager::GetResult(Mode(), isWin, ActionScore(), _progressTimerView ? _progressTimerView->RemainingSecond() : 0,
        hourglass, rocketB1, rocketG2);
}

// Needs a stored victory result. The level number has already been moved on by _OnVictory, so
// loading is enough to get the next level.
void GameScene::PlayNextLevel()
{
    if (!_victoryResult)
        return;
    _SetActionScore(0);
    _AddScore(0);
    _LoadGame();
}

// Records the win first and then builds what follows it for the mode, which runs after the
// interstitial or at once if none is shown.
void GameScene::_OnVictory()
{
    // A second call for a level already won also ends here, and leaves nothing pending because
    // that level has no open timeout.
    if (!_isStarted) {
        // The last pair went as the countdown ran out: the win is played if extra time resumes the level.
        if (_timeoutGeneration == _generation && _defeatGeneration != _generation)
            _pendingVictoryGeneration = _generation;
        return;
    }
    const EGameMode mode = Mode();
    const int level = _ModeLevel();
    // Level and mode were read above, before the number is raised, so the report names the level
    // just won.
    LogLevel(mode, level, true);
    _isStarted = false;
    _wonGeneration = _generation;
    auto& profile = ProfileManager::Instance();
    profile.SaveGame(mode, std::nullopt);
    profile.SetShowNormalRulePopup(0);
    // The remaining showings count down to 0 and stay there: 2 becomes 1, 0 stays 0.
    if (_boardView->IsHasLock())
        profile.SetShowLockRulePopup(std::max(0, profile.ShowLockRulePopup() - 1));
    _progressTimerView->SetIsCountdown(false);
    _actionView->SetComboTime(0);

    // Holds the mode's next steps until the ad is over; what it needs is captured by value, as the
    // members may have changed by then.
    std::function<void()> continuation;
    switch (mode) {
    case EGameMode::Classic: {
        _victoryResult = _GetResult(true);
        profile.RecordVictory(mode, level, 0);
        // Winning level 7 puts both the start level and the current level at 8 before the ad and
        // the popup appear.
        ClassicStartLevel = level + 1;
        _SetModeLevel(level + 1);
        continuation = [this, result = *_victoryResult] { _ShowResult(result, [this] { PlayNextLevel(); }, nullptr); };
        break;
    }
    case EGameMode::Survival:
        // A run is scored when it is lost; a won level only buys time for the next one.
        profile.RecordVictory(mode, 0, level);
        // The level is raised now, so the bonus below uses the captured number: winning level 7
        // gives the bonus for 7, although the current level is already 8.
        _SetModeLevel(level + 1);
        continuation = [this, level] {
            // Both delays count from the same moment, so the bonus is added half-way and the next
            // level loads after it.
            _Later(0.5f, [this, level] { _progressTimerView->AddTime(DataManager::GetSurvivalBonusTime(level), false); });
            _Later(1.0f, [this] { _LoadGame(); });
        };
        break;
    case EGameMode::Challenge:
        _victoryResult = _GetResult(true);
        profile.RecordVictory(mode, ClassicLevel(), SurvivalStartLevel);
        // The reward comes before the result popup, whose next button restarts the mode and loads
        // a level.
        continuation = [this, result = *_victoryResult] {
            _ShowChallengeReward([this, result] {
                _ShowResult(
                    result,
                    [this] {
                        _Restart(false);
                        _LoadGame();
                    },
                    nullptr);
            });
        };
        break;
    }
    // The win sound waits for the continuation, so it is not played under the ad.
    _ShowEndInterstitial(
        [continuation] {
            PlaySoundLater(DataManager::SFX_WIN);
            continuation();
        },
        true);
}

// Runs resultStep directly when the level is not found or has no treasure; otherwise it is handed
// to the reward popup to run afterwards.
void GameScene::_ShowChallengeReward(std::function<void()> resultStep)
{
    const LevelModel* cleared = DataManager::Instance().GetChallengeLevel(_ModeLevel());
    const auto treasure = cleared ? static_cast<int>(cleared->Treasure) : 0;
    if (treasure <= 0) {
        resultStep();
        return;
    }
    auto popup = MyGuiManager::Instance()->ShowRepeatablePopup(EPopupID::RewardPopup, {}, resultStep);
    if (!popup) {
        // Without its popup the treasure cannot be opened, but the level still has to end.
        resultStep();
        return;
    }
    _FillRewardPopup(*popup, static_cast<ETreasure>(treasure));
}

void GameScene::_FillRewardPopup(MyClasses::UI::MyGuiPopup& popup, ETreasure treasure)
{
    // A popup of another type is left unfilled.
    if (auto* reward = dynamic_cast<RewardPopup*>(&popup))
        reward->SetData(treasure, DataManager::GetRewards(treasure));
}

// Runs the continuation at most once, and only while the same level is current. It runs straight
// away when no ad is allowed or none is loaded.
void GameScene::_ShowEndInterstitial(std::function<void()> continuation, bool isWin)
{
    const uint32_t generation = _generation;
    auto step = Once([this, generation, continuation = std::move(continuation)] {
        // Compared when the ad closes, not when it opens: if another level was loaded in between,
        // its state is left alone.
        if (generation == _generation)
            continuation();
    });
    auto& profile = ProfileManager::Instance();
    auto* ads = MyAdsManager::Instance();
    // A player with highest level 2, classic level 2 and survival level 1 is still new (2 + 1 < 4)
    // and sees no ad after a win; at survival level 2 the sum is 4 and ads may show. After a loss
    // the bar is a highest level of 5 or more.
    const bool isNewPlayer = profile.HighestLevel() <= 2 && profile.ClassicLevel() + profile.SurvivalLevel() < 4;
    const bool isAllowed = !profile.IsNoAds() && ads->IsInterstitialIntervalPassed() && (isWin ? !isNewPlayer : profile.HighestLevel() > 4);
    if (!isAllowed) {
        step();
        return;
    }
    // Reported as unavailable just when an ad would have been allowed, so skipped players do not
    // count as missed ads.
    if (!ads->IsInterstitialAdLoaded()) {
        isWin ? CloudManager::LogAdsInterstitialWinUnavailable() : CloudManager::LogAdsInterstitialLoseUnavailable();
        step();
        return;
    }
    // The indicator's time-out gets the same step as the ad's close, so the game goes on even if
    // the ad never reports back.
    MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, step);
    ads->ShowInterstitialAd(
        [isWin] {
            isWin ? CloudManager::LogAdsInterstitialWinStart() : CloudManager::LogAdsInterstitialLoseStart();
            HideIndicator();
        },
        [step] {
            HideIndicator();
            step();
        });
}

// Shows the outcome and its choices. An empty onNext or onRetry stays empty all the way to the
// popup: a win passes no retry, a loss no next.
void GameScene::_ShowResult(const ResultModel& result, std::function<void()> onNext, std::function<void()> onRetry)
{
    auto popup = MyGuiManager::Instance()->ShowPopup(EPopupID::ResultPopup, result, nullptr);
    auto* resultPopup = dynamic_cast<ResultPopup*>(popup.get());
    if (!resultPopup) {
        engine::Log::Error("[GameScene] _ShowResult(): the result popup could not be shown");
        return;
    }
    // One choice per popup: a second tap while it hides must not build a second level.
    auto isChosen = std::make_shared<bool>(false);
    // The popup is given these callbacks, so a shared pointer inside them could keep it alive
    // through itself.
    std::weak_ptr<MyClasses::UI::MyGuiPopup> weak = popup;
    // The buttons wrapped here share one flag, so a tap on main menu after a tap on next is
    // ignored as well.
    auto choose = [weak, isChosen](std::function<void()> action) -> std::function<void()> {
        if (!action)
            return nullptr;
        return [weak, isChosen, action = std::move(action)] {
            if (*isChosen)
                return;
            *isChosen = true;
            // The popup is hidden before the action, which may load a level or change the scene.
            if (auto shown = weak.lock())
                shown->Hide();
            action();
        };
    };
    const bool isClassicWin = result.IsWin && Mode() == EGameMode::Classic;
    // The old function is moved into the wrapper before the wrapper takes its place, so it does
    // not call itself.
    if (isClassicWin)
        onNext = [onNext = std::move(onNext)] {
            CloudManager::LogClickResultPopupNext();
            onNext();
        };
    auto onMainMenu = [this, isClassicWin] {
        if (isClassicWin)
            CloudManager::LogClickResultPopupRestart();
        _GoToMainMenu();
    };
    // Sharing is not wrapped in choose: it leaves the popup open, can be repeated and does not use
    // up the one choice.
    resultPopup->SetData(result.IsWin, choose(onMainMenu), choose(std::move(onRetry)), choose(std::move(onNext)),
        [this] { MyClasses::MyCoroutiner::ExcuteAfterEndOfFrame([this] { _Share(); }); });
}

void GameScene::_GoToMainMenu() { MyGuiManager::Instance()->ShowScene(MyClasses::UI::ESceneID::MainMenuScene, false, true); }

// Classic and survival share the profile's level, while a challenge shares the name of the level
// being played.
void GameScene::_Share() const
{
    const auto& profile = ProfileManager::Instance();
    std::string key, level;
    switch (Mode()) {
    case EGameMode::Classic:
        key = "GAME_SCENE_SHARE_CLASSIC", level = std::to_string(profile.ClassicLevel());
        break;
    case EGameMode::Survival:
        key = "GAME_SCENE_SHARE_SURVIVAL", level = std::to_string(profile.SurvivalLevel());
        break;
    case EGameMode::Challenge:
        key = "GAME_SCENE_SHARE_CHALLENGE", level = DataManager::GetChallengeLevelName(_ModeLevel());
        break;
    }
    platform::ShareSheet::Current().ShareText(LoadKey("GAME_SCENE_SHARE_TITLE"), FormatText(LoadKey(key), { level, DataManager::GetStoreUrl() }));
}

// The first timeout of a level (count 0) gets an offer in any mode. With one extra time used,
// survival gets another, and classic or challenge does once the current defeat streak reaches the
// remote threshold. From a count of 2 on there is none.
bool GameScene::_IsExtraTimeOffered() const
{
    const int count = _gameSaveModel.CountExtraTimeVideo;
    if (count < 0 || count > 1)
        return false;
    if (count == 0)
        return true;
    const auto& profile = ProfileManager::Instance();
    switch (Mode()) {
    case EGameMode::Classic:
        return profile.ClassicCurrentDefeatStreak() >= CloudManager::GetRemoteConfigExtraTimeClassicStreak();
    case EGameMode::Challenge:
        return profile.ChallengeCurrentDefeatStreak() >= CloudManager::GetRemoteConfigExtraTimeChallengeStreak();
    case EGameMode::Survival:
        break;
    }
    return true;
}

// Ties a callback to the timeout open when it is made. The generation alone would not do: a level
// can run out, resume and run out again, and a late answer from the first timeout must not decide
// the second.
std::function<void()> GameScene::_ForTimeout(std::function<void()> action)
{
    return [this, timeout = _timeoutId, generation = _generation, action = std::move(action)] {
        if (timeout == _timeoutId && generation == _generation)
            action();
    };
}

// The countdown has run out, but the level is not lost yet: either an offer follows or _Defeat
// settles it.
void GameScene::_OnDefeat()
{
    if (!_isStarted)
        return;
    LogLevel(Mode(), _ModeLevel(), false);
    _isStarted = false;
    _progressTimerView->SetIsCountdown(false);
    // Raised before any _ForTimeout callback is made, as those copy the number they will be
    // checked against.
    ++_timeoutId;
    // Marks the level as waiting on its offer, which lets _OnVictory keep a win that arrives now.
    _timeoutGeneration = _generation;
    if (!_IsExtraTimeOffered()) {
        _Defeat();
        return;
    }
    if (IsFullScreenAdLoaded()) {
        _ShowExtraTimeOffer();
        return;
    }
    // Starts whichever loads are not already running, on the default units. The callbacks only
    // report; it is the indicator's time-out that looks whether an ad has arrived.
    auto* ads = MyAdsManager::Instance();
    if (!ads->IsRewardedAdLoading())
        ads->LoadRewardedAd(std::nullopt, [] { CloudManager::LogAdsVideoLoadSucceed(1); }, [] { CloudManager::LogAdsVideoLoadFailed(1); });
    if (!ads->IsInterstitialAdLoading())
        ads->LoadInterstitialAd(
            std::nullopt, [] { CloudManager::LogAdsInterstitialLoadSucceed(1); }, [] { CloudManager::LogAdsInterstitialLoadFailed(1); });
    MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, _ForTimeout([this] {
        if (IsFullScreenAdLoaded()) {
            _ShowExtraTimeOffer();
            return;
        }
        CloudManager::LogAdsVideoEndTimeUnavailable();
        CloudManager::LogAdsInterstitialEndTimeUnavailable();
        _Defeat();
    }));
}

void GameScene::_ShowExtraTimeOffer()
{
    CloudManager::LogAdsVideoEndTimeOffer();
    HideIndicator();
    // Both answers are bound to this timeout now, while the dialog may be answered much later.
    _ShowTimeOfferDialog(DataManager::GetExtraTimeByVideoAds(Mode(), _gameSaveModel.CountExtraTimeVideo),
        [accept = _ForTimeout([this] { _AcceptExtraTime(); }), decline = _ForTimeout([this] { _Defeat(); })](bool isAccepted) {
            isAccepted ? accept() : decline();
        });
}

// Asks once and always answers onChoice at most once; a dialog that cannot be shown counts as
// declined.
void GameScene::_ShowTimeOfferDialog(int seconds, std::function<void(bool isAccepted)> onChoice)
{
    // Either button or the dialog's dismissal decides, once; a dismissal declines.
    auto choose = [decide = std::make_shared<std::function<void(bool)>>(std::move(onChoice))](bool isAccepted) {
        return [decide, isAccepted] {
            // The exchange empties the shared function before calling it. When the accept button
            // is tapped and the dialog then closes, the dismissal finds nothing left to call.
            if (auto once = std::exchange(*decide, nullptr))
                once(isAccepted);
        };
    };
    auto popup = MyGuiManager::Instance()->ShowPopup(EPopupID::Dialog2ButtonsPopup, {}, choose(false));
    auto* dialog = dynamic_cast<MyClasses::UI::MyGuiPopup2Buttons*>(popup.get());
    if (!dialog) {
        choose(false)();
        return;
    }
    // Captioned, where the dialog would otherwise show two blank buttons.
    dialog->SetData(LoadKey("EXTRA_TIME_POPUP_TITLE"), FormatText(LoadKey("EXTRA_TIME_POPUP_BODY"), { std::to_string(seconds) }),
        LoadKey("EXTRA_TIME_POPUP_BUTTON_GIVE_UP"), [decline = choose(false)](const std::any&) { decline(); },
        LoadKey("EXTRA_MONEY_POPUP_BUTTON_WATCH"), [accept = choose(true)](const std::any&) { accept(); }, true);
}

// The rewarded video goes first and the interstitial is the substitute. Either may have gone since
// the offer was made, and with neither the level is lost.
void GameScene::_AcceptExtraTime()
{
    CloudManager::LogVideoEndTimeAccept();
    auto* ads = MyAdsManager::Instance();
    if (ads->IsRewardedAdLoaded())
        _WatchExtraTimeVideo();
    else if (ads->IsInterstitialAdLoaded())
        _WatchExtraTimeInterstitial();
    else
        _Defeat();
}

void GameScene::_WatchExtraTimeVideo()
{
    auto* sound = MyClasses::MySoundManager::Instance();
    MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, nullptr);
    // From here each way out has to resume the music and hide the indicator.
    sound->PauseBGM();
    // A video that will not open ends the level as one that failed to open, with the music back on.
    auto failed = [sound, defeat = _ForTimeout([this] { _Defeat(); })] {
        // Hiding the indicator and resuming the music are not tied to the timeout, because they
        // must happen even if the level has changed; just the defeat is.
        CloudManager::LogAdsVideoEndTimeFail();
        HideIndicator();
        sound->ResumeBGM();
        defeat();
    };
    auto* ads = MyAdsManager::Instance();
    if (!ads->IsRewardedAdLoaded()) {
        failed();
        return;
    }
    // Copied now so that the report names the mode and count of the offer, whatever they are when
    // the video starts.
    const EGameMode mode = Mode();
    const int count = _gameSaveModel.CountExtraTimeVideo;
    // Reward and skip settle the level, while the last callback does the clean-up common to both.
    // A skip reported after a reward does no harm, since _Defeat returns once the level is running
    // again.
    ads->ShowRewardedAd(
        [mode, count] {
            CloudManager::LogAdsVideoEndTimeStart(static_cast<int>(mode), count);
            HideIndicator();
        },
        [addTime = _ForTimeout([this] { _AddExtraTime(); })] {
            CloudManager::LogAdsVideoEndTimeFinish();
            addTime();
        },
        failed,
        [defeat = _ForTimeout([this] { _Defeat(); })] {
            CloudManager::LogAdsVideoEndTimeSkip();
            defeat();
        },
        [sound, restartChains = _ForTimeout([this] { _RestartAdChains(false); })] {
            // The app-open chain is left out of this restart, as showing a rewarded video used up
            // no app-open ad.
            HideIndicator();
            sound->ResumeBGM();
            MyAdsManager::Instance()->DelayInterstitialAfterRewarded();
            restartChains();
        });
}

void GameScene::_WatchExtraTimeInterstitial()
{
    auto* sound = MyClasses::MySoundManager::Instance();
    auto* ads = MyAdsManager::Instance();
    MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, nullptr);
    sound->PauseBGM();
    if (!ads->IsInterstitialAdLoaded()) {
        HideIndicator();
        sound->ResumeBGM();
        _Defeat();
        return;
    }
    // Read before showing, because the close of this very ad may change it.
    const int64_t stamp = ads->LastInterstitialHideTimestamp();
    const EGameMode mode = Mode();
    const int count = _gameSaveModel.CountExtraTimeVideo;
    // One that fails to show ends through its close without having opened: that pays for nothing.
    auto isOpened = std::make_shared<bool>(false);
    ads->ShowInterstitialAd(
        [mode, count, isOpened] {
            *isOpened = true;
            CloudManager::LogAdsInterstitialEndTimeStart(static_cast<int>(mode), count);
            HideIndicator();
        },
        [sound, stamp, isOpened, paid = _ForTimeout([this] {
            _AddExtraTime();
            _RestartAdChains(false);
        }),
            defeat = _ForTimeout([this] { _Defeat(); })] {
            HideIndicator();
            sound->ResumeBGM();
            // The indicator and music are put right first, so this early way out leaves neither
            // behind.
            if (!*isOpened) {
                defeat();
                return;
            }
            // Paid for like a rewarded video: the next interstitial keeps its distance from the one before.
            MyAdsManager::Instance()->SetLastInterstitialHideTimestamp(stamp + CloudManager::GetRemoteConfigInterstitialDelayMillisecondbyRewardedVideo());
            paid();
        });
}

// Offers extra time at the start of survival levels beyond the one the run began on, when the
// number ends in 0, 3, 5 or 8. A run started on level 3 gets its first offer on level 5, since the
// start level itself is left out.
void GameScene::_OfferExtraTimeAtLevelStart()
{
    const int level = _ModeLevel();
    if (!_isPlayable || !_progressTimerView->IsCountdown() || !_boardView->GetGameObject()->ActiveInHierarchy() || Mode() != EGameMode::Survival
        || level <= SurvivalStartLevel || (level % 5 != 0 && level % 5 != 3))
        return;
    // Takes only a rewarded video that is already loaded; the start of a level is not held up by
    // waiting for one.
    if (!MyAdsManager::Instance()->IsRewardedAdLoaded()) {
        CloudManager::LogAdsVideoBeginTimeUnavailable2();
        return;
    }
    CloudManager::LogAdsVideoBeginTimeOffer();
    // The countdown stands still while the player decides, so each answer must start it again:
    // declining here, or the video's reward, skip or failure.
    _progressTimerView->SetIsCountdown(false);
    // No timeout is open at this point, so the level's generation is enough to recognise a late
    // answer.
    const uint32_t generation = _generation;
    _ShowTimeOfferDialog(DataManager::GetExtraTimeByVideoAds(EGameMode::Survival, _gameSaveModel.CountExtraTimeVideo),
        [this, generation](bool isAccepted) {
            if (generation != _generation)
                return;
            if (isAccepted)
                _WatchLevelStartVideo();
            else
                _progressTimerView->SetIsCountdown(true);
        });
}

void GameScene::_WatchLevelStartVideo()
{
    CloudManager::LogAdsVideoBeginTimeAccept();
    auto* sound = MyClasses::MySoundManager::Instance();
    MyGuiManager::Instance()->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, nullptr);
    sound->PauseBGM();
    const uint32_t generation = _generation;
    // Restarts the countdown of the level the video was meant for, not of one loaded since.
    auto resume = [this, generation] {
        if (generation == _generation)
            _progressTimerView->SetIsCountdown(true);
    };
    auto failed = [sound, resume] {
        CloudManager::LogAdsVideoBeginTimeFail();
        HideIndicator();
        sound->ResumeBGM();
        resume();
    };
    auto* ads = MyAdsManager::Instance();
    if (!ads->IsRewardedAdLoaded()) {
        failed();
        return;
    }
    ads->ShowRewardedAd(
        [] {
            CloudManager::LogAdsVideoBeginTimeStart();
            HideIndicator();
        },
        [this, generation, resume] {
            CloudManager::LogAdsVideoBeginTimeFinish();
            // The count is read but not raised: this video does not use up one of the offers made
            // when time runs out.
            if (generation == _generation)
                _progressTimerView->AddTime(DataManager::GetExtraTimeByVideoAds(EGameMode::Survival, _gameSaveModel.CountExtraTimeVideo), false);
            resume();
        },
        failed,
        [resume] {
            CloudManager::LogAdsVideoBeginTimeSkip();
            resume();
        },
        [this, sound, generation] {
            HideIndicator();
            sound->ResumeBGM();
            MyAdsManager::Instance()->DelayInterstitialAfterRewarded();
            // Includes the app-open chain, unlike the restarts after an extra-time ad.
            if (generation == _generation)
                _RestartAdChains(true);
        });
}

// Resumes a level that has run out. A second reward finds it running and adds nothing.
void GameScene::_AddExtraTime()
{
    if (_isStarted)
        return;
    const int count = _gameSaveModel.CountExtraTimeVideo;
    _isStarted = true;
    // Closes the timeout, so a finished board from now on is an ordinary win.
    _timeoutGeneration.reset();
    _progressTimerView->AddTime(DataManager::GetExtraTimeByVideoAds(Mode(), count), false);
    _progressTimerView->SetIsCountdown(true);
    // Raised after the time was granted, so the first grant is worked out with count 0 and the
    // second with 1.
    _gameSaveModel.CountExtraTimeVideo = count + 1;
    // An empty optional equals no generation, so this holds just for a win kept from this level.
    // _isStarted is already true here, which _OnVictory needs to count it. Example: the last pair
    // lands after the countdown, the video is watched, and the level is won at once with the added
    // time.
    if (_pendingVictoryGeneration == _generation) {
        _pendingVictoryGeneration.reset();
        _OnVictory();
    }
}

// Makes the loss final. It does nothing if extra time has resumed the level or the loss was
// already recorded, so skip, failure and time-out may all lead here.
void GameScene::_Defeat()
{
    if (_isStarted || _defeatGeneration == _generation)
        return;
    _defeatGeneration = _generation;
    // A win that waited for extra time is given up together with the offer.
    _pendingVictoryGeneration.reset();
    PlaySoundLater(DataManager::SFX_LOSE);
    const EGameMode mode = Mode();
    // Taken before the profile is changed and copied into the callbacks, as the popup may come
    // after a long ad.
    const ResultModel result = _GetResult(false);
    auto& profile = ProfileManager::Instance();
    profile.RecordDefeat(mode);
    profile.SaveGame(mode, std::nullopt);
    // A retry replays the lost level; in survival it starts a new run there.
    if (mode == EGameMode::Classic)
        ClassicStartLevel = ClassicLevel();
    if (mode == EGameMode::Survival)
        SurvivalStartLevel = _ModeLevel();
    _ShowEndInterstitial(
        [this, result] {
            // There is no next action after a loss; the retry restarts the mode and loads the
            // level again.
            _ShowResult(result, nullptr, [this] {
                _Restart(false);
                _LoadGame();
            });
        },
        false);
}

} // namespace Tandeo
