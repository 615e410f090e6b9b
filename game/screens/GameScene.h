#pragma once
#include "engine/Subscription.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiScene.h"
#include "game/GameEnums.h"
#include "game/GameSaveModel.h"
#include "game/ItemButton.h"
#include "game/LevelModel.h"
#include "game/MyPoint.h"
#include "game/ResultModel.h"
#include "game/RocketView.h"

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <functional>
#include <optional>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
class MyGuiLine;
class MyGuiPopup;
} // namespace MyClasses::UI

namespace engine {
class Template;
class Text;
} // namespace engine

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

    static constexpr float LOAD_DELAY = 0.25f;
    static constexpr float REMOVAL_DELAY = 0.2f;
    static constexpr float MOVE_DELAY = 0.1f;
    static constexpr float SCALE_OUT_TIME = 0.1f;
    static constexpr float UNLOCK_TIME = 0.4f;
    static constexpr float EXPLOSION_TIME = 0.5f;
    // The banner's whole run: in, hold while the level text settles, out.
    static constexpr float START_EFFECT_TIME = 2.0f;
    // Idle seconds at which a board with locks points at a locked pair while the lock rules are new.
    static constexpr int LOCK_HINT_SECONDS[] = { 7, 13 };

    using MyGuiScene::MyGuiScene;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiUpdate(float deltaTime) override;
    void OnGuiExit() override;
    void OnGuiBackKey() override;

    // For the player's own view of the level and for tests that drive it.
    BoardView* Board() const { return _boardView.Get(); }
    ProgressTimerView* Timer() const;
    bool IsStarted() const { return _isStarted; }
    bool IsPlayable() const { return _isPlayable; }
    bool IsProcessing() const { return _isProcessing; }
    EGameMode Mode() const { return _gameSaveModel.Mode; }
    int ClassicLevel() const;
    int SurvivalLevel() const;
    int ChallengeLevel() const;
    // The level of the mode being played.
    int Level() const;
    int ActionScore() const;
    float HintTime() const { return _hintTime; }
    float HintRequiredTime() const { return _hintRequiredTime; }
    // The result of the last won level, until the next level is built.
    const std::optional<ResultModel>& VictoryResult() const { return _victoryResult; }
    // Builds the next level of the run, as the result popup's next button does.
    void PlayNextLevel();
    // Plays the level again from its start, as the pause popup's restart and the result popup's retry do:
    // the classic level being played, the start of the survival run, the profile's challenge level.
    void RestartLevel();

