/*
 * Builds the board and keeps its state in agreement: one record per creation cell is the master
 * copy, and the id grid, id list, block count and cell index mirror the records. `Create` deals a
 * new board and `Load` restores a saved one; both start with `_StartGrid`, write ids through
 * `_SetRecordId`, and mark fixed backgrounds only when the ids are in place. Afterwards
 * `RemovePieceView` updates every mirror in one call, while `SetPieceId` changes just the record
 * and the cell index, so `RefreshAllPieceViews` has to follow before the grid and list agree
 * again. `FindDisagreement` recomputes the mirrors from the records and reports the first
 * difference.
 */
#include "game/BoardModel.h"

#include "engine/Random.h"
#include "framework/MyUtilities.h"

#include <algorithm>
#include <map>

namespace Tandeo {

namespace {

// Does not check the sign: a negative value would become a huge index, so callers test for it
// first.
size_t At(int value) { return static_cast<size_t>(value); }

// Reads a cell outside the grid as false and checks each row by its own width, so empty, short or
// ragged grids can be passed.
bool IsTrue(const BoolGrid& grid, int row, int col)
{
    return row >= 0 && At(row) < grid.size() && col >= 0 && At(col) < grid[At(row)].size() && grid[At(row)][At(col)];
}

} // namespace

float MoveResult::Duration(float frameSeconds) const
{
    // With a 0.21 s move and 1/60 s frames, a move followed by a reshuffle takes 0.21 + 3/60 +
    // 0.25 + 0.35 = 0.86 s. A reshuffle without moves skips the frame delay and takes 0.6 s.
    const float shuffle = Shuffle.IsShuffled() ? BoardModel::SHUFFLE_SHRINK_TIME + BoardModel::SHUFFLE_GROW_TIME : 0.0f;
    if (Moves.empty())
        return shuffle;
    if (!Shuffle.IsShuffled())
        return MoveTime;
    return MoveTime + BoardModel::SHUFFLE_DELAY_FRAMES * frameSeconds + shuffle;
}

// ---- Building ---------------------------------------------------------------------------------------

void BoardModel::Create(int level, ELevelRule rule, const BoolGrid& validPoints, const BoolGrid& blockPoints,
    int numRow, int numCol, int numTimePair, int numRocketPair, int numPairLock1, int numLock2, int numNormalType)
{
    // Pointers let the rocket switch replace the caller's grids without copying them; an empty
    // shape then opens the whole rectangle.
    const BoolGrid* shape = &validPoints;
    const BoolGrid* blocks = &blockPoints;
    static const BoolGrid NONE;
    if (CHEAT_ROCKET_LEVEL) {
        numRow = _metrics.IsTablet ? 9 : 8;
        numCol = _metrics.IsTablet ? 14 : 18;
        numNormalType = 20;
        shape = &NONE;
        // The level's blocks belong to its own size: on the replaced one they could lie outside the grid.
        blocks = &NONE;
    }
    // Has to run before the lock bounds and `_isHasLock` are computed, as both read these counts.
    if (CHEAT_DISABLE_LOCK) {
        numPairLock1 = 0;
        numLock2 = 0;
    }
    numPairLock1 = std::max(numPairLock1, 0);
    numLock2 = std::max(numLock2, 0);

    _StartGrid(level, rule, numRow, numCol);
    _isHasLock = numPairLock1 > 0 || numLock2 > 0;

    // Copied into a grid of exactly the board's size, because `_IsBlocked` indexes it without a
    // bounds check. Source blocks beyond the board are neither copied nor counted.
    if (!blocks->empty()) {
        _blockPoints.assign(At(_numRow), std::vector<bool>(At(_numCol), false));
        for (int r = 0; r < _numRow; ++r)
            for (int c = 0; c < _numCol; ++c)
                if (IsTrue(*blocks, r, c)) {
                    _blockPoints[At(r)][At(c)] = true;
                    ++_numRemainingBlock;
                }
    }

    int fillable = _numRow * _numCol - _numRemainingBlock;
    if (!shape->empty()) {
        fillable = 0;
        for (int r = 0; r < _numRow; ++r)
            for (int c = 0; c < _numCol; ++c)
                fillable += IsTrue(*shape, r, c) ? 1 : 0;
    }
    // The pool lists each id in twos, so shuffling it spreads matching pieces over the board
    // without breaking up the pairs.
    std::vector<int> pool = _DealPool(fillable, numTimePair, numRocketPair, numNormalType);
    MyClasses::MyUtilities::Shuffle(pool);

    const int cells = _numRow * _numCol;
    // Sets the odds of a lock per piece. On 8 x 16 cells with 5 lock-1 pairs the bound is 71 - 10
    // = 61, so about 5 draws in 61 give a lock, until 10 are placed. With 4 lock-2 pieces the
    // other bound is 106 - 4 = 102.
    const int lock1Bound = static_cast<int>(cells / 1.8) - 2 * numPairLock1;
    const int lock2Bound = static_cast<int>(cells / 1.2) - numLock2;
    int lock1Left = 2 * numPairLock1;
    int lock2Left = numLock2;

    size_t next = 0;
    // Fills from the highest row down. Pool ids and random draws are consumed in this order, so
    // another scan order would give a different board from the same random sequence.
    for (int r = _numRow - 1; r >= 0; --r) {
        for (int c = 0; c < _numCol; ++c) {
            int id = PieceIds::EMPTY_PIECE;
            if (_IsBlocked(r, c))
                id = PieceIds::BLOCK_PIECE;
            else if ((shape->empty() || IsTrue(*shape, r, c)) && next < pool.size())
                id = pool[next++];
            if (id > 0) {
                // A number is drawn only while locks of that level remain, and level 2 is tried
                // only when level 1 was not given, so a piece gets at most one lock.
                if (lock1Left > 0 && engine::Random::Range(0, lock1Bound) < numPairLock1) {
                    id = PieceIds::WithLock(id, 1);
                    --lock1Left;
                } else if (lock2Left > 0 && engine::Random::Range(0, lock2Bound) < numLock2) {
                    id = PieceIds::WithLock(id, 2);
                    --lock2Left;
                }
            }
            _SetRecordId(IndexOf(r, c), id);
        }
    }
    // Needs the complete cell index, since a cell can be fixed because of a block on its mirror
    // cell.
    _SetFixedBackgrounds();
    // The draws above may leave locks over; these calls place the rest as far as there are
    // unlocked pieces.
    _PlaceLeftoverLocks(lock1Left, 1);
    _PlaceLeftoverLocks(lock2Left, 2);
    // Up to here ids were written to the records and cell index alone; this fills the id grid and
    // id list, locks included, before the pair test.
    RefreshAllPieceViews();

    if (!IsHasValidPair())
        Shuffle(1);
}

void BoardModel::Load(int level, ELevelRule rule, IntGrid pieceIdsExcludeBlock, BoolGrid blockPoints)
{
    const int numRow = static_cast<int>(pieceIdsExcludeBlock.size());
    const int numCol = numRow > 0 ? static_cast<int>(pieceIdsExcludeBlock[0].size()) : 0;
    _StartGrid(level, rule, numRow, numCol);
    _isHasLock = false;

    // A saved grid may be damaged: every row takes the width of row 0.
    if (!blockPoints.empty() && static_cast<int>(blockPoints.size()) == _numRow) {
        _blockPoints = std::move(blockPoints);
        // Counted after the resize, so blocks in columns that were cut off do not enter the total.
        for (auto& row : _blockPoints) {
            row.resize(At(_numCol), false);
            _numRemainingBlock += static_cast<int>(std::count(row.begin(), row.end(), true));
        }
    }
    _pieceIdsExcludeBlock = std::move(pieceIdsExcludeBlock);
    for (auto& row : _pieceIdsExcludeBlock)
        row.resize(At(_numCol), PieceIds::EMPTY_PIECE);

    for (int r = _numRow - 1; r >= 0; --r) {
        for (int c = 0; c < _numCol; ++c) {
            // A reference into the id grid: the cleaned id is written back, and a blocked cell is
            // stored as 0 whatever id was saved there.
            int& saved = _IdAt(r, c);
            const int id = _IsBlocked(r, c) ? PieceIds::BLOCK_PIECE : PieceIds::Normalize(saved);
            saved = std::max(id, 0);
            if (id > 0)
                _remainingPieceIdsExcludeBlock.push_back(id);
            _SetRecordId(IndexOf(r, c), id);
            _Record(IndexOf(r, c)).Shown = id != PieceIds::EMPTY_PIECE;
        }
    }
    _SetFixedBackgrounds();
}

void BoardModel::Clear()
{
    // A 0 x 0 grid has no records, so the index checks in `RemovePieceView`, `SetPieceId` and
    // `SetPieceShown` then reject every index.
    _StartGrid(0, ELevelRule::None, 0, 0);
    _isHasLock = false;
}

// Resets the state of the previous board and makes one empty record per cell. `_isHasLock` is left
// alone, so callers set it afterwards. The cell size is computed here from `_metrics`, so new
// screen metrics count only if set before the build.
void BoardModel::_StartGrid(int level, ELevelRule rule, int numRow, int numCol)
{
    _level = level;
    _rule = rule;
    _numRow = std::max(numRow, 0);
    // Without rows the column count is 0 too, in step with the empty grids.
    _numCol = _numRow > 0 ? std::max(numCol, 0) : 0;
    _numRemainingBlock = 0;
    _countMoveTime = 0;
    _lastRemovedPoints.clear();
    _remainingPieceIdsExcludeBlock.clear();
    _blockPoints.clear();
    _pieceIdsExcludeBlock.assign(At(_numRow), std::vector<int>(At(_numCol), PieceIds::EMPTY_PIECE));
    _randomValidPoints = {};
    _connectPoints.clear();
    _moveResult = {};
    _shuffleResult = {};
    _CalculateSize(_numRow, _numCol);

    _pieces.assign(At(_numRow * _numCol), PieceRecord {});
    for (int r = 0; r < _numRow; ++r)
        for (int c = 0; c < _numCol; ++c) {
            PieceRecord& record = _Record(IndexOf(r, c));
            record.Origin = { r, c };
            record.Row = r;
            record.Col = c;
        }
    // No cell has a piece yet, because every record starts empty.
    _cellIndex.assign(_pieces.size(), -1);
}

// Lists special pairs first, then deals normal kinds in turn until half the fillable cells are
// covered. For 40 cells, 2 time pairs, 1 rocket pair and 6 kinds, 17 normal pairs are needed:
// passes = 17 / 6 + 1 = 3, and the third stops after kind 5, so kinds 1 to 5 get three pairs and
// kind 6 two. An odd cell count rounds down.
std::vector<int> BoardModel::_DealPool(int fillable, int numTimePair, int numRocketPair, int numNormalType) const
{
    const int pairs = fillable / 2;
    std::vector<int> pool;
    // Time pairs cycle through five consecutive ids; the sixth pair takes the first id again.
    for (int i = 0; i < numTimePair; ++i)
        pool.insert(pool.end(), 2, PieceIds::TIME_10_PIECE + i % 5);
    for (int i = 0; i < numRocketPair; ++i)
        pool.insert(pool.end(), 2, PieceIds::ROCKET_PIECE);
    // Returning here also avoids dividing by zero below.
    if (numNormalType <= 0)
        return pool;
    const int specialPairs = static_cast<int>(pool.size()) / 2;
    // Truncating toward zero: a kind-1 pair still follows special pairs that already fill the board.
    const int passes = (pairs - specialPairs) / numNormalType + 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int kind = 1; kind <= numNormalType; ++kind) {
            pool.insert(pool.end(), 2, kind);
            if (static_cast<int>(pool.size()) / 2 >= pairs)
                return pool;
        }
    }
    return pool;
}

