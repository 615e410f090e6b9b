/*
 * Checks which path the search returns between two cells, including the choice it makes when
 * several would do. The tests load a picture, with its last line as row 0, and ask
 * GetConnectPoints for the corner points. Paths may leave the board by one cell, through a ring of
 * free cells at row or column -1 and just past the last row or column. No rule is set, so the
 * pieces stay where the picture puts them.
 */
#include "BoardTestGrid.h"

#include <gtest/gtest.h>

using namespace Tandeo;
using namespace BoardTestGrid;

namespace {

struct PathCase {
    const char* name;
    Rows board;
    MyPoint from;
    MyPoint to;
    // Holds both ends and the turns between them, not the cells crossed: two points for a straight
    // line, three for one turn, four for two turns. Empty means that no path is expected.
    std::vector<MyPoint> path;
};

// Keeps the order of the points, so a path found in the wrong direction differs, and gives an
// empty path a visible name in failures.
std::string PathText(const std::vector<MyPoint>& path)
{
    std::string text;
    for (const MyPoint& p : path)
        text += "(" + std::to_string(p.Row) + "," + std::to_string(p.Col) + ")";
    return text.empty() ? "none" : text;
}

Rows NineRowsWithTopPair()
{
    Rows rows(9, std::vector<int>(4, 2));
    rows[0] = { 1, 3, 3, 1 };
    return rows;
}

} // namespace

TEST(BoardSearchTest, FirstPathInTheFixedOrder)
{
    // Several cases have more than one valid path and pin down which comes first. In "the ring
    // below beats a free row inside", row 1 is empty and would connect (0,0) with (2,2), yet the
    // path through row -1 is expected.
    const PathCase cases[] = {
        { "row neighbours", { { 0, 0, 0, 0 }, { 0, 1, 1, 0 } }, { 0, 1 }, { 0, 2 }, { { 0, 1 }, { 0, 2 } } },
        { "column neighbours", { { 0, 1, 0 }, { 0, 1, 0 } }, { 0, 1 }, { 1, 1 }, { { 0, 1 }, { 1, 1 } } },
        { "straight over empty cells", { { 2, 2, 2, 2 }, { 1, 0, 0, 1 } }, { 0, 3 }, { 0, 0 }, { { 0, 3 }, { 0, 0 } } },
        { "bottom row through the ring below", { { 2, 2, 2, 2 }, { 1, 3, 3, 1 } }, { 0, 0 }, { 0, 3 },
            { { 0, 0 }, { -1, 0 }, { -1, 3 }, { 0, 3 } } },
        { "top row of nine through the ring above", NineRowsWithTopPair(), { 8, 0 }, { 8, 3 },
            { { 8, 0 }, { 9, 0 }, { 9, 3 }, { 8, 3 } } },
        { "lower half blocked below goes up", { { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 1, 3, 3, 1 }, { 2, 0, 0, 0 } }, { 1, 0 },
            { 1, 3 }, { { 1, 0 }, { 2, 0 }, { 2, 3 }, { 1, 3 } } },
        { "upper half blocked above goes down", { { 0, 0, 0, 2 }, { 1, 3, 3, 1 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 } }, { 2, 0 },
            { 2, 3 }, { { 2, 0 }, { 1, 0 }, { 1, 3 }, { 2, 3 } } },
        { "left column through the ring on the left", { { 1, 2, 2, 2 }, { 3, 2, 2, 2 }, { 1, 2, 2, 2 } }, { 0, 0 }, { 2, 0 },
            { { 0, 0 }, { 0, -1 }, { 2, -1 }, { 2, 0 } } },
        { "right column through the ring on the right", { { 2, 2, 2, 1 }, { 2, 2, 2, 3 }, { 2, 2, 2, 1 } }, { 0, 3 },
            { 2, 3 }, { { 0, 3 }, { 0, 4 }, { 2, 4 }, { 2, 3 } } },
        { "rising: the corner in the lower row first", { { 0, 1 }, { 1, 0 } }, { 1, 1 }, { 0, 0 },
            { { 1, 1 }, { 0, 1 }, { 0, 0 } } },
        { "falling: the lower corner first", { { 1, 0 }, { 0, 1 } }, { 1, 0 }, { 0, 1 }, { { 1, 0 }, { 0, 0 }, { 0, 1 } } },
        { "falling: a block takes the lower corner", { { 1, 0 }, { -1, 1 } }, { 1, 0 }, { 0, 1 },
            { { 1, 0 }, { 1, 1 }, { 0, 1 } } },
        { "the ring below beats a free row inside", { { 0, 3, 1 }, { 0, 0, 0 }, { 1, 3, 0 } }, { 0, 0 }, { 2, 2 },
            { { 0, 0 }, { -1, 0 }, { -1, 2 }, { 2, 2 } } },
        { "two turns through the ring on the right", { { 1, 0 }, { 2, 2 }, { 2, 1 } }, { 0, 1 }, { 2, 0 },
            { { 0, 1 }, { 0, 2 }, { 2, 2 }, { 2, 0 } } },
        { "two turns inside through a column",
            { { 2, 2, 2, 2, 2 }, { 2, 3, 0, 1, 2 }, { 2, 1, 0, 3, 2 }, { 2, 2, 2, 2, 2 } }, { 1, 1 }, { 2, 3 },
            { { 1, 1 }, { 1, 2 }, { 2, 2 }, { 2, 3 } } },
        { "two turns inside through a row",
            { { 2, 2, 2, 2 }, { 2, 3, 1, 2 }, { 2, 0, 0, 2 }, { 2, 1, 3, 2 }, { 2, 2, 2, 2 } }, { 1, 1 }, { 3, 2 },
            { { 1, 1 }, { 2, 1 }, { 2, 2 }, { 3, 2 } } },
        { "a locked piece is in the way", { { 2, 2, 2 }, { 1, 101, 1 }, { 2, 2, 2 } }, { 1, 0 }, { 1, 2 }, {} },
        { "walled in", { { 0, 2, 2 }, { 2, 2, 1 }, { 1, 2, 2 } }, { 0, 0 }, { 1, 2 }, {} },
        { "a cell off the grid", { { 1, 1 } }, { 0, 0 }, { 0, 2 }, {} },
        { "blocks wall in like pieces", { { -1, -1, -1 }, { 1, -1, 1 }, { -1, -1, -1 } }, { 1, 0 }, { 1, 2 }, {} },
    };
    for (const PathCase& c : cases) {
        BoardModel board;
        Load(board, c.board);
        const std::vector<MyPoint>& path = board.GetConnectPoints(c.from.Row, c.from.Col, c.to.Row, c.to.Col);
        EXPECT_EQ(PathText(path), PathText(c.path)) << c.name;
    }
}

TEST(BoardSearchTest, RemovedBlocksNoLongerStopPaths)
{
    BoardModel board;
    Load(board, { { -1, -1, -1 }, { 1, -1, 1 }, { -1, -1, -1 } });
    board.RemovePieceView(At(board, 1, 1));
    // Two points mean a straight line through the emptied cell; with the block in place the same
    // board has no path.
    EXPECT_EQ(board.GetConnectPoints(1, 0, 1, 2).size(), 2u);
}
