#include "game/screens/GameScene.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/anim/Tweens.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyEncryptedNumber.h"
#include "framework/MyLocalTime.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyPoolManager.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiLine.h"
#include "framework/ui/MyGuiManager.h"
#include "game/ActionView.h"
#include "game/AssetManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/PieceIds.h"
#include "game/PieceView.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/TextFormat.h"
#include "game/screens/GameSceneParts.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tandeo {

using GameSceneParts::Find;
using GameSceneParts::PlaySound;
using MyClasses::MyEncryptedNumber;
using MyClasses::UI::EPopupID;

MYGUI_REGISTER_SCENE(GameScene, "Tandeo::GameScene");

namespace {

constexpr int RESTART_FRAME_RATE = 40;
constexpr int PLAY_FRAME_RATE = 60;
constexpr int START_SOUND_FRAMES = 2;
constexpr int SURVIVAL_OFFER_FRAMES = 3;
constexpr float HINT_PUNCH_TIME = 1.0f;
constexpr int HINT_PUNCH_VIBRATO = 10;
// The special pair's pictures are drawn for a cell this wide.
constexpr float SPECIAL_EFFECT_BASE_SIZE = 256.0f;
constexpr float SPECIAL_EFFECT_OPACITY = 0.7f;
constexpr float SPECIAL_EFFECT_FADE_TIME = 0.7f;
constexpr float SPECIAL_EFFECT_GROW_TIME = 0.75f;

// A time piece's id names the seconds it adds: 62 adds 10, up to 66 adding 50.
int TimePieceSeconds(int id)
{
    if (id < PieceIds::TIME_10_PIECE || id > PieceIds::TIME_50_PIECE)
        return 0;
    return (id - PieceIds::TIME_10_PIECE + 1) * 10;
}

bool IsMatch(const PieceView& a, const PieceView& b) { return a.Id() == b.Id() || (a.Lock() > 0 && b.Lock() > 0); }

void RaiseFrameRate(int fps)
{
    if (engine::Application::TargetFrameRate() < fps)
        engine::Application::SetTargetFrameRate(fps);
}

void SetLanguageProperty()
{
    if (auto* localization = MyClasses::MyLocalizationManager::Instance())
        CloudManager::SetLanguage(localization->Language());
}

void ReturnToPool(const engine::Handle<engine::GameObject>& go)
{
    if (go)
        MyClasses::MyPoolManager::Instance()->Return(go.Get());
}

// One of the rings behind the board: its own speed and turn, endless.
struct RingMotion {
    engine::Handle<engine::Transform> GameScene::*Transform;
    engine::Tween GameScene::*Tweener;
    float EndAngle;
    float Duration;
};

} // namespace

// ---- Levels and score, scrambled while held ----------------------------------------------------------

int GameScene::ClassicLevel() const { return MyEncryptedNumber::DecryptInt(_encryptedClassicLevel); }
int GameScene::SurvivalLevel() const { return MyEncryptedNumber::DecryptInt(_encryptedSurvivalLevel); }
int GameScene::ChallengeLevel() const { return MyEncryptedNumber::DecryptInt(_encryptedChallengeLevel); }
int GameScene::ActionScore() const { return MyEncryptedNumber::DecryptInt(_encryptedActionScore); }
void GameScene::_SetClassicLevel(int level) { _encryptedClassicLevel = MyEncryptedNumber::EncryptInt(level); }
void GameScene::_SetSurvivalLevel(int level) { _encryptedSurvivalLevel = MyEncryptedNumber::EncryptInt(level); }
void GameScene::_SetChallengeLevel(int level) { _encryptedChallengeLevel = MyEncryptedNumber::EncryptInt(level); }
void GameScene::_SetActionScore(int score) { _encryptedActionScore = MyEncryptedNumber::EncryptInt(score); }

ProgressTimerView* GameScene::Timer() const { return _progressTimerView.Get(); }

int GameScene::Level() const
{
    switch (Mode()) {
    case EGameMode::Survival: return SurvivalLevel();
    case EGameMode::Challenge: return ChallengeLevel();
    default: return ClassicLevel();
    }
}

bool GameScene::_IsRunStart() const { return Mode() != EGameMode::Survival || SurvivalLevel() == SurvivalStartLevel; }

