/*
 * Checks the level generator's board size, merge rule, piece kinds, locks and blocked cells for
 * phones and tablets. Table-driven tests script the random draws, so each level has one exact
 * outcome, and also compare which draws were requested. Further tests call the block placers
 * directly on empty grids. The last two sweep many boards with a seeded generator and check only
 * properties that must hold for whatever is drawn.
 */
#include "GridPicture.h"

#include "game/BlockPatterns.h"
#include "game/LevelGenerator.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace Tandeo;

namespace {

// One row of the expectation tables. The values follow the order of the fields, so a new field
// belongs at the end, with a default, or the existing rows shift.
struct Expected {
    int Level;
    bool Tablet;
    // Scripted rule draw; -1 when the level's rule draws nothing.
    int Draw;
    int Rows, Cols;
    ELevelRule Rule;
    int Kinds, Lock1, Lock2;
    // The classic rows leave this out and so expect no rockets; the survival rows give it as their
    // last value.
    int Rockets { 0 };
};

// Besides the fields in the row, it pins the ones an ordinary level leaves unset: no shape, no
// seconds and no treasure. The scope passed in must have been opened for this level alone, since
// its whole list of draws is compared.
void ExpectLevel(const LevelModel& level, const Expected& e, const ScriptedRandomScope& random)
{
    const std::string where = "level " + std::to_string(e.Level) + (e.Tablet ? " tablet" : " phone");
    EXPECT_EQ(level.Level, e.Level) << where;
    EXPECT_EQ(level.NumRow, e.Rows) << where;
    EXPECT_EQ(level.NumCol, e.Cols) << where;
    EXPECT_EQ(level.Rule, e.Rule) << where;
    EXPECT_EQ(level.NumType, e.Kinds) << where;
    EXPECT_EQ(level.NumPairLock1, e.Lock1) << where;
    EXPECT_EQ(level.NumLock2, e.Lock2) << where;
    EXPECT_EQ(level.NumRocket, e.Rockets) << where;
    EXPECT_TRUE(level.Shape.empty()) << where;
    EXPECT_EQ(level.Second, 0) << where;
    EXPECT_EQ(level.Treasure, ETreasure::None) << where;
    // The expected request is the same for whatever value was scripted: one integer from the range
    // 0 to 100, or no request at all. A generator that drew twice, or drew for a fixed rule, would
    // fail here.
    const std::vector<RandomDraw> draws = e.Draw < 0 ? std::vector<RandomDraw> {} : std::vector { RandomDraw::IntIn(0, 100) };
    EXPECT_EQ(random.Draws(), draws) << where;
}

} // namespace

// Phone and tablet rows are paired where the boards differ: level 3 is 6x13 on a phone and 7x12 on
// a tablet, with the same rule and kinds. Paired draws show both directions of a drawn rule, such
// as 40 for Up and 41 for Down on level 2. In these rows an even draw gives the first direction
// and an odd one the second.
TEST(LevelGeneratorTest, ClassicLevelsByDecadeAndLastDigit)
{
    using R = ELevelRule;
    const Expected cases[] = {
        { 1, false, -1, 6, 11, R::None, 12, 0, 0 },
        { 1, true, -1, 6, 11, R::None, 12, 0, 0 },
        { 2, false, 40, 6, 12, R::Up, 13, 0, 0 },
        { 2, true, 41, 6, 12, R::Down, 13, 0, 0 },
        { 3, false, -1, 6, 13, R::VerticalMerge, 14, 0, 0 },
        { 3, true, -1, 7, 12, R::VerticalMerge, 14, 0, 0 },
        // A negative remainder lowers the kinds: (7 - 1 - 7) % 3 is -1.
        { 7, false, 2, 6, 14, R::TopDivideBotMerge, 16, 0, 0 },
        { 10, false, -1, 6, 14, R::RowReverse, 17, 0, 0 },
        { 10, true, -1, 7, 12, R::RowReverse, 17, 0, 0 },
        { 16, false, 0, 7, 14, R::TopLeftBotRight, 19, 2, 0 },
        { 16, true, 99, 7, 14, R::TopRightBotLeft, 19, 2, 0 },
        { 54, false, -1, 8, 15, R::HorizontalDivide, 25, 0, 0 },
        { 54, true, -1, 8, 14, R::HorizontalDivide, 25, 0, 0 },
        { 100, false, -1, 8, 16, R::AlternatingLeftDownRightUp, 30, 4, 0 },
        { 100, true, -1, 9, 14, R::AlternatingLeftDownRightUp, 30, 4, 0 },
        { 312, false, -1, 8, 18, R::AlternatingUpDown, 45, 4, 3 },
        { 312, true, -1, 9, 16, R::AlternatingUpDown, 45, 4, 3 },
        { 471, false, -1, 8, 18, R::AlternatingLeftRight, 50, 4, 2 },
        { 1000, false, -1, 8, 18, R::AlternatingLeftDownRightUp, 58, 4, 3 },
    };
    // A new scope for each case keeps the recorded draws of one level out of the next.
    for (const auto& e : cases) {
        ScriptedRandomScope random(e.Draw < 0 ? std::vector<RandomDraw> {} : std::vector { RandomDraw::Int(e.Draw) });
        ExpectLevel(LevelGenerator::GetClassicLevel(e.Level, e.Tablet), e, random);
    }
}

