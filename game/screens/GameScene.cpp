/*
 * Runs the classic play screen, from entering it to a won or lost level. On entry a stored game is
 * resumed at once, or a new level is built after a short delay and becomes playable when the board
 * has finished showing. Two taps then select a pair, which is linked by a line, removed or
 * unlocked, and followed by either a win or a shift of the remaining pieces. The per-frame update
 * drives the countdown, the combo, the rockets and the saving. Delayed steps remember the value of
 * _generation they were made under and do nothing once it has moved on, so code that builds or
 * leaves a level must raise it.
 */
#include "game/screens/GameScene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/Text.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiLine.h"
#include "game/ActionView.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/PieceIds.h"
#include "game/PieceView.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/TextFormat.h"
#include "game/screens/GameSceneParts.h"

#include <algorithm>

namespace Tandeo {

using GameSceneParts::Find;
using GameSceneParts::PlaySound;

MYGUI_REGISTER_SCENE(GameScene, "Tandeo::GameScene");

namespace {

constexpr float LOAD_DELAY = 0.25f;
constexpr float REMOVAL_DELAY = 0.2f;
constexpr float MOVE_DELAY = 0.1f;
constexpr float SCALE_OUT_TIME = 0.1f;
constexpr float UNLOCK_TIME = 0.4f;

// A time piece's id names the seconds it adds: 62 adds 10, up to 66 adding 50.
int TimePieceSeconds(int id)
{
    // Callers rely on 0 meaning "not a time piece". Id 64 gives (64 - 62 + 1) * 10 = 30 seconds.
    if (id < PieceIds::TIME_10_PIECE || id > PieceIds::TIME_50_PIECE)
        return 0;
    return (id - PieceIds::TIME_10_PIECE + 1) * 10;
}

// Equal ids match whatever their locks are, and two locked pieces match even when their ids
// differ.
bool IsMatch(const PieceView& a, const PieceView& b) { return a.Id() == b.Id() || (a.Lock() > 0 && b.Lock() > 0); }

} // namespace

// A missing part is logged but does not stop the screen, so the handles may stay empty and later
// methods test them before use.
void GameScene::OnGuiInit()
{
    MyGuiScene::OnGuiInit();
    auto* root = mRootObject.Get();
    _txtLevel = Find<engine::Text>(root, "TopBarLeft/Level/Level");
    _actionView = Find<ActionView>(root, "TopBarLeft/Action");
    _progressTimerView = Find<ProgressTimerView>(root, "TopBarLeft/ProgressTimer");
    _btnPause = Find<MyClasses::UI::MyGuiButton>(root, "TopBarRight/Pause/ButtonPause");
    _boardView = Find<BoardView>(root, "Board");
    _lineView = Find<MyClasses::UI::MyGuiLine>(root, "Line");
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
    _ListenItems();
    // The start banner is not played yet; it must not cover the board meanwhile.
    if (auto* start = MyClasses::MyUtilities::FindObject(mRootObject.Get(), "Start"))
        start->SetActive(false);
    if (auto* skills = MyClasses::MyUtilities::FindObject(mRootObject.Get(), "TopBarRight/Skills"))
        skills->SetActive(DataManager::Instance().GameMode != EGameMode::Classic);
    _OnEnterAdChains();
    if (auto saved = _LoadSavedGame()) {
        _gameSaveModel = std::move(*saved);
        // The model must be filled before this call, because _Restart reads the level, mode and
        // score from it.
        _Restart(true);
        _ReloadGame();
        return;
    }
    _gameSaveModel = GameSaveModel {};
    _gameSaveModel.Mode = EGameMode::Classic;
    _Restart(false);
    // Bound to the generation raised above, so leaving the screen within the delay cancels the
    // build.
    _Later(LOAD_DELAY, [this] { _LoadGame(); });
}

// Returning nothing makes the entry start a fresh level from ClassicStartLevel.
std::optional<GameSaveModel> GameScene::_LoadSavedGame()
{
    auto& profile = ProfileManager::Instance();
    auto saved = profile.LoadGame(EGameMode::Classic);
    if (!saved)
        return std::nullopt;
    // The reader checks the grid and the ids; what only makes sense together is checked here.
    if (saved->Level < 1 || saved->MaxTime < 0 || saved->RemainingTime < 0 || saved->RemainingTime > saved->MaxTime) {
        engine::Log::Warning("[GameScene] The saved classic game has an impossible level or time and is cleared");
        // The stored copy is cleared too, otherwise the same unusable game would be read again at
        // the next entry.
        profile.SaveGame(EGameMode::Classic, std::nullopt);
        return std::nullopt;
    }
    return saved;
}

// Unlike _LoadGame, this skips the board's Show step and makes the level playable right away. It
// also adds no stopwatch bonus; only _StartLevel does that.
void GameScene::_ReloadGame()
{
    if (!_boardView || !_progressTimerView)
        return;
    _ClearPlayState();
    ++_generation;
    _victoryResult.reset();
    _progressTimerView->Init(_gameSaveModel.MaxTime, ProfileManager::Instance().Stopwatch() > 0);
    // The timer is filled to its maximum first and the time already spent is then taken off: with
    // a maximum of 120 and 45 remaining, 75 seconds are subtracted.
    _progressTimerView->SubTime(static_cast<float>(_gameSaveModel.MaxTime - _gameSaveModel.RemainingTime));
    _progressTimerView->SetIsCountdown(false);
    _boardView->GetGameObject()->SetActive(true);
    _boardView->Load(_gameSaveModel.Level, _gameSaveModel.Rule, _gameSaveModel.PieceIdsExcludeBlock, _gameSaveModel.Blocks,
        [this](const engine::PointerEventData& data) { _OnClickPiece(data); });
    _LoadLevel();
    PlaySound(DataManager::SFX_START);
    _isStarted = _isPlayable = true;
    _progressTimerView->SetIsCountdown(true);
}

void GameScene::OnGuiUpdate(float deltaTime)
{
    if (!_progressTimerView || !_actionView)
        return;
    auto& timer = *_progressTimerView;
    // With the countdown stopped the frame ends here, so the combo time and the rocket paths stand
    // still as well.
    if (!timer.IsCountdown()) {
        timer.SubTime(0);
        return;
    }
    // Tested before this frame's SubTime, so time that runs out further down is noticed no sooner
    // than the next update.
    if (timer.IsJustDone()) {
        _OnDefeat();
        return;
    }
    if (!timer.IsDone()) {
        timer.SubTime(deltaTime);
        // The _isPlayable test keeps a board that does not accept taps from overwriting the saved
        // game.
        if (timer.IsNewSecond() && _isPlayable)
            _SaveGame();
    }
    if (_actionView->ComboTime > 0)
        _actionView->SetComboTime(_actionView->ComboTime - deltaTime);
    _UpdateRocketG2Paths(deltaTime);
}

void GameScene::OnGuiExit()
{
    MyGuiScene::OnGuiExit();
    _StopAdChains();
    // Raised before the cleanup so that removals, moves and builds still waiting on a delay find
    // themselves outdated and leave the cleared board alone.
    ++_generation;
    _ClearPlayState();
    _UnlistenItems();
    if (_boardView)
        _boardView->Clear();
}

void GameScene::_Restart(bool isNeedReload)
{
    const bool isSavedClassic = isNeedReload && _gameSaveModel.Mode == EGameMode::Classic;
    _classicLevel = isSavedClassic ? _gameSaveModel.Level : ClassicStartLevel;
    _actionScore = isNeedReload ? _gameSaveModel.Score : 0;
    _LoadItems(isNeedReload);
    if (_actionView)
        _actionView->Reset();
    // Adding zero changes no points; it copies the restored or zeroed score into the save model
    // and, after the Reset above, into the score view.
    _AddScore(0);
    _LoadLevel();
    _RestartAdChains(true);
}

// Resets what a level leaves behind but does not cancel delayed steps; for that the callers also
// raise _generation. Clearing _isProcessing matters because the step that would have released it
// may be dropped with the old level, and the next one would then refuse every pair.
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

void GameScene::_LoadGame()
{
    if (!_boardView || !_progressTimerView)
        return;
    _ClearPlayState();
    ++_generation;
    _victoryResult.reset();
    auto& profile = ProfileManager::Instance();
    profile.RecordPlay(EGameMode::Classic);
    _gameSaveModel.Level = _classicLevel;
    _gameSaveModel.Score = 0;
    const LevelModel level = DataManager::Instance().GetClassicLevel(_classicLevel);
    _progressTimerView->Init(DataManager::GetClassicTime(_classicLevel), profile.Stopwatch() > 0);
    _boardView->GetGameObject()->SetActive(true);
    _boardView->Create(level.Level, level.Rule, level.Shape, level.Block, level.NumRow, level.NumCol, level.NumTime, level.NumRocket, level.NumPairLock1,
        level.NumLock2, level.NumType, [this](const engine::PointerEventData& data) { _OnClickPiece(data); });
    // Show finishes later, so its callback compares generations; a level left or rebuilt meanwhile
    // must not be started by the old callback.
    const uint32_t generation = _generation;
    _boardView->Show([this, generation] {
        if (generation != _generation)
            return;
        _LoadLevel();
        _StartLevel();
    });
    _gameSaveModel.Mode = EGameMode::Classic;
    _gameSaveModel.Rule = _boardView->Rule();
    _gameSaveModel.CountExtraTimeVideo = 0;
    // Saved before play starts, so quitting while the board is still being shown resumes this same
    // board. Mode has to be set first, since _SaveGame files the game under it.
    _SaveGame();
}

void GameScene::_StartLevel()
{
    PlaySound(DataManager::SFX_START);
    _isStarted = _isPlayable = true;
    _progressTimerView->SetIsCountdown(true);
    const int stopwatch = ProfileManager::Instance().Stopwatch();
    // The bonus grows with the stopwatch count and is added once per started level, on top of the
    // time given to Init.
    if (stopwatch > 0)
        _progressTimerView->AddTime(stopwatch * DataManager::STOPWATCH_EXTRA_TIME_PER_LEVEL, true);
    const uint32_t generation = _generation;
    MyClasses::MyCoroutiner::ExcuteAfterDelayFrame(3, [this, generation] {
        if (generation == _generation)
            _OfferExtraTimeAtLevelStart();
    });
}

void GameScene::_LoadLevel()
{
    if (!_txtLevel)
        return;
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    std::string format = localization ? localization->LoadKey("GAME_SCENE_LEVEL") : std::string();
    // An empty text or the key itself counts as a missing translation; the bare "{0}" then shows
    // just the number, such as "12".
    if (format.empty() || format == "GAME_SCENE_LEVEL")
        format = "{0}";
    _txtLevel->SetText(FormatText(format, { std::to_string(_classicLevel) }));
}

// Takes the pieces and times from the views as they are now. Level, rule, score and mode are not
// gathered here, so they must already be right in the model.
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

void GameScene::_OnClickPiece(const engine::PointerEventData& eventData)
{
    if (!_isPlayable || !_boardView)
        return;
    auto* pressed = eventData.PointerPress.Get();
    // The pressed object may be a child of the piece, so the search goes up through its parents.
    auto* tapped = pressed ? pressed->GetComponentInParent<PieceView>() : nullptr;
    if (!tapped)
        return;
    PlaySound(DataManager::SFX_SELECT);
    if (_isFindG2Target) {
        _OnClickRocketG2Target(tapped);
        return;
    }
    auto* first = _selectedPieceView.Get();
    // The position test stops a piece from pairing with itself: tapping the selected piece again
    // falls through to the end and leaves it selected. A piece that does not match takes over the
    // selection in the same way.
    if (first && IsMatch(*first, *tapped) && (first->Row() != tapped->Row() || first->Col() != tapped->Col())) {
        const std::vector<MyPoint> points = _boardView->GetConnectPoints(first->Row(), first->Col(), tapped->Row(), tapped->Col());
        // Fewer than two points means the pieces cannot be linked, so the selection is dropped and
        // the board shakes. This is decided before _isProcessing is looked at, so it also happens
        // while an earlier pair is being handled.
        if (points.size() < 2) {
            first->SetIsSelect(false);
            _selectedPieceView = nullptr;
            _boardView->Shake();
            return;
        }
        // While an earlier pair is being handled the tap is ignored and the first piece stays
        // selected, so the player can tap the second one again.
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
    // Blocks further pairs until the board has finished moving in _AfterPair. Single pieces can
    // still be selected meanwhile, which is why the selection is emptied right away.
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
    // An unlocked second piece is removed after a delay, during which the line stays visible.
    // Handles are kept instead of pointers because the pieces may be gone by then.
    if (second->Lock() == 0) {
        _Later(REMOVAL_DELAY, [this, firstHandle, secondHandle] {
            if (firstHandle && secondHandle)
                _RemovePair(firstHandle.Get(), secondHandle.Get());
        });
        return;
    }
    // This path skips _RemovePair, so it earns neither score nor combo, and it hides the line
    // itself once the step completes.
    _CheckAndRemovePairView(first, second, [this] {
        _lineView->GetGameObject()->SetActive(false);
        _AfterPair(0);
    });
}

void GameScene::_RemovePair(PieceView* first, PieceView* second)
{
    first->SetIsSelect(false);
    second->SetIsSelect(false);
    _lineView->GetGameObject()->SetActive(false);
    _actionView->SetCombo(_actionView->Combo + 1);
    _actionView->SetComboTime(DataManager::COMBO_TIME);
    // The combo is raised before the points are worked out, so a pair that brings it to 3 pays
    // three times the base score, unless COMBO_MAX_MULTI is lower.
    _AddScore(DataManager::SCORE_FOR_A_RIGHT_PAIR * std::min(std::max(_actionView->Combo, 1), DataManager::COMBO_MAX_MULTI));
    auto afterRemoval = [this] { _AfterPair(MOVE_DELAY); };
    if (first->Id() == PieceIds::ROCKET_PIECE)
        _FirePieceViewByRocketPiece(first, second, afterRemoval);
    else
        _CheckAndRemovePairView(first, second, afterRemoval);
}

// The first piece's lock decides the case: a locked pair is only unlocked and stays on the board,
// while an unlocked pair is removed. onComplete may be empty.
void GameScene::_CheckAndRemovePairView(PieceView* first, PieceView* second, std::function<void()> onComplete)
{
    if (first->Lock() > 0) {
        PlaySound(DataManager::SFX_CRACK);
        // Both unlocks share this counter. The first to finish brings it from 2 to 1 and returns;
        // the second brings it to 0, refreshes the board and continues.
        auto remaining = std::make_shared<int>(2);
        const uint32_t generation = _generation;
        auto done = [this, remaining, generation, onComplete] {
            if (--*remaining > 0 || generation != _generation)
                return;
            _boardView->RefreshAllPieceViews();
            if (onComplete)
                onComplete();
        };
        for (auto* piece : { first, second }) {
            piece->SetIsSelect(false);
            piece->Unlock(UNLOCK_TIME, done);
        }
        return;
    }
    PlaySound(DataManager::SFX_RIGHT_PAIR);
    // Only the first piece is read, so a pair adds its seconds once: two pieces with id 64 add 30,
    // not 60.
    if (const int seconds = TimePieceSeconds(first->Id()); seconds > 0)
        _progressTimerView->AddTime(seconds, false);
    _boardView->RemovePieceView(first);
    _boardView->RemovePieceView(second);
    engine::Handle<PieceView> firstHandle(first), secondHandle(second);
    // The pieces have already been taken off the board above; their objects stay active a little
    // longer and are switched off here if they still exist.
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
    // The delay is zero after an unlock and MOVE_DELAY after a removal. New pairs are accepted
    // again only when the move reports completion.
    _Later(moveDelay, [this] { _boardView->MovePieceViews([this] { _isProcessing = false; }); });
}

// Keeps the running total, the save model and the score view in step, so score changes should go
// through here.
void GameScene::_AddScore(int score)
{
    _actionScore += score;
    _gameSaveModel.Score = _actionScore;
    if (_actionView)
        _actionView->SetScore(_actionScore);
}

// An action scheduled under generation 7 is dropped if the level is rebuilt or left before the
// delay ends, since the counter then stands at 8 or more.
void GameScene::_Later(float seconds, std::function<void()> action)
{
    const uint32_t generation = _generation;
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(seconds, [this, generation, action = std::move(action)] {
        if (generation == _generation)
            action();
    });
}

} // namespace Tandeo