private:
    // Levels, score and view state before a level; `isNeedReload` when the saved game is about to resume.
    void _Restart(bool isNeedReload);
    void _LoadGame();
    // The level the mode plays next, with the countdown and the play record it starts; none when the
    // challenge table has no level to play.
    std::optional<LevelModel> _PrepareLevel();
    // The mode's saved game when it is one that can be resumed; an impossible one is cleared.
    std::optional<GameSaveModel> _LoadSavedGame(EGameMode mode);
    // The first interstitial of the run may come sooner the further the player is.
    void _PaceFirstInterstitial();
    // What every new or resumed level starts from.
    void _BeginBuild();
    void _ReloadGame();
    void _LoadLevel();
    void _LoadStartEffect();
    void _PlayStartEffect(std::function<void()> onComplete);
    // The rules the player has not yet been shown, then `onComplete`.
    void _ShowRulePopups(std::function<void()> onComplete);
    void _StartLevel();
    // The first level of a survival run, and every classic or challenge level: each starts its own countdown.
    bool _IsRunStart() const;
    void _ClearPlayState();
    void _SaveGame();
    void _UpdateHint(float deltaTime);
    void _ShowHint(PieceView* first, PieceView* second);
    void _StartBackgroundEffects(bool isOnlyStopped);
    void _StopBackgroundEffects();
    void _OnClickPiece(const engine::PointerEventData& eventData);
    void _AcceptPair(PieceView* first, PieceView* second, const std::vector<MyPoint>& points);
    void _RemovePair(PieceView* first, PieceView* second);
    void _CheckAndRemovePairView(PieceView* first, PieceView* second, std::function<void()> onComplete);
    // After a removal or a crack: the level is won when no removable pair is left, else the board moves.
    void _AfterPair(float moveDelay);
    void _ShowPieceExplosion(PieceView* pieceView);
    void _PlaySpecialPairEffect(PieceView* first, PieceView* second);
    // Stops the special-pair effects of the level and returns their objects to the pool.
    void _KillEffects();
    void _AddScore(int score);
    void _SetClassicLevel(int level);
    void _SetSurvivalLevel(int level);
    void _SetChallengeLevel(int level);
    void _SetActionScore(int score);
    void _OnVictory();
    void _OnDefeat();
    // Run `action` later unless the level it was meant for has been left or rebuilt.
    void _Later(float seconds, std::function<void()> action);
    void _LaterFrames(int frames, std::function<void()> action);
    std::function<void()> _ForThisLevel(std::function<void()> action);

    // Tops the three item buttons up as a later level of a survival run starts.
    void _RefillItemButtons();
    engine::Handle<engine::Transform> _trfBotLeft;
    engine::Handle<engine::Transform> _trfTopRight;
    engine::Handle<engine::Transform> _trfBackgroundEffect1;
    engine::Handle<engine::Transform> _trfBackgroundEffect2;
    engine::Handle<engine::Transform> _trfBackgroundEffect3;
    engine::Handle<engine::Transform> _trfStartBackground;
    engine::Handle<engine::Text> _txtStartLevel;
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
    // Levels and score are never held in plain form while a level runs.
    int _encryptedClassicLevel { 0 };
    int _encryptedSurvivalLevel { 0 };
    int _encryptedChallengeLevel { 0 };
    int _encryptedActionScore { 0 };
    int _loadRewardedAdId { 0 };
    int _loadIntertitialAdId { 0 };
    int _loadAppOpenAdId { 0 };
    float _hintTime { 0 };
    float _hintRequiredTime { 0 };
    engine::Tween _tweenerBackgroundEffect1;
    engine::Tween _tweenerBackgroundEffect2;
    engine::Tween _tweenerBackgroundEffect3;
    std::vector<engine::Tween> _effectTweens;
    std::optional<ResultModel> _victoryResult;
    // Grows with every level built and every exit, so that delayed work of an earlier level is dropped.
    uint32_t _generation { 0 };

    // ---- Items and rockets (GameSceneItems.cpp) ----
public:
    ItemButton* HourglassButton() const { return _btnHourglass.Get(); }
    ItemButton* RocketB1Button() const { return _btnRocketB1.Get(); }
    ItemButton* RocketG2Button() const { return _btnRocketG2.Get(); }
    bool IsFindG2Target() const { return _isFindG2Target; }
    const std::vector<engine::Handle<RocketView>>& RocketG2Views() const { return _rocketG2Views; }
    // Rockets of every kind taken from their pools and not yet given back.
    size_t NumRocketsOut() const { return _rocketViews.size(); }

private:
    using PieceViewHandles = std::vector<engine::Handle<PieceView>>;
    void _InitItems();
    void _ListenItems();
    void _UnlistenItems();
    void _LoadItems(bool isNeedReload);
    void _SaveItemCounts();
    // The uses left of the hourglass, the pair rocket and the group rocket, for a level's result.
    std::array<int, 3> _ItemQuantities() const;
    // Ends every flight of the level being left or rebuilt and gives its rockets back to their pools.
    void _KillRockets();
    void _OnClickHourglass(const engine::PointerEventData& eventData);
    void _OnClickRocketB1(const engine::PointerEventData& eventData);
    void _OnClickRocketG2(const engine::PointerEventData& eventData);
    void _OnClickRocketG2Target(PieceView* tapped);
    bool _CanUseItem(const ItemButton* button) const;
    void _UseItem(ItemButton& button);
    void _DeselectPiece();
    std::optional<std::array<PieceView*, 2>> _ChooseRocketB1Pair();
    void _FirePieceViewByRocketB1(const PieceViewHandles& pieceViews, int index, std::function<void()> onComplete);
    // False when no rocket could be taken; the caller then strikes without a flight.
    bool _FirePieceViewByRocketG2(const PieceViewHandles& pieceViews, int index, std::function<void(RocketView*)> onComplete);
    void _UpdateRocketG2Paths(float deltaTime);
    void _FirePieceViewByRocketPiece(PieceView* rocketPieceView1, PieceView* rocketPieceView2, std::function<void()> onComplete);
    void _CheckAndRemovePieceView(PieceView* pieceView, std::function<void()> onComplete);
    // After a rocket strike: the level is won when nothing removable is left, else the board moves.
    void _AfterStrike();
    // Where a rocket at `target` comes on screen and where it turns towards it, at `height` of the top edge.
    std::pair<glm::vec3, glm::vec3> _RocketEntry(const PieceView& target, float height) const;
    // The move to the turning point, after which the trail is lit; the caller appends the rest.
    engine::Sequence _LaunchSequence(RocketView& rocket, const glm::vec3& turn);
    RocketView* _TakeRocket(const std::shared_ptr<engine::Template>& source, const glm::vec3& position, const glm::vec3& direction, float scale);
    void _ReturnRocket(RocketView* rocket);
    void _ShowRocketExplosion(PieceView* target);
    // In the screen root's space, where the rockets fly.
    glm::vec3 _PositionOf(const engine::Transform* transform) const;

    engine::Handle<ItemButton> _btnHourglass;
    engine::Handle<ItemButton> _btnRocketB1;
    engine::Handle<ItemButton> _btnRocketG2;
    std::vector<engine::Subscription> _itemClickSubscriptions;
    std::vector<engine::Handle<RocketView>> _rocketG2Views;
    std::vector<engine::Handle<RocketView>> _rocketViews;
    double _lastPlayRightPairSoundTime { -1 };
    // Level end and ad preload chains (GameSceneEnd.cpp, GameSceneAds.cpp).
