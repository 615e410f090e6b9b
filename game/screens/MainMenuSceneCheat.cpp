/*
 * Holds the actions of the hidden developer mode. Corner taps move _cheat from state to state, and
 * the armed state then picks what the mode, leaderboard and achievement actions do. Arming and
 * resetting both set the static flags that disable leaderboards and achievements, and those flags
 * outlive the scene. Level changes go through ProfileManager and are followed by
 * _UpdateGameProgress, so that the menu shows the new numbers.
 */
#include "framework/ui/MyGuiManager.h"
#include "game/BoardModel.h"
#include "game/ProfileManager.h"
#include "game/screens/MainMenuScene.h"
#include "services/GameServicesManager.h"

#include <string>
#include <vector>

namespace Tandeo {

using MyClasses::UI::MyGuiFlyingMessage;
using MyClasses::UI::MyGuiManager;

namespace {

constexpr int CHEAT_MONEY = 9999;

const char* BoolText(bool value) { return value ? "True" : "False"; }

void ShowMessage(const std::string& text, MyGuiFlyingMessage::EType type) { MyGuiManager::Instance()->ShowFlyingMessage(text, type); }

// Each armed state has its own step and its own burst of achievement posts.
struct CheatModeStep {
    // Added to the current level, not set as the new one.
    int Levels;
    bool IsPlay;
    std::vector<EItemId> Uses;
    int Rounds;
};

// Every state but ARMED_X100 and ARMED_X10 gets the default step, the disarmed one included, so
// the caller has to check first that a state is armed. Rounds repeats the whole burst: in Classic
// the default step posts RocketB1 twice in each of 5 rounds, 10 posts in all, against 6 in the
// other modes.
CheatModeStep ModeStep(int cheat, EGameMode mode)
{
    switch (cheat) {
    case DeveloperMode::ARMED_X100:
        return { 100, true, {}, 10 };
    case DeveloperMode::ARMED_X10:
        return { 10, true, { EItemId::RocketG2, EItemId::RocketB1, EItemId::Hourglass }, 5 };
    default:
        return { 1, false, { EItemId::RocketG2, EItemId::RocketB1, EItemId::RocketB1, EItemId::Hourglass }, mode == EGameMode::Classic ? 5 : 3 };
    }
}

} // namespace

void MainMenuScene::_OnClickCheat(DeveloperMode::ECorner corner)
{
    const auto step = DeveloperMode::Next(_cheat, corner);
    // A tap that leaves an armed state unchanged does not count as arming, so it neither repeats
    // the message nor sets the flags again.
    const bool isArming = DeveloperMode::IsArmed(step.Cheat) && step.Cheat != _cheat;
    _cheat = step.Cheat;
    if (!isArming && !step.IsReset)
        return;
    GameServicesManager::CHEAT_DISABLE_LEADERBOARD = true;
    GameServicesManager::CHEAT_DISABLE_ACHIVEMENT = true;
    if (isArming) {
        ShowMessage(DeveloperMode::ArmedName(_cheat), MyGuiFlyingMessage::EType::ShortFlyFromMid);
        return;
    }
    auto& profile = ProfileManager::Instance();
    profile.SetClassicLevel(1);
    profile.SetSurvivalLevel(1);
    profile.SetChallengeLevel(1);
    _UpdateGameProgress();
    ShowMessage("reset", MyGuiFlyingMessage::EType::ShortFlyFromMid);
}

void MainMenuScene::_CheatMode(EGameMode mode)
{
    auto& profile = ProfileManager::Instance();
    const auto step = ModeStep(_cheat, mode);
    switch (mode) {
    case EGameMode::Classic:
        profile.SetClassicLevel(profile.ClassicLevel() + step.Levels);
        break;
    case EGameMode::Survival:
        profile.SetSurvivalLevel(profile.SurvivalLevel() + step.Levels);
        break;
    case EGameMode::Challenge:
        profile.SetChallengeLevel(profile.ChallengeLevel() + step.Levels);
        break;
    }
    for (int round = 0; round < step.Rounds; ++round) {
        if (step.IsPlay)
            GameServicesManager::PostAchievementPlay();
        for (EItemId id : step.Uses)
            GameServicesManager::PostAchievementUseItem(static_cast<int>(id));
    }
    if (mode == EGameMode::Challenge && _cheat == DeveloperMode::ARMED_X1)
        profile.RecordFreeGiftQuantity();
    _UpdateGameProgress();
}

void MainMenuScene::_CheatLeaderboard()
{
    auto& profile = ProfileManager::Instance();
    if (_cheat == DeveloperMode::ARMED_X10)
        profile.SetIsNoAds(!profile.IsNoAds());
    else
        profile.AddMoney(CHEAT_MONEY);
}

void MainMenuScene::_CheatAchievement()
{
    const auto type = MyGuiFlyingMessage::EType::ShortFlyFromBot;
    switch (_cheat) {
    case DeveloperMode::ARMED_X100:
        BoardModel::CHEAT_DISABLE_LOCK = !BoardModel::CHEAT_DISABLE_LOCK;
        ShowMessage(std::string("CHEAT_DISABLE_LOCK = ") + BoolText(BoardModel::CHEAT_DISABLE_LOCK), type);
        break;
    case DeveloperMode::ARMED_X10:
        BoardModel::CHEAT_ROCKET_LEVEL = !BoardModel::CHEAT_ROCKET_LEVEL;
        ShowMessage(std::string("CHEAT_ROCKET_LEVEL = ") + BoolText(BoardModel::CHEAT_ROCKET_LEVEL), type);
        break;
    default:
        // The achievement flag copies the new leaderboard value instead of flipping by itself, so
        // the two agree afterwards even if they differed before.
        GameServicesManager::CHEAT_DISABLE_LEADERBOARD = !GameServicesManager::CHEAT_DISABLE_LEADERBOARD;
        GameServicesManager::CHEAT_DISABLE_ACHIVEMENT = GameServicesManager::CHEAT_DISABLE_LEADERBOARD;
        ShowMessage(std::string("CHEAT_DISABLE_LEADERBOARD = ") + BoolText(GameServicesManager::CHEAT_DISABLE_LEADERBOARD), type);
        break;
    }
}

} // namespace Tandeo
