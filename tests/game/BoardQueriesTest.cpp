/*
 * Checks what a board answers when asked for pieces: a pair for a given id, a hint, the targets of
 * a rocket, and the pieces to mark as aimed at or dark. Small boards written with the top row
 * first are loaded, and results are compared by cell or by id. Random starts are either scripted,
 * to fix one answer, or run over several seeds where the answer must not depend on them.
 */
#include "BoardTestGrid.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace Tandeo;
using namespace BoardTestGrid;

namespace {

// The ids of a pair, or nothing.
std::vector<int> PairIds(const BoardModel& board, const std::optional<PiecePair>& pair)
{
    if (!pair)
        return {};
    return { board.Piece((*pair)[0]).Id, board.Piece((*pair)[1]).Id };
}

// Keeps the order of the indices, so a comparison also fixes which piece comes first.
std::vector<MyPoint> Cells(const BoardModel& board, const std::vector<int>& indices)
{
    std::vector<MyPoint> cells;
    for (int index : indices)
        cells.push_back({ board.Piece(index).Row, board.Piece(index).Col });
    return cells;
}

} // namespace

TEST(BoardQueriesTest, PairsOfBlocksLockedAndPlainPieces)
{
    struct Case {
        const char* name;
        Rows board;
        int id;
        std::vector<RandomDraw> script;
        std::vector<MyPoint> pair;
    };
    // The script holds the row and column where the scan starts, taken modulo the board size: 51 %
    // 2 = 1 and 98 % 3 = 2 start it at (1, 2), so the block in row 1 is met first. Locked pieces
    // pair by their locks, not by kind: 105 goes with 109, or with 207 when no other piece has a
    // single lock.
    const Case cases[] = {
        { "one block", { { 1, -1, 1 }, { 2, 2, 0 } }, -1, { RandomDraw::Int(0), RandomDraw::Int(0) }, {} },
        { "two blocks from the start", { { 1, -1, 1 }, { 2, -1, 2 } }, -1, { RandomDraw::Int(0), RandomDraw::Int(0) },
            { { 0, 1 }, { 1, 1 } } },
        { "two blocks from a wrapped start", { { 1, -1, 1 }, { 2, -1, 2 } }, -1, { RandomDraw::Int(51), RandomDraw::Int(98) },
            { { 1, 1 }, { 0, 1 } } },
        { "a lone lock level takes any locked partner", { { 105, 207, 3 }, { 3, 0, 0 } }, 105,
            { RandomDraw::Int(0), RandomDraw::Int(0) }, { { 1, 0 }, { 1, 1 } } },
        { "a lock level of its own", { { 105, 3, 109 } }, 105, { RandomDraw::Int(0), RandomDraw::Int(2) },
            { { 0, 0 }, { 0, 2 } } },
        { "no locked partner", { { 105, 3, 3 } }, 105, { RandomDraw::Int(0), RandomDraw::Int(0) }, {} },
        { "a kind met once", { { 5, 3, 3 } }, 5, { RandomDraw::Int(0), RandomDraw::Int(0) }, {} },
        { "a kind not on the board", { { 5, 3, 3 } }, 8, { RandomDraw::Int(0), RandomDraw::Int(1) }, {} },
        { "a kind from the start", { { 3, 5, 3, 3 } }, 3, { RandomDraw::Int(0), RandomDraw::Int(1) },
            { { 0, 2 }, { 0, 3 } } },
    };
    for (const Case& c : cases) {
        BoardModel board;
        Load(board, c.board);
        // Installed after Load, so that the script covers GetPairView alone. Both draws are used
        // up even when no pair is found.
        ScriptedRandomScope scope(c.script);
        const std::optional<PiecePair> pair = board.GetPairView(c.id);
        EXPECT_EQ(scope.Remaining(), 0u) << c.name;
        EXPECT_EQ(pair ? Cells(board, { (*pair)[0], (*pair)[1] }) : std::vector<MyPoint> {}, c.pair) << c.name;
    }

    // Hidden views are not taken.
    BoardModel board;
    Load(board, { { 3, 3, 3 } });
    board.SetPieceShown(At(board, 0, 0), false);
    for (uint32_t seed = 0; seed < 4; ++seed) {
        engine::Random::Seed(seed);
        const std::optional<PiecePair> pair = board.GetPairView(3);
        ASSERT_TRUE(pair.has_value());
        // Columns 1 and 2 are the only two that add up to 3; a pair with the hidden piece would
        // give 1 or 2.
        EXPECT_EQ(board.Piece((*pair)[0]).Col + board.Piece((*pair)[1]).Col, 3);
    }
}

