/*
 * Checks where level rules send the pieces after a move, how long the slide lasts and which cells
 * a rule leaves alone. Pictures are written top row first while the model counts rows from the
 * bottom, so the last line of a picture is row 0. The tests load a picture, remove pieces where a
 * case needs it, call MovePieceViews and compare the returned moves and times with the board.
 * Removals must come before the move, because the reversing rules take their lines from them.
 */
#include "BoardTestGrid.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Tandeo;
using namespace BoardTestGrid;

namespace {

// Every piece is of one kind, so a connectable pair is always left and no reshuffle interferes; the
// numbers name the pieces so that the expected grids show where each one went.
const Rows BOARD = {
    { 1, 0, 2, 3, 0 },
    { 0, 4, 0, 0, 5 },
    { 6, 7, 0, 8, 0 },
    { 0, 0, 9, 0, 10 },
    { 11, 12, 0, -1, 13 },
};

// Follows single pieces through moves although the model sees them all as one kind. The labels are
// kept apart from the board, and Labels() joins them with the cell each record holds now. This
// relies on a record keeping its index and its Origin while Row and Col change.
class LabelledBoard {
public:
    explicit LabelledBoard(const Rows& labels, ELevelRule rule)
    {
        Rows ids = labels;
        // Positive labels become id 1, while 0 and -1 stay: { 11, 12, 0, -1, 13 } loads as { 1, 1,
        // 0, -1, 1 }.
        for (auto& row : ids)
            for (int& id : row)
                id = id > 0 ? 1 : id;
        Load(board, ids, rule);
        // Origin.Row counts from the bottom and the picture from the top, so on five rows a record
        // that started in row 0 takes its label from labels[4].
        for (const PieceRecord& record : board.Pieces())
            _labels.push_back(labels[static_cast<size_t>(board.NumRow() - 1 - record.Origin.Row)]
                                    [static_cast<size_t>(record.Origin.Col)]);
    }

    // The label of the piece standing on each cell, top row first.
    Rows Labels() const
    {
        // Cells start as 0 and records with the empty id are skipped, so a removed piece leaves 0
        // and not its old label.
        Rows rows(static_cast<size_t>(board.NumRow()), std::vector<int>(static_cast<size_t>(board.NumCol()), 0));
        for (size_t i = 0; i < board.Pieces().size(); ++i) {
            const PieceRecord& record = board.Pieces()[i];
            if (record.Id != PieceIds::EMPTY_PIECE)
                rows[static_cast<size_t>(board.NumRow() - 1 - record.Row)][static_cast<size_t>(record.Col)] = _labels[i];
        }
        return rows;
    }

    // If no piece stands on the cell, At records a failure and returns index 0, so that record
    // would be removed instead.
    void Remove(MyPoint cell) { board.RemovePieceView(At(board, cell.Row, cell.Col)); }

    BoardModel board;

private:
    // Entry i names record i of board.Pieces(); blocks are labelled -1.
    std::vector<int> _labels;
};

struct RuleCase {
    ELevelRule rule;
    Rows expected;
    // Rows count from the bottom here: on BOARD, { 2, 1 } is piece 7 and { 3, 4 } is piece 5.
    std::vector<MyPoint> removed {};
    int moves { 1 };
};

} // namespace

