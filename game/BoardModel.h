#pragma once
#include "game/GameEnums.h"
#include "game/LevelModel.h"
#include "game/MyPoint.h"
#include "game/PieceIds.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Tandeo {

// The state of the piece view made for one cell when the grid was built. The record of a cell never
// changes its place in `BoardModel::Pieces` (row-major by creation cell), while its piece moves.
struct PieceRecord {
    MyPoint Origin;    // cell the view was created for: its index in the view matrix
    int Row { 0 };     // cell it stands on now
    int Col { 0 };
    int Id { PieceIds::EMPTY_PIECE }; // with its lock level encoded
    bool Shown { false };    // the view's object is active
    bool IsFixed { false };  // a piece on a cell the rule never moves: the fixed background
    // Overlays the board itself sets (aim marks, darkening); every build clears them.
    bool IsSuggest { false };
    bool IsDark { false };

    int Lock() const { return Id > 0 ? PieceIds::GetLock(Id) : 0; }
};

// Two piece records (indices into `BoardModel::Pieces`).
using PiecePair = std::array<int, 2>;

// What the cell size depends on, read from the screen by the caller.
struct BoardScreenMetrics {
    float DesignWidth { 1920 };
    float DesignHeight { 1080 };
    float DisplayAspectRatio { 1920.0f / 1080.0f }; // long edge over short edge
    float SafeAreaLongEdge { 1920 };                // pixels
    float ScreenShortEdge { 1080 };                 // pixels
    bool IsSafeAreaInCenter { false };
    bool IsTablet { false };
};

// One piece that moved in a move: its view tweens from `From` to `To`. A piece that wrapped around the
// grid is drawn above the others (made the last child of the piece group, in list order).
struct PieceMove {
    int Index { 0 };
    MyPoint From;
    MyPoint To;
    bool IsWrapped { false };
};

struct ShuffleResult {
    // Last attempt run; 0 when no shuffle ran. Attempt 100 keeps the last deal (given up).
    int Attempts { 0 };
    // Blocks cleared at attempt 50, in matrix order: their views are hidden.
    std::vector<int> RemovedBlocks;

    bool IsShuffled() const { return Attempts > 0; }
};

// Everything a view needs to mirror one `MovePieceViews`.
struct MoveResult {
    std::vector<PieceMove> Moves;
    // Seconds every move tween takes; 0 when nothing moved.
    float MoveTime { 0 };
    // The pieces ended without a connectable pair and were dealt anew: the records hold the new ids,
    // which the views take when the reshuffle effect starts.
    ShuffleResult Shuffle;

    // Seconds from the call until the move, the wait before the reshuffle and its animation are over:
    // when the completion is due.
    float Duration(float frameSeconds) const;
};

// The board of the level being played, without engine objects: the id grid, the id list, the block
// grid and one record per creation cell, kept in agreement by every operation. Lists returned by
// reference are reused by the next call of the same operation.
//
// A caller that shows the board draws the piece views' per-level pictures (`PieceView::UpdateImageId`)
// before `Create` and `Load`, so the random draws keep their order.
class BoardModel {
public:
    static constexpr float MOVE_TIME_PER_CELL = 0.0275f;
    static constexpr float MOVE_MIN_TIME_FOR_ONE_CELL = 0.055f;
    static constexpr float MOVE_MIN_TIME = 0.07f;
    static constexpr float MOVE_MAX_TIME = 0.21f;
    // The reshuffle after a move waits this many frames, then shrinks and regrows every piece.
    static constexpr int SHUFFLE_DELAY_FRAMES = 3;
    static constexpr float SHUFFLE_SHRINK_TIME = 0.25f;
    static constexpr float SHUFFLE_GROW_TIME = 0.35f;
    static constexpr float SHUFFLE_SHAKE_TIME = 0.6f;
    static constexpr int MAX_SHUFFLE_TIME = 100;

    // Developer switches, kept for the whole run.
    static inline bool CHEAT_ROCKET_LEVEL = false;
    static inline bool CHEAT_DISABLE_LOCK = false;

    // Reports attempts 5, 10, 50 and 100 of a reshuffle with the level number.
    std::function<void(int level, int time)> OnLogShuffleTime;

    void SetScreenMetrics(const BoardScreenMetrics& metrics) { _metrics = metrics; }
    const BoardScreenMetrics& ScreenMetrics() const { return _metrics; }

    // ---- Building ----------------------------------------------------------------------------------
    // An empty validPoints means the whole rectangle; an empty blockPoints no blocks. The records stay
    // hidden until the intro shows them.
    void Create(int level, ELevelRule rule, const BoolGrid& validPoints, const BoolGrid& blockPoints, int numRow,
        int numCol, int numTimePair, int numRocketPair, int numPairLock1, int numLock2, int numNormalType);
    // Rebuilds a saved grid with every non-empty record shown; a block grid of another row count is dropped.
    void Load(int level, ELevelRule rule, IntGrid pieceIdsExcludeBlock, BoolGrid blockPoints);
    void Clear();

