#include "game/screens/GameScene.h"

#include "game/ActionView.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/screens/GameSceneParts.h"

#include <algorithm>

// How a level ends: victory, defeat, and what comes after each.
namespace Tandeo {

using GameSceneParts::PlaySound;

void GameScene::PlayNextLevel()
{
    if (!_victoryResult)
        return;
    _SetActionScore(0);
    _AddScore(0);
    _LoadGame();
}

void GameScene::_OnVictory()
{
    if (!_isStarted)
        return;
    _isStarted = false;
    auto& profile = ProfileManager::Instance();
    profile.SaveGame(EGameMode::Classic, std::nullopt);
    profile.SetShowNormalRulePopup(0);
    if (_boardView->IsHasLock())
        profile.SetShowLockRulePopup(std::max(0, profile.ShowLockRulePopup() - 1));
    _progressTimerView->SetIsCountdown(false);
    _actionView->SetComboTime(0);
    const int level = ClassicLevel();
    _victoryResult = DataManager::GetResult(EGameMode::Classic, true, ActionScore(), _progressTimerView->RemainingSecond(), 0, 0, 0);
    profile.RecordVictory(EGameMode::Classic, level, 0);
    ClassicStartLevel = level + 1;
    _SetClassicLevel(level + 1);
    _Later(2.0f / 60.0f, [] { PlaySound(DataManager::SFX_WIN); });
}

void GameScene::_OnDefeat()
{
    if (!_isStarted)
        return;
    _isStarted = false;
    _progressTimerView->SetIsCountdown(false);
    ClassicStartLevel = ClassicLevel();
}

} // namespace Tandeo
