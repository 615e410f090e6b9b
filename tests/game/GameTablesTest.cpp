/*
 * Checks the tables parsed from text: board shapes and block patterns, challenge levels, and shop
 * items. Text rows run from the top while grids store the bottom row first, so Picture turns a
 * grid back into top-first text before it is compared. Both table parsers keep going past a bad
 * row and report it through a callback, which the tests use to see exactly what was dropped.
 */
#include "GridPicture.h"

#include "game/ChallengeTable.h"
#include "game/DataManager.h"
#include "game/ItemTable.h"

#include <gtest/gtest.h>

using namespace Tandeo;

namespace {

// The parsers take this line as the header and do not report it as a skipped row.
const char* HEADER = "Level,Rule,NumCol,NumRow,NumRocket,NumTime,NumPairLock1,NumLock2,NumType,Second,Treasure,Shape,Block\n";

} // namespace

TEST(GameTablesTest, ShapeTextMarksBoardAndBlockedCells)
{
    auto grids = ChallengeTable::ParseShape("xxzx|xxxx", 2, 4);
    ASSERT_TRUE(grids);
    EXPECT_EQ(Picture(grids->Shape), "##.#|####");
    // A 'z' cell is blocked and also left out of the shape, so it shows as '.' in one picture and
    // '#' in the other.
    EXPECT_EQ(Picture(grids->Block), "..#.|....");

    auto noBlock = ChallengeTable::ParseShape("x.x.|xxxx", 2, 4);
    ASSERT_TRUE(noBlock);
    // Without any 'z' the block grid is empty, not a grid full of false.
    EXPECT_TRUE(noBlock->Block.empty());
    EXPECT_EQ(Picture(noBlock->Shape), "#.#.|####");

    // One bar may stand before each cell; without bars the same cells are read.
    EXPECT_EQ(Picture(ChallengeTable::ParseShape("xxzxxxxx", 2, 4)->Shape), "##.#|####");
    EXPECT_FALSE(ChallengeTable::ParseShape("xxzx|xxx", 2, 4));
    EXPECT_FALSE(ChallengeTable::ParseShape("xxxx", 0, 4));
}

TEST(GameTablesTest, BlockPatternIsCentred)
{
    struct Case {
        const char* text;
        int rows, cols;
        // Blocked cells as (row, col).
        std::vector<std::pair<int, int>> blocked;
    };
    // The offset from the bottom left is half the spare room, rounded down. "zz|zz" on 9 by 16
    // starts at row (9 - 2) / 2 = 3 and column (16 - 2) / 2 = 7; "zzz" on 8 by 18 starts at row 3,
    // column 7.
    const Case cases[] = {
        { "zz|zz", 9, 16, { { 3, 7 }, { 3, 8 }, { 4, 7 }, { 4, 8 } } },
        { "zzz", 8, 18, { { 3, 7 }, { 3, 8 }, { 3, 9 } } },
        // The first text row is the pattern's top row.
        { "z.|.z", 4, 4, { { 2, 1 }, { 1, 2 } } },
    };
    for (const auto& c : cases) {
        auto block = ChallengeTable::ParseBlockPattern(c.text, c.rows, c.cols);
        ASSERT_TRUE(block) << c.text;
        ASSERT_EQ(block->size(), static_cast<size_t>(c.rows));
        int count = 0;
        for (const auto& row : *block)
            count += static_cast<int>(std::count(row.begin(), row.end(), true));
        // The total is compared as well as the listed cells, so an extra blocked cell fails too.
        EXPECT_EQ(count, static_cast<int>(c.blocked.size())) << c.text;
        for (auto [r, col] : c.blocked)
            EXPECT_TRUE((*block)[static_cast<size_t>(r)][static_cast<size_t>(col)]) << c.text << " at " << r << "," << col;
    }
    // On a board of 3 rows and 4 columns: uneven rows, an empty row at either end, too wide, too
    // tall.
    for (const char* bad : { "zzz|zz", "|zz", "zz|", "zzzzz", "z|z|z|z" })
        EXPECT_FALSE(ChallengeTable::ParseBlockPattern(bad, 3, 4)) << bad;
}