// ---- Lifecycle ---------------------------------------------------------------------------------------

void GameScene::OnGuiInit()
{
    MyGuiScene::OnGuiInit();
    auto* root = mRootObject.Get();
    _trfBackgroundEffect1 = Find<engine::Transform>(root, "BackgroundEffect_1");
    _trfBackgroundEffect2 = Find<engine::Transform>(root, "BackgroundEffect_2");
    _trfBackgroundEffect3 = Find<engine::Transform>(root, "BackgroundEffect_3");
    _txtLevel = Find<engine::Text>(root, "TopBarLeft/Level/Level");
    _actionView = Find<ActionView>(root, "TopBarLeft/Action");
    _progressTimerView = Find<ProgressTimerView>(root, "TopBarLeft/ProgressTimer");
    _btnPause = Find<MyClasses::UI::MyGuiButton>(root, "TopBarRight/Pause/ButtonPause");
    _boardView = Find<BoardView>(root, "Board");
    _lineView = Find<MyClasses::UI::MyGuiLine>(root, "Line");
    _InitPause();
    if (!_boardView || !_actionView || !_progressTimerView || !_lineView)
        engine::Log::Error("[GameScene] The play-screen template lacks the board, the bar, the score view or the line");
    _InitItems();
}

void GameScene::OnGuiEnter()
{
    MyGuiScene::OnGuiEnter();
    // Whatever the previous visit left (a pause then quit) must not accept taps before a level exists.
    _ClearPlayState();
    ++_generation;
    _LoadStartEffect();
    auto* root = mRootObject.Get();
    _ListenItems();
    const EGameMode mode = DataManager::Instance().GameMode;
    // Classic levels are played without the three items.
    if (auto* skills = MyClasses::MyUtilities::FindObject(root, "TopBarRight/Skills"))
        skills->SetActive(mode != EGameMode::Classic);
    _StartBackgroundEffects(false);
    _OnEnterAdChains();
    if (auto saved = _LoadSavedGame(mode)) {
        _gameSaveModel = std::move(*saved);
        _Restart(true);
        _ReloadGame();
    } else {
        _gameSaveModel = GameSaveModel {};
        _gameSaveModel.Mode = mode;
        _Restart(false);
        _Later(LOAD_DELAY, [this] { _LoadGame(); });
    }
    _PaceFirstInterstitial();
}

void GameScene::_PaceFirstInterstitial()
{
    auto* ads = MyAdsManager::Instance();
    if (!ads || ads->LastInterstitialHideTimestamp() != 0)
        return;
    // The further the player is, the sooner the first interstitial of the run may come.
    const int64_t now = MyClasses::MyLocalTime::CurrentUnixTime();
    const int64_t offset = CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    const int highest = ProfileManager::Instance().HighestLevel();
    int64_t waited = 0;
    if (highest >= 16)
        waited = offset;
    else if (highest >= 12)
        waited = static_cast<int64_t>(0.75 * static_cast<double>(offset));
    else if (highest >= 8)
        waited = static_cast<int64_t>(0.5 * static_cast<double>(offset));
    ads->SetLastInterstitialHideTimestamp(now - waited);
}

std::optional<GameSaveModel> GameScene::_LoadSavedGame(EGameMode mode)
{
    auto& profile = ProfileManager::Instance();
    auto saved = profile.LoadGame(mode);
    if (!saved)
        return std::nullopt;
    // The reader checks the grid and the ids; what only makes sense together is checked here.
    if (saved->Mode != mode || saved->Level < 1 || saved->MaxTime < 0 || saved->RemainingTime < 0 || saved->RemainingTime > saved->MaxTime) {
        engine::Log::Warning("[GameScene] The saved game of mode " + std::to_string(static_cast<int>(mode))
            + " has an impossible mode, level or time and is cleared");
        profile.SaveGame(mode, std::nullopt);
        return std::nullopt;
    }
    return saved;
}

