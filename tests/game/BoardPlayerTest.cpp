/*
 * Plays whole levels to the end with the pairs the board itself offers, to show that they can be
 * cleared in time. The levels come from the shipped challenge tables, from the classic generator
 * or from a full board for every rule. ExpectAllCleared seeds the random generator for each level
 * and hands it to Play, which returns nothing on success and the reason on failure. Levels and
 * screen metrics have to be for the same device.
 */
#include "BoardTestGrid.h"

#include "engine/Random.h"
#include "game/ChallengeTable.h"
#include "game/DataManager.h"
#include "game/LevelGenerator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Tandeo;

namespace {

constexpr int SECONDS_PER_PAIR = 2;

struct PlayedLevel {
    std::string name;
    LevelModel level;
    int seconds { 0 };
};

// Plays a level as a player who takes the board's own hint every two seconds: removes it, or cracks it
// when it is locked, and lets the board move and reshuffle. The failure, if any.
std::optional<std::string> Play(const PlayedLevel& played, const BoardScreenMetrics& metrics)
{
    const LevelModel& level = played.level;
    BoardModel board;
    board.SetScreenMetrics(metrics);
    board.Create(level.Level, level.Rule, level.Shape, level.Block, level.NumRow, level.NumCol, level.NumTime,
        level.NumRocket, level.NumPairLock1, level.NumLock2, level.NumType);
    // Create leaves the pieces hidden, so they are all shown before the first pair is asked for.
    for (size_t i = 0; i < board.Pieces().size(); ++i)
        board.SetPieceShown(static_cast<int>(i), true);
    if (auto disagreement = board.FindDisagreement())
        return "after building: " + *disagreement;

    int limit = played.seconds;
    int spent = 0;
    // Counts steps, not removed pairs: cracking a lock takes a step and its two seconds as well.
    for (int pairs = 0;; ++pairs) {
        if (!board.IsHasAvailablePair())
            return std::nullopt;
        const std::optional<PiecePair> pair = board.GetValidPairView();
        // Pairs remain but none can be joined, so the player is stuck.
        if (!pair)
            return "no connectable pair after " + std::to_string(pairs) + " pairs";
        spent += SECONDS_PER_PAIR;
        // Using up the limit exactly is still in time.
        if (spent > limit)
            return "out of time after " + std::to_string(pairs) + " pairs";

        const auto [first, second] = *pair;
        const int id = board.Piece(first).Id;
        // Only the first piece is asked, so this relies on a hint joining two locked pieces or two
        // plain ones.
        if (board.Piece(first).Lock() > 0) {
            for (int index : { first, second })
                board.SetPieceId(index, PieceIds::WithLock(board.Piece(index).Id, board.Piece(index).Lock() - 1));
            // SetPieceId changes the pieces alone; the refresh carries the new ids to the grid and
            // the list.
            board.RefreshAllPieceViews();
        } else {
            // The place in the id range gives the bonus: TIME_10_PIECE adds 10 * (0 + 1) = 10
            // seconds, and an id two higher adds 30.
            if (id >= PieceIds::TIME_10_PIECE && id <= PieceIds::TIME_50_PIECE)
                limit += 10 * (id - PieceIds::TIME_10_PIECE + 1);
            for (int index : { first, second }) {
                board.RemovePieceView(index);
                board.SetPieceShown(index, false);
            }
            // Asked before moving, so that a cleared board ends here and is not moved again.
            if (!board.IsHasAvailablePair())
                return std::nullopt;
        }
        board.MovePieceViews();
        if (auto disagreement = board.FindDisagreement())
            return "after pair " + std::to_string(pairs + 1) + ": " + *disagreement;
    }
}

// Runs every level in order and names the first that fails.
void ExpectAllCleared(const std::vector<PlayedLevel>& levels, const BoardScreenMetrics& metrics)
{
    // An empty list, as from a table without levels, would otherwise pass without playing
    // anything.
    ASSERT_FALSE(levels.empty());
    for (const PlayedLevel& played : levels) {
        // Seeded per level, so a level plays the same whatever was played before it.
        engine::Random::Seed(static_cast<uint32_t>(played.level.Level));
        if (const std::optional<std::string> failure = Play(played, metrics)) {
            ADD_FAILURE() << played.name << " is not cleared: " << *failure;
            return;
        }
    }
}

BoolGrid Grid(const std::vector<std::string>& topFirst)
{
    BoolGrid grid;
    // The text has the top row first while row 0 of a grid is the bottom one, so the rows are
    // added from last to first.
    for (auto row = topFirst.rbegin(); row != topFirst.rend(); ++row) {
        grid.emplace_back();
        for (char cell : *row)
            grid.back().push_back(cell == 'x');
    }
    return grid;
}

// Boards of every rule at the largest size, with specials, locks and blocks.
std::vector<PlayedLevel> EveryRuleOnAFullBoard()
{
    std::vector<PlayedLevel> levels;
    // Six blocks leave 144 - 6 = 138 cells, an even number, so the pieces can all be paired.
    const BoolGrid blocks = Grid({
        "................",
        "................",
        "......x..x......",
        "................",
        ".......xx.......",
        "................",
        "......x..x......",
        "................",
        "................",
    });
    int number = 0;
    for (const auto& entry : LEVEL_RULE_NAMES) {
        for (bool withBlocks : { false, true }) {
            LevelModel level;
            level.Level = ++number;
            level.Rule = entry.Rule;
            level.NumRow = 9;
            level.NumCol = 16;
            level.Block = withBlocks ? blocks : BoolGrid {};
            level.NumTime = 2;
            level.NumRocket = 1;
            level.NumPairLock1 = 6;
            level.NumLock2 = 6;
            level.NumType = 24;
            // 400 seconds are 200 steps, for at most 72 pairs to remove plus the locks to crack.
            levels.push_back({ std::string(entry.Name) + (withBlocks ? " with blocks" : ""), level, 400 });
        }
    }
    return levels;
}

BoardScreenMetrics Screen(bool isTablet)
{
    BoardScreenMetrics metrics;
    if (isTablet)
        metrics = { 1920, 1080, 4.0f / 3.0f, 1440, 1080, false, true };
    return metrics;
}

std::vector<PlayedLevel> ShippedChallengeLevels(const char* file)
{
    std::ifstream in(std::string(TANDEO_SOURCE_DATA_DIR) + "/Resources/Configs/" + file);
    std::stringstream text;
    text << in.rdbuf();
    const ChallengeTable table = ChallengeTable::Parse(text.str());
    std::vector<PlayedLevel> levels;
    for (const auto& [number, level] : table.Levels())
        levels.push_back({ std::string(file) + " level " + std::to_string(number), level, level.Second });
    return levels;
}

std::vector<PlayedLevel> ClassicLevels(int last, bool isTablet)
{
    std::vector<PlayedLevel> levels;
    for (int number = 1; number <= last; ++number) {
        // Seeded before each level is made, so that a level does not depend on how many were
        // generated before it.
        engine::Random::Seed(static_cast<uint32_t>(number));
        levels.push_back({ std::string(isTablet ? "tablet" : "phone") + " classic level " + std::to_string(number),
            LevelGenerator::GetClassicLevel(number, isTablet), DataManager::GetClassicTime(number) });
    }
    return levels;
}

} // namespace

TEST(BoardPlayerTest, ShippedChallengeLevelsAreCleared)
{
    ExpectAllCleared(ShippedChallengeLevels("challenge_phone.csv"), Screen(false));
    ExpectAllCleared(ShippedChallengeLevels("challenge_tablet.csv"), Screen(true));
}

TEST(BoardPlayerTest, ClassicLevelsOneToTwoHundredAreCleared)
{
    for (bool isTablet : { false, true })
        ExpectAllCleared(ClassicLevels(200, isTablet), Screen(isTablet));
}

TEST(BoardPlayerTest, EveryRuleIsClearedByTheBoardsOwnPairs)
{
    ExpectAllCleared(EveryRuleOnAFullBoard(), BoardScreenMetrics {});
}

TEST(BoardPlayerTest, APlayerOutOfTimeIsReported)
{
    PlayedLevel played = EveryRuleOnAFullBoard().front();
    // 20 seconds pay for ten steps; the eleventh would make 22. The expected count also needs a
    // seed whose first ten hints remove no time pair, since that would raise the limit.
    played.seconds = 20;
    engine::Random::Seed(1);
    EXPECT_EQ(Play(played, BoardScreenMetrics {}), "out of time after 10 pairs");
}