    // Half points and cell size.
    void _CalculateSize(int numRow, int numCol);
    glm::vec2 GetPosition(int row, int col) const;

    // ---- Bookkeeping -------------------------------------------------------------------------------
    void RemovePieceView(int index);
    // Rebuilds the id grid, the id list and the block count from the records.
    void RefreshAllPieceViews();
    // What a view does when given an id (a cracked lock): the id is normalized as the view would.
    void SetPieceId(int index, int id);
    void SetPieceShown(int index, bool shown);

    std::optional<int> _GetPieceView(int row, int col) const;
    std::optional<int> _GetPieceViewExcludeBlock(int row, int col) const;
    bool _IsFixedPiece(int row, int col) const;

    // ---- Connection search -------------------------------------------------------------------------
    // Corner points of the first path of at most three segments, or empty.
    const std::vector<MyPoint>& GetConnectPoints(int row1, int col1, int row2, int col2);

    // ---- Valid pairs and reshuffle -----------------------------------------------------------------
    bool IsHasAvailablePair() const;
    bool IsHasValidPair();
    const ShuffleResult& Shuffle(int time);

    // ---- Movement ----------------------------------------------------------------------------------
    // Moves the pieces by the rule, then reshuffles when no pair is connectable.
    const MoveResult& MovePieceViews();

    // ---- Queries -----------------------------------------------------------------------------------
    std::optional<PiecePair> GetPairView(int id);
    std::optional<PiecePair> GetValidPairView();
    std::optional<PiecePair> GetValidLockPairView();
    std::optional<PiecePair> GetRamdomPairViewExcludeBlock(int exceptedId);
    std::vector<int> GetPieceViews(int index) const;
    std::vector<int> GetTheMostCrowdedPieceViews(int exceptedId) const;
    bool SetAim(bool isAim);
    void SetDark(bool isDark);

    // ---- Getters -----------------------------------------------------------------------------------
    int Level() const { return _level; }
    ELevelRule Rule() const { return _rule; }
    int NumRow() const { return _numRow; }
    int NumCol() const { return _numCol; }
    int CountMoveTime() const { return _countMoveTime; }
    bool IsHasLock() const { return _isHasLock; }
    float PieceSize() const { return _pieceSize; }
    const BoolGrid& Blocks() const { return _blockPoints; }
    const IntGrid& PieceIdsExcludeBlock() const { return _pieceIdsExcludeBlock; }
    const std::vector<int>& RemainingPieceIdsExcludeBlock() const { return _remainingPieceIdsExcludeBlock; }
    int NumRemainingBlock() const { return _numRemainingBlock; }
    const std::vector<MyPoint>& LastRemovedPoints() const { return _lastRemovedPoints; }
    const std::array<MyPoint, 2>& RandomValidPoints() const { return _randomValidPoints; }
    MyPoint EndBotLeftPoint() const { return _endBotLeftPoint; }
    MyPoint StartTopRightPoint() const { return _startTopRightPoint; }
    MyPoint EndTopRightPoint() const { return _endTopRightPoint; }

    // Row-major by creation cell: record (r, c) is at r * NumCol + c.
    const std::vector<PieceRecord>& Pieces() const { return _pieces; }
    const PieceRecord& Piece(int index) const { return _pieces[static_cast<size_t>(index)]; }
    int IndexOf(int originRow, int originCol) const { return originRow * _numCol + originCol; }

    // The first disagreement between the id grid, the id list, the block grid and the records, if any.
    std::optional<std::string> FindDisagreement() const;

private:
    struct Cell {
        int Row;
        int Col;
    };

    // Building
    void _StartGrid(int level, ELevelRule rule, int numRow, int numCol);
    std::vector<int> _DealPool(int fillable, int numTimePair, int numRocketPair, int numNormalType) const;
    void _PlaceLeftoverLocks(int& remaining, int lock);
    void _SetFixedBackgrounds();

