/*
 * Checks the game's pure number rules against tables of expected values: time limits per level,
 * extra time for a video, scores and coins, and the contents of treasure boxes. Nothing here needs
 * a scene or a profile, so plain tests are used without a fixture. The box contents depend on
 * random draws, which are scripted so that both the rewards and the order of the draws can be
 * compared.
 */
#include "game/DataManager.h"
#include "game/TreasureRewards.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace Tandeo;

TEST(FormulasTest, TimeLimitsAtTheirBounds)
{
    // The levels sit on both sides of each change in the curve: 10 gives 300 s and 11 gives 330 s,
    // 330 is the peak at 720 s and 331 drops to 715 s. The last level is close to the int limit of
    // 2147483647, so arithmetic that grows with the level must not overflow before the floor of
    // 360 s applies.
    const std::pair<int, int> classic[] = { { 1, 300 }, { 10, 300 }, { 11, 330 }, { 50, 420 }, { 51, 440 }, { 110, 540 }, { 111, 555 },
        { 330, 720 }, { 331, 715 }, { 450, 660 }, { 451, 660 }, { 690, 600 }, { 691, 600 }, { 3841, 410 }, { 5830, 365 }, { 5831, 360 },
        { 2000000000, 360 } };
    for (auto [level, seconds] : classic)
        EXPECT_EQ(DataManager::GetClassicTime(level), seconds) << level;

    // This curve is not monotonic: it falls from 425 s at level 160 to 420 s at 161, and jumps
    // from 420 s to 450 s between 1000 and 1001.
    const std::pair<int, int> survival[] = { { 1, 300 }, { 11, 310 }, { 90, 380 }, { 91, 395 }, { 160, 425 }, { 161, 420 }, { 640, 480 },
        { 1000, 420 }, { 1001, 450 }, { 5000, 595 } };
    for (auto [level, seconds] : survival)
        EXPECT_EQ(DataManager::GetSurvivalTime(level), seconds) << level;

    const std::pair<int, int> bonus[] = { { 1, 100 }, { 110, 150 }, { 111, 165 }, { 290, 210 }, { 291, 210 }, { 1180, 355 }, { 1181, 360 },
        { 100000, 360 } };
    for (auto [level, seconds] : bonus)
        EXPECT_EQ(DataManager::GetSurvivalBonusTime(level), seconds) << level;
}

