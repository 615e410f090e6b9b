#pragma once
#include "engine/Subscription.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiScene.h"
#include "game/GameSaveModel.h"
#include "game/MyPoint.h"
#include "game/ResultModel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
class MyGuiLine;
} // namespace MyClasses::UI

namespace engine {
class Text;
}

namespace Tandeo {

class ActionView;
class BoardView;
class PieceView;
class ProgressTimerView;

// The play screen: builds one level after another of the current mode, turns two taps into a removed
// pair, scores it, runs the countdown and saves the game in progress once per countdown second.
class GameScene : public MyClasses::UI::MyGuiScene {
public:
    // The levels the screen starts when there is no saved game; they carry over between entries.
    static inline int ClassicStartLevel = 1;
    static inline int SurvivalStartLevel = 1;

    using MyGuiScene::MyGuiScene;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override { return MyGuiScene::OnGuiVisible(); }
    void OnGuiUpdate(float deltaTime) override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override { return MyGuiScene::OnGuiInvisible(); }
    void OnGuiBackKey() override;

    // For the player's own view of the level and for tests that drive it.
    BoardView* Board() const { return _boardView.Get(); }
    bool IsStarted() const { return _isStarted; }
    bool IsPlayable() const { return _isPlayable; }
    bool IsProcessing() const { return _isProcessing; }
    int ClassicLevel() const { return _classicLevel; }
    int ActionScore() const { return _actionScore; }
    // The result of the last won level, until the next level is built.
    const std::optional<ResultModel>& VictoryResult() const { return _victoryResult; }
    // Builds the next level of the run, as the result popup's next button does.
    void PlayNextLevel();

private:
    // Levels, score and view state before a level; `isNeedReload` when the saved game is about to resume.
    void _Restart(bool isNeedReload);
    void _LoadGame();
    // The mode's saved game when it is one that can be resumed; an impossible one is cleared.
    std::optional<GameSaveModel> _LoadSavedGame();
    void _ReloadGame();
    void _LoadLevel();
    void _StartLevel();
    void _ClearPlayState();
    void _SaveGame();
    void _OnClickPiece(const engine::PointerEventData& eventData);
    void _AcceptPair(PieceView* first, PieceView* second, const std::vector<MyPoint>& points);
    void _RemovePair(PieceView* first, PieceView* second);
    void _CheckAndRemovePairView(PieceView* first, PieceView* second, std::function<void()> onComplete);
    // After a removal or a crack: the level is won when no removable pair is left, else the board moves.
    void _AfterPair(float moveDelay);
    void _AddScore(int score);
    void _OnVictory();
    void _OnDefeat();
    // Runs `action` later unless the level it was meant for has been left or rebuilt.
    void _Later(float seconds, std::function<void()> action);

    engine::Handle<engine::Text> _txtLevel;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnPause;
    engine::Handle<ActionView> _actionView;
    engine::Handle<ProgressTimerView> _progressTimerView;
    engine::Handle<BoardView> _boardView;
    engine::Handle<MyClasses::UI::MyGuiLine> _lineView;
    engine::Handle<PieceView> _selectedPieceView;
    GameSaveModel _gameSaveModel;
    bool _isStarted { false };
    bool _isPlayable { false };
    bool _isProcessing { false };
    bool _isFindG2Target { false };
    int _classicLevel { 1 };
    int _actionScore { 0 };
    std::optional<ResultModel> _victoryResult;
    // Grows with every level built and every exit, so that delayed work of an earlier level is dropped.
    uint32_t _generation { 0 };

    // Pause and the back key (GameScenePause.cpp).
    void _InitPause();
    void _OnClickPause(const engine::PointerEventData& eventData);
    void _OnPauseResume();
    void _OnPauseRestart();
    engine::Subscription _pauseListener;
};

} // namespace Tandeo