// Draws a random cell and walks a short staircase from it, wrapping at the edges, to the first
// cell without a lock. Cells are looked up by creation index, so this works only while every piece
// still stands where it was created. `remaining` is counted down for the caller.
void BoardModel::_PlaceLeftoverLocks(int& remaining, int lock)
{
    static constexpr MyPoint STEPS[] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 } };
    const auto canLock = [](const PieceRecord& record) { return record.Id > 0 && record.Lock() == 0; };
    while (remaining > 0) {
        // More locks than pieces would otherwise draw for ever.
        if (std::none_of(_pieces.begin(), _pieces.end(), canLock))
            return;
        const int row = engine::Random::Range(0, _numRow);
        const int col = engine::Random::Range(0, _numCol);
        // The step {0, 0} comes first, so a draw that hits the last unlocked piece always finds
        // it.
        for (const MyPoint& step : STEPS) {
            PieceRecord& record = _Record(IndexOf((row + step.Row) % _numRow, (col + step.Col) % _numCol));
            if (record.Lock() > 0)
                continue;
            if (record.Id > 0) {
                _SetRecordId(IndexOf(record.Origin.Row, record.Origin.Col), PieceIds::WithLock(record.Id, lock));
                --remaining;
            }
            // An empty or blocked cell also ends the walk, without using up a lock; a new start
            // cell is then drawn.
            break;
        }
    }
}