TEST(FormulasTest, ExtraTimeForAVideo)
{
    struct Case {
        EGameMode Mode;
        int CountVideo, SurvivalLevel, Seconds;
    };
    // Time shrinks with the videos already counted: Classic gives 180 s at first and 90 s after
    // two. In Survival a high level makes up for it, as in 295 s at level 1199 with three videos.
    // A mode outside the enum gives 0.
    const Case cases[] = {
        { EGameMode::Classic, 0, 1, 180 }, { EGameMode::Classic, 2, 1, 90 }, { EGameMode::Challenge, 0, 1, 120 },
        { EGameMode::Challenge, 1, 1, 75 }, { EGameMode::Survival, 0, 1, 180 }, { EGameMode::Survival, 3, 1199, 295 },
        { EGameMode::Survival, 0, 1200, 300 }, { static_cast<EGameMode>(7), 0, 1, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataManager::GetExtraTimeByVideoAds(c.Mode, c.CountVideo, c.SurvivalLevel), c.Seconds) << static_cast<int>(c.Mode);
}

TEST(FormulasTest, ResultScoresAndCoins)
{
    // 1000 for action, 200 for time and 500 for items add up to 1700, and one coin per 50 points
    // makes 34.
    const ResultModel result = DataManager::ComputeResult(true, 1000, 40, 1, 0, 2);
    EXPECT_TRUE(result.IsWin);
    EXPECT_EQ(result.Action, 1000);
    EXPECT_EQ(result.Time, 200);
    EXPECT_EQ(result.Item, 500);
    EXPECT_EQ(result.Total, 1700);
    EXPECT_EQ(result.Money, 34);
    // Coins round down: 49 points give none and 50 give one.
    EXPECT_EQ(DataManager::ComputeResult(false, 49, 0, 0, 0, 0).Money, 0);
    EXPECT_EQ(DataManager::ComputeResult(false, 50, 0, 0, 0, 0).Money, 1);
    EXPECT_EQ(DataManager::ComputeResult(false, 2000000, 0, 0, 0, 0).Money, 40000);
}

namespace {

// Reduces the rewards to quantity and item pairs, which compare with == and are printed readably
// when a check fails. The order is kept, as it is part of what is tested.
std::vector<std::pair<int, EItemId>> Contents(const std::vector<RewardModel>& rewards)
{
    std::vector<std::pair<int, EItemId>> out;
    for (const auto& reward : rewards)
        out.emplace_back(reward.Quantity, reward.ItemId);
    return out;
}

} // namespace

TEST(FormulasTest, TreasureBoxesDrawInOrder)
{
    using I = EItemId;
    // A coin reward carries no item id; its quantity is the number of coins.
    const I coins = I::None;
    struct Case {
        const char* Name;
        ETreasure Treasure;
        RewardContext Context;
        // Script holds the values the generator is made to return, and Draws the ranges the code
        // must ask for, both in order. A step that draws when it should be skipped therefore fails
        // even if the rewards happen to match.
        std::vector<int> Script;
        std::vector<std::pair<int, I>> Want;
        std::vector<RandomDraw> Draws;
    };
    const RandomDraw d100 = RandomDraw::IntIn(0, 100);
    RewardContext fresh;
    RewardContext seasoned { 204, 3, 2, 2, 2 };
    // The level raises the coin amounts, up to 200: a medium box at level 17 adds 15, giving 115
    // and 515, and a large one at level 204 adds 200, turning 150 into 350. In the last two large
    // cases, 203 is below level 204 and doubles the item, while 204 is not.
    const Case cases[] = {
        { "small, fresh: hourglass unlock", ETreasure::Small, fresh, { 24 },
            { { 50, coins }, { 50, coins }, { 50, coins }, { 100, coins }, { 500, coins }, { 1, I::HourglassLicense } }, { d100 } },
        { "small, far: base capped at 200, pair rocket", ETreasure::Small, seasoned, { 25, 50 },
            { { 250, coins }, { 250, coins }, { 250, coins }, { 300, coins }, { 700, coins }, { 1, I::RocketB1 } }, { d100, d100 } },
        { "medium: both picks", ETreasure::Medium, RewardContext { 17, 0, 0, 1, 0 }, { 30, 10, 0 },
            { { 115, coins }, { 115, coins }, { 115, coins }, { 515, coins }, { 1, I::RocketG2 }, { 1, I::RocketG2 } }, { d100, d100, d100 } },
        { "large: coin bonus", ETreasure::Large, fresh, { 99, 0, 49 },
            { { 150, coins }, { 150, coins }, { 150, coins }, { 500, coins }, { 1, I::HourglassLicense }, { 1000, coins } },
            { d100, d100, d100 } },
        { "large: stopwatch for a player without one", ETreasure::Large, fresh, { 0, 50, 24 },
            { { 150, coins }, { 150, coins }, { 150, coins }, { 500, coins }, { 1, I::RocketG2License }, { 1, I::Stopwatch } },
            { d100, d100, d100 } },
        { "large: licences are tried group rocket first", ETreasure::Large, RewardContext { 1, 3, 0, 2, 0 }, { 0, 50, 19 },
            { { 150, coins }, { 150, coins }, { 150, coins }, { 500, coins }, { 1, I::RocketG2 }, { 1, I::HourglassLicense } },
            { d100, d100, d100 } },
        // Stopwatch 3 and licences above 1 skip those steps without drawing.
        { "large: a far player gets two of the second pick", ETreasure::Large, seasoned, { 0, 50, 99, 30, 203 },
            { { 350, coins }, { 350, coins }, { 350, coins }, { 700, coins }, { 1, I::RocketG2 }, { 2, I::Hourglass } },
            { d100, d100, d100, d100, RandomDraw::IntIn(0, 250) } },
        { "large: and one when the draw is not below the level", ETreasure::Large, seasoned, { 0, 50, 99, 30, 204 },
            { { 350, coins }, { 350, coins }, { 350, coins }, { 700, coins }, { 1, I::RocketG2 }, { 1, I::Hourglass } },
            { d100, d100, d100, d100, RandomDraw::IntIn(0, 250) } },
        { "none", ETreasure::None, fresh, {}, {}, {} },
        { "no such size", static_cast<ETreasure>(9), fresh, {}, {}, {} },
    };
    for (const auto& c : cases) {
        std::vector<RandomDraw> script;
        for (int value : c.Script)
            script.push_back(RandomDraw::Int(value));
        // Has to be in place before Draw() runs, and is made anew for each case so that no
        // scripted value carries over.
        ScriptedRandomScope random(script);
        EXPECT_EQ(Contents(TreasureRewards::Draw(c.Treasure, c.Context)), c.Want) << c.Name;
        EXPECT_EQ(random.Draws(), c.Draws) << c.Name;
        // A leftover value would mean that a draw was skipped.
        EXPECT_EQ(random.Remaining(), 0u) << c.Name;
    }
}