TEST(GameTablesTest, ChallengeRowsAreReadAndBadRowsSkipped)
{
    const std::string text = std::string(HEADER)
        + "1,Left,4,2,1,0,1,0,2,90,0,xxzx|xxxx,\n"
          "2,ColumnReverse,16,9,0,1,0,0,10,200,3,,zz|zz\n"
          "2,Up,6,2,0,0,0,0,3,60,1,,\n"  // a later row of the same level wins
          "\n"                            // blank
          "3,Left,4,2\n"                  // short
          "4,Left,4,x2,0,0,0,0,2,60,0,,\n" // number that does not parse
          "5,Sideways,4,2,0,0,0,0,2,60,0,,\n"
          "6,Left,4,2,0,0,0,0,2,60,0,xxx|xxxx,\n" // shape shorter than its board
          "7,Left,4,2,0,0,0,0,2,60,0,,zzzzz\n"     // block pattern wider than its board
          "8,Left,4,2,0,0,0,0,2,60,4,,\n"          // no such treasure
          "9,Left,4,11,0,0,0,0,2,60,0,,\n"         // more rows than any board
          "12,None,2,2,0,0,0,0,1,30,2,,\n";
    std::vector<std::string> skipped;
    auto table = ChallengeTable::Parse(text, [&](const std::string& level, const std::string&) { skipped.push_back(level); });
    // Reported in file order; the blank line counts as a skipped row whose level is empty.
    EXPECT_EQ(skipped, (std::vector<std::string> { "", "3", "4", "5", "6", "7", "8", "9" }));
    // Goes by level number, not by rows stored: only levels 1, 2 and 12 exist.
    EXPECT_EQ(table.NumLevel(), 12);
    EXPECT_EQ(table.Levels().size(), 3u);

    const LevelModel* first = table.Find(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Rule, ELevelRule::Left);
    EXPECT_EQ(first->NumCol, 4);
    EXPECT_EQ(first->NumRow, 2);
    EXPECT_EQ(first->NumRocket, 1);
    EXPECT_EQ(first->NumPairLock1, 1);
    EXPECT_EQ(first->Second, 90);
    EXPECT_EQ(Picture(first->Block), "..#.|....");

    const LevelModel* second = table.Find(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Rule, ELevelRule::Up);
    EXPECT_EQ(second->Treasure, ETreasure::Small);
    EXPECT_TRUE(second->Shape.empty());
    // The later row replaces the level whole, so the earlier row's "zz|zz" leaves nothing behind.
    EXPECT_TRUE(second->Block.empty());
    EXPECT_EQ(table.Find(3), nullptr);
}

TEST(GameTablesTest, ChallengeLevelNames)
{
    // Five levels to a group, both parts counted from 1: for 23, 22 / 5 + 1 = 5 and 22 % 5 + 1 =
    // 3, giving "5-3".
    const std::pair<int, const char*> cases[] = { { 1, "1-1" }, { 5, "1-5" }, { 6, "2-1" }, { 10, "2-5" }, { 11, "3-1" }, { 23, "5-3" }, { 100, "20-5" } };
    for (auto [level, name] : cases)
        EXPECT_EQ(DataManager::GetChallengeLevelName(level), name) << level;
}

TEST(GameTablesTest, ItemQueries)
{
    const char* text = "Id,Level,NameKey,DescriptionKey,Buy,Quantity,SurvivalMaxUse,ChallengeMaxUse,Price\n"
                       "41,1,N,D,B,1/3,0,0,100\n"
                       "41,2,N,D,B,2/3,0,0,200\n"
                       "41,3,N,D,B,\"3/3, max\",0,0,300\n"
                       "41,2,N2,D,B,again,0,0,999\n"
                       "11,1,N,D,B,q,1\n"         // short
                       "13,1,N,D,B,q,1,1,1\n"     // no such item
                       "11,x,N,D,B,q,1,1,1\n";
    int skipped = 0;
    auto table = ItemTable::Parse(text, [&](const std::string&, const std::string&) { ++skipped; });
    // The short row, the unknown item and the unreadable level. The second row for level 2 is not
    // among them: it is dropped silently and the first one stays, the opposite of the challenge
    // table.
    EXPECT_EQ(skipped, 3);
    EXPECT_EQ(table.MaxLevel(EItemId::Stopwatch), 3);
    EXPECT_EQ(table.MaxLevel(EItemId::Hourglass), 0);
    EXPECT_EQ(table.Find(EItemId::Stopwatch, 4), nullptr);
    // An item with no rows has a highest level of 0, but looking up level 0 still finds nothing.
    EXPECT_EQ(table.Find(EItemId::Hourglass, 0), nullptr);
    ASSERT_TRUE(table.Find(EItemId::Stopwatch, 2));
    EXPECT_EQ(table.Find(EItemId::Stopwatch, 2)->NameKey, "N");
    EXPECT_EQ(table.Find(EItemId::Stopwatch, 3)->Quantity, "3/3, max");
    EXPECT_EQ(table.Find(EItemId::Stopwatch, 3)->Price, 300);
}
