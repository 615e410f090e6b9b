#pragma once
#include "engine/Behaviour.h"
#include "engine/Subscription.h"
#include "engine/Transform.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/BoardModel.h"
#include "game/PieceView.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Tandeo {

// The board of the level being played, on screen: the model's grid mirrored onto pooled piece views under
// the piece group, with the moves, reshuffles, shake and intro animated. The model decides; this component
// shows. Every completion runs after the duration the model computed, never on a tween alone, so a killed
// tween cannot leave the play screen waiting for good.
class BoardView : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(const engine::PointerEventData&)>;
    using PieceViewPair = std::array<PieceView*, 2>;

    static constexpr float MOVE_TIME_PER_CELL = BoardModel::MOVE_TIME_PER_CELL;
    static constexpr float MOVE_MIN_TIME_FOR_ONE_CELL = BoardModel::MOVE_MIN_TIME_FOR_ONE_CELL;
    static constexpr float MOVE_MIN_TIME = BoardModel::MOVE_MIN_TIME;
    static constexpr float MOVE_MAX_TIME = BoardModel::MOVE_MAX_TIME;
    static constexpr float SHUFFLE_EFFECT_TIME = BoardModel::SHUFFLE_SHRINK_TIME + BoardModel::SHUFFLE_GROW_TIME;
    static constexpr int SHAKE_DELAY_FRAMES = 2;
    static constexpr float SHAKE_TIME = 0.5f;
    static constexpr float SHAKE_STRENGTH = 25.0f;
    static constexpr int SHAKE_VIBRATO = 50;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    // ---- Building ----
    void Create(int level, ELevelRule rule, const BoolGrid& validPoints, const BoolGrid& blockPoints, int numRow, int numCol, int numTimePair,
        int numRocketPair, int numPairLock1, int numLock2, int numNormalType, ClickCallback onClickCallback);
    void Load(int level, ELevelRule rule, IntGrid pieceIdsExcludeBlock, BoolGrid blockPoints, ClickCallback onClickCallback);
    // The intro of a new level; onComplete runs once it is over.
    void Show(std::function<void()> onComplete);
    void Clear();

    glm::vec2 GetPosition(int row, int col) const { return _model.GetPosition(row, col); }
    void RemovePieceView(PieceView* view);
    // Takes the ids the views now show (cracked locks) into the grid, the id list and the block count.
    void RefreshAllPieceViews();
    void ResetAllPieceViews();
    PieceView* _GetPieceView(int row, int col) const { return _ViewAt(_model._GetPieceView(row, col)); }
    PieceView* _GetPieceViewExcludeBlock(int row, int col) const { return _ViewAt(_model._GetPieceViewExcludeBlock(row, col)); }

    // ---- Search, pairs, reshuffle, moves ----
    const std::vector<MyPoint>& GetConnectPoints(int row1, int col1, int row2, int col2) { return _model.GetConnectPoints(row1, col1, row2, col2); }
    bool IsHasAvailablePair() const { return _model.IsHasAvailablePair(); }
    bool IsHasValidPair() { return _model.IsHasValidPair(); }
    void Shuffle(int time);
    void PlayShuffleEffect(std::function<void()> onComplete);
    const std::vector<PieceView*>& MovePieceViews(std::function<void()> onComplete);

    // ---- Queries ----
    std::optional<PieceViewPair> GetPairView(int id);
    std::optional<PieceViewPair> GetValidPairView();
    std::optional<PieceViewPair> GetValidLockPairView();
    std::optional<PieceViewPair> GetRamdomPairViewExcludeBlock(int exceptedId);
    std::vector<PieceView*> GetPieceViews(PieceView* view);
    std::vector<PieceView*> GetTheMostCrowdedPieceViews(int exceptedId);
    bool SetAim(bool isAim);
    void SetDark(bool isDark);
    void Shake();

    // ---- Getters ----
    // Row-major by the cell each view was created for.
    const std::vector<engine::Handle<PieceView>>& PieceViews() const { return _pieceViews; }
    const IntGrid& PieceIdsExcludeBlock() const { return _model.PieceIdsExcludeBlock(); }
    const BoolGrid& Blocks() const { return _model.Blocks(); }
    int NumRemainingBlock() const { return _model.NumRemainingBlock(); }
    int NumRow() const { return _model.NumRow(); }
    int NumCol() const { return _model.NumCol(); }
    float PieceSize() const { return _model.PieceSize(); }
    ELevelRule Rule() const { return _model.Rule(); }
    bool IsHasLock() const { return _model.IsHasLock(); }
    const BoardModel& Model() const { return _model; }
    engine::Transform* PieceGroup() const { return _trfPieceGroup.Get(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    struct IntroState;
    struct IntroMotion;

    PieceView* _ViewAt(std::optional<int> index) const;
    std::optional<PieceViewPair> _Pair(const std::optional<PiecePair>& pair) const;
    std::vector<PieceView*> _Views(const std::vector<int>& indices) const;
    int _IndexOf(const PieceView* view) const;
    void _ReadScreenMetrics();
    // Takes views for every record; `isPlaced` puts each on its cell and shows the non-empty ones.
    void _BuildViews(const ClickCallback& onClickCallback, bool isPlaced);
    // The play screen hides the views of removed pieces itself; the model's queries need to know.
    void _TakeShownFromViews();
    // Shows the ids the model dealt and hides the blocks a reshuffle cleared.
    void _ShowDeal(const std::vector<int>& removedBlocks);
    // Runs `action` after `seconds` unless another grid has been built meanwhile.
    void _AfterDelay(float seconds, std::function<void()> action);
    void _AfterFrames(int frames, std::function<void()> action);
    std::function<void()> _ForThisGrid(std::function<void()> action);

    // Intro
    float _ShowSlideIn(IntroState& state);
    float _ShowGrowFromMiddle(IntroState& state);
    float _ShowMirror(IntroState& state);
    float _ShowSweep(IntroState& state);
    float _ShowPopIn(IntroState& state);
    void _PlayMotion(PieceView* view, const IntroMotion& motion, IntroState& state);
    void _PlaceEveryPiece();

    engine::Handle<engine::Transform> _trfPieceGroup;
    BoardModel _model;
    std::vector<engine::Handle<PieceView>> _pieceViews;
    std::vector<PieceView*> _movedPieceViews;
    // The views answer the play screen's tap handler while they belong to this grid.
    std::vector<engine::Subscription> _clickSubscriptions;
    // Grows with every grid built, so that delayed work of an earlier grid can tell it is stale.
    uint32_t _gridCount { 0 };
};

} // namespace Tandeo
