#include "game/screens/MainMenuScene.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyLocalTime.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup0Button.h"
#include "framework/ui/MyGuiPopup2Buttons.h"
#include "engine/anim/Tweens.h"
#include "game/AssetManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/TextFormat.h"
#include "game/BoardView.h"
#include "game/screens/GameScene.h"
#include "game/screens/GameSceneParts.h"
#include "game/screens/RewardPopup.h"
#include "game/screens/SettingPopup.h"
#include "platform/StorePage.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>

namespace Tandeo {

using MyClasses::UI::EPopupID;
using MyClasses::UI::ESceneID;
using MyClasses::UI::MyGuiFlyingMessage;
using MyClasses::UI::MyGuiManager;

MYGUI_REGISTER_SCENE(MainMenuScene, "Tandeo::MainMenuScene");

namespace {

constexpr float BUTTON_HEIGHT = 192;
constexpr float BANNER_HIDE_DELAY = 3.0f;
constexpr int MENU_FRAME_RATE = 60;
constexpr int INTERSTITIAL_MIN_HIGHEST_LEVEL = 10;
constexpr int CLASSIC_LEVEL_CHOICE_FROM = 5;
constexpr int OFFER_RATING_ACCEPTED = 999;
constexpr double INDICATOR_MIN_LIVE_TIME = 0.15;
constexpr float GIFT_BLINK_ALPHA = 0.33f;
constexpr float GIFT_BLINK_TIME = 1.0f;

std::string LoadKey(const std::string& key)
{
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    return localization ? localization->LoadKey(key) : key;
}

// Code units the text would take in UTF-16: characters beyond the basic plane take two.
int Utf16Length(const std::string& text)
{
    int length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue;
        length += byte >= 0xF0 ? 2 : 1;
    }
    return length;
}

float LabelWidth(int length) { return 660.0f + 35.0f * static_cast<float>(std::clamp(length - 9, 0, 99)); }

void FlyingMessage(const std::string& text, MyGuiFlyingMessage::EType type)
{
    MyGuiManager::Instance()->ShowFlyingMessage(text, type);
}

void OpenStorePage() { platform::StorePage::Current().Open(DataManager::GetStoreUrl()); }

// Each preload continues with `next` once its ad has answered, or at once when the ad is ready or
// already on its way.
void LoadRewarded(std::function<void()> next)
{
    auto* ads = MyAdsManager::Instance();
    if (ads->IsRewardedAdLoaded() || ads->IsRewardedAdLoading()) {
        next();
        return;
    }
    ads->LoadRewardedAd(
        CloudManager::GetRemoteConfigRewardedVideoHigh(),
        [next] {
            CloudManager::LogAdsVideoHighLoadSucceed(1);
            next();
        },
        [next] {
            CloudManager::LogAdsVideoHighLoadFailed(1);
            next();
        });
}

void LoadInterstitial(std::function<void()> next)
{
    auto* ads = MyAdsManager::Instance();
    if (ads->IsInterstitialAdLoaded() || ads->IsInterstitialAdLoading()) {
        next();
        return;
    }
    ads->LoadInterstitialAd(
        CloudManager::GetRemoteConfigInterstitialHigh(),
        [next] {
            CloudManager::LogAdsInterstitialHighLoadSucceed(1);
            next();
        },
        [next] {
            CloudManager::LogAdsInterstitialHighLoadFailed(1);
            next();
        });
}

void LoadAppOpen()
{
    auto* ads = MyAdsManager::Instance();
    if (ProfileManager::Instance().IsNoAds() || ads->IsAppOpenAdLoaded() || ads->IsAppOpenAdLoading())
        return;
    ads->LoadAppOpenAd(
        CloudManager::GetRemoteConfigAppOpenHigh(), [] { CloudManager::LogAdsOpenLoadHighSucceed(1); },
        [] { CloudManager::LogAdsAppOpenHighLoadFailed(1); });
}

} // namespace