void GameScene::OnGuiUpdate(float deltaTime)
{
    if (!_progressTimerView || !_actionView)
        return;
    auto& timer = *_progressTimerView;
    if (!timer.IsCountdown()) {
        // Added time keeps draining into the bar behind the intro, the popups and the pause.
        timer.SubTime(0);
        return;
    }
    if (timer.IsJustDone()) {
        _OnDefeat();
        return;
    }
    if (!timer.IsDone()) {
        timer.SubTime(deltaTime);
        if (timer.IsNewSecond() && _isPlayable)
            _SaveGame();
    }
    // A hint while a pair bursts or the board moves would cut those animations short.
    if (ProfileManager::Instance().IsHint() && !_isProcessing)
        _UpdateHint(deltaTime);
    if (_actionView->ComboTime > 0)
        _actionView->SetComboTime(_actionView->ComboTime - deltaTime);
    _UpdateRocketG2Paths(deltaTime);
}

void GameScene::OnGuiExit()
{
    MyGuiScene::OnGuiExit();
    _StopAdChains();
    ++_generation;
    _ClearPlayState();
    _UnlistenItems();
    _KillEffects();
    if (_boardView)
        _boardView->Clear();
    _StopBackgroundEffects();
}

// ---- Building a level --------------------------------------------------------------------------------

void GameScene::_Restart(bool isNeedReload)
{
    RaiseFrameRate(RESTART_FRAME_RATE);
    const EGameMode saved = _gameSaveModel.Mode;
    if (isNeedReload && saved == EGameMode::Classic)
        // A restart replays the level being played, and that is the saved one now.
        ClassicStartLevel = _gameSaveModel.Level;
    _SetClassicLevel(isNeedReload && saved == EGameMode::Classic ? _gameSaveModel.Level : ClassicStartLevel);
    _SetSurvivalLevel(isNeedReload && saved == EGameMode::Survival ? _gameSaveModel.Level : SurvivalStartLevel);
    _SetChallengeLevel(ProfileManager::Instance().ChallengeLevel());
    _SetActionScore(isNeedReload ? _gameSaveModel.Score : 0);
    _LoadItems(isNeedReload);
    if (_actionView)
        _actionView->Reset();
    _AddScore(0);
    _LoadLevel();
    _RestartAdChains(true);
}

void GameScene::RestartLevel()
{
    _LoadStartEffect();
    if (_boardView)
        _boardView->GetGameObject()->SetActive(true);
    _Restart(false);
    _LoadGame();
}

void GameScene::_BeginBuild()
{
    _ClearPlayState();
    ++_generation;
    _victoryResult.reset();
    _hintTime = 0;
    _KillEffects();
    SetLanguageProperty();
}

std::optional<LevelModel> GameScene::_PrepareLevel()
{
    auto& profile = ProfileManager::Instance();
    auto& data = DataManager::Instance();
    const bool isShowClock = profile.Stopwatch() > 0;
    const EGameMode mode = Mode();
    if (mode == EGameMode::Challenge) {
        const LevelModel* level = data.GetChallengeLevel(ChallengeLevel());
        if (!level && data.NumChallengeLevel() > 0) {
            // Only an edited profile points past the table: its last level is the one left to play.
            engine::Log::Warning("[GameScene] Challenge level " + std::to_string(ChallengeLevel()) + " is not in the table; playing its last level");
            _SetChallengeLevel(data.NumChallengeLevel());
            level = data.GetChallengeLevel(ChallengeLevel());
        }
        if (!level) {
            engine::Log::Error("[GameScene] The challenge table has no level to play");
            return std::nullopt;
        }
        _progressTimerView->Init(level->Second, isShowClock);
        return *level;
    }
    if (mode == EGameMode::Survival) {
        // Later levels of a run keep the running countdown.
        if (_IsRunStart())
            _progressTimerView->Init(DataManager::GetSurvivalTime(SurvivalLevel()), isShowClock);
        return data.GetSurvivalLevel(SurvivalLevel());
    }
    _progressTimerView->Init(DataManager::GetClassicTime(ClassicLevel()), isShowClock);
    return data.GetClassicLevel(ClassicLevel());
}