// Survival shares board sizes and rules with classic for the same level here, but has its own
// kinds, locks and rockets: level 10 has 16 kinds against 17 in classic, and 2 rockets against
// none.
TEST(LevelGeneratorTest, SurvivalLevelsByDecadeAndLastDigit)
{
    using R = ELevelRule;
    const Expected cases[] = {
        { 1, false, -1, 6, 11, R::None, 10, 0, 0, 3 },
        { 3, false, -1, 6, 13, R::VerticalMerge, 12, 0, 0, 2 },
        { 5, false, 10, 6, 14, R::TopLeftBotRight, 15, 0, 0, 3 },
        { 5, true, 11, 7, 12, R::TopRightBotLeft, 15, 0, 0, 3 },
        { 10, false, -1, 6, 14, R::RowReverse, 16, 0, 0, 2 },
        { 300, false, -1, 8, 18, R::AlternatingLeftDownRightUp, 43, 0, 0, 0 },
        { 951, false, -1, 8, 18, R::AlternatingLeftRight, 55, 6, 4, 0 },
        { 951, true, -1, 9, 16, R::AlternatingLeftRight, 55, 6, 4, 0 },
    };
    for (const auto& e : cases) {
        ScriptedRandomScope random(e.Draw < 0 ? std::vector<RandomDraw> {} : std::vector { RandomDraw::Int(e.Draw) });
        const LevelModel level = LevelGenerator::GetSurvivalLevel(e.Level, e.Tablet);
        ExpectLevel(level, e, random);
        // The same for each of these levels, so it is checked here and not kept in the table.
        EXPECT_EQ(level.NumTime, 5);
    }
}

// The picture joins the rows with "|" and marks a blocked cell with "#". For level 11 that is 7
// rows of 14: column 11 is blocked in the top three rows and column 2 in the bottom three,
// counting from 0, which makes the 6 cells.
TEST(LevelGeneratorTest, BlockLevelsLoseKindsAndLocksByTheirBlockedCells)
{
    {
        // Level 11 is drawn Left; its corner stubs take 6 cells and one kind.
        ScriptedRandomScope random({ RandomDraw::Int(0) });
        const LevelModel level = LevelGenerator::GetClassicLevel(11, false);
        EXPECT_EQ(level.Rule, ELevelRule::Left);
        EXPECT_EQ(level.NumType, 17);
        EXPECT_EQ(Picture(level.Block), "...........#..|...........#..|...........#..|..............|..#...........|..#...........|..#...........");
    }
    {
        // Survival 24: the blocked cells cut a kind and the one lock pair.
        ScriptedRandomScope random({});
        const LevelModel level = LevelGenerator::GetSurvivalLevel(24, false);
        EXPECT_EQ(level.Rule, ELevelRule::None);
        EXPECT_EQ(level.NumType, 18);
        EXPECT_EQ(level.NumPairLock1, 0);
        EXPECT_EQ(BlockPatterns::CountBlocks(level), 6);
    }
    // Levels that come out with no blocked cells must leave Block empty, not filled with a grid of
    // false.
    for (int level : { 12, 200 }) {
        ScriptedRandomScope random({ RandomDraw::Int(0) });
        EXPECT_TRUE(LevelGenerator::GetClassicLevel(level, false).Block.empty()) << level;
    }
    EXPECT_TRUE(LevelGenerator::IsBlockLevel(35));
    EXPECT_TRUE(LevelGenerator::IsBlockLevel(24));
}