MainMenuScene::ProgressLayout MainMenuScene::ComputeProgressLayout(int c, int s, int k)
{
    ProgressLayout layout { LabelWidth(c), LabelWidth(s), LabelWidth(k) };
    float& cw = layout.ClassicWidth;
    float& sw = layout.SurvivalWidth;
    float& kw = layout.ChallengeWidth;
    if (c >= 10 || s >= 10 || k >= 10) {
        if (kw >= cw + 120 && kw >= sw + 120) {
            cw += 80;
            sw += 80;
            if (s < c)
                sw -= 20.0f * static_cast<float>(c - s);
            else
                cw -= 20.0f * static_cast<float>(s - c);
        } else if (sw >= cw + 100 && sw >= kw + 100) {
            cw += 60;
            kw += 60;
            if (k < c)
                kw -= 20.0f * static_cast<float>(c - k);
            else
                cw -= 20.0f * static_cast<float>(k - c);
        }
    } else if (k > c && k > s) {
        kw += 20.0f * static_cast<float>(k - std::max(c, s));
    } else if (s > c && s > k) {
        sw += 20.0f * static_cast<float>(s - std::max(c, k));
    } else if (c > s && c > k) {
        cw += 20.0f * static_cast<float>(c - std::max(s, k));
    }
    if (cw >= sw + 120 && kw >= sw + 120)
        layout.SurvivalPosition = { 100, 5 };
    return layout;
}

ETreasure MainMenuScene::FreeGiftTreasure(int quantity)
{
    const int digit = quantity % 10;
    const bool isLarge = quantity < 4 || digit == 2 || digit == 5 || digit == 7 || digit == 9;
    return isLarge ? ETreasure::Large : ETreasure::Medium;
}

int MainMenuScene::RateThreshold(int totalLevel)
{
    for (int threshold : { 300, 150, 20 })
        if (totalLevel >= threshold)
            return threshold;
    return 0;
}

void MainMenuScene::OnGuiInit()
{
    MyGuiScene::OnGuiInit();
    auto* root = mRootObject.Get();
    using GameSceneParts::Find;
    _rtTutorialClickInventory = Find<engine::RectTransform>(root, "TutorialClickInventory");
    auto findMode = [root](const std::string& name) {
        const std::string background = "Mid/" + name + "/Background";
        return ModeWidgets {
            Find<engine::RectTransform>(root, background),
            Find<engine::RectTransform>(root, background + "/ButtonPosition/Button/ExtraTouchZone"),
            Find<Button>(root, background + "/ButtonPosition/Button"),
            Find<engine::Text>(root, background + "/Progress"),
        };
    };
    _classic = findMode("ButtonClassic");
    _survival = findMode("ButtonSurvival");
    _challenge = findMode("ButtonChallenge");
    _btnCheatTopLeft = Find<Button>(root, "Cheat/ButtonCheatTopLeft");
    _btnCheatTopRight = Find<Button>(root, "Cheat/ButtonCheatTopRight");
    _btnCheatBotRight = Find<Button>(root, "Cheat/ButtonCheatBotRight");
    _btnCheatBotLeft = Find<Button>(root, "Cheat/ButtonCheatBotLeft");
    _btnInventory = Find<Button>(root, "Bot/ButtonInventory");
    _btnAchievement = Find<Button>(root, "Bot/ButtonAchievement");
    _btnLeaderboard = Find<Button>(root, "Bot/ButtonLeaderboard");
    _btnFreeGift = Find<Button>(root, "Bot/ButtonFreeGift");
    _btnSetting = Find<Button>(root, "Bot/ButtonSetting");
    if (!_classic.ModeButton || !_survival.ModeButton || !_challenge.ModeButton || !_btnFreeGift)
        engine::Log::Error("[MainMenuScene] OnGuiInit(): the template lacks a mode button or the free gift button");
    _isCheckOfferRating = false;
}

void MainMenuScene::OnGuiEnter()
{
    MyGuiScene::OnGuiEnter();
    _ReloadBackground();

    _Attach(_btnCheatTopLeft, &MainMenuScene::_OnClickCheatTopLeft);
    _Attach(_btnCheatTopRight, &MainMenuScene::_OnClickCheatTopRight);
    _Attach(_btnCheatBotRight, &MainMenuScene::_OnClickCheatBotRight);
    _Attach(_btnCheatBotLeft, &MainMenuScene::_OnClickCheatBotLeft);
    _Attach(_classic.ModeButton, &MainMenuScene::_OnClickClassic);
    _Attach(_survival.ModeButton, &MainMenuScene::_OnClickSurvival);
    _Attach(_challenge.ModeButton, &MainMenuScene::_OnClickChallenge);
    _Attach(_btnInventory, &MainMenuScene::_OnClickInventory);
    _Attach(_btnAchievement, &MainMenuScene::_OnClickAchievement);
    _Attach(_btnLeaderboard, &MainMenuScene::_OnClickLeaderboard);
    _Attach(_btnFreeGift, &MainMenuScene::_OnClickFreeGift);
    _Attach(_btnSetting, &MainMenuScene::_OnClickSetting);

    _UpdateGameProgress();
    _UpdateFreeGiftTime();
    _UpdateShopPointer();

    auto* sound = MyClasses::MySoundManager::Instance();
    auto* assets = AssetManager::Instance();
    if (sound && !sound->IsPlayingBGM() && assets && assets->AudioDefaultBackgroundMusic)
        sound->PlayBGM(assets->AudioDefaultBackgroundMusic, true, 0);

    _PreloadAds();

    if (MyAdsManager::Instance()->IsBannerShowing())
        MyClasses::MyCoroutiner::ExcuteAfterDelayTime(BANNER_HIDE_DELAY, [] { MyAdsManager::Instance()->HideBanner(); });

    if (engine::Application::TargetFrameRate() < MENU_FRAME_RATE)
        engine::Application::SetTargetFrameRate(MENU_FRAME_RATE);
}