void GameScene::_LoadGame()
{
    if (!_boardView || !_progressTimerView)
        return;
    _BeginBuild();
    CloudManager::LogGamePlay(static_cast<int>(Mode()));
    const auto level = _PrepareLevel();
    if (!level) {
        MyClasses::UI::MyGuiManager::Instance()->ShowScene(MyClasses::UI::ESceneID::MainMenuScene);
        return;
    }
    _gameSaveModel.Level = Level();
    if (_IsRunStart()) {
        ProfileManager::Instance().RecordPlay(Mode());
        GameServicesManager::PostAchievementPlay();
        _gameSaveModel.Score = 0;
    }
    _progressTimerView->SetIsCountdown(false);
    RaiseFrameRate(PLAY_FRAME_RATE);
    _boardView->GetGameObject()->SetActive(true);
    _boardView->Create(level->Level, level->Rule, level->Shape, level->Block, level->NumRow, level->NumCol, level->NumTime, level->NumRocket,
        level->NumPairLock1, level->NumLock2, level->NumType, [this](const engine::PointerEventData& data) { _OnClickPiece(data); });
    _boardView->Show(_ForThisLevel([this] {
        _LoadLevel();
        _PlayStartEffect([this] { _ShowRulePopups([this] { _StartLevel(); }); });
    }));
    _gameSaveModel.Rule = _boardView->Rule();
    _gameSaveModel.CountExtraTimeVideo = 0;
    _SaveGame();
    _StartBackgroundEffects(true);
}

void GameScene::_ShowRulePopups(std::function<void()> onComplete)
{
    auto& profile = ProfileManager::Instance();
    std::optional<EPopupID> popupId;
    if (profile.ShowLockRulePopup() > 0 && _boardView->IsHasLock()) {
        // Lowered by a won level with locks, not by being shown.
        popupId = EPopupID::LockRulePopup;
    } else if (profile.ShowNormalRulePopup() > 0) {
        profile.SetShowNormalRulePopup(profile.ShowNormalRulePopup() - 1);
        popupId = EPopupID::NormalRulePopup;
    }
    auto then = _ForThisLevel(std::move(onComplete));
    // A popup that cannot be shown has nothing to wait for.
    if (!popupId || !MyClasses::UI::MyGuiManager::Instance()->ShowPopup(*popupId, {}, then))
        then();
}

void GameScene::_StartLevel()
{
    _LaterFrames(START_SOUND_FRAMES, [] { PlaySound(DataManager::SFX_START); });
    _isStarted = _isPlayable = true;
    _progressTimerView->SetIsCountdown(true);
    if (_IsRunStart()) {
        const int stopwatch = ProfileManager::Instance().Stopwatch();
        if (stopwatch > 0)
            _progressTimerView->AddTime(stopwatch * DataManager::STOPWATCH_EXTRA_TIME_PER_LEVEL, true);
    } else {
        _RefillItemButtons();
    }
    _LaterFrames(SURVIVAL_OFFER_FRAMES, [this] { _OfferExtraTimeAtLevelStart(); });
}

void GameScene::_ReloadGame()
{
    if (!_boardView || !_progressTimerView)
        return;
    _BeginBuild();
    // The stopwatch bonus of this level is part of the saved maximum already.
    _progressTimerView->Init(_gameSaveModel.MaxTime, ProfileManager::Instance().Stopwatch() > 0);
    _progressTimerView->SubTime(static_cast<float>(_gameSaveModel.MaxTime - _gameSaveModel.RemainingTime));
    _progressTimerView->SetIsCountdown(false);
    _boardView->GetGameObject()->SetActive(true);
    _boardView->Load(_gameSaveModel.Level, _gameSaveModel.Rule, _gameSaveModel.PieceIdsExcludeBlock, _gameSaveModel.Blocks,
        [this](const engine::PointerEventData& data) { _OnClickPiece(data); });
    _LoadLevel();
    _PlayStartEffect([this] {
        PlaySound(DataManager::SFX_START);
        _isStarted = _isPlayable = true;
        _progressTimerView->SetIsCountdown(true);
    });
}

void GameScene::_LoadLevel()
{
    const int level = Level();
    _hintRequiredTime = static_cast<float>(CloudManager::GetRemoteConfigHintTime(static_cast<int>(Mode()), level));
    if (!_txtLevel)
        return;
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    std::string format = localization ? localization->LoadKey("GAME_SCENE_LEVEL") : std::string();
    if (format.empty() || format == "GAME_SCENE_LEVEL")
        format = "{0}";
    const std::string name = Mode() == EGameMode::Challenge ? DataManager::GetChallengeLevelName(level) : std::to_string(level);
    const std::string text = FormatText(format, { name });
    _txtLevel->SetText(text);
    if (_txtStartLevel)
        _txtStartLevel->SetText(text);
}