void BoardModel::_SetFixedBackgrounds()
{
    for (PieceRecord& record : _pieces)
        record.IsFixed = record.Id > 0 && _IsFixedPiece(record.Row, record.Col);
}

void BoardModel::_CalculateSize(int numRow, int numCol)
{
    // The half points leave out the middle line of an odd size: 8 rows give 3 and 4, while 9 rows
    // give 3 and 5 with row 4 between them.
    _endBotLeftPoint = { numRow / 2 - 1, numCol / 2 - 1 };
    _startTopRightPoint = { numRow - numRow / 2, numCol - numCol / 2 };
    _endTopRightPoint = { numRow - 1, numCol - 1 };

    const BoardScreenMetrics& m = _metrics;
    // Widths are in design units. With the default metrics `available` and `length` are both 1920,
    // so `length` becomes 0.96 * 1920 = 1843.2. A board of 8 x 18 then gets min(132, 1843.2 / 18 =
    // 102.4, 930 / 8 = 116.25) = 102.4.
    const float ratio = m.DesignWidth / m.DesignHeight;
    const float available = m.DisplayAspectRatio / ratio * m.DesignWidth;
    float length = m.SafeAreaLongEdge / m.ScreenShortEdge / ratio * m.DesignWidth;
    if (length < available)
        length += m.IsSafeAreaInCenter ? 10.0f : (available - length) / 3.0f;
    else
        length = 0.96f * available;
    if (m.IsTablet && numRow <= 7) {
        if (numCol <= 11)
            length -= 0.12f * available;
        else if (numCol <= 12)
            length -= 0.09f * available;
    }
    float size = 132.0f;
    if (numCol > 0)
        size = std::min(size, length / static_cast<float>(numCol));
    if (numRow > 0)
        size = std::min(size, 930.0f / static_cast<float>(numRow));
    _pieceSize = size;
}