bool MainMenuScene::OnGuiVisible()
{
    _UpdateFreeGiftTime();
    if (!MyGuiScene::OnGuiVisible())
        return false;
    CloudManager::CheckAndSaveRemoteConfig();
    if (auto* localization = MyClasses::MyLocalizationManager::Instance())
        CloudManager::SetLanguage(localization->Language());
    if (DataManager::IsRemindUpdateVersion())
        _CheckNewVersion();
    else
        _CheckOfferRating();
    _isCheckOfferRating = true;
    return true;
}

void MainMenuScene::OnGuiUpdate(float deltaTime)
{
    MyGuiScene::OnGuiUpdate(deltaTime);
    if (GameServicesManager::IsHasChangeProfile) {
        GameServicesManager::IsHasChangeProfile = false;
        _UpdateGameProgress();
    }
    _UpdateFreeGiftTime();
}

void MainMenuScene::OnGuiExit()
{
    MyGuiScene::OnGuiExit();
    _listeners.clear();
}

void MainMenuScene::_Attach(const engine::Handle<Button>& button, Click click)
{
    if (!button)
        return;
    _listeners.push_back(button->OnEventPointerClick().AddListener([this, click](const engine::PointerEventData& data) { (this->*click)(data); }));
}

void MainMenuScene::_ReloadBackground()
{
    if (auto* background = MyClasses::MyUtilities::FindObject(mRootObject.Get(), "Background")) {
        background->SetActive(false);
        background->SetActive(true);
    }
    if (_btnFreeGift && _btnFreeGift->Text())
        _btnFreeGift->Text()->SetColor({ 1, 1, 1, 1 });
}

void MainMenuScene::_UpdateGameProgress()
{
    const auto layout = ComputeProgressLayout(Utf16Length(LoadKey("MAIN_MENU_SCENE_BUTTON_CLASSIC")),
        Utf16Length(LoadKey("MAIN_MENU_SCENE_BUTTON_SURVIVAL")), Utf16Length(LoadKey("MAIN_MENU_SCENE_BUTTON_CHALLENGE")));
    if (auto* background = _survival.Background.Get())
        background->SetAnchoredPosition(layout.SurvivalPosition);
    auto& profile = ProfileManager::Instance();
    const std::string format = LoadKey("MAIN_MENU_SCENE_LEVEL");
    auto apply = [&format](ModeWidgets& widgets, float width, const std::string& level) {
        if (auto* background = widgets.Background.Get())
            background->SetSizeDelta({ width, BUTTON_HEIGHT });
        if (auto* touch = widgets.ExtraTouch.Get())
            touch->SetSizeDelta({ width, BUTTON_HEIGHT });
        if (auto* progress = widgets.Progress.Get())
            progress->SetText(FormatText(format, { level }));
    };
    apply(_classic, layout.ClassicWidth, std::to_string(profile.ClassicLevel()));
    apply(_survival, layout.SurvivalWidth, std::to_string(profile.SurvivalLevel()));
    apply(_challenge, layout.ChallengeWidth, DataManager::GetChallengeLevelName(profile.ChallengeLevel()));
}