void GameScene::_ClearPlayState()
{
    if (auto* selected = _selectedPieceView.Get())
        selected->SetIsSelect(false);
    _selectedPieceView = nullptr;
    _isStarted = _isPlayable = _isProcessing = _isFindG2Target = false;
    _KillRockets();
    if (_progressTimerView)
        _progressTimerView->SetIsCountdown(false);
    if (_lineView)
        _lineView->GetGameObject()->SetActive(false);
}

void GameScene::_SaveGame()
{
    if (!_boardView || !_progressTimerView)
        return;
    _gameSaveModel.PieceIdsExcludeBlock = _boardView->PieceIdsExcludeBlock();
    _gameSaveModel.Blocks = _boardView->Blocks();
    _gameSaveModel.MaxTime = _progressTimerView->MaxSecond();
    _gameSaveModel.RemainingTime = _progressTimerView->RemainingSecond();
    ProfileManager::Instance().SaveGame(_gameSaveModel.Mode, _gameSaveModel);
    // Straight to the file, so that a killed process loses at most the second being played.
    engine::PlayerPrefs::Save();
}

void GameScene::_RefillItemButtons()
{
    for (const auto& button : { _btnHourglass, _btnRocketB1, _btnRocketG2 })
        if (button)
            button->Refill();
    _SaveItemCounts();
}

// ---- Start banner and background ---------------------------------------------------------------------

void GameScene::_LoadStartEffect()
{
    auto* start = MyClasses::MyUtilities::FindObject(mRootObject.Get(), "Start");
    if (!start)
        return;
    start->SetActive(false);
    _trfStartBackground = Find<engine::Transform>(start, "Background");
    _txtStartLevel = Find<engine::Text>(start, "Level");
    for (auto* transform : { _trfStartBackground.Get(), _txtStartLevel ? _txtStartLevel->GetTransform() : nullptr })
        if (transform)
            engine::Tweens::Kill(transform);
}

void GameScene::_PlayStartEffect(std::function<void()> onComplete)
{
    auto* start = MyClasses::MyUtilities::FindObject(mRootObject.Get(), "Start");
    auto* background = _trfStartBackground.Get();
    auto* text = _txtStartLevel ? _txtStartLevel->GetTransform() : nullptr;
    auto done = _ForThisLevel(std::move(onComplete));
    if (!start || !background || !text) {
        done();
        return;
    }
    start->SetActive(true);
    const bool isTablet = MyClasses::MyUtilities::IsTablet();
    const float enter = isTablet ? 1500.0f : 1800.0f;
    const float leave = isTablet ? 2500.0f : 2800.0f;
    // A level text with a decoration beside it is centred as a pair.
    const float textX = text->ChildCount() == 1 ? -100.0f : 0.0f;
    auto place = [](engine::Transform* transform, float x) {
        glm::vec3 position = transform->LocalPosition();
        position.x = x;
        transform->SetLocalPosition(position);
        transform->SetLocalScale(glm::vec3(0.0f));
    };
    place(background, enter);
    place(text, -enter);
    PlaySound(DataManager::SFX_WHOOSH);
    using engine::Tweens;
    auto sequence = Tweens::NewSequence();
    sequence.Append(Tweens::LocalMoveX(background, 0, 0.5f).SetEase(engine::Ease::OutExpo))
        .Join(Tweens::Scale(background, 1.0f, 0.2f))
        .Join(Tweens::LocalMoveX(text, textX, 1.5f).SetEase(engine::Ease::OutExpo))
        .Join(Tweens::Scale(text, 1.0f, 0.4f))
        .AppendCallback([] { PlaySound(DataManager::SFX_WHOOSH); })
        .Append(Tweens::LocalMoveX(background, -leave, 0.5f))
        .Join(Tweens::LocalMoveX(text, leave, 0.5f))
        .Join(Tweens::Scale(background, 0.0f, 0.2f))
        .Join(Tweens::Scale(text, 0.0f, 0.2f));
    sequence.OnComplete(std::move(done));
}

