#include "BoardTestGrid.h"

#include "engine/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace Tandeo;
using namespace BoardTestGrid;

TEST(BoardShuffleTest, AvailablePairsCountEqualIdsAndAnyTwoLocks)
{
    struct Case {
        Rows board;
        bool available;
    };
    const Case cases[] = {
        { { { 105, 209 } }, true },
        { { { 1, 2 } }, false },
        { { { 0, 0 } }, false },
        { { { 1, 2, 1 } }, true },
        { { { 101, 2, 3 } }, false },
        { { { 105, 5 } }, false },
    };
    for (const Case& c : cases) {
        BoardModel board;
        Load(board, c.board);
        EXPECT_EQ(board.IsHasAvailablePair(), c.available) << Text(c.board);
    }
}

TEST(BoardShuffleTest, ValidPairStartsFromARandomPieceAndKeepsItFirst)
{
    BoardModel board;
    Load(board, { { 1, 0, 3 }, { 2, 0, 1 } });
    {
        ScriptedRandomScope scope(Ints({ 0, 2, 1, 0 }));
        ASSERT_TRUE(board.IsHasValidPair());
        EXPECT_EQ(board.RandomValidPoints(), (std::array<MyPoint, 2> { MyPoint(0, 2), MyPoint(1, 0) }));
        ASSERT_TRUE(board.IsHasValidPair());
        EXPECT_EQ(board.RandomValidPoints(), (std::array<MyPoint, 2> { MyPoint(1, 0), MyPoint(0, 2) }));
    }
    // The only pair is walled in.
    Load(board, { { 4, 5, 6 }, { 7, 1, 8 }, { 9, 10, 1 } });
    ScriptedRandomScope scope(Ints({ 1, 1 }));
    EXPECT_FALSE(board.IsHasValidPair());
}

TEST(BoardShuffleTest, LaterAttemptsDealAPairToTheFirstOrLastTwoPieces)
{
    struct Case {
        int time;
        Rows dealt;
    };
    // The list in fill order is 101 2 3 3 2 101; the deal goes in matrix order, row 0 first.
    const Case cases[] = {
        { 3, { { 3, 2, 2 }, { 101, 101, 3 } } },
        { 4, { { 3, 101, 101 }, { 2, 2, 3 } } },
    };
    for (const Case& c : cases) {
        BoardModel board;
        Load(board, { { 101, 2, 3 }, { 3, 2, 101 } });
        ScriptedRandomScope scope(Ints({ 0, 2, 4, 0, 0 }));
        const ShuffleResult& result = board.Shuffle(c.time);
        EXPECT_EQ(result.Attempts, c.time);
        EXPECT_EQ(scope.Remaining(), 0u);
        EXPECT_EQ(Shown(board), c.dealt) << "attempt " << c.time;
        ExpectAgreement(board);
    }
}

TEST(BoardShuffleTest, ForcingSwapsAPartnerNextToARandomPiece)
{
    // Dealt as it stands the board has one pair of 1s, walled in. Forcing takes the piece at (0,0) and its
    // neighbour (0,1), and the 1 at (2,1) swaps with the neighbour. Without blocks the shuffle ends there;
    // with blocks left it tests for a pair first.
    struct Case {
        const char* name;
        Rows board;
        std::vector<RandomDraw> script;
        Rows dealt;
    };
    const std::vector<RandomDraw> deal = Ints({ 0, 2, 4, 6, 8, 0, 0, 0, 0, 0, 0 });
    std::vector<RandomDraw> dealAndTest = deal;
    dealAndTest.push_back(RandomDraw::Int(0));
    dealAndTest.push_back(RandomDraw::Int(0));
    const Case cases[] = {
        { "no blocks", { { 1, 5, 6 }, { 7, 8, 9 }, { 10, 1, 11 } }, deal, { { 10, 5, 11 }, { 7, 8, 9 }, { 1, 1, 6 } } },
        { "blocks left", { { 1, 5, 6, -1 }, { 7, 8, 9, -1 }, { 10, 1, 11, -1 } }, dealAndTest,
            { { 10, 5, 11, -1 }, { 7, 8, 9, -1 }, { 1, 1, 6, -1 } } },
    };
    for (const Case& c : cases) {
        BoardModel board;
        Load(board, c.board);
        ScriptedRandomScope scope(c.script);
        EXPECT_EQ(board.Shuffle(1).Attempts, 1) << c.name;
        EXPECT_EQ(scope.Remaining(), 0u) << c.name;
        EXPECT_EQ(Text(Shown(board)), Text(c.dealt)) << c.name;
        ExpectAgreement(board);
    }
}

TEST(BoardShuffleTest, ForcingAtTheTopUsesLockedPiecesWhenPlainOnesDoNotHelp)
{
    // Every kind is single, so only locked pieces can make a pair: the top-left piece takes the first
    // locked one and the top row's right end the next, which joins them through the ring above. Blocks
    // are left, so every swap is followed by a test.
    BoardModel board;
    Load(board, { { 6, 7, 207, -1 }, { 4, 205, 5, -1 }, { 1, 2, 3, -1 } });
    ScriptedRandomScope scope(Ints({
        0, 2, 4, 6, 8, // the list stays in fill order and is dealt row 0 first: the board turns upside down
        0, 0,          // the two locked pieces cannot be joined
        0, 0, 0, 0,    // forcing around (0,0) and its neighbour: nothing pairs with either
        0, 0,          // forcing at the top, (2,0) and (2,2): nothing pairs; then the two-lock pieces swap in
        0, 0,          // the test after the second swap finds them
    }));
    ASSERT_EQ(board.Shuffle(1).Attempts, 1);
    EXPECT_EQ(scope.Remaining(), 0u);
    EXPECT_EQ(Shown(board), (Rows { { 207, 2, 205, -1 }, { 4, 3, 5, -1 }, { 6, 7, 1, -1 } }));
    EXPECT_EQ(board.RandomValidPoints(), (std::array<MyPoint, 2> { MyPoint(2, 0), MyPoint(2, 2) }));
    ExpectAgreement(board);
}

TEST(BoardShuffleTest, ReportedAttemptsClearBlocksAndGiveUp)
{
    BoardModel board;
    Load(board, { { 1, -1, 2 }, { 3, -1, 4 } });
    std::vector<int> reported;
    board.OnLogShuffleTime = [&](int, int time) { reported.push_back(time); };

    engine::Random::Seed(9);
    const ShuffleResult& fifty = board.Shuffle(50);
    EXPECT_EQ(fifty.RemovedBlocks, (std::vector<int> { board.IndexOf(0, 1), board.IndexOf(1, 1) }));
    EXPECT_EQ(board.NumRemainingBlock(), 0);
    EXPECT_FALSE(board.Piece(board.IndexOf(0, 1)).Shown);
    EXPECT_EQ(fifty.Attempts, 100);
    EXPECT_EQ(reported, (std::vector<int> { 50, 100 }));
    ExpectAgreement(board);

    // Attempt 100 only reports: the pieces keep their ids.
    const Rows before = Shown(board);
    reported.clear();
    EXPECT_EQ(board.Shuffle(100).Attempts, 100);
    EXPECT_EQ(Shown(board), before);
    EXPECT_EQ(reported, (std::vector<int> { 100 }));
}