TEST(BoardRulesTest, EveryRuleMovesTheBoardToItsGrid)
{
    using R = ELevelRule;
    // Pieces close up without changing their order, and a block ends the slide: 13 stays at column
    // 4 behind the block at column 3.
    const Rows left = { { 1, 2, 3, 0, 0 }, { 4, 5, 0, 0, 0 }, { 6, 7, 8, 0, 0 }, { 9, 10, 0, 0, 0 }, { 11, 12, 0, -1, 13 } };
    const Rows right = { { 0, 0, 1, 2, 3 }, { 0, 0, 0, 4, 5 }, { 0, 0, 6, 7, 8 }, { 0, 0, 0, 9, 10 }, { 0, 11, 12, -1, 13 } };
    const Rows up = { { 1, 4, 2, 3, 5 }, { 6, 7, 9, 8, 10 }, { 11, 12, 0, 0, 13 }, { 0, 0, 0, 0, 0 }, { 0, 0, 0, -1, 0 } };
    // Column 3 comes to rest on the block, so 3 and 8 end in rows 2 and 1 instead of 1 and 0.
    const Rows down = { { 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0 }, { 1, 4, 0, 3, 5 }, { 6, 7, 2, 8, 10 }, { 11, 12, 9, -1, 13 } };
    // Slides keep the order within a line, so left followed by right gives the same grid as right
    // alone, and the two-move cases can reuse the grids above. The four-move case goes left, down,
    // right, up: piece 3 slides to column 2, falls to row 1, slides to column 4 and stays there
    // below 7.
    const RuleCase cases[] = {
        { R::None, BOARD },
        { R::Left, left },
        { R::Right, right },
        { R::Up, up },
        { R::Down, down },
        { R::HorizontalDivide, { { 1, 0, 2, 0, 3 }, { 4, 0, 0, 0, 5 }, { 6, 7, 0, 0, 8 }, { 0, 0, 9, 0, 10 }, { 11, 12, 0, -1, 13 } } },
        { R::VerticalDivide, { { 1, 4, 2, 3, 5 }, { 0, 0, 0, 0, 0 }, { 6, 7, 0, 8, 0 }, { 0, 0, 0, 0, 10 }, { 11, 12, 9, -1, 13 } } },
        { R::HorizontalMerge, { { 0, 1, 2, 3, 0 }, { 0, 4, 0, 5, 0 }, { 6, 7, 0, 8, 0 }, { 0, 0, 9, 10, 0 }, { 11, 12, 0, -1, 13 } } },
        { R::VerticalMerge, { { 0, 0, 0, 0, 0 }, { 1, 4, 2, 3, 5 }, { 6, 7, 0, 8, 0 }, { 11, 12, 9, 0, 10 }, { 0, 0, 0, -1, 13 } } },
        { R::TopLeftBotRight, { { 1, 2, 3, 0, 0 }, { 4, 5, 0, 0, 0 }, { 6, 7, 0, 8, 0 }, { 0, 0, 0, 9, 10 }, { 0, 11, 12, -1, 13 } } },
        { R::TopRightBotLeft, { { 0, 0, 1, 2, 3 }, { 0, 0, 0, 4, 5 }, { 6, 7, 0, 8, 0 }, { 9, 10, 0, 0, 0 }, { 11, 12, 0, -1, 13 } } },
        { R::LeftUpRightDown, { { 1, 4, 2, 0, 0 }, { 6, 7, 0, 0, 0 }, { 11, 12, 0, 3, 5 }, { 0, 0, 9, 8, 10 }, { 0, 0, 0, -1, 13 } } },
        { R::LeftDownRightUp, { { 0, 0, 2, 3, 5 }, { 0, 0, 0, 8, 10 }, { 1, 4, 0, 0, 13 }, { 6, 7, 9, 0, 0 }, { 11, 12, 0, -1, 0 } } },
        { R::TopDivideBotMerge, { { 1, 0, 2, 0, 3 }, { 4, 0, 0, 0, 5 }, { 6, 7, 0, 8, 0 }, { 0, 0, 9, 10, 0 }, { 11, 12, 0, -1, 13 } } },
        { R::TopMergeBotDivide, { { 0, 1, 2, 3, 0 }, { 0, 4, 0, 5, 0 }, { 6, 7, 0, 8, 0 }, { 0, 0, 9, 0, 10 }, { 11, 12, 0, -1, 13 } } },
        { R::FirstRowToLastRow, { { 11, 12, 0, 3, 13 }, { 1, 0, 2, 0, 0 }, { 0, 4, 0, 8, 5 }, { 6, 7, 0, 0, 0 }, { 0, 0, 9, -1, 10 } } },
        { R::LastRowToFirstRow, { { 0, 4, 0, 3, 5 }, { 6, 7, 0, 0, 0 }, { 0, 0, 9, 8, 10 }, { 11, 12, 0, 0, 13 }, { 1, 0, 2, -1, 0 } } },
        { R::FirstColumnToLastColumn,
            { { 0, 2, 3, 0, 1 }, { 4, 0, 0, 5, 0 }, { 7, 0, 8, 0, 6 }, { 0, 9, 0, 10, 0 }, { 11, 12, 0, -1, 13 } } },
        { R::LastColumnToFirstColumn,
            { { 0, 1, 0, 2, 3 }, { 5, 0, 4, 0, 0 }, { 0, 6, 7, 0, 8 }, { 10, 0, 0, 9, 0 }, { 11, 12, 0, -1, 13 } } },
        { R::LeftRight, { { 1, 2, 3, 0, 0 }, { 0, 0, 0, 4, 5 }, { 6, 7, 8, 0, 0 }, { 0, 0, 0, 9, 10 }, { 11, 12, 0, -1, 13 } } },
        { R::RightLeft, { { 0, 0, 1, 2, 3 }, { 4, 5, 0, 0, 0 }, { 0, 0, 6, 7, 8 }, { 9, 10, 0, 0, 0 }, { 0, 11, 12, -1, 13 } } },
        { R::UpDown, { { 1, 0, 2, 0, 5 }, { 6, 0, 9, 0, 10 }, { 11, 4, 0, 3, 13 }, { 0, 7, 0, 8, 0 }, { 0, 12, 0, -1, 0 } } },
        { R::DownUp, { { 0, 4, 0, 3, 0 }, { 0, 7, 0, 8, 0 }, { 1, 12, 0, 0, 5 }, { 6, 0, 2, 0, 10 }, { 11, 0, 9, -1, 13 } } },
        // Two columns, each reversed once; the middle row stays.
        { R::ColumnReverse, { { 1, 12, 2, 3, 13 }, { 0, 0, 0, 0, 10 }, { 6, 0, 0, 8, 0 }, { 0, 4, 9, 0, 0 }, { 11, 0, 0, -1, 0 } },
            { { 2, 1 }, { 3, 4 } } },
        // One column hit twice is reversed once.
        { R::ColumnReverse, { { 1, 0, 2, 3, 0 }, { 0, 4, 0, 0, 0 }, { 6, 7, 0, 8, 0 }, { 0, 0, 9, 0, 5 }, { 11, 12, 0, -1, 0 } },
            { { 0, 4 }, { 1, 4 } } },
        // A cell mirroring a block keeps its piece.
        { R::ColumnReverse, { { 11, 0, 2, 3, 0 }, { 0, 4, 0, 0, 5 }, { 0, 7, 0, 0, 0 }, { 0, 0, 9, 0, 10 }, { 1, 12, 0, -1, 13 } },
            { { 2, 3 }, { 2, 0 } } },
        { R::RowReverse, { { 1, 0, 2, 3, 0 }, { 0, 0, 0, 4, 0 }, { 0, 8, 0, 0, 6 }, { 0, 0, 9, 0, 10 }, { 11, 12, 0, -1, 13 } },
            { { 2, 1 }, { 3, 4 } } },
        { R::RowReverse, { { 1, 0, 2, 3, 0 }, { 0, 4, 0, 0, 5 }, { 6, 7, 0, 8, 0 }, { 0, 0, 9, 0, 10 }, { 13, 12, 0, -1, 0 } },
            { { 0, 0 } } },
        // Lines that end up reversed depend on where the first removal happened.
        { R::LeftColumnReverse, { { 1, 12, 2, 3, 0 }, { 0, 0, 0, 0, 0 }, { 6, 0, 0, 8, 0 }, { 0, 4, 9, 0, 10 }, { 11, 0, 0, -1, 13 } },
            { { 2, 1 }, { 3, 4 } } },
        { R::RightColumnReverse, { { 1, 0, 2, 3, 13 }, { 0, 4, 0, 0, 10 }, { 6, 0, 0, 8, 0 }, { 0, 0, 9, 0, 0 }, { 11, 12, 0, -1, 0 } },
            { { 2, 1 }, { 3, 4 } } },
        { R::TopRowReverse, { { 1, 0, 2, 3, 0 }, { 0, 0, 0, 4, 0 }, { 6, 0, 0, 8, 0 }, { 0, 0, 9, 0, 0 }, { 11, 12, 0, -1, 13 } },
            { { 2, 1 }, { 3, 4 }, { 1, 4 } } },
        { R::BotRowReverse, { { 1, 0, 2, 3, 0 }, { 0, 4, 0, 0, 0 }, { 6, 7, 0, 8, 0 }, { 10, 0, 0, 0, 0 }, { 11, 12, 0, -1, 13 } },
            { { 1, 2 }, { 3, 4 } } },
        { R::AlternatingLeftRight, left },
        { R::AlternatingLeftRight, right, {}, 2 },
        { R::AlternatingUpDown, up },
        { R::AlternatingUpDown, down, {}, 2 },
        { R::AlternatingLeftDownRightUp, left },
        { R::AlternatingLeftDownRightUp,
            { { 11, 12, 9, 1, 2 }, { 0, 0, 8, 4, 5 }, { 0, 0, 0, 6, 7 }, { 0, 0, 0, 10, 3 }, { 0, 0, 0, -1, 13 } }, {}, 4 },
    };
    for (const RuleCase& c : cases) {
        const std::string name = std::string(LevelRuleName(c.rule)) + " after " + std::to_string(c.moves) + " move(s)";
        // Seeding inside the loop keeps a case independent of the draws made by earlier ones.
        engine::Random::Seed(5);
        LabelledBoard labelled(BOARD, c.rule);
        for (const MyPoint& cell : c.removed)
            labelled.Remove(cell);
        for (int i = 0; i < c.moves; ++i) {
            const MoveResult& result = labelled.board.MovePieceViews();
            // A reshuffle deals the ids anew, which would make the labels meaningless, so the
            // whole test ends here instead of comparing such a grid.
            ASSERT_FALSE(result.Shuffle.IsShuffled()) << name;
            // The record already holds its final cell when MovePieceViews returns, so each
            // reported target can be checked against it.
            for (const PieceMove& move : result.Moves) {
                const PieceRecord& record = labelled.board.Piece(move.Index);
                EXPECT_EQ(move.To, MyPoint(record.Row, record.Col)) << name;
            }
        }
        EXPECT_EQ(Text(labelled.Labels()), Text(c.expected)) << name;
        ExpectAgreement(labelled.board);
    }
}