void GameScene::_StartBackgroundEffects(bool isOnlyStopped)
{
    // A restarted ring takes a slower turn than on entry.
    const float thirdDuration = isOnlyStopped ? 48.0f : 42.0f;
    const RingMotion rings[] = { { &GameScene::_trfBackgroundEffect1, &GameScene::_tweenerBackgroundEffect1, -360.0f, 51.0f },
        { &GameScene::_trfBackgroundEffect2, &GameScene::_tweenerBackgroundEffect2, 360.0f, 57.0f },
        { &GameScene::_trfBackgroundEffect3, &GameScene::_tweenerBackgroundEffect3, 360.0f, thirdDuration } };
    for (const RingMotion& ring : rings) {
        auto* transform = (this->*ring.Transform).Get();
        engine::Tween& tweener = this->*ring.Tweener;
        if (!transform || (isOnlyStopped && tweener.IsPlaying()))
            continue;
        tweener.Kill();
        if (!isOnlyStopped)
            transform->SetLocalEulerAngles({ 0.0f, 0.0f, static_cast<float>(engine::Random::Range(15, 75)) });
        tweener = engine::Tweens::LocalRotate(transform, { 0.0f, 0.0f, ring.EndAngle }, ring.Duration)
                      .SetLoops(-1, engine::LoopType::Incremental)
                      .SetEase(engine::Ease::Linear);
    }
}

void GameScene::_StopBackgroundEffects()
{
    for (auto* tweener : { &_tweenerBackgroundEffect1, &_tweenerBackgroundEffect2, &_tweenerBackgroundEffect3 }) {
        tweener->Kill();
        *tweener = engine::Tween();
    }
}

// ---- Hints -------------------------------------------------------------------------------------------

void GameScene::_UpdateHint(float deltaTime)
{
    const float time = _hintTime + deltaTime;
    const int whole = static_cast<int>(time);
    const int before = static_cast<int>(_hintTime);
    for (int second : LOCK_HINT_SECONDS)
        if (whole == second && before == second - 1) {
            _hintTime = time;
            // While the lock rules are new, a board with locks points at a locked pair early.
            if (ProfileManager::Instance().ShowLockRulePopup() >= 2 && _boardView->IsHasLock())
                if (auto pair = _boardView->GetValidLockPairView())
                    _ShowHint((*pair)[0], (*pair)[1]);
            return;
        }
    _hintTime = time;
    if (time < _hintRequiredTime)
        return;
    _hintTime = 0;
    if (auto pair = _boardView->GetValidPairView())
        _ShowHint((*pair)[0], (*pair)[1]);
}

void GameScene::_ShowHint(PieceView* first, PieceView* second)
{
    if (!first || !second)
        return;
    PlaySound(DataManager::SFX_HINT);
    _boardView->ResetAllPieceViews();
    for (auto* piece : { first, second }) {
        engine::Tweens::Kill(piece->GetTransform());
        engine::Tweens::PunchScale(piece->GetTransform(), glm::vec3(1.0f), HINT_PUNCH_TIME, HINT_PUNCH_VIBRATO, 1.0f).SetEase(engine::Ease::OutQuad);
    }
}

// ---- Pairs -------------------------------------------------------------------------------------------

void GameScene::_OnClickPiece(const engine::PointerEventData& eventData)
{
    if (!_isPlayable || !_boardView)
        return;
    auto* pressed = eventData.PointerPress.Get();
    auto* tapped = pressed ? pressed->GetComponentInParent<PieceView>() : nullptr;
    if (!tapped)
        return;
    if (auto* ads = MyAdsManager::Instance())
        ads->HideBanner();
    PlaySound(DataManager::SFX_SELECT);
    if (_isFindG2Target) {
        _OnClickRocketG2Target(tapped);
        return;
    }
    auto* first = _selectedPieceView.Get();
    if (first && IsMatch(*first, *tapped) && (first->Row() != tapped->Row() || first->Col() != tapped->Col())) {
        const std::vector<MyPoint> points = _boardView->GetConnectPoints(first->Row(), first->Col(), tapped->Row(), tapped->Col());
        if (points.size() < 2) {
            first->SetIsSelect(false);
            _selectedPieceView = nullptr;
            _boardView->Shake();
            return;
        }
        if (_isProcessing)
            return;
        _AcceptPair(first, tapped, points);
        return;
    }
    if (first)
        first->SetIsSelect(false);
    _selectedPieceView = tapped;
    tapped->SetIsSelect(true);
}

