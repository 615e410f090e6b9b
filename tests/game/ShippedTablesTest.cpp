/*
 * Checks the level, item and text tables that ship with the game instead of made-up samples. The
 * challenge tables for phone and tablet are parsed, measured level by level, then compared chapter
 * by chapter for rising difficulty, and finally played through on a real board. The item table is
 * checked for gaps, for texts and for licences that improve with their price. Limits here describe
 * the data, so a failure usually points to a row in a table, and the messages name the file and
 * level or the item.
 */
#include "framework/MyCSV.h"
#include "game/ChallengeTable.h"
#include "game/BoardModel.h"
#include "game/ItemTable.h"
#include "engine/Random.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

using namespace Tandeo;

namespace {

// A file that cannot be opened gives an empty string and no error here, so it shows up in the
// checks on the parsed table.
std::string ReadConfig(const std::string& name)
{
    std::ifstream in(std::string(TANDEO_SOURCE_DATA_DIR) + "/Resources/Configs/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rows are counted one by one, so they may differ in length, and an empty grid gives 0.
int CountTrue(const BoolGrid& grid)
{
    int count = 0;
    for (const auto& row : grid)
        count += static_cast<int>(std::count(row.begin(), row.end(), true));
    return count;
}

// Cells that take a piece, as the board counts them.
int Fillable(const LevelModel& level)
{
    // A shape lists the usable cells and then decides alone; the blocks are not subtracted from
    // it. Without one, the full rectangle counts less its blocks: 8 rows of 10 with 4 blocks give
    // 76.
    return level.Shape.empty() ? level.NumRow * level.NumCol - CountTrue(level.Block) : CountTrue(level.Shape);
}

// Uses EXPECT throughout, so one bad level reports each broken rule in a single run.
void ExpectPlayable(const LevelModel& level, const std::string& where)
{
    const int fillable = Fillable(level);
    const int pairs = fillable / 2;
    // With 80 cells there are 40 pairs; 3 time pairs and 2 rocket pairs leave 35, so the number of
    // kinds may run from 1 to 35.
    const int specialPairs = level.NumTime + level.NumRocket;
    EXPECT_LE(level.NumRow, 10) << where;
    // Pieces leave the board two at a time, so an odd number of cells would strand one.
    EXPECT_EQ(fillable % 2, 0) << where;
    EXPECT_LT(specialPairs, pairs) << where;
    // Every kind gets at least one pair of its own.
    EXPECT_GE(level.NumType, 1) << where;
    EXPECT_LE(level.NumType, pairs - specialPairs) << where;
    // Locked pieces crack only against other locked pieces. Pairs of single locks always find a partner;
    // double locks do so in any cracking order only as a lone pair (two single cracks of theirs would
    // otherwise leave one of them with a lock and no locked partner).
    EXPECT_LE(2 * level.NumPairLock1 + level.NumLock2, fillable) << where;
    EXPECT_TRUE(level.NumLock2 == 0 || (level.NumLock2 == 2 && level.NumPairLock1 == 0)) << where;
    // Room for a good player: a few seconds a pair and some for each lock.
    EXPECT_GE(level.Second, 4 * pairs + 5 * (level.NumPairLock1 + level.NumLock2)) << where;
    // Treasure belongs to levels 5, 10, 15 and so on, and the equality also rejects it on the
    // levels between.
    const bool chapterEnd = level.Level % 5 == 0;
    EXPECT_EQ(level.Treasure != ETreasure::None, chapterEnd) << where;
}

} // namespace

TEST(ShippedTablesTest, ChallengeTablesHoldTwentyPlayableRisingChapters)
{
    for (const char* name : { "challenge_phone.csv", "challenge_tablet.csv" }) {
        std::vector<std::string> bad;
        auto table = ChallengeTable::Parse(ReadConfig(name), [&](const std::string& level, const std::string& reason) { bad.push_back(level + ": " + reason); });
        EXPECT_TRUE(bad.empty()) << name << " " << (bad.empty() ? "" : bad.front());
        ASSERT_GE(table.NumLevel(), 100) << name;
        EXPECT_EQ(static_cast<int>(table.Levels().size()), table.NumLevel()) << name << ": levels are not contiguous from 1";

        std::set<ELevelRule> rules;
        // Harder chapters: more kinds for the pairs a board holds, fewer seconds for each pair.
        std::map<int, double> kindsPerPairByChapter, secondsPerPairByChapter;
        for (const auto& [number, level] : table.Levels()) {
            const std::string where = std::string(name) + " level " + std::to_string(number);
            ExpectPlayable(level, where);
            rules.insert(level.Rule);
            // Integer division groups five levels: 1 to 5 are chapter 0 and 6 to 10 are chapter 1.
            // The messages add 1 back.
            const int chapter = (number - 1) / 5;
            const double pairs = Fillable(level) / 2.0;
            // Adding a fifth of each ratio builds the chapter's mean: 20 kinds on 40 pairs is 0.5
            // and adds 0.1. This holds for full chapters of five; a shorter one would come out too
            // low.
            kindsPerPairByChapter[chapter] += level.NumType / pairs / 5.0;
            secondsPerPairByChapter[chapter] += level.Second / pairs / 5.0;
        }
        EXPECT_EQ(rules.size(), std::size(LEVEL_RULE_NAMES)) << name << ": not every rule is used";
        for (int chapter = 1; chapter < static_cast<int>(kindsPerPairByChapter.size()); ++chapter) {
            // Neighbouring chapters get a little slack, so 0.50 may be followed by 0.48, and the
            // seconds for a pair may grow by up to half a second.
            EXPECT_GE(kindsPerPairByChapter[chapter], kindsPerPairByChapter[chapter - 1] - 0.02) << name << " chapter " << chapter + 1 << " has fewer kinds";
            EXPECT_LE(secondsPerPairByChapter[chapter], secondsPerPairByChapter[chapter - 1] + 0.5)
                << name << " chapter " << chapter + 1 << " is more lenient";
        }
        // Small slips within the slack could add up over many chapters, so the ends are compared
        // too. The map is sorted by chapter, which makes rbegin() the last one.
        EXPECT_GT(kindsPerPairByChapter.rbegin()->second, kindsPerPairByChapter.begin()->second * 2) << name;
        EXPECT_LT(secondsPerPairByChapter.rbegin()->second, secondsPerPairByChapter.begin()->second) << name;
    }
}

TEST(ShippedTablesTest, ItemTableCoversEveryLevelWithTexts)
{
    std::vector<std::string> bad;
    auto table = ItemTable::Parse(ReadConfig("item.csv"), [&](const std::string& id, const std::string& reason) { bad.push_back(id + ": " + reason); });
    // The message is built just when the check fails, and then the list has an entry for front()
    // to return.
    EXPECT_TRUE(bad.empty()) << bad.front();

    auto texts = MyClasses::MyCSV::DeserializeByRowAndRowName(ReadConfig("localization.csv"), true);
    // A key counts as translated when its row exists and the first column holds some text.
    auto hasText = [&](const std::string& key) {
        const auto* row = texts.Find(key);
        return row && !row->empty() && !row->front().empty();
    };

    for (EItemId id : { EItemId::RocketB1License, EItemId::RocketB1, EItemId::RocketG2License, EItemId::RocketG2, EItemId::HourglassLicense,
             EItemId::Hourglass, EItemId::Stopwatch }) {
        const int max = table.MaxLevel(id);
        // For these items the level is the number owned, so the table needs rows up to at least
        // 50. Licences need four levels.
        const bool counted = id == EItemId::RocketB1 || id == EItemId::RocketG2 || id == EItemId::Hourglass;
        const int leastMax = id == EItemId::Stopwatch ? 3 : (counted ? 50 : 4);
        EXPECT_GE(max, leastMax) << static_cast<int>(id);
        // The profile limits the stopwatch by this table, and its tests expect 3 as the top.
        if (id == EItemId::Stopwatch) {
            EXPECT_EQ(max, 3);
        }
        for (int level = 0; level <= max; ++level) {
            // A gap in the levels stops the test here, because the item is dereferenced right
            // after.
            const ItemModel* item = table.Find(id, level);
            ASSERT_TRUE(item) << static_cast<int>(id) << " level " << level;
            for (const std::string& key : { item->NameKey, item->DescriptionKey, item->Buy })
                EXPECT_TRUE(hasText(key)) << key;
            // What remains are licences above level 0, the ones with a lower level to compare
            // against.
            if (level == 0 || counted || id == EItemId::Stopwatch)
                continue;
            // The previous pass already asserted this row, so it can be used without another
            // check.
            const ItemModel* below = table.Find(id, level - 1);
            EXPECT_GT(item->Price, below->Price) << static_cast<int>(id) << " level " << level;
            EXPECT_GE(item->SurvivalMaxUse, below->SurvivalMaxUse);
            EXPECT_GE(item->ChallengeMaxUse, below->ChallengeMaxUse);
            // Neither limit may drop, and together they must grow: from 2 and 3 to 2 and 4 passes,
            // while 2 and 3 again fails even at a higher price.
            EXPECT_GT(item->SurvivalMaxUse + item->ChallengeMaxUse, below->SurvivalMaxUse + below->ChallengeMaxUse);
        }
    }
}

// Plays every shipped challenge level to its end on the board, taking whichever connectable pair the board
// finds, cracking locked pairs and letting the rule move the pieces: no level may leave the board stuck.
TEST(ShippedTablesTest, EveryChallengeLevelCanBeCleared)
{
    for (const char* name : { "challenge_phone.csv", "challenge_tablet.csv" }) {
        auto table = ChallengeTable::Parse(ReadConfig(name));
        for (const auto& [number, level] : table.Levels()) {
            // Seeding by level number makes a failing level play out the same way on the next run.
            engine::Random::Seed(static_cast<uint32_t>(number));
            BoardModel board;
            board.Create(level.Level, level.Rule, level.Shape, level.Block, level.NumRow, level.NumCol, level.NumTime, level.NumRocket,
                level.NumPairLock1, level.NumLock2, level.NumType);
            int gaveUp = 0;
            // The limit on turns ends a level that makes no progress; the pieces left over then
            // fail the check after the loop.
            for (int turn = 0; turn < 2000 && !board.RemainingPieceIdsExcludeBlock().empty(); ++turn) {
                auto pair = board.GetValidPairView();
                if (!pair) {
                    // Adds 1 when the shuffle used up its attempts, then the next turn looks for a
                    // pair again.
                    gaveUp += board.Shuffle(1).Attempts >= BoardModel::MAX_SHUFFLE_TIME;
                    continue;
                }
                const int a = (*pair)[0], b = (*pair)[1];
                // Looking at one piece is enough, since locked pieces pair just with locked ones.
                // Taking LOCK_PIECE off the id removes a single lock, so a double lock needs two
                // turns, and the piece stays on the board.
                if (board.Piece(a).Lock() > 0) {
                    board.SetPieceId(a, board.Piece(a).Id - PieceIds::LOCK_PIECE);
                    board.SetPieceId(b, board.Piece(b).Id - PieceIds::LOCK_PIECE);
                    // The ids were changed directly, so the views are brought in line before the
                    // next search.
                    board.RefreshAllPieceViews();
                    continue;
                }
                board.RemovePieceView(a);
                board.RemovePieceView(b);
                const bool stuck = board.MovePieceViews().Shuffle.Attempts >= BoardModel::MAX_SHUFFLE_TIME;
                // Removing the last pair leaves nothing to shuffle, so a used-up attempt count on
                // an empty board is not held against the level.
                gaveUp += stuck && !board.RemainingPieceIdsExcludeBlock().empty();
            }
            EXPECT_TRUE(board.RemainingPieceIdsExcludeBlock().empty()) << name << " level " << number;
            EXPECT_EQ(gaveUp, 0) << name << " level " << number << ": the reshuffle gave up";
        }
    }
}