void MainMenuScene::_UpdateFreeGiftTime()
{
    auto& profile = ProfileManager::Instance();
    const int64_t now = MyClasses::MyLocalTime::CurrentUnixTime();
    if (profile.FreeGiftTimestamp() == 0)
        profile.SetFreeGiftTimestamp(now + static_cast<int64_t>(CloudManager::GetRemoteConfigFirstFreeGiftSecond()) * 1000);
    if (!_btnFreeGift)
        return;
    auto* group = _btnFreeGift->GetGameObject()->GetComponent<engine::CanvasGroup>();
    const int64_t giftTime = profile.FreeGiftTimestamp();
    if (giftTime < now) {
        _btnFreeGift->SetText(LoadKey("MAIN_MENU_SCENE_FREE_GIFT"));
        if (group && !_tweenerFreeGift.IsActive()) {
            group->SetAlpha(1);
            _tweenerFreeGift = engine::Tweens::Fade(group, GIFT_BLINK_ALPHA, GIFT_BLINK_TIME).SetLoops(-1, engine::LoopType::Yoyo);
        }
        return;
    }
    const auto seconds = static_cast<int>(std::min<int64_t>((giftTime - now) / 1000, INT32_MAX));
    _btnFreeGift->SetText(MyClasses::MyUtilities::ConvertSecondsToTimeString(seconds, MyClasses::MyUtilities::ETimeFormat::Flexibility));
    if (_tweenerFreeGift.IsActive())
        _tweenerFreeGift.Kill();
    _tweenerFreeGift = {};
    if (group)
        group->SetAlpha(1);
}

void MainMenuScene::_UpdateShopPointer()
{
    auto* pointer = _rtTutorialClickInventory.Get();
    if (!pointer)
        return;
    auto& profile = ProfileManager::Instance();
    const bool isShown = profile.HighestLevel() >= 10 && profile.Stopwatch() == 0 && profile.TutorialBuyStopwatch() == 1;
    pointer->GetGameObject()->SetActive(isShown);
    if (!isShown)
        return;
    CloudManager::LogTutorialBuyStopwatch(1);
    profile.SetTutorialBuyStopwatch(2);
    if (_btnInventory)
        pointer->SetPosition(_btnInventory->GetTransform()->Position());
}

void MainMenuScene::_PreloadAds()
{
    const bool isGiftDue = MyClasses::MyLocalTime::CurrentUnixTime() >= ProfileManager::Instance().FreeGiftTimestamp();
    // A due gift is likely to be opened with an interstitial first, so that one is loaded first.
    if (isGiftDue)
        LoadInterstitial([] { LoadRewarded(LoadAppOpen); });
    else
        LoadRewarded([] { LoadInterstitial(LoadAppOpen); });
}

void MainMenuScene::_ShowStoreDialog(const char* titleKey, const char* bodyKey, const char* acceptKey, std::function<void()> onAccept)
{
    auto popup = MyGuiManager::Instance()->ShowPopup(EPopupID::Dialog2ButtonsPopup);
    auto* dialog = dynamic_cast<MyClasses::UI::MyGuiPopup2Buttons*>(popup.get());
    if (!dialog)
        return;
    dialog->SetData(LoadKey(titleKey), LoadKey(bodyKey), LoadKey("MAIN_MENU_SCENE_BUTTON_LATER"), nullptr, LoadKey(acceptKey),
        [onAccept](const std::any&) { onAccept(); });
}

void MainMenuScene::_CheckNewVersion()
{
    CloudManager::LogStoreNewVersion();
    _ShowStoreDialog("NEW_VERSION_POPUP_TITLE", "NEW_VERSION_POPUP_BODY_ANDROID", "NEW_VERSION_POPUP_BUTTON_UPDATE", [] {
        CloudManager::LogStoreNewVersionAccept();
        OpenStorePage();
    });
}

bool MainMenuScene::_CheckOfferRating()
{
    auto& profile = ProfileManager::Instance();
    if (!_isCheckOfferRating || profile.OfferRating() >= OFFER_RATING_ACCEPTED)
        return false;
    const int threshold = RateThreshold(profile.ChallengeLevel() + profile.ClassicLevel() + profile.SurvivalLevel());
    if (threshold == 0 || profile.OfferRating() >= threshold)
        return false;
    profile.SetOfferRating(threshold);
    CloudManager::LogRateOffer();
    _ShowStoreDialog("RATE_FOR_US_POPUP_TITLE", "RATE_FOR_US_POPUP_BODY", "RATE_FOR_US_POPUP_BUTTON_RATE", [] {
        CloudManager::LogRateAccept();
        ProfileManager::Instance().SetOfferRating(OFFER_RATING_ACCEPTED);
        OpenStorePage();
    });
    return true;
}

void MainMenuScene::_OnClickClassic(const engine::PointerEventData&)
{
    if (_IsCheatArmed()) {
        _CheatMode(EGameMode::Classic);
        return;
    }
    _StartLevelMode(EGameMode::Classic);
}

