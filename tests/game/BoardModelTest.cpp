/*
 * Checks that a board built by Create or Load, and then changed by removals and moves, keeps its
 * pieces, grids and id list in step. Seeded tests compare results that do not depend on the
 * shuffle, while scripted ones fix the random draws and so pin down their order. Expected boards
 * are written with the top row first, whereas cells and the grids passed straight to Create and
 * Load count rows from the bottom.
 */
#include "BoardTestGrid.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <map>

using namespace Tandeo;
using namespace BoardTestGrid;

namespace {

// Counts by full id, so 1 and 101 are separate entries; blocks (-1) and empty cells (0) are left
// out.
std::map<int, int> CountIds(const BoardModel& board)
{
    std::map<int, int> counts;
    for (const PieceRecord& record : board.Pieces())
        if (record.Id > 0)
            ++counts[record.Id];
    return counts;
}

} // namespace

TEST(BoardModelTest, CreateDealsSpecialPairsThenKindsInPasses)
{
    struct Case {
        const char* name;
        int rows, cols, timePairs, rocketPairs, kinds;
        std::map<int, int> counts;
    };
    std::map<int, int> hundred;
    // A pass deals one pair of each kind, 24 cells for 12 kinds. Four passes fill 96 of the 100
    // cells, and the last four take one more pair each of kinds 1 and 2: 10 of these, 8 of the
    // rest.
    for (int kind = 1; kind <= 12; ++kind)
        hundred[kind] = kind <= 2 ? 10 : 8;
    // Time pairs are dealt in id order and start over: seven pairs are 62 to 66, then 62 and 63
    // again, hence four of each of those two.
    const Case cases[] = {
        { "three time pairs", 2, 4, 3, 0, 1, { { 1, 2 }, { 62, 2 }, { 63, 2 }, { 64, 2 } } },
        { "seven time pairs wrap after 66", 2, 8, 7, 0, 1,
            { { 1, 2 }, { 62, 4 }, { 63, 4 }, { 64, 2 }, { 65, 2 }, { 66, 2 } } },
        { "rockets before kinds", 2, 3, 0, 1, 2, { { 1, 2 }, { 2, 2 }, { 61, 2 } } },
        { "100 cells of 12 kinds", 10, 10, 0, 0, 12, hundred },
    };
    for (const Case& c : cases) {
        engine::Random::Seed(7);
        BoardModel board;
        board.Create(1, ELevelRule::None, {}, {}, c.rows, c.cols, c.timePairs, c.rocketPairs, 0, 0, c.kinds);
        EXPECT_EQ(CountIds(board), c.counts) << c.name;
        ExpectAgreement(board);
    }
}

TEST(BoardModelTest, SpecialPairsBeyondTheBoardStillAppendOneKindPairUnlessTheExcessIsAWholePass)
{
    // The pool's size shows in the mixing draws: one per even index.
    struct Case {
        int kinds;
        int poolSize;
    };
    // Three rocket pairs are 6 pieces for 4 cells, 2 too many. With 5 kinds a pass is 10 pieces
    // and 2 is no multiple of it, so one kind pair is added and the pool holds 8; with one kind a
    // pass is 2 and the pool stays at 6.
    for (const Case c : { Case { 5, 8 }, Case { 1, 6 } }) {
        std::vector<RandomDraw> script;
        // Drawing the index itself leaves the pool in dealing order, so the four cells get
        // rockets.
        for (int i = 0; i < c.poolSize; i += 2)
            script.push_back(RandomDraw::Int(i));
        script.push_back(RandomDraw::Int(0)); // the valid-pair scan starts at (0, 0)
        script.push_back(RandomDraw::Int(0));
        ScriptedRandomScope scope(script);
        BoardModel board;
        board.Create(1, ELevelRule::None, {}, {}, 2, 2, 0, 3, 0, 0, c.kinds);
        EXPECT_EQ(scope.Draws().front(), RandomDraw::IntIn(0, c.poolSize)) << c.kinds << " kinds";
        EXPECT_EQ(scope.Remaining(), 0u);
        EXPECT_EQ(Shown(board), (Rows { { 61, 61 }, { 61, 61 } }));
    }
}