void GameScene::_AcceptPair(PieceView* first, PieceView* second, const std::vector<MyPoint>& points)
{
    _hintTime = 0;
    _isProcessing = true;
    _selectedPieceView = nullptr;
    second->SetIsSelect(true);
    std::vector<glm::vec2> positions;
    positions.reserve(points.size());
    for (const auto& point : points)
        positions.push_back(_boardView->GetPosition(point.Row, point.Col));
    _lineView->SetPoints(std::move(positions));
    _lineView->GetGameObject()->SetActive(true);
    engine::Handle<PieceView> firstHandle(first), secondHandle(second);
    if (second->Lock() == 0) {
        _Later(REMOVAL_DELAY, [this, firstHandle, secondHandle] {
            if (firstHandle && secondHandle)
                _RemovePair(firstHandle.Get(), secondHandle.Get());
        });
        return;
    }
    _CheckAndRemovePairView(first, second, [this] {
        _lineView->GetGameObject()->SetActive(false);
        _AfterPair(0);
    });
}

void GameScene::_RemovePair(PieceView* first, PieceView* second)
{
    first->SetIsSelect(false);
    second->SetIsSelect(false);
    _ShowPieceExplosion(first);
    _ShowPieceExplosion(second);
    _lineView->GetGameObject()->SetActive(false);
    _actionView->SetCombo(_actionView->Combo + 1);
    _actionView->SetComboTime(DataManager::COMBO_TIME);
    _AddScore(DataManager::SCORE_FOR_A_RIGHT_PAIR * std::min(std::max(_actionView->Combo, 1), DataManager::COMBO_MAX_MULTI));
    auto afterRemoval = [this] { _AfterPair(MOVE_DELAY); };
    if (first->Id() == PieceIds::ROCKET_PIECE)
        _FirePieceViewByRocketPiece(first, second, afterRemoval);
    else
        _CheckAndRemovePairView(first, second, afterRemoval);
}