// The piece that travels farthest sets the time. One and two cells have constants of their own,
// three cells are charged per cell, eight reach the maximum, and a board at rest takes 0.
TEST(BoardRulesTest, MoveTimesFollowTheLongestSlide)
{
    struct Case {
        const char* name;
        Rows board;
        ELevelRule rule;
        float moveTime;
    };
    // In the first case the 1s at columns 2 and 4 move one and two cells, so two counts. In the
    // rotation the bottom piece wraps from row 0 to row 7, seven cells, while the others drop by
    // one.
    const Case cases[] = {
        { "two cells", { { 1, 0, 1, 0, 1 } }, ELevelRule::Left, BoardModel::MOVE_MIN_TIME },
        { "one cell", { { 0, 1, 1 } }, ELevelRule::Left, BoardModel::MOVE_MIN_TIME_FOR_ONE_CELL },
        { "three cells", { { 0, 0, 0, 1, 1 } }, ELevelRule::Left, 3 * BoardModel::MOVE_TIME_PER_CELL },
        { "eight cells", { { 0, 0, 0, 0, 0, 0, 0, 0, 1, 1 } }, ELevelRule::Left, BoardModel::MOVE_MAX_TIME },
        { "a rotation of eight rows", { { 1 }, { 1 }, { 0 }, { 0 }, { 0 }, { 0 }, { 0 }, { 1 } }, ELevelRule::FirstRowToLastRow,
            7 * BoardModel::MOVE_TIME_PER_CELL },
        { "a mirror of five columns", { { 1, 1, 1, 0, 0 } }, ELevelRule::RowReverse, 4 * BoardModel::MOVE_TIME_PER_CELL },
        { "nothing moves", { { 1, 1, 0 } }, ELevelRule::Left, 0 },
    };
    for (const Case& c : cases) {
        engine::Random::Seed(1);
        BoardModel board;
        Load(board, c.board, c.rule);
        // RowReverse needs a removal to have a row to mirror. Taking column 1 leaves { 1, 0, 1, 0,
        // 0 }: the piece at column 0 crosses four cells to column 4, and the one at column 2 is
        // its own mirror image.
        if (c.rule == ELevelRule::RowReverse)
            board.RemovePieceView(At(board, 0, 1));
        const MoveResult& result = board.MovePieceViews();
        EXPECT_FLOAT_EQ(result.MoveTime, c.moveTime) << c.name;
        // A connectable pair is left, so no reshuffle adds to the slide and the frame length has
        // no effect.
        EXPECT_FLOAT_EQ(result.Duration(1 / 60.0f), c.moveTime) << c.name;
    }
}