glm::vec2 BoardModel::GetPosition(int row, int col) const
{
    // Cell centres around a grid centred on the origin, with row 0 at the lowest y. For 8 columns
    // of size 100, column 0 is at -350 and column 7 at 350.
    return { (static_cast<float>(col) - _numCol * 0.5f + 0.5f) * _pieceSize,
        (static_cast<float>(row) - _numRow * 0.5f + 0.5f) * _pieceSize };
}

// ---- Bookkeeping ------------------------------------------------------------------------------------

void BoardModel::RemovePieceView(int index)
{
    if (index < 0 || At(index) >= _pieces.size())
        return;
    const PieceRecord& record = _Record(index);
    // A removed block leaves the block grid and the count, but is not added to
    // `_lastRemovedPoints`, which records pieces only.
    if (record.Id == PieceIds::BLOCK_PIECE) {
        if (IsTrue(_blockPoints, record.Row, record.Col)) {
            _blockPoints[At(record.Row)][At(record.Col)] = false;
            --_numRemainingBlock;
        }
    } else if (record.Id > 0) {
        _lastRemovedPoints.push_back({ record.Row, record.Col });
        auto& ids = _remainingPieceIdsExcludeBlock;
        // Erases one entry, as its partner usually has the same id. The match includes the lock
        // level, so an id changed by `SetPieceId` is found only after a refresh.
        if (auto found = std::find(ids.begin(), ids.end(), record.Id); found != ids.end())
            ids.erase(found);
        if (_IsInside(record.Row, record.Col))
            _IdAt(record.Row, record.Col) = PieceIds::EMPTY_PIECE;
    } else {
        // Already empty: its cell may hold another piece by now.
        return;
    }
    // Comes last: `record` refers to the live entry, and the steps above still need its old id.
    _SetRecordId(index, PieceIds::EMPTY_PIECE);
}

