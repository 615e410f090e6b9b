/*
 * Moves the remaining pieces by the level's rule and reports the moves for animation.
 * MovePieceViews snapshots the positions, lets _RunRule pick slides, rotations or reversals, then
 * turns the moved indices into start and end cells with one duration. A position is held twice, as
 * an id in the grid and as a row and column in the piece record, and each kind of move has to
 * leave both in agreement. The helpers gather indices in _tempMovedPieceViews and _AppendMoved
 * adds them to _movedPieceViews. Row 0 is the bottom row, so moving up raises the row number.
 */
#include "game/BoardModel.h"

#include <algorithm>

namespace Tandeo {

// Returns a reference to _moveResult, which the next call overwrites. _lastRemovedPoints must
// still hold the removed cells on entry, because the reversal rules take their lines from it.
const MoveResult& BoardModel::MovePieceViews()
{
    // Counted before the rule runs, because the alternating rules choose their direction from this
    // number.
    ++_countMoveTime;
    _movedPieceViews.clear();
    _moveStarts.resize(_pieces.size());
    _wrapped.assign(_pieces.size(), false);
    // The start cells must be saved here, since the rule overwrites Row and Col in the records.
    for (size_t i = 0; i < _pieces.size(); ++i)
        _moveStarts[i] = { _pieces[i].Row, _pieces[i].Col };

    int longest = 0;
    _RunRule(longest);

    // The list is built before the Shuffle below, so each end cell is the one given by the rule
    // alone.
    _moveResult.Moves.clear();
    for (int index : _movedPieceViews) {
        const PieceRecord& record = Piece(index);
        _moveResult.Moves.push_back({ index, _moveStarts[static_cast<size_t>(index)], { record.Row, record.Col },
            _wrapped[static_cast<size_t>(index)] });
    }
    // Only slides raise longest. Rotations and reversals leave it at 0 and take a distance based
    // on the rule and board size. The value is already a time: cells multiplied by
    // MOVE_TIME_PER_CELL.
    const float distance = longest > 0 ? longest * MOVE_TIME_PER_CELL : _DefaultMoveDistance();
    _moveResult.MoveTime = _movedPieceViews.empty() ? 0.0f : _TweenTime(distance);
    _moveResult.Shuffle = {};
    // The test has to follow the move, because moving pieces can open or close paths. It also
    // refreshes _randomValidPoints for the new layout.
    if (!IsHasValidPair())
        _moveResult.Shuffle = Shuffle(1);
    // Cleared only after the rule has used it, so the next move does not reverse the same lines
    // again.
    _lastRemovedPoints.clear();
    return _moveResult;
}

// Gives the longest trip a rotation or reversal can need. With 9 rows, a piece wrapping from row 0
// to row 8, or mirrored between them, crosses 8 cells, so the result is 8 * MOVE_TIME_PER_CELL.
float BoardModel::_DefaultMoveDistance() const
{
    switch (_rule) {
    case ELevelRule::FirstRowToLastRow:
    case ELevelRule::LastRowToFirstRow:
    case ELevelRule::ColumnReverse:
    case ELevelRule::LeftColumnReverse:
    case ELevelRule::RightColumnReverse:
        return (_numRow - 1) * MOVE_TIME_PER_CELL;
    case ELevelRule::FirstColumnToLastColumn:
    case ELevelRule::LastColumnToFirstColumn:
    case ELevelRule::RowReverse:
    case ELevelRule::TopRowReverse:
    case ELevelRule::BotRowReverse:
        return (_numCol - 1) * MOVE_TIME_PER_CELL;
    default:
        return MOVE_TIME_PER_CELL;
    }
}

// Up to one cell gets a fixed time. Longer trips below MOVE_MIN_TIME are raised to it, and those
// above MOVE_MAX_TIME are cut to it, so a long slide does not hold up play.
float BoardModel::_TweenTime(float distance)
{
    if (distance <= MOVE_TIME_PER_CELL)
        return MOVE_MIN_TIME_FOR_ONE_CELL;
    if (distance < MOVE_MIN_TIME)
        return MOVE_MIN_TIME;
    return std::min(distance, MOVE_MAX_TIME);
}

// Translates the rule into line moves. Slides report their greatest step count through longest,
// which the caller must set to 0 beforehand.
void BoardModel::_RunRule(int& longest)
{
    const int lastRow = _numRow - 1;
    const int lastCol = _numCol - 1;
    // These two points split the board: l.Row and l.Col end the lower and left halves, while s.Row
    // and s.Col start the upper and right halves.
    const MyPoint l = _endBotLeftPoint;
    const MyPoint s = _startTopRightPoint;
    const auto rowsLeft = [&](int from, int to, int step, int fromCol, int toCol) {
        for (int r = from; r <= to; r += step)
            _MoveRowToLeft(r, fromCol, toCol, longest);
    };
    const auto rowsRight = [&](int from, int to, int step, int fromCol, int toCol) {
        for (int r = from; r <= to; r += step)
            _MoveRowToRight(r, fromCol, toCol, longest);
    };
    const auto colsUp = [&](int from, int to, int step, int fromRow, int toRow) {
        for (int c = from; c <= to; c += step)
            _MoveColToUp(c, fromRow, toRow, longest);
    };
    const auto colsDown = [&](int from, int to, int step, int fromRow, int toRow) {
        for (int c = from; c <= to; c += step)
            _MoveColToDown(c, fromRow, toRow, longest);
    };
    // Halves of each row apart (divide) or together (merge), row by row.
    const auto rowHalves = [&](int from, int to, bool divide) {
        for (int r = from; r <= to; ++r) {
            if (divide) {
                _MoveRowToLeft(r, 0, l.Col, longest);
                _MoveRowToRight(r, s.Col, lastCol, longest);
            } else {
                _MoveRowToRight(r, 0, l.Col, longest);
                _MoveRowToLeft(r, s.Col, lastCol, longest);
            }
        }
    };
    // Makes the same two slides as rowHalves without divide, but takes the right half first, which
    // changes the order in which the moves are recorded.
    const auto rowHalvesMerge = [&](int from, int to) {
        for (int r = from; r <= to; ++r) {
            _MoveRowToLeft(r, s.Col, lastCol, longest);
            _MoveRowToRight(r, 0, l.Col, longest);
        }
    };

    switch (_rule) {
    case ELevelRule::None:
        return;
    case ELevelRule::Left:
        return rowsLeft(0, lastRow, 1, 0, lastCol);
    case ELevelRule::Right:
        return rowsRight(0, lastRow, 1, 0, lastCol);
    case ELevelRule::Up:
        return colsUp(0, lastCol, 1, 0, lastRow);
    case ELevelRule::Down:
        return colsDown(0, lastCol, 1, 0, lastRow);
    case ELevelRule::HorizontalDivide:
        return rowHalves(0, lastRow, true);
    // The upper half rises to the top edge and the lower half drops to the bottom edge, which
    // opens a gap in the middle.
    case ELevelRule::VerticalDivide:
        for (int c = 0; c <= lastCol; ++c) {
            _MoveColToUp(c, s.Row, lastRow, longest);
            _MoveColToDown(c, 0, l.Row, longest);
        }
        return;
    case ELevelRule::HorizontalMerge:
        return rowHalvesMerge(0, lastRow);
    // Both halves close on the middle, but neither crosses it: the upper half stops at s.Row and
    // the lower half at l.Row.
    case ELevelRule::VerticalMerge:
        for (int c = 0; c <= lastCol; ++c) {
            _MoveColToDown(c, s.Row, lastRow, longest);
            _MoveColToUp(c, 0, l.Row, longest);
        }
        return;
    case ELevelRule::TopLeftBotRight:
        rowsLeft(s.Row, lastRow, 1, 0, lastCol);
        return rowsRight(0, l.Row, 1, 0, lastCol);
    case ELevelRule::TopRightBotLeft:
        rowsRight(s.Row, lastRow, 1, 0, lastCol);
        return rowsLeft(0, l.Row, 1, 0, lastCol);
    case ELevelRule::LeftUpRightDown:
        colsUp(0, l.Col, 1, 0, lastRow);
        return colsDown(s.Col, lastCol, 1, 0, lastRow);
    case ELevelRule::LeftDownRightUp:
        colsDown(0, l.Col, 1, 0, lastRow);
        return colsUp(s.Col, lastCol, 1, 0, lastRow);
    // Upper rows spread toward the side edges, while lower rows close toward the middle columns.
    case ELevelRule::TopDivideBotMerge:
        rowHalves(s.Row, lastRow, true);
        return rowHalves(0, l.Row, false);
    case ELevelRule::TopMergeBotDivide:
        rowHalves(s.Row, lastRow, false);
        return rowHalves(0, l.Row, true);
    case ELevelRule::FirstRowToLastRow:
        return _MoveFirstRowToLastRow();
    case ELevelRule::LastRowToFirstRow:
        return _MoveLastRowToFirstRow();
    case ELevelRule::FirstColumnToLastColumn:
        return _MoveFirstColumnToLastColumn();
    case ELevelRule::LastColumnToFirstColumn:
        return _MoveLastColumnToFirstColumn();
    // A step of 2 splits the lines by parity: rows 0, 2, 4 go left and rows 1, 3, 5 go right. The
    // next three rules work the same way.
    case ELevelRule::LeftRight:
        rowsLeft(0, lastRow, 2, 0, lastCol);
        return rowsRight(1, lastRow, 2, 0, lastCol);
    case ELevelRule::RightLeft:
        rowsRight(0, lastRow, 2, 0, lastCol);
        return rowsLeft(1, lastRow, 2, 0, lastCol);
    case ELevelRule::UpDown:
        colsUp(0, lastCol, 2, 0, lastRow);
        return colsDown(1, lastCol, 2, 0, lastRow);
    case ELevelRule::DownUp:
        colsDown(0, lastCol, 2, 0, lastRow);
        return colsUp(1, lastCol, 2, 0, lastRow);
    case ELevelRule::ColumnReverse:
        return _ReverseRemovedLines(true, [](MyPoint) { return true; });
    case ELevelRule::RowReverse:
        return _ReverseRemovedLines(false, [](MyPoint) { return true; });
    // Odd move counts go left and even ones go right.
    case ELevelRule::AlternatingLeftRight:
        if (_countMoveTime % 2 == 1)
            return rowsLeft(0, lastRow, 1, 0, lastCol);
        return rowsRight(0, lastRow, 1, 0, lastCol);
    case ELevelRule::AlternatingUpDown:
        if (_countMoveTime % 2 == 1)
            return colsUp(0, lastCol, 1, 0, lastRow);
        return colsDown(0, lastCol, 1, 0, lastRow);
    // The direction cycles over four moves: counts 1, 2, 3 and 4 give left, down, right and up,
    // then count 5 gives left again.
    case ELevelRule::AlternatingLeftDownRightUp:
        switch (_countMoveTime % 4) {
        case 1:
            return rowsLeft(0, lastRow, 1, 0, lastCol);
        case 2:
            return colsDown(0, lastCol, 1, 0, lastRow);
        case 3:
            return rowsRight(0, lastRow, 1, 0, lastCol);
        default:
            return colsUp(0, lastCol, 1, 0, lastRow);
        }
    // The half-board reversals pass a filter, so a removed cell in the other half triggers
    // nothing.
    case ELevelRule::LeftColumnReverse:
        return _ReverseRemovedLines(true, [l](MyPoint p) { return p.Col <= l.Col; });
    case ELevelRule::RightColumnReverse:
        return _ReverseRemovedLines(true, [s](MyPoint p) { return p.Col >= s.Col; });
    case ELevelRule::TopRowReverse:
        return _ReverseRemovedLines(false, [s](MyPoint p) { return p.Row >= s.Row; });
    case ELevelRule::BotRowReverse:
        return _ReverseRemovedLines(false, [l](MyPoint p) { return p.Row <= l.Row; });
    }
}

// ---- Slides -----------------------------------------------------------------------------------------

void BoardModel::_MoveRowToLeft(int row, int fromCol, int toCol, int& longest)
{
    _tempMovedPieceViews.clear();
    // Starts next to the target edge and works outward, so that leading pieces clear the way. In
    // the row 0, 5, 0, 7 the 5 moves to column 0 first, then the 7 travels two cells to column 1.
    // In the opposite order the 7 would stop behind the 5 at column 2. The piece at fromCol is
    // already at the end and is left out.
    for (int c = fromCol + 1; c <= toCol; ++c)
        _SlidePiece(row, c, 0, -1, row, fromCol, longest);
    _AppendMoved();
}

// Mirror of the left slide: the column nearest toCol goes first, for the same reason.
void BoardModel::_MoveRowToRight(int row, int fromCol, int toCol, int& longest)
{
    _tempMovedPieceViews.clear();
    for (int c = toCol - 1; c >= fromCol; --c)
        _SlidePiece(row, c, 0, 1, row, toCol, longest);
    _AppendMoved();
}

// Up means toward toRow, so the highest rows must go first.
void BoardModel::_MoveColToUp(int col, int fromRow, int toRow, int& longest)
{
    _tempMovedPieceViews.clear();
    for (int r = toRow - 1; r >= fromRow; --r)
        _SlidePiece(r, col, 1, 0, toRow, col, longest);
    _AppendMoved();
}

// Down means toward fromRow, so the lowest rows must go first.
void BoardModel::_MoveColToDown(int col, int fromRow, int toRow, int& longest)
{
    _tempMovedPieceViews.clear();
    for (int r = fromRow + 1; r <= toRow; ++r)
        _SlidePiece(r, col, -1, 0, fromRow, col, longest);
    _AppendMoved();
}

// One cell at a time toward (endRow, endCol) while the next cell is empty and not blocked.
void BoardModel::_SlidePiece(int row, int col, int rowStep, int colStep, int endRow, int endCol, int& longest)
{
    // Empty cells are passed over, so callers can hand in a whole line without testing it.
    if (!_IsInside(row, col) || _IdAt(row, col) <= 0)
        return;
    const std::optional<int> index = _GetPieceViewExcludeBlock(row, col);
    if (!index)
        return;
    int steps = 0;
    int r = row;
    int c = col;
    while ((r != endRow || c != endCol) && _IsInside(r + rowStep, c + colStep)) {
        const int nextRow = r + rowStep;
        const int nextCol = c + colStep;
        // Blocks need their own test in addition to the id test. A slide therefore stops in front
        // of a block and never jumps over it.
        if (_IdAt(nextRow, nextCol) != PieceIds::EMPTY_PIECE || _IsBlocked(nextRow, nextCol))
            break;
        _IdAt(nextRow, nextCol) = _IdAt(r, c);
        _IdAt(r, c) = PieceIds::EMPTY_PIECE;
        r = nextRow;
        c = nextCol;
        ++steps;
    }
    if (steps == 0)
        return;
    // The ids moved step by step above, but the record moves once, straight to the final cell.
    // Without this the grid and the record would disagree about where the piece is.
    _MoveRecord(*index, r, c);
    _tempMovedPieceViews.push_back(*index);
    longest = std::max(longest, steps);
}

// Does not clear the scratch list, so each helper clears it before collecting. Otherwise earlier
// pieces would be reported again.
void BoardModel::_AppendMoved()
{
    _movedPieceViews.insert(_movedPieceViews.end(), _tempMovedPieceViews.begin(), _tempMovedPieceViews.end());
}

// ---- Rotations --------------------------------------------------------------------------------------

void BoardModel::_MoveFirstRowToLastRow() { _RotateRows(-1); }
void BoardModel::_MoveLastRowToFirstRow() { _RotateRows(1); }
void BoardModel::_MoveFirstColumnToLastColumn() { _RotateColumns(-1); }
void BoardModel::_MoveLastColumnToFirstColumn() { _RotateColumns(1); }

// Shifts whole columns by one row, gaps included, and leaves columns that hold a block untouched.
// The ids are not changed here; the grid is rebuilt from the records once all columns are done.
void BoardModel::_RotateRows(int step)
{
    _tempMovedPieceViews.clear();
    for (int c = 0; c < _numCol; ++c) {
        if (_IsBlockColumn(c))
            continue;
        const size_t first = _tempMovedPieceViews.size();
        // All pieces of the column are looked up before one of them moves. During the shift two
        // records can share a cell, and a lookup by cell would then be ambiguous.
        for (int r = 0; r < _numRow; ++r)
            if (const std::optional<int> index = _GetPieceViewExcludeBlock(r, c))
                _tempMovedPieceViews.push_back(*index);
        for (size_t k = first; k < _tempMovedPieceViews.size(); ++k) {
            const int index = _tempMovedPieceViews[k];
            const int row = Piece(index).Row + step;
            // Adding _numRow keeps the remainder from going negative. With 8 rows and step -1, row
            // 0 gives -1 and wraps to 7, which sets the flag, while row 3 just becomes 2.
            const int wrappedRow = (row + _numRow) % _numRow;
            _wrapped[static_cast<size_t>(index)] = row != wrappedRow;
            _MoveRecord(index, wrappedRow, c);
        }
    }
    _RewriteIdGridFromRecords();
    _AppendMoved();
}

// The same shift along rows, with rows that hold a block left alone. With 10 columns and step 1,
// column 9 wraps to 0 and is flagged, and column 4 becomes 5.
void BoardModel::_RotateColumns(int step)
{
    _tempMovedPieceViews.clear();
    for (int r = 0; r < _numRow; ++r) {
        if (_IsBlockRow(r))
            continue;
        const size_t first = _tempMovedPieceViews.size();
        for (int c = 0; c < _numCol; ++c)
            if (const std::optional<int> index = _GetPieceViewExcludeBlock(r, c))
                _tempMovedPieceViews.push_back(*index);
        for (size_t k = first; k < _tempMovedPieceViews.size(); ++k) {
            const int index = _tempMovedPieceViews[k];
            const int col = Piece(index).Col + step;
            const int wrappedCol = (col + _numCol) % _numCol;
            _wrapped[static_cast<size_t>(index)] = col != wrappedCol;
            _MoveRecord(index, r, wrappedCol);
        }
    }
    _RewriteIdGridFromRecords();
    _AppendMoved();
}

// Treats the records as the truth, so it must run after the last _MoveRecord of a rotation. A cell
// without a non-block piece becomes empty.
void BoardModel::_RewriteIdGridFromRecords()
{
    for (int r = 0; r < _numRow; ++r)
        for (int c = 0; c < _numCol; ++c) {
            const std::optional<int> index = _GetPieceViewExcludeBlock(r, c);
            _IdAt(r, c) = index ? Piece(*index).Id : PieceIds::EMPTY_PIECE;
        }
}

// Once no blocks remain, the marks in _blockPoints are ignored and the column can rotate again.
bool BoardModel::_IsBlockColumn(int col) const
{
    if (col < 0 || col >= _numCol || _numRemainingBlock <= 0 || _blockPoints.empty())
        return false;
    for (int r = 0; r < _numRow; ++r)
        if (_blockPoints[static_cast<size_t>(r)][static_cast<size_t>(col)])
            return true;
    return false;
}

bool BoardModel::_IsBlockRow(int row) const
{
    if (row < 0 || row >= _numRow || _numRemainingBlock <= 0 || _blockPoints.empty())
        return false;
    const auto& cells = _blockPoints[static_cast<size_t>(row)];
    return std::find(cells.begin(), cells.end(), true) != cells.end();
}

// ---- Reversals --------------------------------------------------------------------------------------

void BoardModel::_ReverseRow(int row)
{
    // Mirrors the row by swapping column c with column m; with 10 columns, 2 trades places with 7.
    // The loop covers just the left half, since going on would swap the pairs back.
    _tempMovedPieceViews.clear();
    for (int c = 0; c <= _endBotLeftPoint.Col; ++c) {
        const int m = _numCol - 1 - c;
        // Both lookups come before either move, because afterwards a search of column m could find
        // the piece that just arrived there. This lookup includes blocks, which the next test
        // needs.
        const std::optional<int> first = _GetPieceView(row, c);
        const std::optional<int> second = _GetPieceView(row, m);
        // If either side is a block, both cells stay as they are, so blocks keep their place while
        // the rest of the row is mirrored.
        if ((first && Piece(*first).Id == PieceIds::BLOCK_PIECE) || (second && Piece(*second).Id == PieceIds::BLOCK_PIECE))
            continue;
        std::swap(_IdAt(row, c), _IdAt(row, m));
        if (first) {
            _MoveRecord(*first, row, m);
            _tempMovedPieceViews.push_back(*first);
        }
        if (second) {
            _MoveRecord(*second, row, c);
            _tempMovedPieceViews.push_back(*second);
        }
    }
    _AppendMoved();
}

// The same mirroring along a column: with 8 rows, row 1 trades places with row 6. A piece facing
// an empty cell simply moves across.
void BoardModel::_ReverseCol(int col)
{
    _tempMovedPieceViews.clear();
    for (int r = 0; r <= _endBotLeftPoint.Row; ++r) {
        const int m = _numRow - 1 - r;
        const std::optional<int> first = _GetPieceView(r, col);
        const std::optional<int> second = _GetPieceView(m, col);
        if ((first && Piece(*first).Id == PieceIds::BLOCK_PIECE) || (second && Piece(*second).Id == PieceIds::BLOCK_PIECE))
            continue;
        std::swap(_IdAt(r, col), _IdAt(m, col));
        if (first) {
            _MoveRecord(*first, m, col);
            _tempMovedPieceViews.push_back(*first);
        }
        if (second) {
            _MoveRecord(*second, r, col);
            _tempMovedPieceViews.push_back(*second);
        }
    }
    _AppendMoved();
}

// Reverses each accepted line once, however many cells were removed from it. With removed cells at
// rows 2 and 6 of column 4, a second reversal would undo the first. With no removed points nothing
// moves.
void BoardModel::_ReverseRemovedLines(bool columns, const std::function<bool(MyPoint)>& accepts)
{
    std::vector<bool> reversed(static_cast<size_t>(columns ? _numCol : _numRow), false);
    for (const MyPoint& point : _lastRemovedPoints) {
        const int line = columns ? point.Col : point.Row;
        if (line < 0 || static_cast<size_t>(line) >= reversed.size() || reversed[static_cast<size_t>(line)] || !accepts(point))
            continue;
        reversed[static_cast<size_t>(line)] = true;
        if (columns)
            _ReverseCol(line);
        else
            _ReverseRow(line);
    }
}

} // namespace Tandeo