TEST(BoardQueriesTest, HintsComeFromTheValidPairScan)
{
    BoardModel board;
    // The locked pieces are walled in; only the plain 1s join, through the ring below.
    Load(board, { { 4, 101, 5 }, { 6, 7, 8 }, { 1, 102, 1 } });
    for (uint32_t seed = 0; seed < 8; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(PairIds(board, board.GetValidPairView()), (std::vector<int> { 1, 1 }));
        EXPECT_FALSE(board.GetValidLockPairView().has_value());
    }
    // With the 7 gone, 101 and 102 face each other across an empty cell and can be joined.
    Load(board, { { 4, 101, 5 }, { 6, 0, 8 }, { 1, 102, 2 } });
    engine::Random::Seed(1);
    EXPECT_EQ(PairIds(board, board.GetValidLockPairView()).size(), 2u);
    Load(board, { { 4, 5 }, { 6, 7 } });
    EXPECT_FALSE(board.GetValidPairView().has_value());
}

TEST(BoardQueriesTest, RocketTargetsPreferPlainPairsOfAnotherKindThenTwoLocks)
{
    struct Case {
        Rows board;
        // Empty when the pair must be two pieces with two locks each. In the last board, other
        // pairs would have 2 or 3 locks together instead of 4.
        std::vector<int> ids;
    };
    const Case cases[] = {
        { { { 61, 3, 61, 3 } }, { 3, 3 } },
        { { { 61, 101, 61, 205, 206 } }, {} },
        { { { 101, 205, 102, 206 } }, {} },
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 0; seed < 8; ++seed) {
            engine::Random::Seed(seed);
            BoardModel board;
            Load(board, c.board);
            const std::vector<int> ids = PairIds(board, board.GetRamdomPairViewExcludeBlock(PieceIds::ROCKET_PIECE));
            if (c.ids.empty()) {
                ASSERT_EQ(ids.size(), 2u);
                EXPECT_EQ(PieceIds::GetLock(ids[0]) + PieceIds::GetLock(ids[1]), 4) << "seed " << seed;
            } else {
                EXPECT_EQ(ids, c.ids) << Text(c.board) << "seed " << seed;
            }
        }
    }
    BoardModel board;
    Load(board, { { 7, 0 } });
    EXPECT_FALSE(board.GetRamdomPairViewExcludeBlock(0).has_value());
}

TEST(BoardQueriesTest, GroupRocketTargetsAreEvenAndKeepTheTappedPiece)
{
    BoardModel board;
    Load(board, { { 7, 7, 7, 2 } });
    engine::LogCapture log;
    // Three 7s are an odd number, so one is dropped; it is (0, 0), as the tapped piece at (0, 1)
    // has to stay.
    EXPECT_EQ(Cells(board, board.GetPieceViews(At(board, 0, 1))), (std::vector<MyPoint> { { 0, 1 }, { 0, 2 } }));
    EXPECT_TRUE(log.Contains("ok 0"));
    EXPECT_TRUE(board.GetPieceViews(At(board, 0, 3)).empty());
    EXPECT_TRUE(log.Contains("fail"));

    // The most crowded kind, or the locked pieces when no kind has a pair.
    Load(board, { { 1, 1, 1, 2, 2, 101 } });
    // The argument is a rank: 0 gives the 1s, cut from three to two, and 1 gives the 2s. The 101
    // is locked and does not count as a 1.
    EXPECT_EQ(Cells(board, board.GetTheMostCrowdedPieceViews(0)), (std::vector<MyPoint> { { 0, 0 }, { 0, 1 } }));
    EXPECT_EQ(Cells(board, board.GetTheMostCrowdedPieceViews(1)), (std::vector<MyPoint> { { 0, 3 }, { 0, 4 } }));
    Load(board, { { 101, 102, 103, 4 } });
    // Three locked pieces are cut to two as well, and the plain 4 is not taken.
    EXPECT_EQ(Cells(board, board.GetTheMostCrowdedPieceViews(0)), (std::vector<MyPoint> { { 0, 0 }, { 0, 1 } }));
}

TEST(BoardQueriesTest, AimAndDarkMarkShownPiecesOnly)
{
    engine::Random::Seed(3);
    BoardModel board;
    Load(board, { { 3, 3, 5, 101, -1, 3 } });
    board.SetPieceShown(At(board, 0, 5), false);
    EXPECT_TRUE(board.SetAim(true));
    std::vector<bool> marks;
    for (const PieceRecord& record : board.Pieces())
        marks.push_back(record.IsSuggest);
    // One mark per column: the 5 has no partner, 101 is locked, -1 is a block and the last 3 is
    // hidden, which leaves the first two.
    EXPECT_EQ(marks, (std::vector<bool> { true, true, false, false, false, false }));
    EXPECT_TRUE(board.SetAim(false));
    for (const PieceRecord& record : board.Pieces())
        EXPECT_FALSE(record.IsSuggest);

    board.SetDark(true);
    // Unlike the aim, the dark mark reaches blocks too.
    EXPECT_TRUE(board.Piece(At(board, 0, 4)).IsDark);
    EXPECT_FALSE(board.Piece(At(board, 0, 5)).IsDark);

    Load(board, { { 101, -1, 102 } });
    // Locked pieces and a block offer nothing to aim at, so the call returns false and leaves no
    // mark.
    EXPECT_FALSE(board.SetAim(true));
    for (const PieceRecord& record : board.Pieces())
        EXPECT_FALSE(record.IsSuggest);
}
