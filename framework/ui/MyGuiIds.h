#pragma once
#include <cstdint>
#include <string>

namespace MyClasses::UI {

// Ids of the game's engine scenes, screens and popups; configuration assets name them by number.
enum class EEngineSceneID : int32_t {
    MainEngineScene = 0,
};

enum class ESceneID : int32_t {
    MainMenuScene = 0,
    GameScene = 1,
};

enum class EPopupID : int32_t {
    Dialog0ButtonPopup = 0,
    Dialog1ButtonPopup = 1,
    Dialog2ButtonsPopup = 2,
    InventoryPopup = 3,
    SettingPopup = 4,
    ResultPopup = 5,
    RewardPopup = 6,
    PausePopup = 7,
    ReloadPopup = 8,
    NormalRulePopup = 9,
    LockRulePopup = 10,
    ExtraMoneyPopup = 11,
    LevelPopup = 12,
};

// The enumeration name for log lines; a value without a name is written in decimal.
std::string ToString(EPopupID id);

} // namespace MyClasses::UI