TEST(BoardModelTest, CreateDrawsLocksInFillOrderThenPlacesTheRestAnywhere)
{
    // 2 x 4, two kinds, one pair with one lock and one piece with two locks: bounds 8 / 1.8 - 2 = 2 and
    // 8 / 1.2 - 1 = 5.
    ScriptedRandomScope scope(Ints({
        0, 2, 4, 6,  // the pool 1 1 2 2 1 1 2 2 stays as dealt
        1, 4,        // (1,0): no lock of either level
        0,           // (1,1): lock 1
        1, 0,        // (1,2): lock 2
        1,           // (1,3); no lock 2 left to draw for
        1, 1, 1, 1,  // row 0
        1, 1,        // leftover: (1,1) is locked, so the lock goes to (0,1)
        0, 0,        // the valid-pair scan
    }));
    BoardModel board;
    board.Create(1, ELevelRule::None, {}, {}, 2, 4, 0, 0, 1, 1, 2);
    EXPECT_EQ(scope.Remaining(), 0u);
    // The 101 at (0, 1) is the second lock of the pair; the fill itself placed only one.
    EXPECT_EQ(Shown(board), (Rows { { 1, 101, 202, 2 }, { 1, 101, 2, 2 } }));
    EXPECT_TRUE(board.IsHasLock());
    // After Create the list starts with row 0, whereas after Load it starts with the top row.
    EXPECT_EQ(board.RemainingPieceIdsExcludeBlock(), (std::vector<int> { 1, 101, 2, 2, 1, 101, 202, 2 }));
    for (const PieceRecord& record : board.Pieces())
        EXPECT_FALSE(record.Shown);
    ExpectAgreement(board);
}

TEST(BoardModelTest, CreateFollowsShapeAndBlocksAndEndsOnBadCounts)
{
    engine::Random::Seed(3);
    BoardModel board;
    // The block at (0, 2) lies outside the shape and is placed all the same; the other cell
    // outside the shape stays empty.
    const BoolGrid shape { { true, true, false }, { true, true, false } };
    const BoolGrid blocks { { false, false, true }, { false, false, false } };
    board.Create(1, ELevelRule::None, shape, blocks, 2, 3, 0, 0, 0, 0, 1);
    EXPECT_EQ(Shown(board), (Rows { { 1, 1, 0 }, { 1, 1, -1 } }));
    EXPECT_EQ(board.NumRemainingBlock(), 1);
    ExpectAgreement(board);

    // An odd board, more locks than pieces and no kinds: the board is built anyway, without hanging.
    board.Create(1, ELevelRule::None, {}, {}, 3, 3, 0, 0, 9, 9, 2);
    EXPECT_EQ(CountIds(board).size(), 2u);
    // Pieces come in pairs, so nine cells hold eight. The cell left over is the last in fill
    // order, which runs from the top row down.
    EXPECT_EQ(Shown(board)[2][2], PieceIds::EMPTY_PIECE);
    ExpectAgreement(board);
    board.Create(1, ELevelRule::None, {}, {}, 2, 2, 0, 0, 0, 0, 0);
    EXPECT_TRUE(CountIds(board).empty());
}

TEST(BoardModelTest, DeveloperSwitchesReplaceSizeDropBlocksAndLocks)
{
    struct Case {
        bool tablet;
        int rows, cols;
    };
    const BoolGrid smallBlocks { { true, false }, { false, true } };
    for (const Case c : { Case { false, 8, 18 }, Case { true, 9, 14 } }) {
        FlagScope rocket(BoardModel::CHEAT_ROCKET_LEVEL, true);
        FlagScope locks(BoardModel::CHEAT_DISABLE_LOCK, true);
        engine::Random::Seed(11);
        BoardModel board;
        BoardScreenMetrics metrics;
        metrics.IsTablet = c.tablet;
        // Must come before Create, which chooses the replacement size by device type.
        board.SetScreenMetrics(metrics);
        board.Create(1, ELevelRule::Left, smallBlocks, smallBlocks, 2, 2, 0, 0, 3, 2, 4);
        EXPECT_EQ(board.NumRow(), c.rows);
        EXPECT_EQ(board.NumCol(), c.cols);
        EXPECT_TRUE(board.Blocks().empty());
        EXPECT_FALSE(board.IsHasLock());
        const auto counts = CountIds(board);
        EXPECT_EQ(counts.size(), 20u);
        // The map is sorted, so 20 positive ids with 20 as the largest are exactly 1 to 20: no
        // locked or special piece is among them.
        EXPECT_EQ(counts.rbegin()->first, 20);
        ExpectAgreement(board);
    }
}