TEST(LevelGeneratorTest, AddBlocksCutsByCount)
{
    // A None level with n % 19 = 17 gets the four corners: cv % 6 of 0, 2 or 5 puts them in the corners
    // themselves (12 cells), any other value places nothing on a board of 6 rows.
    LevelModel model;
    model.Level = 170;
    model.NumRow = 6;
    model.NumCol = 11;
    model.Rule = ELevelRule::None;
    model.NumType = 20;
    // cv = 6 + 170 + 11 + 20 + 0 + 1 + 0 = 208; 208 % 6 = 4: nothing placed on 6 rows.
    model.NumPairLock1 = 1;
    // Both halves work on copies, so the second starts from the untouched base model and not from
    // what the first call left.
    LevelModel nothing = model;
    std::vector<std::string> events;
    LevelGenerator::_AddBlocks(nothing, [&](const std::string& event) { events.push_back(event); });
    EXPECT_TRUE(nothing.Block.empty());
    EXPECT_EQ(nothing.NumType, 20);
    EXPECT_TRUE(events.empty());

    // 208 + 2 = 210: 210 % 6 = 0, the twelve corner cells: three kinds and a lock off each count above 0.
    LevelModel corners = model;
    // The kinds feed the sum that picks the pattern, so two more of them move the remainder from 4
    // to 0. The cut then gives 22 - 3 = 19 kinds and 1 - 1 = 0 locks, while the second lock count
    // stays at 0 and does not go negative.
    corners.NumType = 22;
    corners.NumLock2 = 0;
    LevelGenerator::_AddBlocks(corners);
    EXPECT_EQ(BlockPatterns::CountBlocks(corners), 12);
    EXPECT_EQ(corners.NumType, 19);
    EXPECT_EQ(corners.NumPairLock1, 0);
    EXPECT_EQ(corners.NumLock2, 0);
}

// The line is 4 cells long on 8 rows, so it starts at row (8 - 4) / 2 = 2 and fills rows 2 to 5.
// Draws of 0 and 3 must give the same picture.
TEST(LevelGeneratorTest, EvenBoardsCentreTheLineWhateverTheDraw)
{
    for (int draw : { 0, 3 }) {
        ScriptedRandomScope random({ RandomDraw::Int(draw) });
        LevelModel m;
        m.NumRow = 8;
        m.NumCol = 14;
        // The placer writes into an existing grid, so it has to be sized to the rows and columns
        // first.
        m.Block = BoolGrid(8, std::vector<bool>(14, false));
        // cv % 4 = 1; the band's column is 1 + 21 % (14 / 5 + 2) = 2.
        EXPECT_EQ(BlockPatterns::_AddBlockLeftLine(m, 21, 0, 1), 4);
        EXPECT_EQ(Picture(m.Block), "..............|..............|..#...........|..#...........|..#...........|..#...........|..............|..............");
        // The draw is still requested although it has no effect on this board; dropping it would
        // shift the values that later draws receive from a script.
        EXPECT_EQ(random.Draws(), (std::vector { RandomDraw::IntIn(0, 4) }));
    }
}