public:
    enum class EAdChain { Rewarded = 0, Interstitial = 1, AppOpen = 2 };
    // Each starts its kind's chain under the number `id`; a step of an older number does nothing.
    void _LoadRewardedVideo(int id);
    void _LoadInterstitial(int id);
    void _LoadAppOpenAds(int id);
    int AdChainId(EAdChain kind) const;
    bool IsVictoryPending() const { return _pendingVictoryGeneration == _generation; }
    // The level on screen has been won (in every mode; a survival win has no result of its own).
    bool IsLevelWon() const { return _wonGeneration == _generation; }

private:
    // The level being played in the current mode, and the one the mode plays next.
    int _ModeLevel() const;
    void _SetModeLevel(int level);
    // The item counts the level result pays for.
    ResultModel _GetResult(bool isWin) const;
    void _ShowEndInterstitial(std::function<void()> continuation, bool isWin);
    void _ShowResult(const ResultModel& result, std::function<void()> onNext, std::function<void()> onRetry);
    void _ShowChallengeReward(std::function<void()> resultStep);
    void _FillRewardPopup(MyClasses::UI::MyGuiPopup& popup, ETreasure treasure);
    void _GoToMainMenu();
    void _Share() const;
    bool _IsExtraTimeOffered() const;
    // Calls `action` only while the timeout it was made for is the level's latest.
    std::function<void()> _ForTimeout(std::function<void()> action);
    void _ShowExtraTimeOffer();
    void _ShowTimeOfferDialog(int seconds, std::function<void(bool isAccepted)> onChoice);
    void _AcceptExtraTime();
    void _WatchExtraTimeVideo();
    void _WatchExtraTimeInterstitial();
    void _AddExtraTime();
    // Some later levels of a survival run offer time for a video as they start.
    void _OfferExtraTimeAtLevelStart();
    void _WatchLevelStartVideo();
    void _Defeat();
    void _OnEnterAdChains();
    void _StopAdChains();
    void _RestartAdChains(bool isWithAppOpen);
    void _StartAdChain(EAdChain kind, int id);
    void _RestartAdChain(EAdChain kind);
    void _RunAdChainStep(EAdChain kind, int id, size_t attempt);
    static int GameScene::* _AdChainField(EAdChain kind);
    int& _AdChainId(EAdChain kind);
    // Every timeout gets its own number, so that the callbacks of an earlier one do nothing.
    uint32_t _timeoutId { 0 };
    // The generation of the level whose countdown has run out and waits for the player's choice.
    std::optional<uint32_t> _timeoutGeneration;
    // A win that came in after the countdown ran out; it is played once extra time resumes the level.
    std::optional<uint32_t> _pendingVictoryGeneration;
    std::optional<uint32_t> _wonGeneration;
    // The generation whose defeat has run: a level is lost once.
    std::optional<uint32_t> _defeatGeneration;
    // Pause and the back key (GameScenePause.cpp).
    void _InitPause();
    void _OnClickPause(const engine::PointerEventData& eventData);
    void _OnPauseResume();
    void _OnPauseRestart();
    engine::Subscription _pauseListener;
};

} // namespace Tandeo
