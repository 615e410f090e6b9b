/*
 * Marks blocked cells on a level's board in set shapes: bands, stubs, middle lines, corners and
 * scattered cells. A placer derives position and size from the board's size and `caseValue`, and
 * the bands also use a random start. All marking goes through one bounds-checked setter, so the
 * Block grid must already be sized. Placers return the cell count of their shape by arithmetic;
 * the count of what is really marked is taken from the grid.
 */
#include "game/BlockPatterns.h"

#include "engine/Random.h"

#include <algorithm>
#include <initializer_list>

namespace Tandeo {

namespace {

// Cells outside the grid are dropped silently, and an empty grid takes none. The placers' returned
// counts do not notice this, nor a cell that was already set.
void Set(LevelModel& level, int row, int col)
{
    if (row >= 0 && col >= 0 && row < static_cast<int>(level.Block.size()) && col < static_cast<int>(level.Block[static_cast<size_t>(row)].size()))
        level.Block[static_cast<size_t>(row)][static_cast<size_t>(col)] = true;
}

// Both ends are included, and a range whose end lies before its start marks nothing.
void SetRect(LevelModel& level, int row0, int row1, int col0, int col1)
{
    for (int r = row0; r <= row1; ++r)
        for (int c = col0; c <= col1; ++c)
            Set(level, r, c);
}

// Marks every pairing of a row with a column: two rows and two columns give four cells.
void SetCells(LevelModel& level, std::initializer_list<int> rows, std::initializer_list<int> cols)
{
    for (int r : rows)
        for (int c : cols)
            Set(level, r, c);
}

int RoundUpToEven(int value) { return value % 2 != 0 ? value + 1 : value; }

// A vertical band's height and bottom row.
struct Span {
    int Size;
    int Start;
};

// The height is even and at least 2. With 8 rows, offset 0 and case 4 it is 4, centred from row 2
// to row 5.
Span VerticalBand(const LevelModel& level, int caseValue, int offsetRow)
{
    const int r = level.NumRow;
    const int o = offsetRow + r / 2;
    const int a = o <= 1 ? 2 : RoundUpToEven(std::min(r - 2, o));
    // Drawn even when the centred start replaces it; moving it into an else would change how many
    // random numbers are used.
    int b = engine::Random::Range(0, r - a);
    if (caseValue % 4 <= 1 && r % 2 == 0)
        b = (r - a) / 2;
    return { a, b };
}

// As for rows, but the case also widens the band. With 16 columns, offset 0 and case 1, o is 5,
// the width 6 and the start 5, so columns 5 to 10.
Span HorizontalBand(const LevelModel& level, int caseValue, int offsetCol)
{
    const int c = level.NumCol;
    const int o = offsetCol + caseValue % 3 + c / 4;
    const int a = o <= 0 ? 2 : RoundUpToEven(std::min(c - 2, o + 1));
    int b = engine::Random::Range(0, c - a);
    if (caseValue % 4 <= 1 && c % 2 == 0)
        b = (c - a) / 2;
    return { a, b };
}

bool In(int value, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), value) != values.end(); }

// The two vertical stubs of the corner placers: rows of the low and the high stub.
struct Stubs {
    int Low0, Low1, High0, High1;
};

// With 8 rows, case 0 gives rows 0-3 and 4-7, touching the edges; case 1 gives 1-3 and 4-6, one
// row in.
Stubs CornerStubs(const LevelModel& level, int caseValue)
{
    const int r = level.NumRow;
    if (In(caseValue % 13, { 0, 3, 4, 7, 8, 11, 12 })) {
        const int extra = r > 7 ? 1 : 0;
        return { 0, 2 + extra, r - 3 - extra, r - 1 };
    }
    const int extra = r >= 8 ? 1 : 0;
    return { 1, 2 + extra, r - 3 - extra, r - 2 };
}