void BoardModel::RefreshAllPieceViews()
{
    _remainingPieceIdsExcludeBlock.clear();
    _numRemainingBlock = 0;
    for (auto& row : _pieceIdsExcludeBlock)
        std::fill(row.begin(), row.end(), PieceIds::EMPTY_PIECE);
    for (size_t i = 0; i < _pieces.size(); ++i) {
        const PieceRecord& record = _pieces[i];
        // `record` is a reference to the same entry, so the tests below already see the normalized
        // id.
        _SetRecordId(static_cast<int>(i), PieceIds::Normalize(record.Id));
        if (record.Id == PieceIds::BLOCK_PIECE)
            ++_numRemainingBlock;
        else if (record.Id > 0) {
            _IdAt(record.Row, record.Col) = record.Id;
            _remainingPieceIdsExcludeBlock.push_back(record.Id);
        }
    }
}

void BoardModel::SetPieceId(int index, int id)
{
    if (index >= 0 && At(index) < _pieces.size())
        _SetRecordId(index, PieceIds::Normalize(id));
}

void BoardModel::SetPieceShown(int index, bool shown)
{
    if (index >= 0 && At(index) < _pieces.size())
        _Record(index).Shown = shown;
}

// An emptied record keeps its row and column, and another piece may have moved there since. The
// cell is therefore cleared only if it still names this record.
void BoardModel::_SetRecordId(int index, int id)
{
    PieceRecord& record = _Record(index);
    record.Id = id;
    int& cell = _CellIndex(record.Row, record.Col);
    if (id != PieceIds::EMPTY_PIECE)
        cell = index;
    else if (cell == index)
        cell = -1;
}

void BoardModel::_MoveRecord(int index, int row, int col)
{
    PieceRecord& record = _Record(index);
    // Lets a line of pieces move one by one: if record 5 moves onto the cell of record 6 first,
    // the cell names 5, and moving 6 afterwards must not clear it.
    if (int& from = _CellIndex(record.Row, record.Col); from == index)
        from = -1;
    record.Row = row;
    record.Col = col;
    if (record.Id != PieceIds::EMPTY_PIECE)
        _CellIndex(row, col) = index;
}

std::optional<int> BoardModel::_GetPieceView(int row, int col) const
{
    if (!_IsInside(row, col))
        return std::nullopt;
    const int index = _CellIndex(row, col);
    if (index < 0)
        return std::nullopt;
    return index;
}

std::optional<int> BoardModel::_GetPieceViewExcludeBlock(int row, int col) const
{
    const std::optional<int> index = _GetPieceView(row, col);
    if (!index || Piece(*index).Id <= 0)
        return std::nullopt;
    return index;
}

bool BoardModel::_IsBlocked(int row, int col) const
{
    // The count and emptiness are tested first because the block grid stays empty on a board
    // without blocks. Row and column must lie inside the board.
    return _numRemainingBlock > 0 && !_blockPoints.empty() && _blockPoints[At(row)][At(col)];
}

bool BoardModel::_IsOccupied(int row, int col) const
{
    return _IdAt(row, col) > 0 || _IsBlocked(row, col);
}

BoardModel::Cell BoardModel::_ScanCell(int startRow, int startCol, int i, int j) const
{
    // Row and column wrap separately, without a carry: on 8 x 16, start (6, 14) with offset (3, 4)
    // gives (1, 2). The board must not be empty, or the modulo divides by zero.
    return { (startRow + i) % _numRow, (startCol + j) % _numCol };
}