TEST(BoardModelTest, LoadAdoptsSavedGridsAndRepairsDamagedOnes)
{
    BoardModel board;
    Load(board, { { 205, 0, 5 }, { -1, 7, 7 } });
    // Loading leaves this false even though the piece at (1, 0) has two locks.
    EXPECT_FALSE(board.IsHasLock());
    EXPECT_EQ(board.Piece(board.IndexOf(1, 0)).Lock(), 2);
    EXPECT_EQ(Shown(board), (Rows { { 205, 0, 5 }, { -1, 7, 7 } }));
    // Load shows pieces and blocks at once, unlike Create; only the empty cell at (1, 1) stays
    // hidden.
    EXPECT_FALSE(board.Piece(board.IndexOf(1, 1)).Shown);
    EXPECT_TRUE(board.Piece(board.IndexOf(0, 0)).Shown);
    // Fill order: the top row first.
    EXPECT_EQ(board.RemainingPieceIdsExcludeBlock(), (std::vector<int> { 205, 5, 7, 7 }));
    ExpectAgreement(board);

    // A block grid of another row count is dropped.
    board.Load(1, ELevelRule::None, { { 1, 1 }, { 2, 2 } }, { { true, false } });
    EXPECT_TRUE(board.Blocks().empty());
    EXPECT_EQ(board.NumRemainingBlock(), 0);

    // Ragged rows, bare locks, negative ids, too many locks and a piece on a blocked cell.
    board.Load(1, ELevelRule::None, { { 1, 100, -7 }, { 305 }, { 3, 3, 3, 3 } }, { { false, false, true }, {}, {} });
    // The board comes out 3 wide: short rows are filled with 0 and the fourth 3 is cut. 100 is a
    // lock without a kind and becomes 0, 305 is capped at two locks and becomes 205, and the block
    // replaces the -7 in its cell.
    EXPECT_EQ(Shown(board), (Rows { { 3, 3, 3 }, { 205, 0, 0 }, { 1, 0, -1 } }));
    ExpectAgreement(board);

    board.Load(1, ELevelRule::None, {}, {});
    EXPECT_EQ(board.NumRow(), 0);
    EXPECT_FALSE(board.IsHasValidPair());
}

TEST(BoardModelTest, LoadStartsFreshAfterAPlayedBoard)
{
    BoardModel board;
    Load(board, { { 1, 2, 0 }, { 2, 1, 3 } }, ELevelRule::AlternatingLeftRight);
    board.SetDark(true);
    board.SetAim(true);
    board.RemovePieceView(At(board, 0, 2));
    board.MovePieceViews();
    // Removed after the move, so that a removed point is still recorded when the next board is
    // loaded.
    board.RemovePieceView(At(board, 0, 1));
    // Without these two conditions the checks after the load could pass on a board that had
    // nothing to reset.
    ASSERT_EQ(board.CountMoveTime(), 1);
    ASSERT_FALSE(board.LastRemovedPoints().empty());

    Load(board, { { 4, 4 }, { 5, 5 } }, ELevelRule::AlternatingLeftRight);
    EXPECT_EQ(board.CountMoveTime(), 0);
    EXPECT_TRUE(board.LastRemovedPoints().empty());
    for (const PieceRecord& record : board.Pieces()) {
        EXPECT_FALSE(record.IsDark);
        EXPECT_FALSE(record.IsSuggest);
    }
    // The first move after a load counts one again: left.
    board.RemovePieceView(At(board, 0, 0));
    board.MovePieceViews();
    // The 5 slid left into the gap. Had the old count of 1 survived, this would have been a move
    // to the right and the 5 would have stayed in column 1.
    EXPECT_EQ(Shown(board), (Rows { { 4, 4 }, { 5, 0 } }));
}