int CornerColumn(const LevelModel& level, int caseValue, int minOffsetCol)
{
    const int half = (level.NumCol - 1) / 2;
    // The check avoids a modulo by zero on boards of one or two columns.
    const int s = half > 0 ? caseValue % half : 0;
    return std::max(s, minOffsetCol);
}

// The two horizontal stubs: low row, stub length and distance from the sides.
struct SideStubs {
    int LowRow, HighRow, Length, Inset;
};

// With 9 rows, 12 columns and case 7: rows 3 and 5, length 4, inset 1. Row numbers below 2 become
// 1, so the edge row is not used.
SideStubs SideStubsOf(const LevelModel& level, int caseValue)
{
    const int r = level.NumRow, c = level.NumCol;
    const int half = (r - 1) / 2;
    int r0 = half > 0 ? caseValue % half : 0;
    if (r0 < 2)
        r0 = 1;
    const bool longStubs = In(caseValue % 12, { 0, 3, 4, 7, 8, 11 });
    int k = c > 14 ? 6 : (c >= 13 ? 5 : (c >= 11 ? 4 : 3));
    if (!longStubs)
        --k;
    return { r0, r - 1 - r0, k, longStubs ? caseValue % 2 : caseValue % 3 };
}

// One column stub on each side, mirrored; `lowOnLeft` puts the low stub on the left column.
int CornerLines(LevelModel& level, int caseValue, int minOffsetCol, bool lowOnLeft)
{
    const Stubs stubs = CornerStubs(level, caseValue);
    const int s = CornerColumn(level, caseValue, minOffsetCol);
    // The mirror of column s, so both stubs are equally far from their sides.
    const int far = level.NumCol - 1 - s;
    const int lowCol = lowOnLeft ? s : far, highCol = lowOnLeft ? far : s;
    SetRect(level, stubs.Low0, stubs.Low1, lowCol, lowCol);
    SetRect(level, stubs.High0, stubs.High1, highCol, highCol);
    return (stubs.Low1 - stubs.Low0 + 1) + (stubs.High1 - stubs.High0 + 1);
}

// One row stub on each side, mirrored; `lowOnLeft` puts the low row's stub on the left.
int SideLines(LevelModel& level, int caseValue, bool lowOnLeft)
{
    const SideStubs stubs = SideStubsOf(level, caseValue);
    const int c = level.NumCol;
    const int leftRow = lowOnLeft ? stubs.LowRow : stubs.HighRow, rightRow = lowOnLeft ? stubs.HighRow : stubs.LowRow;
    SetRect(level, leftRow, leftRow, stubs.Inset, stubs.Inset + stubs.Length - 1);
    // Mirrors the left stub: with 12 columns, length 4 and inset 1, the left covers 1-4 and the
    // right 7-10.
    SetRect(level, rightRow, rightRow, c - stubs.Inset - stubs.Length, c - 1 - stubs.Inset);
    return 2 * stubs.Length;
}

} // namespace

int BlockPatterns::_AddBlockLeftLine(LevelModel& level, int caseValue, int offsetRow, int numCol)
{
    const Span band = VerticalBand(level, caseValue, offsetRow);
    // The shift grows with the board: 10 columns allow 0 to 3. Column 0 stays free even at shift
    // 0.
    const int s = caseValue % (level.NumCol / 5 + 2);
    SetRect(level, band.Start, band.Start + band.Size - 1, s + 1, s + numCol);
    return numCol * band.Size;
}

int BlockPatterns::_AddBlockRightLine(LevelModel& level, int caseValue, int offsetRow, int numCol)
{
    const Span band = VerticalBand(level, caseValue, offsetRow);
    const int s = caseValue % (level.NumCol / 5 + 2);
    // Counted from the right: with 10 columns, shift 1 and `numCol` 2 this marks columns 7 and 8.
    SetRect(level, band.Start, band.Start + band.Size - 1, level.NumCol - s - numCol, level.NumCol - 1 - s);
    return numCol * band.Size;
}