void MainMenuScene::_OnClickSurvival(const engine::PointerEventData&)
{
    if (_IsCheatArmed()) {
        _CheatMode(EGameMode::Survival);
        return;
    }
    _StartLevelMode(EGameMode::Survival);
}

void MainMenuScene::_OnClickChallenge(const engine::PointerEventData&)
{
    if (_IsCheatArmed()) {
        _CheatMode(EGameMode::Challenge);
        return;
    }
    _StartChallenge();
}

void MainMenuScene::_StartLevelMode(EGameMode mode)
{
    const bool isClassic = mode == EGameMode::Classic;
    isClassic ? CloudManager::LogClickClassic() : CloudManager::LogClickSurvival();
    if (auto save = _LoadSavedGame(mode)) {
        _ShowReloadOffer(mode, *save);
        return;
    }
    auto& profile = ProfileManager::Instance();
    const int level = std::max(isClassic ? profile.ClassicLevel() : profile.SurvivalLevel(), 1);
    DataManager::Instance().GameMode = mode;
    if (level >= CLASSIC_LEVEL_CHOICE_FROM) {
        MyGuiManager::Instance()->ShowPopup(EPopupID::LevelPopup);
        return;
    }
    profile.SaveGame(mode, std::nullopt);
    (isClassic ? GameScene::ClassicStartLevel : GameScene::SurvivalStartLevel) = level;
    _ShowGameScene();
}

void MainMenuScene::_StartChallenge()
{
    auto& profile = ProfileManager::Instance();
    if (DataManager::Instance().NumChallengeLevel() < profile.ChallengeLevel()) {
        auto popup = MyGuiManager::Instance()->ShowPopup(EPopupID::Dialog0ButtonPopup);
        if (auto* dialog = dynamic_cast<MyClasses::UI::MyGuiPopup0Button*>(popup.get()))
            dialog->SetData(LoadKey("CAMPAIGN_MAX_LEVEL_POPUP_TITLE"), LoadKey("CAMPAIGN_MAX_LEVEL_POPUP_BODY"), nullptr);
        return;
    }
    CloudManager::LogClickChallenge();
    if (auto save = _LoadSavedGame(EGameMode::Challenge)) {
        _ShowReloadOffer(EGameMode::Challenge, *save);
        return;
    }
    DataManager::Instance().GameMode = EGameMode::Challenge;
    _ShowGameScene();
}

std::optional<GameSaveModel> MainMenuScene::_LoadSavedGame(EGameMode mode)
{
    auto& profile = ProfileManager::Instance();
    auto save = profile.LoadGame(mode);
    if (!save)
        return std::nullopt;
    // The reader checks the text; what only makes sense together is checked here, before the offer
    // names the level and the play screen resumes it.
    const bool isChallengeLevel = mode != EGameMode::Challenge || DataManager::Instance().GetChallengeLevel(save->Level);
    if (save->Mode == mode && save->Level >= 1 && isChallengeLevel && save->MaxTime >= 0 && save->RemainingTime >= 0
        && save->RemainingTime <= save->MaxTime)
        return save;
    engine::Log::Warning(std::string("[MainMenuScene] _LoadSavedGame(): the saved ") + GameModeName(mode)
        + " game has an impossible mode, level or time and is cleared");
    profile.SaveGame(mode, std::nullopt);
    return std::nullopt;
}

void MainMenuScene::_ShowReloadOffer(EGameMode mode, const GameSaveModel& save)
{
    CloudManager::LogOfferReloadGame();
    auto popup = MyGuiManager::Instance()->ShowPopup(EPopupID::ReloadPopup);
    auto* dialog = dynamic_cast<MyClasses::UI::MyGuiPopup2Buttons*>(popup.get());
    if (!dialog)
        return;
    const std::string level = mode == EGameMode::Challenge ? DataManager::GetChallengeLevelName(save.Level) : std::to_string(save.Level);
    auto onNewGame = [this, mode](const std::any&) {
        ProfileManager::Instance().SaveGame(mode, std::nullopt);
        if (mode != EGameMode::Challenge) {
            _StartLevelMode(mode);
            return;
        }
        DataManager::Instance().GameMode = EGameMode::Challenge;
        _ShowGameScene();
    };
    const EGameMode savedMode = save.Mode;
    auto onResume = [this, savedMode](const std::any&) {
        CloudManager::LogOfferReloadGameAccept();
        _PassInterstitialGate([this, savedMode] {
            DataManager::Instance().GameMode = savedMode;
            _ShowGameScene();
        });
    };
    dialog->SetData(LoadKey("RELOAD_GAME_POPUP_TITLE"), FormatText(LoadKey("RELOAD_GAME_POPUP_BODY"), { level }),
        LoadKey("RELOAD_GAME_POPUP_BUTTON_NEW"), onNewGame, LoadKey("RELOAD_GAME_POPUP_BUTTON_RESUME"), onResume, nullptr);
}