void GameScene::_CheckAndRemovePairView(PieceView* first, PieceView* second, std::function<void()> onComplete)
{
    if (first->Lock() > 0) {
        PlaySound(DataManager::SFX_CRACK);
        auto remaining = std::make_shared<int>(2);
        auto done = _ForThisLevel([this, remaining, onComplete] {
            if (--*remaining > 0)
                return;
            _boardView->RefreshAllPieceViews();
            if (onComplete)
                onComplete();
        });
        for (auto* piece : { first, second }) {
            piece->SetIsSelect(false);
            piece->Unlock(UNLOCK_TIME, done);
        }
        return;
    }
    PlaySound(DataManager::SFX_RIGHT_PAIR);
    if (const int seconds = TimePieceSeconds(first->Id()); seconds > 0)
        _progressTimerView->AddTime(seconds, false);
    for (auto* piece : { first, second })
        engine::Tweens::Scale(piece->GetTransform(), 0.0f, SCALE_OUT_TIME);
    if (first->IsSpecialId() && second->IsSpecialId())
        _PlaySpecialPairEffect(first, second);
    _boardView->RemovePieceView(first);
    _boardView->RemovePieceView(second);
    // The scale-out is only the look: the pieces go when its time is up, whatever became of the tweens.
    engine::Handle<PieceView> firstHandle(first), secondHandle(second);
    _Later(SCALE_OUT_TIME, [firstHandle, secondHandle, onComplete] {
        for (const auto& piece : { firstHandle, secondHandle })
            if (piece)
                piece->GetGameObject()->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void GameScene::_AfterPair(float moveDelay)
{
    // A crack can lock the last pair away as well as a removal can clear it: both end here.
    if (!_boardView->IsHasAvailablePair()) {
        _OnVictory();
        return;
    }
    _Later(moveDelay, [this] { _boardView->MovePieceViews(_ForThisLevel([this] { _isProcessing = false; })); });
}

void GameScene::_AddScore(int score)
{
    const int total = ActionScore() + score;
    _SetActionScore(total);
    _gameSaveModel.Score = total;
    if (_actionView)
        _actionView->SetScore(total);
}

// ---- Effects -----------------------------------------------------------------------------------------

void GameScene::_ShowPieceExplosion(PieceView* pieceView)
{
    auto* assets = AssetManager::Instance();
    if (!assets || !assets->TemplatePieceExplosion)
        return;
    auto* explosion = MyClasses::MyPoolManager::Instance()->Use(assets->TemplatePieceExplosion);
    if (!explosion)
        return;
    explosion->GetTransform()->SetParent(mRootObject->GetTransform(), false);
    explosion->GetTransform()->SetPosition(pieceView->GetTransform()->Position());
    explosion->GetTransform()->SetAsLastSibling();
    // Back to the pool whatever became of the level: it belongs to no board.
    engine::Handle<engine::GameObject> handle(explosion);
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(EXPLOSION_TIME, [handle] { ReturnToPool(handle); });
}

void GameScene::_PlaySpecialPairEffect(PieceView* first, PieceView* second)
{
    auto* assets = AssetManager::Instance();
    if (!assets || !assets->TemplateDefaultPieceExplosion)
        return;
    auto* pool = MyClasses::MyPoolManager::Instance();
    std::array<engine::Handle<engine::GameObject>, 2> effects { pool->Use(assets->TemplateDefaultPieceExplosion),
        pool->Use(assets->TemplateDefaultPieceExplosion) };
    if (!effects[0] || !effects[1]) {
        for (const auto& effect : effects)
            ReturnToPool(effect);
        return;
    }
    const float startScale = _boardView->PieceSize() * 1.2f / SPECIAL_EFFECT_BASE_SIZE;
    const PieceView* pieces[] = { first, second };
    std::array<engine::Image*, 2> images {};
    for (size_t i = 0; i < 2; ++i) {
        auto* transform = effects[i]->GetTransform();
        transform->SetParent(mRootObject->GetTransform(), false);
        transform->SetPosition(pieces[i]->GetTransform()->Position());
        transform->SetLocalScale(glm::vec3(startScale));
        transform->SetAsLastSibling();
        images[i] = effects[i]->GetComponent<engine::Image>();
        if (images[i])
            images[i]->SetColor({ 1.0f, 1.0f, 1.0f, SPECIAL_EFFECT_OPACITY });
    }
    const glm::vec3 a = effects[0]->GetTransform()->Position();
    const glm::vec3 meeting = a + (effects[1]->GetTransform()->Position() - a) * 0.5f;
    const int cells = std::abs(first->Col() - second->Col()) + std::abs(first->Row() - second->Row());
    const float travel = std::clamp(static_cast<float>(cells) * 0.04f, 0.2f, 0.36f);
    using engine::Tweens;
    auto sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Move(effects[0]->GetTransform(), meeting, travel).SetEase(engine::Ease::OutQuad))
        .Join(Tweens::Move(effects[1]->GetTransform(), meeting, travel).SetEase(engine::Ease::OutQuad))
        .AppendCallback([] {
            if (auto* assetManager = AssetManager::Instance(); assetManager && assetManager->AudioDefaultPieceExplosion)
                MyClasses::MySoundManager::Instance()->PlaySFX(assetManager->AudioDefaultPieceExplosion);
        });
    // Both fade and grow together once they have met.
    std::vector<engine::Tween> ending;
    for (size_t i = 0; i < 2; ++i) {
        if (images[i])
            ending.push_back(Tweens::Fade(images[i], 0.0f, SPECIAL_EFFECT_FADE_TIME));
        ending.push_back(Tweens::Scale(effects[i]->GetTransform(), startScale * 2.0f, SPECIAL_EFFECT_GROW_TIME));
    }
    sequence.Append(ending.front());
    for (size_t i = 1; i < ending.size(); ++i)
        sequence.Join(ending[i]);
    sequence.OnKill([effects] {
        for (const auto& effect : effects)
            ReturnToPool(effect);
    });
    std::erase_if(_effectTweens, [](const engine::Tween& tween) { return !tween.IsActive(); });
    _effectTweens.push_back(sequence);
}

void GameScene::_KillEffects()
{
    for (auto& tween : _effectTweens)
        tween.Kill();
    _effectTweens.clear();
}

// ---- Delays ------------------------------------------------------------------------------------------

void GameScene::_Later(float seconds, std::function<void()> action)
{
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(seconds, _ForThisLevel(std::move(action)));
}

void GameScene::_LaterFrames(int frames, std::function<void()> action)
{
    MyClasses::MyCoroutiner::ExcuteAfterDelayFrame(frames, _ForThisLevel(std::move(action)));
}

} // namespace Tandeo
