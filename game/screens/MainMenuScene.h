#pragma once
#include "engine/RectTransform.h"
#include "engine/Subscription.h"
#include "engine/anim/Tween.h"
#include "engine/text/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiScene.h"
#include "game/GameEnums.h"
#include "game/GameSaveModel.h"
#include "game/screens/DeveloperMode.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
} // namespace MyClasses::UI

namespace Tandeo {

// The home screen: enters the three modes (offering a saved game or a level choice first), opens the
// shop, the settings, the achievements and the leaderboards, hands out the timed free gift, offers the
// new version and a rating, preloads ads for the run, and carries the hidden developer mode.
class MainMenuScene : public MyClasses::UI::MyGuiScene {
public:
    using MyGuiScene::MyGuiScene;

    // Widths of the three mode buttons' backgrounds, and where the Survival one sits, for labels of these
    // lengths (UTF-16 code units).
    struct ProgressLayout {
        float ClassicWidth { 0 };
        float SurvivalWidth { 0 };
        float ChallengeWidth { 0 };
        glm::vec2 SurvivalPosition { 0, 0 };
    };
    static ProgressLayout ComputeProgressLayout(int classicLength, int survivalLength, int challengeLength);
    // The free gift's box by the number of gifts taken, this one included.
    static ETreasure FreeGiftTreasure(int quantity);
    // The rate-offer threshold reached by the three levels' total; 0 below the first.
    static int RateThreshold(int totalLevel);

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiUpdate(float deltaTime) override;
    void OnGuiExit() override;
    // The main menu is never left with the back key.
    void OnGuiBackKey() override { }

    int Cheat() const { return _cheat; }

private:
    using Button = MyClasses::UI::MyGuiButton;
    using Click = void (MainMenuScene::*)(const engine::PointerEventData&);

    struct ModeWidgets {
        engine::Handle<engine::RectTransform> Background;
        engine::Handle<engine::RectTransform> ExtraTouch;
        engine::Handle<Button> ModeButton;
        engine::Handle<engine::Text> Progress;
    };

    void _ReloadBackground();
    void _UpdateGameProgress();
    void _UpdateFreeGiftTime();
    void _UpdateShopPointer();
    void _PreloadAds();
    void _CheckNewVersion();
    bool _CheckOfferRating();
    void _Attach(const engine::Handle<Button>& button, Click click);

    void _OnClickClassic(const engine::PointerEventData&);
    void _OnClickSurvival(const engine::PointerEventData&);
    void _OnClickChallenge(const engine::PointerEventData&);
    void _OnClickInventory(const engine::PointerEventData&);
    void _OnClickFreeGift(const engine::PointerEventData&);
    void _OnClickLeaderboard(const engine::PointerEventData&);
    void _OnClickAchievement(const engine::PointerEventData&);
    void _OnClickSetting(const engine::PointerEventData&);
    void _OnClickCheatTopLeft(const engine::PointerEventData&) { _OnClickCheat(DeveloperMode::ECorner::TopLeft); }
    void _OnClickCheatTopRight(const engine::PointerEventData&) { _OnClickCheat(DeveloperMode::ECorner::TopRight); }
    void _OnClickCheatBotRight(const engine::PointerEventData&) { _OnClickCheat(DeveloperMode::ECorner::BotRight); }
    void _OnClickCheatBotLeft(const engine::PointerEventData&) { _OnClickCheat(DeveloperMode::ECorner::BotLeft); }

    // Classic and Survival share one flow: the saved-game offer, the level choice or the start.
    void _StartLevelMode(EGameMode mode);
    void _StartChallenge();
    // The saved game of the mode when it can be resumed; an impossible one is cleared with one log line.
    std::optional<GameSaveModel> _LoadSavedGame(EGameMode mode);
    void _ShowReloadOffer(EGameMode mode, const GameSaveModel& save);
    void _ShowGameScene();
    // Runs `action` after an interstitial when one is due, else at once; `action` runs at most once.
    void _PassInterstitialGate(std::function<void()> action);
    // Later (left) only closes; the right button runs `onAccept`.
    void _ShowStoreDialog(const char* titleKey, const char* bodyKey, const char* acceptKey, std::function<void()> onAccept);

    // The developer mode (MainMenuSceneCheat.cpp).
    void _OnClickCheat(DeveloperMode::ECorner corner);
    bool _IsCheatArmed() const { return DeveloperMode::IsArmed(_cheat); }
    void _CheatMode(EGameMode mode);
    void _CheatLeaderboard();
    void _CheatAchievement();

    engine::Handle<engine::RectTransform> _rtTutorialClickInventory;
    ModeWidgets _classic;
    ModeWidgets _survival;
    ModeWidgets _challenge;
    engine::Handle<Button> _btnCheatTopLeft;
    engine::Handle<Button> _btnCheatTopRight;
    engine::Handle<Button> _btnCheatBotRight;
    engine::Handle<Button> _btnCheatBotLeft;
    engine::Handle<Button> _btnInventory;
    engine::Handle<Button> _btnAchievement;
    engine::Handle<Button> _btnLeaderboard;
    engine::Handle<Button> _btnFreeGift;
    engine::Handle<Button> _btnSetting;
    std::vector<engine::Subscription> _listeners;

    bool _isCheckOfferRating { false };
    int _cheat { DeveloperMode::DISARMED };
    engine::Tween _tweenerFreeGift;
};

} // namespace Tandeo