TEST(BoardRulesTest, RotatedPiecesThatWrapAreDrawnOnTop)
{
    engine::Random::Seed(1);
    BoardModel board;
    // The bottom row { 1, 2 } wraps to the top and the other two pieces drop by one row.
    Load(board, { { 0, 2 }, { 0, 0 }, { 1, 0 }, { 1, 2 } }, ELevelRule::FirstRowToLastRow);
    const MoveResult& result = board.MovePieceViews();
    EXPECT_EQ(Shown(board), (Rows { { 1, 2 }, { 0, 2 }, { 0, 0 }, { 1, 0 } }));
    std::vector<MyPoint> wrapped;
    for (const PieceMove& move : result.Moves)
        if (move.IsWrapped)
            wrapped.push_back(move.From);
    // The order counts too: wrapped pieces are expected by rising column, named by the cell they
    // left.
    EXPECT_EQ(wrapped, (std::vector<MyPoint> { { 0, 0 }, { 0, 1 } }));
    // All four pieces move, and empty cells yield no entry.
    EXPECT_EQ(result.Moves.size(), 4u);
}

TEST(BoardRulesTest, CompletionWaitsForTheReshuffleWhenNoPairIsLeft)
{
    constexpr float FRAME = 1 / 60.0f;
    const float effect = BoardModel::SHUFFLE_SHRINK_TIME + BoardModel::SHUFFLE_GROW_TIME;
    engine::Random::Seed(2);
    BoardModel board;
    // Kinds that never pair: every deal fails and the reshuffle gives up.
    Load(board, { { 1, 0, 2 }, { 3, 4, 5 } }, ELevelRule::Left);
    std::vector<int> reported;
    // Level 1 is the default argument of Load. The callback holds a reference to the local vector,
    // so it may only run while this test does.
    board.OnLogShuffleTime = [&](int level, int time) {
        EXPECT_EQ(level, 1);
        reported.push_back(time);
    };
    const MoveResult& moved = board.MovePieceViews();
    EXPECT_EQ(moved.Shuffle.Attempts, BoardModel::MAX_SHUFFLE_TIME);
    // Attempts are counted up to the maximum, but only these four are reported.
    EXPECT_EQ(reported, (std::vector<int> { 5, 10, 50, 100 }));
    // The 2 slides one cell, from column 2 to column 1. The reshuffle then adds three frames and
    // its shrink and grow times.
    EXPECT_FLOAT_EQ(moved.Duration(FRAME), BoardModel::MOVE_MIN_TIME_FOR_ONE_CELL + 3 * FRAME + effect);
    ExpectAgreement(board);

    // The rows are already packed to the left, so nothing slides, yet the missing pair still
    // brings a reshuffle.
    const MoveResult& still = board.MovePieceViews();
    EXPECT_TRUE(still.Moves.empty());
    // Without a slide, both the move time and the three extra frames drop out.
    EXPECT_FLOAT_EQ(still.Duration(FRAME), effect);
}