bool BoardModel::_IsFixedPiece(int row, int col) const
{
    // For an odd size the middle line follows the lower half: with 9 rows, 3 + 1 = 4.
    const bool middleRow = _numRow % 2 == 1 && row == _endBotLeftPoint.Row + 1;
    const bool middleCol = _numCol % 2 == 1 && col == _endBotLeftPoint.Col + 1;
    const auto isBlockAt = [this](int r, int c) {
        if (_numRemainingBlock <= 0)
            return false;
        const std::optional<int> index = _GetPieceView(r, c);
        return index && Piece(*index).Id == PieceIds::BLOCK_PIECE;
    };
    // A reversal exchanges a cell with its mirror, for 8 rows row 1 with row 6, so a block on the
    // mirror cell keeps the piece in place.
    const bool columnMirrorBlock = isBlockAt(_numRow - 1 - row, col);
    const bool rowMirrorBlock = isBlockAt(row, _numCol - 1 - col);
    switch (_rule) {
    case ELevelRule::HorizontalDivide:
    case ELevelRule::HorizontalMerge:
    case ELevelRule::LeftUpRightDown:
    case ELevelRule::LeftDownRightUp:
        return middleCol;
    case ELevelRule::VerticalDivide:
    case ELevelRule::VerticalMerge:
    case ELevelRule::TopLeftBotRight:
    case ELevelRule::TopRightBotLeft:
        return middleRow;
    case ELevelRule::TopDivideBotMerge:
    case ELevelRule::TopMergeBotDivide:
        return middleCol || middleRow;
    case ELevelRule::FirstRowToLastRow:
    case ELevelRule::LastRowToFirstRow:
        return _IsBlockColumn(col);
    case ELevelRule::FirstColumnToLastColumn:
    case ELevelRule::LastColumnToFirstColumn:
        return _IsBlockRow(row);
    case ELevelRule::ColumnReverse:
        return middleRow || columnMirrorBlock;
    case ELevelRule::RowReverse:
        return middleCol || rowMirrorBlock;
    case ELevelRule::LeftColumnReverse:
        // Half reversals also fix the whole other half: with 16 columns, columns 8 to 15 stay put
        // here.
        return col > _endBotLeftPoint.Col || columnMirrorBlock || middleRow;
    case ELevelRule::RightColumnReverse:
        return col < _startTopRightPoint.Col || columnMirrorBlock || middleRow;
    case ELevelRule::TopRowReverse:
        return row < _startTopRightPoint.Row || rowMirrorBlock || middleCol;
    case ELevelRule::BotRowReverse:
        return row > _endBotLeftPoint.Row || rowMirrorBlock || middleCol;
    default:
        return false;
    }
}

std::optional<std::string> BoardModel::FindDisagreement() const
{
    const auto cellText = [](int r, int c) { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; };
    // Rebuilt from the records alone, so that a stale `_cellIndex` cannot hide its own error.
    std::vector<int> standing(_pieces.size(), -1);
    std::map<int, int> recordIds;
    int blocks = 0;
    for (size_t i = 0; i < _pieces.size(); ++i) {
        const PieceRecord& record = _pieces[i];
        if (!_IsInside(record.Row, record.Col))
            return "record " + std::to_string(i) + " stands outside the grid";
        if (record.Id != PieceIds::Normalize(record.Id))
            return "record " + std::to_string(i) + " holds the id " + std::to_string(record.Id);
        // Emptied records are skipped, since they may share a cell with a standing piece.
        if (record.Id == PieceIds::EMPTY_PIECE)
            continue;
        int& cell = standing[At(record.Row * _numCol + record.Col)];
        if (cell >= 0)
            return "records " + std::to_string(cell) + " and " + std::to_string(i) + " share "
                + cellText(record.Row, record.Col);
        cell = static_cast<int>(i);
        if (record.Id == PieceIds::BLOCK_PIECE)
            ++blocks;
        else
            ++recordIds[record.Id];
    }
    for (int r = 0; r < _numRow; ++r) {
        for (int c = 0; c < _numCol; ++c) {
            const int index = standing[At(r * _numCol + c)];
            if (index != _CellIndex(r, c))
                return "the cell index of " + cellText(r, c) + " is stale";
            const int id = index >= 0 ? Piece(index).Id : PieceIds::EMPTY_PIECE;
            if (_IdAt(r, c) != std::max(id, 0))
                return "the id grid holds " + std::to_string(_IdAt(r, c)) + " at " + cellText(r, c) + " where the piece is "
                    + std::to_string(id);
            // `IsTrue` makes an empty block grid count as no blocks.
            if (IsTrue(_blockPoints, r, c) != (id == PieceIds::BLOCK_PIECE))
                return "the block grid disagrees at " + cellText(r, c);
        }
    }
    if (blocks != _numRemainingBlock)
        return std::to_string(_numRemainingBlock) + " blocks counted, " + std::to_string(blocks) + " on the board";
    // Compares how often each id occurs, because the order of the id list carries no meaning here.
    std::map<int, int> listIds;
    for (int id : _remainingPieceIdsExcludeBlock)
        ++listIds[id];
    if (listIds != recordIds)
        return std::string("the id list differs from the pieces");
    return std::nullopt;
}

} // namespace Tandeo