void MainMenuScene::_ShowGameScene() { MyGuiManager::Instance()->ShowScene(ESceneID::GameScene, false, true); }

void MainMenuScene::_PassInterstitialGate(std::function<void()> action)
{
    auto isDone = std::make_shared<bool>(false);
    auto once = [isDone, action = std::move(action)] {
        if (*isDone)
            return;
        *isDone = true;
        action();
    };
    auto& profile = ProfileManager::Instance();
    auto* ads = MyAdsManager::Instance();
    const int64_t lastHide = ads->LastInterstitialHideTimestamp();
    const bool isRecent = lastHide != 0
        && MyClasses::MyLocalTime::CurrentUnixTime() - lastHide < CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    if (profile.IsNoAds() || profile.HighestLevel() < INTERSTITIAL_MIN_HIGHEST_LEVEL || isRecent || !ads->IsInterstitialAdLoaded()) {
        once();
        return;
    }
    auto* manager = MyGuiManager::Instance();
    manager->ShowLoadingIndicator(DataManager::LOADING_INDICATOR_TIMEOUT, once);
    ads->ShowInterstitialAd(
        [] {
            CloudManager::LogAdsInterstitialContinueStart();
            MyGuiManager::Instance()->HideLoadingIndicator(INDICATOR_MIN_LIVE_TIME);
        },
        [once] {
            MyGuiManager::Instance()->HideLoadingIndicator(INDICATOR_MIN_LIVE_TIME);
            once();
        });
}

void MainMenuScene::_OnClickInventory(const engine::PointerEventData&)
{
    CloudManager::LogClickInventory();
    MyGuiManager::Instance()->ShowPopup(EPopupID::InventoryPopup);
    if (auto* pointer = _rtTutorialClickInventory.Get())
        pointer->GetGameObject()->SetActive(false);
}

void MainMenuScene::_OnClickFreeGift(const engine::PointerEventData&)
{
    auto& profile = ProfileManager::Instance();
    const int64_t now = MyClasses::MyLocalTime::CurrentUnixTime();
    if (!_IsCheatArmed() && now < profile.FreeGiftTimestamp()) {
        FlyingMessage(LoadKey("MAIN_MENU_SCENE_TOAST_GIFT_NOT_TIME_YET"), MyGuiFlyingMessage::EType::ShortFlyFromBot);
        return;
    }
    CloudManager::LogClickFreeGift();
    profile.RecordFreeGiftQuantity();
    profile.SetFreeGiftTimestamp(now + static_cast<int64_t>(CloudManager::GetRemoteConfigFreeGiftSecond()) * 1000);
    GameServicesManager::PostAchievementFreeGift();
    const ETreasure treasure = FreeGiftTreasure(profile.FreeGiftQuantity());
    auto popup = MyGuiManager::Instance()->ShowRepeatablePopup(EPopupID::RewardPopup);
    if (auto* reward = dynamic_cast<RewardPopup*>(popup.get()))
        reward->SetData(treasure, DataManager::GetRewards(treasure));
}

void MainMenuScene::_OnClickLeaderboard(const engine::PointerEventData&)
{
    if (_IsCheatArmed()) {
        _CheatLeaderboard();
        return;
    }
    CloudManager::LogClickLeaderboard();
    GameServicesManager::ShowLeaderboard();
}

void MainMenuScene::_OnClickAchievement(const engine::PointerEventData&)
{
    if (_IsCheatArmed()) {
        _CheatAchievement();
        return;
    }
    CloudManager::LogClickAchievement();
    GameServicesManager::ShowAchievement();
}

void MainMenuScene::_OnClickSetting(const engine::PointerEventData&)
{
    CloudManager::LogClickSetting();
    auto popup = MyGuiManager::Instance()->ShowPopup(EPopupID::SettingPopup, {}, [this] { _UpdateGameProgress(); });
    if (auto* setting = dynamic_cast<SettingPopup*>(popup.get()))
        setting->SetCallback([this] { _ReloadBackground(); });
}

} // namespace Tandeo
