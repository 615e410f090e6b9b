/*
 * Finds connecting paths with at most two turns and uses them to look for a playable pair.
 * GetConnectPoints tries a straight line or one turn first, then two turns, and leaves the corner
 * points in _connectPoints, which stays empty if no path exists. Cells outside the board count as
 * free, so a path may run around the edge. IsHasValidPair runs this search over candidate pairs
 * and stores its hit in _randomValidPoints.
 */
#include "game/BoardModel.h"

#include "engine/Random.h"
#include "framework/MyUtilities.h"

#include <algorithm>

namespace Tandeo {

// Searches refill one list and allocate nothing: the valid-pair test runs them for many pairs in a row.

const std::vector<MyPoint>& BoardModel::GetConnectPoints(int row1, int col1, int row2, int col2)
{
    // The returned reference points to this list, so the next search replaces its contents. Ids
    // are not compared here; the caller decides whether the two pieces match.
    _connectPoints.clear();
    if (!_IsInside(row1, col1) || !_IsInside(row2, col2))
        return _connectPoints;
    if (row1 == row2)
        _ConnectSameRow(row1, col1, col2);
    else if (col1 == col2)
        _ConnectSameColumn(row1, row2, col1);
    else if (!_ConnectOneTurn(row1, col1, row2, col2))
        _ConnectTwoTurns(row1, col1, row2, col2);
    return _connectPoints;
}

// Tests an inclusive range whose ends may come in either order. Rows off the board are free, and
// columns are clamped so that parts of the range beyond the edge are free too.
bool BoardModel::_IsEmptyRows(int row, int fromCol, int toCol) const
{
    if (row < 0 || row >= _numRow)
        return true;
    if (toCol < fromCol)
        MyClasses::MyUtilities::Swap(fromCol, toCol);
    const auto& ids = _pieceIdsExcludeBlock[static_cast<size_t>(row)];
    const bool blocks = _numRemainingBlock > 0 && !_blockPoints.empty();
    for (int c = std::max(fromCol, 0); c <= std::min(toCol, _numCol - 1); ++c)
        if (ids[static_cast<size_t>(c)] > 0 || (blocks && _blockPoints[static_cast<size_t>(row)][static_cast<size_t>(c)]))
            return false;
    return true;
}

// Same rules as for rows: the ends are inclusive, may be swapped, and cells off the board do not
// block.
bool BoardModel::_IsEmptyColumns(int col, int fromRow, int toRow) const
{
    if (col < 0 || col >= _numCol)
        return true;
    if (toRow < fromRow)
        MyClasses::MyUtilities::Swap(fromRow, toRow);
    for (int r = std::max(fromRow, 0); r <= std::min(toRow, _numRow - 1); ++r)
        if (_IsOccupied(r, col))
            return false;
    return true;
}

// How far a leg runs free from a starting cell toward one side: a leg ending at t is free exactly
// when t lies between the start and the reach. Ring cells are always free.
int BoardModel::_ReachDown(int col, int fromRow) const
{
    // With a piece at row 1 and a start at row 3, the result is 2; with nothing in the way it is
    // -1, the ring row below the board. If the start cell is itself occupied, the result lies one
    // above it, so the caller's loop does not run at all.
    int r = std::min(fromRow, _numRow - 1);
    while (r >= 0 && !_IsOccupied(r, col))
        --r;
    return r < 0 ? -1 : r + 1;
}

// Mirror of _ReachDown: the free limit is _numRow, the ring row above the board.
int BoardModel::_ReachUp(int col, int fromRow) const
{
    int r = std::max(fromRow, 0);
    while (r < _numRow && !_IsOccupied(r, col))
        ++r;
    return r >= _numRow ? _numRow : r - 1;
}

// Here the ring column is -1.
int BoardModel::_ReachLeft(int row, int fromCol) const
{
    int c = std::min(fromCol, _numCol - 1);
    while (c >= 0 && !_IsOccupied(row, c))
        --c;
    return c < 0 ? -1 : c + 1;
}

// Here the ring column is _numCol.
int BoardModel::_ReachRight(int row, int fromCol) const
{
    int c = std::max(fromCol, 0);
    while (c < _numCol && !_IsOccupied(row, c))
        ++c;
    return c >= _numCol ? _numCol : c - 1;
}

void BoardModel::_SetPath(std::initializer_list<MyPoint> points)
{
    _connectPoints.assign(points.begin(), points.end());
}

bool BoardModel::_ConnectSameRow(int r1, int c1, int c2)
{
    const int cmin = std::min(c1, c2);
    const int cmax = std::max(c1, c2);
    // Neighbours must be caught before the range test. For columns 3 and 4 the range would be 4 to
    // 3, which _IsEmptyRows swaps to 3 to 4, and the two pieces would then block themselves.
    if (cmax - cmin == 1 || _IsEmptyRows(r1, cmin + 1, cmax - 1)) {
        _SetPath({ { r1, c1 }, { r1, c2 } });
        return true;
    }
    // Checks only the crossbar, corners included. The two legs are already known to be free
    // because t stays within the reach of both columns.
    const auto through = [&](int t) {
        if (!_IsEmptyRows(t, cmin, cmax))
            return false;
        _SetPath({ { r1, c1 }, { t, c1 }, { t, c2 }, { r1, c2 } });
        return true;
    };
    const auto down = [&] {
        // Both legs must be free, so the shorter reach counts: with reaches of 2 and -1 the loop
        // stops at row 2.
        const int reach = std::max(_ReachDown(c1, r1 - 1), _ReachDown(c2, r1 - 1));
        for (int t = r1 - 1; t >= reach; --t)
            if (through(t))
                return true;
        return false;
    };
    const auto up = [&] {
        const int reach = std::min(_ReachUp(c1, r1 + 1), _ReachUp(c2, r1 + 1));
        for (int t = r1 + 1; t <= reach; ++t)
            if (through(t))
                return true;
        return false;
    };
    // Tries the side with the nearer edge first; with 8 rows, rows 0 to 3 look down before up.
    if (r1 < _numRow / 2)
        return down() || up();
    return up() || down();
}

// Same method turned by a quarter: the legs run along the rows and the crossbar is a column, with
// the nearer side edge tried first.
bool BoardModel::_ConnectSameColumn(int r1, int r2, int c1)
{
    const int rmin = std::min(r1, r2);
    const int rmax = std::max(r1, r2);
    if (rmax - rmin == 1 || _IsEmptyColumns(c1, rmin + 1, rmax - 1)) {
        _SetPath({ { r1, c1 }, { r2, c1 } });
        return true;
    }
    const auto through = [&](int t) {
        if (!_IsEmptyColumns(t, rmin, rmax))
            return false;
        _SetPath({ { r1, c1 }, { r1, t }, { r2, t }, { r2, c1 } });
        return true;
    };
    const auto left = [&] {
        const int reach = std::max(_ReachLeft(r1, c1 - 1), _ReachLeft(r2, c1 - 1));
        for (int t = c1 - 1; t >= reach; --t)
            if (through(t))
                return true;
        return false;
    };
    const auto right = [&] {
        const int reach = std::min(_ReachRight(r1, c1 + 1), _ReachRight(r2, c1 + 1));
        for (int t = c1 + 1; t <= reach; ++t)
            if (through(t))
                return true;
        return false;
    };
    if (c1 < _numCol / 2)
        return left() || right();
    return right() || left();
}

// Two corners are possible. For (1,2) and (4,6) they are (1,6) and (4,2); for (4,2) and (1,6) they
// are (1,2) and (4,6). The ranges include the corner but leave out the end pieces, which would
// otherwise block their own path.
bool BoardModel::_ConnectOneTurn(int r1, int c1, int r2, int c2)
{
    const int rmin = std::min(r1, r2);
    const int rmax = std::max(r1, r2);
    const int cmin = std::min(c1, c2);
    const int cmax = std::max(c1, c2);
    const bool rising = (c1 < c2 && r1 < r2) || (c1 > c2 && r1 > r2);
    std::optional<MyPoint> corner;
    if (rising) {
        if (_IsEmptyColumns(cmax, rmin, rmax - 1) && _IsEmptyRows(rmin, cmin + 1, cmax))
            corner = MyPoint(rmin, cmax);
        else if (_IsEmptyRows(rmax, cmin, cmax - 1) && _IsEmptyColumns(cmin, rmin + 1, rmax))
            corner = MyPoint(rmax, cmin);
    } else {
        if (_IsEmptyColumns(cmin, rmin, rmax - 1) && _IsEmptyRows(rmin, cmin, cmax - 1))
            corner = MyPoint(rmin, cmin);
        else if (_IsEmptyRows(rmax, cmin + 1, cmax) && _IsEmptyColumns(cmax, rmin + 1, rmax))
            corner = MyPoint(rmax, cmax);
    }
    if (!corner)
        return false;
    _SetPath({ { r1, c1 }, *corner, { r2, c2 } });
    return true;
}

// Tries crossbars outside the rectangle spanned by the two pieces first, below, above, left and
// right, each from the nearest line outward, and only then those inside it. The first hit is
// taken, so the path is not always the shortest.
bool BoardModel::_ConnectTwoTurns(int r1, int c1, int r2, int c2)
{
    const int rmin = std::min(r1, r2);
    const int rmax = std::max(r1, r2);
    const int cmin = std::min(c1, c2);
    const int cmax = std::max(c1, c2);
    const bool rising = (c1 < c2 && r1 < r2) || (c1 > c2 && r1 > r2);
    const auto throughRow = [&](int t) {
        if (!_IsEmptyRows(t, c1, c2))
            return false;
        _SetPath({ { r1, c1 }, { t, c1 }, { t, c2 }, { r2, c2 } });
        return true;
    };
    const auto throughCol = [&](int t) {
        if (!_IsEmptyColumns(t, r1, r2))
            return false;
        _SetPath({ { r1, c1 }, { r1, t }, { r2, t }, { r2, c2 } });
        return true;
    };

    // Each reach starts beside its own piece, so it also covers the part of the longer leg that
    // runs alongside the rectangle.
    for (int t = rmin - 1, reach = std::max(_ReachDown(c1, r1 - 1), _ReachDown(c2, r2 - 1)); t >= reach; --t)
        if (throughRow(t))
            return true;
    for (int t = rmax + 1, reach = std::min(_ReachUp(c1, r1 + 1), _ReachUp(c2, r2 + 1)); t <= reach; ++t)
        if (throughRow(t))
            return true;
    for (int t = cmin - 1, reach = std::max(_ReachLeft(r1, c1 - 1), _ReachLeft(r2, c2 - 1)); t >= reach; --t)
        if (throughCol(t))
            return true;
    for (int t = cmax + 1, reach = std::min(_ReachRight(r1, c1 + 1), _ReachRight(r2, c2 + 1)); t <= reach; ++t)
        if (throughCol(t))
            return true;

    // Inside the rectangle the leg from the left cell runs to t and the leg from the right cell from t.
    const int leftRow = rising ? rmin : rmax;
    const int rightRow = rising ? rmax : rmin;
    for (int t = cmin + 1; t <= cmax - 1; ++t)
        if (_IsEmptyRows(leftRow, cmin + 1, t) && _IsEmptyRows(rightRow, t, cmax - 1) && throughCol(t))
            return true;
    for (int t = rmin + 1; t <= rmax - 1; ++t) {
        // When rising, the left piece is the lower one, so its leg runs up to t while the right
        // leg comes down to t. Otherwise the roles are swapped.
        const bool legs = rising ? _IsEmptyColumns(cmin, rmin + 1, t) && _IsEmptyColumns(cmax, t, rmax - 1)
                                 : _IsEmptyColumns(cmin, t, rmax - 1) && _IsEmptyColumns(cmax, rmin + 1, t);
        if (legs && _IsEmptyRows(t, cmin, cmax)) {
            _SetPath({ { r1, c1 }, { t, c1 }, { t, c2 }, { r2, c2 } });
            return true;
        }
    }
    return false;
}

// ---- Valid pairs ------------------------------------------------------------------------------------

bool BoardModel::IsHasAvailablePair() const
{
    // Looks only at the remaining ids, not at paths: two equal ids are enough, and so are two
    // locked ids with different values. A true result can therefore still leave IsHasValidPair
    // false.
    const auto& ids = _remainingPieceIdsExcludeBlock;
    int locked = 0;
    for (int id : ids) {
        if (MyClasses::MyUtilities::Count(ids, id) > 1)
            return true;
        if (PieceIds::IsLocked(id) && ++locked == 2)
            return true;
    }
    return false;
}

// Stops at the first connectable pair, starting from a random cell so that repeated calls can give
// different pairs. On false, _randomValidPoints keeps its old contents, so callers must test the
// result before reading it.
bool BoardModel::IsHasValidPair()
{
    if (_numRow <= 0 || _numCol <= 0)
        return false;
    const int startRow = engine::Random::Range(0, _numRow);
    const int startCol = engine::Random::Range(0, _numCol);
    for (int i = 0; i < _numRow; ++i) {
        for (int j = 0; j < _numCol; ++j) {
            const auto [r, c] = _ScanCell(startRow, startCol, i, j);
            const int id = _IdAt(r, c);
            if (id <= 0 || _IsBlocked(r, c))
                continue;
            const auto tryPartner = [&](int row, int col) {
                // The cheap id comparison comes first, so the path search runs only for matching
                // pieces.
                if (!PieceIds::IsPair(id, _IdAt(row, col)) || GetConnectPoints(r, c, row, col).empty())
                    return false;
                _randomValidPoints = { MyPoint(r, c), MyPoint(row, col) };
                return true;
            };
            // The piece's own row and column come first, then the remaining rows. The cell itself
            // is skipped, since a piece cannot be its own partner.
            for (int col = 0; col < _numCol; ++col)
                if (col != c && tryPartner(r, col))
                    return true;
            for (int row = 0; row < _numRow; ++row)
                if (row != r && tryPartner(row, c))
                    return true;
            const auto tryRow = [&](int row) {
                for (int col = c - 1; col >= 0; --col)
                    if (tryPartner(row, col))
                        return true;
                for (int col = c + 1; col < _numCol; ++col)
                    if (tryPartner(row, col))
                        return true;
                return false;
            };
            for (int row = r - 1; row >= 0; --row)
                if (tryRow(row))
                    return true;
            for (int row = r + 1; row < _numRow; ++row)
                if (tryRow(row))
                    return true;
        }
    }
    return false;
}

} // namespace Tandeo