TEST(BoardRulesTest, FixedCellsAreTheOnesTheRuleNeverMoves)
{
    using R = ELevelRule;
    struct Case {
        ELevelRule rule;
        std::function<bool(int row, int col)> fixed;
    };
    // Three things fix a cell here: it lies on the middle line, the rule does not reach its half,
    // or a block is involved. The block at (0,3) fixes column 3 when rows rotate, row 0 when
    // columns rotate, and its mirror cells (4,3) and (0,1) under the reversing rules.
    const Case cases[] = {
        { R::Left, [](int, int) { return false; } },
        { R::HorizontalDivide, [](int, int c) { return c == 2; } },
        { R::LeftDownRightUp, [](int, int c) { return c == 2; } },
        { R::VerticalMerge, [](int r, int) { return r == 2; } },
        { R::TopRightBotLeft, [](int r, int) { return r == 2; } },
        { R::TopDivideBotMerge, [](int r, int c) { return r == 2 || c == 2; } },
        { R::FirstRowToLastRow, [](int, int c) { return c == 3; } },
        { R::LastColumnToFirstColumn, [](int r, int) { return r == 0; } },
        { R::ColumnReverse, [](int r, int c) { return r == 2 || (r == 4 && c == 3); } },
        { R::RowReverse, [](int r, int c) { return c == 2 || (r == 0 && c == 1); } },
        { R::LeftColumnReverse, [](int r, int c) { return c > 1 || r == 2; } },
        { R::RightColumnReverse, [](int r, int c) { return c < 3 || (r == 4 && c == 3) || r == 2; } },
        { R::TopRowReverse, [](int r, int c) { return r < 3 || c == 2; } },
        { R::BotRowReverse, [](int r, int c) { return r > 1 || (r == 0 && c == 1) || c == 2; } },
    };
    Rows full(5, std::vector<int>(5, 1));
    full[4][3] = PieceIds::BLOCK_PIECE;
    for (const Case& c : cases) {
        BoardModel board;
        Load(board, full, c.rule);
        for (const PieceRecord& record : board.Pieces()) {
            // Block records have a negative id and are left out of the comparison.
            if (record.Id > 0) {
                EXPECT_EQ(record.IsFixed, c.fixed(record.Row, record.Col))
                    << LevelRuleName(c.rule) << " at (" << record.Row << "," << record.Col << ")";
            }
        }
    }
    // The block tests hold only while blocks are left.
    BoardModel board;
    Load(board, full, R::FirstRowToLastRow);
    board.RemovePieceView(At(board, 0, 3));
    // Cell (4,3) was fixed only by the block in its column. With that block gone, the rule itself
    // is asked again.
    EXPECT_FALSE(board._IsFixedPiece(4, 3));
}