    // Cells
    bool _IsInside(int row, int col) const { return row >= 0 && row < _numRow && col >= 0 && col < _numCol; }
    bool _IsBlocked(int row, int col) const;
    bool _IsOccupied(int row, int col) const;
    int& _IdAt(int row, int col) { return _pieceIdsExcludeBlock[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
    int _IdAt(int row, int col) const { return _pieceIdsExcludeBlock[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
    int& _CellIndex(int row, int col) { return _cellIndex[static_cast<size_t>(row * _numCol + col)]; }
    int _CellIndex(int row, int col) const { return _cellIndex[static_cast<size_t>(row * _numCol + col)]; }
    PieceRecord& _Record(int index) { return _pieces[static_cast<size_t>(index)]; }
    // The only two ways a record changes, so that the cell index follows.
    void _SetRecordId(int index, int id);
    void _MoveRecord(int index, int row, int col);
    // Cell (i, j) of a scan from a start cell: along the rows with wrap-around, from the top row to row 0.
    Cell _ScanCell(int startRow, int startCol, int i, int j) const;

    // Connection search
    bool _IsEmptyRows(int row, int fromCol, int toCol) const;
    bool _IsEmptyColumns(int col, int fromRow, int toRow) const;
    int _ReachDown(int col, int fromRow) const;
    int _ReachUp(int col, int fromRow) const;
    int _ReachLeft(int row, int fromCol) const;
    int _ReachRight(int row, int fromCol) const;
    bool _ConnectSameRow(int r1, int c1, int c2);
    bool _ConnectSameColumn(int r1, int r2, int c1);
    bool _ConnectOneTurn(int r1, int c1, int r2, int c2);
    bool _ConnectTwoTurns(int r1, int c1, int r2, int c2);
    void _SetPath(std::initializer_list<MyPoint> points);

    // Reshuffle
    bool _ShuffleAttempt(int time);
    bool _ShuffleEndTest();
    // Scans from the start cell past every piece but p and q, until `visit(cell, id)` returns true.
    bool _ScanOtherPieces(Cell p, Cell q, int startRow, int startCol, const std::function<bool(Cell, int)>& visit);
    bool _ForceAround(Cell p, Cell q, int startRow, int startCol);
    bool _ForceLocks(Cell p, Cell q, int startRow, int startCol, int lock);
    void _SwapIds(Cell a, Cell b);
    std::optional<Cell> _FirstPieceFrom(int startRow, int startCol) const;
    std::optional<Cell> _NearestPiece(Cell p) const;
    std::optional<Cell> _TopLeftPiece() const;
    std::optional<Cell> _TopPartner(Cell p) const;

    // Movement
    void _RunRule(int& longest);
    void _AppendMoved();
    void _MoveRowToLeft(int row, int fromCol, int toCol, int& longest);
    void _MoveRowToRight(int row, int fromCol, int toCol, int& longest);
    void _MoveColToUp(int col, int fromRow, int toRow, int& longest);
    void _MoveColToDown(int col, int fromRow, int toRow, int& longest);
    void _SlidePiece(int row, int col, int rowStep, int colStep, int endRow, int endCol, int& longest);
    void _MoveFirstRowToLastRow();
    void _MoveLastRowToFirstRow();
    void _MoveFirstColumnToLastColumn();
    void _MoveLastColumnToFirstColumn();
    void _RotateRows(int step);
    void _RotateColumns(int step);
    void _RewriteIdGridFromRecords();
    void _ReverseRow(int row);
    void _ReverseCol(int col);
    void _ReverseRemovedLines(bool columns, const std::function<bool(MyPoint)>& accepts);
    bool _IsBlockColumn(int col) const;
    bool _IsBlockRow(int row) const;
    float _DefaultMoveDistance() const;
    static float _TweenTime(float distance);

    // Queries
    bool _IsActivePiece(std::optional<int> index) const;
    std::optional<PiecePair> _GetBlockPair();
    std::optional<PiecePair> _GetLockedPair(int id, int startRow, int startCol);
    std::optional<PiecePair> _GetUnlockedPair(int id, int startRow, int startCol);

    BoardScreenMetrics _metrics;
    int _level { 0 };
    ELevelRule _rule { ELevelRule::None };
    int _numRow { 0 };
    int _numCol { 0 };
    int _countMoveTime { 0 };
    bool _isHasLock { false };
    float _pieceSize { 0 };
    BoolGrid _blockPoints;
    IntGrid _pieceIdsExcludeBlock;
    std::vector<PieceRecord> _pieces;
    // Record standing on each cell with an id other than 0, or -1: the answer the full scan would give.
    std::vector<int> _cellIndex;
    std::vector<int> _remainingPieceIdsExcludeBlock;
    int _numRemainingBlock { 0 };
    std::vector<MyPoint> _connectPoints;
    MoveResult _moveResult;
    std::vector<int> _movedPieceViews;
    std::vector<int> _tempMovedPieceViews;
    std::vector<MyPoint> _moveStarts;
    std::vector<bool> _wrapped;
    ShuffleResult _shuffleResult;
    MyPoint _endBotLeftPoint;
    MyPoint _startTopRightPoint;
    MyPoint _endTopRightPoint;
    std::vector<MyPoint> _lastRemovedPoints;
    std::array<MyPoint, 2> _randomValidPoints {};
};

} // namespace Tandeo