// Each placer returns the number of cells it meant to block, and that is compared with the cells
// really marked. A cell marked twice or left out makes the two differ.
TEST(LevelGeneratorTest, PlacersStayInsideAndPlaceWhatTheyCount)
{
    const std::pair<int, int> sizes[] = { { 6, 11 }, { 6, 12 }, { 6, 13 }, { 6, 14 }, { 7, 12 }, { 7, 14 }, { 8, 14 }, { 8, 15 }, { 9, 14 },
        { 8, 16 }, { 8, 17 }, { 9, 16 }, { 8, 18 } };
    using Placer = std::function<int(LevelModel&, int)>;
    using B = BlockPatterns;
    // The lambdas fix the extra arguments so that all placers share one signature. The labels show
    // the longest form: "LeftLine(1,3)" passes 3 only above 13 columns and otherwise 2, and
    // "BotLine(-2,2)" passes 1 below 8 rows.
    const std::pair<const char*, Placer> placers[] = {
        { "LeftLine(0,1)", [](LevelModel& m, int cv) { return B::_AddBlockLeftLine(m, cv, 0, 1); } },
        { "LeftLine(-1,1)", [](LevelModel& m, int cv) { return B::_AddBlockLeftLine(m, cv, -1, 1); } },
        { "LeftLine(1,3)", [](LevelModel& m, int cv) { return B::_AddBlockLeftLine(m, cv, 1, m.NumCol > 13 ? 3 : 2); } },
        { "RightLine(0,1)", [](LevelModel& m, int cv) { return B::_AddBlockRightLine(m, cv, 0, 1); } },
        { "RightLine(1,3)", [](LevelModel& m, int cv) { return B::_AddBlockRightLine(m, cv, 1, m.NumCol > 13 ? 3 : 2); } },
        { "BotLine(0,1)", [](LevelModel& m, int cv) { return B::_AddBlockBotLine(m, cv, 0, 1); } },
        { "BotLine(-2,1)", [](LevelModel& m, int cv) { return B::_AddBlockBotLine(m, cv, -2, 1); } },
        { "BotLine(-2,2)", [](LevelModel& m, int cv) { return B::_AddBlockBotLine(m, cv, -2, m.NumRow < 8 ? 1 : 2); } },
        { "TopLine(0,1)", [](LevelModel& m, int cv) { return B::_AddBlockTopLine(m, cv, 0, 1); } },
        { "TopLine(-2,2)", [](LevelModel& m, int cv) { return B::_AddBlockTopLine(m, cv, -2, m.NumRow < 8 ? 1 : 2); } },
        { "4Cells", [](LevelModel& m, int cv) { return B::_AddBlock4Cells(m, cv); } },
        { "MidVerticle", [](LevelModel& m, int cv) { return B::_AddBlockMidVerticleLine(m, cv); } },
        { "MidHorizontal", [](LevelModel& m, int cv) { return B::_AddBlockMidHorizontalLine(m, cv); } },
        { "LeftBotRightTop(2)", [](LevelModel& m, int cv) { return B::_AddBlockLeftBotLineRightTopLine(m, cv, 2); } },
        { "LeftTopRightBot(1)", [](LevelModel& m, int cv) { return B::_AddBlockLeftTopLineRightBotLine(m, cv, 1); } },
        { "TopRightBotLeft", [](LevelModel& m, int cv) { return B::_AddBlockTopRightLineBotLeftLine(m, cv); } },
        { "TopLeftBotRight", [](LevelModel& m, int cv) { return B::_AddBlockTopLeftLineBotRightLine(m, cv); } },
        { "4Corners", [](LevelModel& m, int cv) { return B::_AddBlock4Corners(m, cv); } },
    };
    // A fixed seed lets a failure be repeated. The values are not scripted, because the number of
    // draws may differ between placers and boards.
    engine::Random::Seed(7);
    for (auto [rows, cols] : sizes) {
        for (const auto& [name, place] : placers) {
            // The factors share no common divisor, so these 1092 consecutive values meet every
            // combination of remainders by 4, 3, 7 and 13. A shorter run could miss a combination
            // of pattern and position.
            for (int cv = 20; cv < 20 + 4 * 3 * 7 * 13; ++cv) {
                // A new grid for each placement, or cells from the previous one would be counted
                // too.
                LevelModel m;
                m.NumRow = rows;
                m.NumCol = cols;
                m.Block = BoolGrid(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(cols), false));
                const int meant = place(m, cv);
                ASSERT_EQ(BlockPatterns::CountBlocks(m), meant) << name << " on " << rows << "x" << cols << " cv " << cv;
            }
        }
    }
}

// Runs both generators over levels 1 to 1200 on both device kinds with one callback, which must
// receive nothing.
TEST(LevelGeneratorTest, EveryGeneratedLevelPlacesWhatItMeant)
{
    engine::Random::Seed(3);
    for (bool tablet : { false, true }) {
        for (int level = 1; level <= 1200; ++level) {
            std::vector<std::string> events;
            auto collect = [&](const std::string& event) { events.push_back(event); };
            const LevelModel classic = LevelGenerator::GetClassicLevel(level, tablet, collect);
            const LevelModel survival = LevelGenerator::GetSurvivalLevel(level, tablet, collect);
            // The message is built only when the assertion fails, so front() is not reached on an
            // empty list.
            ASSERT_TRUE(events.empty()) << events.front();
            for (const LevelModel* m : { &classic, &survival }) {
                ASSERT_LE(m->NumType, 60);
                ASSERT_GE(m->NumType, 1);
                ASSERT_GE(m->NumPairLock1, 0);
                ASSERT_GE(m->NumLock2, 0);
                // The board sizes in the tables above all have an even number of cells, so an even
                // number of blocked cells leaves an even number free.
                ASSERT_EQ(BlockPatterns::CountBlocks(*m) % 2, 0);
            }
        }
    }
}