TEST(BoardModelTest, RemovingAndRefreshingKeepTheRepresentationsTogether)
{
    BoardModel board;
    Load(board, { { 1, -1, 1 }, { 102, 0, 109 } });
    // This is the block: removing it touches neither the list of pieces nor the removed points.
    board.RemovePieceView(At(board, 1, 1));
    EXPECT_EQ(board.NumRemainingBlock(), 0);
    EXPECT_EQ(board.RemainingPieceIdsExcludeBlock().size(), 4u);
    EXPECT_TRUE(board.LastRemovedPoints().empty());

    const int piece = At(board, 1, 0);
    board.RemovePieceView(piece);
    // Removing the same piece again must change nothing: one id leaves the list and one point is
    // recorded.
    board.RemovePieceView(piece);
    EXPECT_EQ(board.RemainingPieceIdsExcludeBlock(), (std::vector<int> { 1, 102, 109 }));
    EXPECT_EQ(board.LastRemovedPoints(), (std::vector<MyPoint> { { 1, 0 } }));
    ExpectAgreement(board);

    // Cracked locks reach the grid and the list only with the refresh.
    board.SetPieceId(At(board, 0, 0), PieceIds::WithLock(102, 0));
    board.SetPieceId(At(board, 0, 2), PieceIds::WithLock(109, 0));
    EXPECT_TRUE(board.FindDisagreement().has_value());
    board.RefreshAllPieceViews();
    EXPECT_EQ(Shown(board), (Rows { { 0, 0, 1 }, { 2, 0, 9 } }));
    ExpectAgreement(board);
}

TEST(BoardModelTest, CellSizeFollowsTheScreen)
{
    struct Case {
        const char* name;
        BoardScreenMetrics metrics;
        int rows, cols;
        float size;
    };
    const BoardScreenMetrics phone;
    const BoardScreenMetrics tablet { 1920, 1080, 4.0f / 3.0f, 1440, 1080, false, true };
    const BoardScreenMetrics notch { 1920, 1080, 2.0f, 1800, 1080, false, false };
    const BoardScreenMetrics centred { 1920, 1080, 2.0f, 1800, 1080, true, false };
    // The smaller of the height and width limits wins, with 132 as the cap: 9 x 16 on the phone
    // gives 930 / 9 = 103.3 by height against 0.96 * 1920 / 16 = 115.2 by width. On the tablet the
    // share taken off the width falls from 0.12 to 0.09 to 0 as the columns go from 11 to 13.
    const Case cases[] = {
        { "full phone board", phone, 9, 16, 930.0f / 9 },
        { "wide phone board", phone, 6, 18, 0.96f * 1920 / 18 },
        { "small board", phone, 2, 4, 132 },
        { "tablet 7 x 11", tablet, 7, 11, (0.96f - 0.12f) * 1440 / 11 },
        { "tablet 7 x 12", tablet, 7, 12, (0.96f - 0.09f) * 1440 / 12 },
        { "tablet 7 x 13", tablet, 7, 13, 0.96f * 1440 / 13 },
        { "notch", notch, 6, 18, (1800 + 360.0f / 3) / 18 },
        { "notch in the centre", centred, 6, 18, 1810.0f / 18 },
    };
    for (const Case& c : cases) {
        BoardModel board;
        board.SetScreenMetrics(c.metrics);
        board._CalculateSize(c.rows, c.cols);
        EXPECT_NEAR(board.PieceSize(), c.size, 0.01f) << c.name;
    }

    BoardModel board;
    Load(board, { { 1, 1, 2, 2 }, { 3, 3, 4, 4 } });
    // Positions are measured from the centre of the board: column 0 of 4 lies 1.5 cells to the
    // left and row 0 of 2 half a cell below. Cells outside the grid follow the same formula.
    EXPECT_EQ(board.GetPosition(0, 0), glm::vec2(-1.5f, -0.5f) * 132.0f);
    EXPECT_EQ(board.GetPosition(-1, 4), glm::vec2(2.5f, -1.5f) * 132.0f);
    EXPECT_EQ(board.EndBotLeftPoint(), MyPoint(0, 1));
    EXPECT_EQ(board.StartTopRightPoint(), MyPoint(1, 2));
    EXPECT_EQ(board.EndTopRightPoint(), MyPoint(1, 3));
}