int BlockPatterns::_AddBlockBotLine(LevelModel& level, int caseValue, int offsetCol, int numRow)
{
    const Span band = HorizontalBand(level, caseValue, offsetCol);
    // Only a single-row line moves one row further in, on odd cases. Row 0 stays free.
    const int t = numRow < 2 && caseValue % 2 != 0 ? 1 : 0;
    SetRect(level, t + 1, t + numRow, band.Start, band.Start + band.Size - 1);
    return numRow * band.Size;
}

int BlockPatterns::_AddBlockTopLine(LevelModel& level, int caseValue, int offsetCol, int numRow)
{
    const Span band = HorizontalBand(level, caseValue, offsetCol);
    const int t = numRow < 2 && caseValue % 2 != 0 ? 1 : 0;
    // Mirrors the low line: with 9 rows, one row and case 3, the low line lies in row 2 and this
    // one in row 6.
    const int top = level.NumRow - 2 - t;
    SetRect(level, top - numRow + 1, top, band.Start, band.Start + band.Size - 1);
    return numRow * band.Size;
}

int BlockPatterns::_AddBlock4Cells(LevelModel& level, int caseValue)
{
    const int r = level.NumRow, c = level.NumCol;
    const int m = caseValue % 10;
    // The order matters: the second test for 1, 4 and 8 is reached only with an even number of
    // rows. Cases 0 and 5 fall through to the tight centre group, a 2 by 2 square when rows and
    // columns are both even.
    if (In(m, { 2, 6, 7 }))
        SetCells(level, { r - 2, 1 }, { 1, c - 2 });
    else if (In(m, { 3, 9 }))
        SetCells(level, { r - 1, 0 }, { 0, c - 1 });
    else if (In(m, { 1, 4, 8 }) && r % 2 != 0)
        SetCells(level, { r / 2 + 1, r / 2 - 1 }, { c / 2 - 2, c / 2 + 1 });
    else if (In(m, { 1, 4, 8 }))
        SetCells(level, { r / 2 + 1, r / 2 - 2 }, { c % 2 != 0 ? c / 2 - 1 : c / 2 - 2, c / 2 + 1 });
    else if (r % 2 != 0)
        SetCells(level, { r / 2 + 1, r / 2 - 1 }, { c / 2 - 1, c / 2 });
    else
        SetCells(level, { r / 2, r / 2 - 1 }, { c / 2 - 1, c % 2 != 0 ? c / 2 + 1 : c / 2 });
    return 4;
}

int BlockPatterns::_AddBlockMidVerticleLine(LevelModel& level, int caseValue)
{
    const int r = level.NumRow, c = level.NumCol;
    const bool evenCols = c % 2 == 0;
    // The middle is one column when the count is odd and two when it is even: column 6 of 13,
    // columns 5 and 6 of 12.
    const int col0 = evenCols ? c / 2 - 1 : c / 2;
    const int numCols = evenCols ? 2 : 1;
    // These cases mark both ends and leave the centre open; the rest mark the centre. With 8 rows,
    // case 4 takes rows 0-2 and 5-7.
    if (In(caseValue % 7, { 1, 3, 4 })) {
        const bool longer = caseValue % 2 == 0 && r >= 8;
        SetRect(level, 0, longer ? 2 : 1, col0, c / 2);
        SetRect(level, longer ? r - 3 : r - 2, r - 1, col0, c / 2);
        return (longer ? 6 : 4) * numCols;
    }
    if (!evenCols) {
        SetRect(level, r / 2 - 2, r / 2 + 1, c / 2, c / 2);
        return 4;
    }
    if (r % 2 != 0) {
        SetRect(level, r / 2 - 1, r / 2 + 1, col0, c / 2);
        return 6;
    }
    // With 8 rows, case 5 gives rows 2-5 in two columns, 8 cells; case 2 gives rows 3-4, 4 cells.
    const bool longer = caseValue % 2 != 0 && r > 7;
    SetRect(level, longer ? r / 2 - 2 : r / 2 - 1, longer ? r / 2 + 1 : r / 2, col0, c / 2);
    return longer ? 8 : 4;
}

