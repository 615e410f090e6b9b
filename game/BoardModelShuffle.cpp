/*
 * Redeals the ids of the pieces still on the board until the model finds a valid pair or the
 * attempt limit is reached. Each attempt shuffles the remaining ids, writes them to the piece
 * records and then to the id grid, and tests the result. If the test fails, it swaps ids between
 * cells to force a pair, first beside a random piece and then around the top row.
 */
#include "game/BoardModel.h"

#include "engine/Random.h"
#include "framework/MyUtilities.h"

#include <algorithm>

namespace Tandeo {

namespace {

constexpr int BLOCK_CLEARING_TIME = 50;

bool IsReportedTime(int time) { return time == 5 || time == 10 || time == BLOCK_CLEARING_TIME || time == 100; }

} // namespace

const ShuffleResult& BoardModel::Shuffle(int time)
{
    // Cleared once per call, not per attempt, so blocks removed in one attempt are still listed
    // when a later one succeeds. The next call overwrites the returned result.
    _shuffleResult = {};
    // A time of 0 or less starts at 1. The loop ends at the latest when _ShuffleAttempt reaches
    // MAX_SHUFFLE_TIME, where it returns true without testing for a pair.
    for (int attempt = std::max(time, 1);; ++attempt) {
        _shuffleResult.Attempts = attempt;
        if (_ShuffleAttempt(attempt))
            break;
    }
    return _shuffleResult;
}

bool BoardModel::_ShuffleAttempt(int time)
{
    auto& ids = _remainingPieceIdsExcludeBlock;
    MyClasses::MyUtilities::Shuffle(ids);
    if (IsReportedTime(time) && OnLogShuffleTime)
        OnLogShuffleTime(_level, time);
    // The match is exact: a call starting at 48 clears the blocks on its third attempt, if it gets
    // that far, while one starting at 51 leaves them.
    if (time == BLOCK_CLEARING_TIME && _numRemainingBlock > 0) {
        for (size_t i = 0; i < _pieces.size(); ++i) {
            if (_pieces[i].Id != PieceIds::BLOCK_PIECE)
                continue;
            RemovePieceView(static_cast<int>(i));
            _pieces[i].Shown = false;
            _shuffleResult.RemovedBlocks.push_back(static_cast<int>(i));
        }
    }
    if (time >= MAX_SHUFFLE_TIME)
        return true;

    // Later attempts deal a pair to the first two pieces (odd) or to the last two (even).
    const int n = static_cast<int>(ids.size());
    // At time 3, {4, 7, 2, 4} has its second 4 swapped from index 3 to index 1, giving {4, 4, 2,
    // 7}. At time 4, {9, 3, 6, 9} becomes {6, 3, 9, 9}.
    if (time >= 3 && n >= 3) {
        if (time % 2 == 1) {
            if (auto same = std::find(ids.begin() + 2, ids.end(), ids[0]); same != ids.end())
                std::iter_swap(ids.begin() + 1, same);
        } else if (auto same = std::find(ids.begin(), ids.end() - 2, ids.back()); same != ids.end() - 2) {
            std::iter_swap(same, ids.end() - 2);
        }
    }

    bool hasLock1 = false;
    bool hasLock2 = false;
    size_t next = 0;
    for (size_t i = 0; i < _pieces.size() && next < ids.size(); ++i) {
        if (_pieces[i].Id <= 0)
            continue;
        _SetRecordId(static_cast<int>(i), ids[next++]);
        hasLock1 = hasLock1 || _pieces[i].Lock() == 1;
        hasLock2 = hasLock2 || _pieces[i].Lock() == 2;
    }
    // Records and grid both hold the ids, so the grid must be brought up to date before the pair
    // test.
    for (const PieceRecord& record : _pieces)
        if (record.Id > 0)
            _IdAt(record.Row, record.Col) = record.Id;
    if (IsHasValidPair())
        return true;

    // Force a pair next to a random piece.
    {
        const int startRow = engine::Random::Range(0, _numRow);
        const int startCol = engine::Random::Range(0, _numCol);
        if (const std::optional<Cell> p = _FirstPieceFrom(startRow, startCol))
            if (const std::optional<Cell> q = _NearestPiece(*p)) {
                const int row = engine::Random::Range(0, _numRow);
                const int col = engine::Random::Range(0, _numCol);
                if (_ForceAround(*p, *q, row, col))
                    return true;
            }
    }

    // Force a pair in the top row, with locked pieces if plain ones did not help.
    if (const std::optional<Cell> p = _TopLeftPiece())
        if (const std::optional<Cell> q = _TopPartner(*p)) {
            const int row = engine::Random::Range(0, _numRow);
            const int col = engine::Random::Range(0, _numCol);
            if (_ForceAround(*p, *q, row, col))
                return true;
            if (hasLock2 && _ForceLocks(*p, *q, row, col, 2))
                return true;
            if (hasLock1 && _ForceLocks(*p, *q, row, col, 1))
                return true;
        }
    return false;
}

bool BoardModel::_ShuffleEndTest()
{
    // With no block left a forced swap is accepted without a search. Otherwise the model still has
    // to find a valid pair.
    return _numRemainingBlock <= 0 || IsHasValidPair();
}

void BoardModel::_SwapIds(Cell a, Cell b)
{
    const std::optional<int> first = _GetPieceViewExcludeBlock(a.Row, a.Col);
    const std::optional<int> second = _GetPieceViewExcludeBlock(b.Row, b.Col);
    if (!first || !second)
        return;
    const int firstId = Piece(*first).Id;
    _SetRecordId(*first, Piece(*second).Id);
    _SetRecordId(*second, firstId);
    _IdAt(a.Row, a.Col) = Piece(*first).Id;
    _IdAt(b.Row, b.Col) = Piece(*second).Id;
}

bool BoardModel::_ScanOtherPieces(Cell p, Cell q, int startRow, int startCol, const std::function<bool(Cell, int)>& visit)
{
    for (int i = 0; i < _numRow; ++i) {
        for (int j = 0; j < _numCol; ++j) {
            const Cell r = _ScanCell(startRow, startCol, i, j);
            if ((r.Row == p.Row && r.Col == p.Col) || (r.Row == q.Row && r.Col == q.Col))
                continue;
            if (const int id = _IdAt(r.Row, r.Col); id > 0 && visit(r, id))
                return true;
        }
    }
    return false;
}

bool BoardModel::_ForceAround(Cell p, Cell q, int startRow, int startCol)
{
    return _ScanOtherPieces(p, q, startRow, startCol, [&](Cell r, int id) {
        // A piece that pairs with p goes to q, and one that pairs with q goes to p. A swap that
        // fails the test is not undone, so p and q are read afresh for each piece.
        if (PieceIds::IsPair(id, _IdAt(p.Row, p.Col)))
            _SwapIds(q, r);
        else if (PieceIds::IsPair(id, _IdAt(q.Row, q.Col)))
            _SwapIds(p, r);
        else
            return false;
        return _ShuffleEndTest();
    });
}

bool BoardModel::_ForceLocks(Cell p, Cell q, int startRow, int startCol, int lock)
{
    bool first = true;
    return _ScanOtherPieces(p, q, startRow, startCol, [&](Cell r, int id) {
        if (PieceIds::GetLock(id) != lock)
            return false;
        // The first match fills p and the scan goes on. Later matches go to q, with a test after
        // each.
        if (first) {
            _SwapIds(p, r);
            first = false;
            return false;
        }
        _SwapIds(q, r);
        return _ShuffleEndTest();
    });
}

std::optional<BoardModel::Cell> BoardModel::_FirstPieceFrom(int startRow, int startCol) const
{
    for (int i = 0; i < _numRow; ++i)
        for (int j = 0; j < _numCol; ++j)
            if (const Cell cell = _ScanCell(startRow, startCol, i, j); _IdAt(cell.Row, cell.Col) > 0)
                return cell;
    return std::nullopt;
}

std::optional<BoardModel::Cell> BoardModel::_NearestPiece(Cell p) const
{
    // The directions are tried in a fixed order, and the first one with a piece wins even if
    // another piece is closer. For p in column 5 with pieces in columns 0 and 6 of its row, the
    // answer is column 0.
    for (int c = p.Col - 1; c >= 0; --c)
        if (_IdAt(p.Row, c) > 0)
            return Cell { p.Row, c };
    for (int c = p.Col + 1; c < _numCol; ++c)
        if (_IdAt(p.Row, c) > 0)
            return Cell { p.Row, c };
    for (int r = p.Row - 1; r >= 0; --r)
        if (_IdAt(r, p.Col) > 0)
            return Cell { r, p.Col };
    for (int r = p.Row + 1; r < _numRow; ++r)
        if (_IdAt(r, p.Col) > 0)
            return Cell { r, p.Col };
    return std::nullopt;
}

std::optional<BoardModel::Cell> BoardModel::_TopLeftPiece() const
{
    for (int r = _numRow - 1; r >= 0; --r)
        for (int c = 0; c < _numCol; ++c)
            if (_IdAt(r, c) > 0)
                return Cell { r, c };
    return std::nullopt;
}

std::optional<BoardModel::Cell> BoardModel::_TopPartner(Cell p) const
{
    // Takes the rightmost other piece of p's row and goes down a row only if there is none. With
    // pieces in columns 1, 4 and 6 and p in column 1, the partner is column 6.
    for (int r = p.Row; r >= 0; --r)
        for (int c = _numCol - 1; c >= 0; --c)
            if ((r != p.Row || c != p.Col) && _IdAt(r, c) > 0)
                return Cell { r, c };
    return std::nullopt;
}

} // namespace Tandeo