int BlockPatterns::_AddBlockMidHorizontalLine(LevelModel& level, int caseValue)
{
    const int r = level.NumRow, c = level.NumCol, h = c / 2;
    const bool even = caseValue % 2 == 0;
    const bool oddRows = r % 2 != 0;
    const int row0 = oddRows ? r / 2 : r / 2 - 1;
    const int numRows = oddRows ? 1 : 2;
    if (In(caseValue % 7, { 0, 2, 5, 6 })) {
        int col0, col1;
        // Each parity has its own width limits so the segment suits its middle. With 9 rows, 16
        // columns and case 2 it covers columns 5-10 of row 4.
        if (oddRows) {
            const bool wider = even && c > 13;
            col0 = wider ? h - 3 : h - 2;
            col1 = wider ? h + 2 : h + 1;
        } else if (c % 2 != 0) {
            const bool wider = even && c >= 16;
            col0 = wider ? h - 2 : h - 1;
            col1 = wider ? h + 2 : h + 1;
        } else {
            const bool wider = even && c > 15;
            col0 = wider ? h - 2 : h - 1;
            col1 = wider ? h + 1 : h;
        }
        SetRect(level, row0, r / 2, col0, col1);
        return (col1 - col0 + 1) * numRows;
    }
    // Here the centre stays open and both sides get a stub. With 9 rows, 16 columns and case 1 it
    // is 5 long: columns 0-4 and 11-15, 10 cells.
    int stub;
    if (oddRows)
        stub = even ? 3 : (c > 15 ? 5 : (c >= 14 ? 4 : 3));
    else
        stub = !even && c > 13 ? 3 : 2;
    SetRect(level, row0, r / 2, 0, stub - 1);
    SetRect(level, row0, r / 2, c - stub, c - 1);
    return 2 * stub * numRows;
}

int BlockPatterns::_AddBlockLeftBotLineRightTopLine(LevelModel& level, int caseValue, int minOffsetCol)
{
    return CornerLines(level, caseValue, minOffsetCol, true);
}

int BlockPatterns::_AddBlockLeftTopLineRightBotLine(LevelModel& level, int caseValue, int minOffsetCol)
{
    return CornerLines(level, caseValue, minOffsetCol, false);
}

int BlockPatterns::_AddBlockTopRightLineBotLeftLine(LevelModel& level, int caseValue)
{
    return SideLines(level, caseValue, true);
}

int BlockPatterns::_AddBlockTopLeftLineBotRightLine(LevelModel& level, int caseValue)
{
    return SideLines(level, caseValue, false);
}

int BlockPatterns::_AddBlock4Corners(LevelModel& level, int caseValue)
{
    const int r = level.NumRow, c = level.NumCol;
    const bool inCorner = In(caseValue % 6, { 0, 2, 5 });
    // One cell in, the L shapes need 7 rows: they take rows 1-2 and 4-5, with row 3 free. With 6
    // rows they would meet, so nothing is placed.
    if (!inCorner && r < 7)
        return 0;
    const int i = inCorner ? 0 : 1;
    for (int col : { i, c - 1 - i }) {
        // Both arms of an L point toward the board's middle, so the signs flip on the far column
        // and the high row.
        const int inward = col == i ? 1 : -1;
        for (int row : { r - 1 - i, i }) {
            const int toMiddle = row == i ? 1 : -1;
            Set(level, row, col);
            Set(level, row + toMiddle, col);
            Set(level, row, col + inward);
        }
    }
    return 12;
}

// Reads the grid itself, so overlapping shapes count once and clipped cells not at all.
int BlockPatterns::CountBlocks(const LevelModel& level)
{
    int count = 0;
    for (const auto& row : level.Block)
        count += static_cast<int>(std::count(row.begin(), row.end(), true));
    return count;
}

} // namespace Tandeo
