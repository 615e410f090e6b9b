/*
 * Builds the reward list of a box from fixed coin amounts, raised by the player's level, plus
 * weighted random item picks. Draw chooses the list by box size and calls the pick helpers one
 * after another, so the order of its statements is also the order of the random draws.
 */
#include "game/TreasureRewards.h"

#include "engine/Random.h"

#include <algorithm>

namespace Tandeo {

namespace {

bool Chance(int belowOf100) { return engine::Random::Range(0, 100) < belowOf100; }

RewardModel Coins(int quantity) { return RewardModel { quantity, EItemId::None }; }

// Every id other than the two rocket licenses is answered with the hourglass level.
int LicenseLevel(const RewardContext& context, EItemId license)
{
    switch (license) {
    case EItemId::RocketB1License:
        return context.RocketB1License;
    case EItemId::RocketG2License:
        return context.RocketG2License;
    default:
        return context.HourglassLicense;
    }
}

// An item not yet unlocked is given as its first upgrade level, otherwise as one item of it.
RewardModel Item(const RewardContext& context, EItemId license, int quantity = 1)
{
    // The item is taken to be the enumerator right after its license, so each such pair must stay
    // adjacent in EItemId.
    const EItemId id = LicenseLevel(context, license) == 0 ? license : static_cast<EItemId>(static_cast<int>(license) + 1);
    return RewardModel { quantity, id };
}

// A quarter of the draws give the hourglass; the rest split evenly, roughly 37.5 percent for each
// rocket.
EItemId FirstPick()
{
    if (Chance(25))
        return EItemId::HourglassLicense;
    return Chance(50) ? EItemId::RocketG2License : EItemId::RocketB1License;
}

EItemId SecondPick()
{
    if (Chance(25))
        return EItemId::RocketG2License;
    return Chance(50) ? EItemId::HourglassLicense : EItemId::RocketB1License;
}

// Owning more stopwatches lowers the odds; from three on, the answer is false and no random number
// is used.
bool StopwatchChance(int stopwatch)
{
    switch (stopwatch) {
    case 0:
        return Chance(25);
    case 1:
        return Chance(10);
    case 2:
        return Chance(5);
    default:
        return false;
    }
}

RewardModel LargeBonus(const RewardContext& context, int base)
{
    if (Chance(50))
        return Coins(base + 1000);
    if (StopwatchChance(context.Stopwatch))
        return RewardModel { 1, EItemId::Stopwatch };
    // The level is tested first, so a license above level 1 uses no draw. If all three qualify,
    // the odds fall with the order: about 20, 16 and 12.8 percent.
    for (EItemId license : { EItemId::RocketG2License, EItemId::HourglassLicense, EItemId::RocketB1License })
        if (LicenseLevel(context, license) <= 1 && Chance(20))
            return RewardModel { 1, license };
    const EItemId pick = SecondPick();
    // The chance of a double grows with the level: at level 100 about two in five.
    const int quantity = engine::Random::Range(0, 250) < context.HighestLevel ? 2 : 1;
    return Item(context, pick, quantity);
}

} // namespace

std::vector<RewardModel> TreasureRewards::Draw(ETreasure treasure, const RewardContext& context)
{
    // Rounds down to a multiple of five and caps at 200: level 37 gives 35, level 203 gives 200.
    const int base = std::clamp(context.HighestLevel - context.HighestLevel % 5, 0, 200);
    std::vector<RewardModel> rewards;
    switch (treasure) {
    case ETreasure::Small:
        rewards = { Coins(base + 50), Coins(base + 50), Coins(base + 50), Coins(base + 100), Coins(base + 500) };
        rewards.push_back(Item(context, FirstPick()));
        break;
    case ETreasure::Medium:
        rewards = { Coins(base + 100), Coins(base + 100), Coins(base + 100), Coins(base + 500) };
        rewards.push_back(Item(context, FirstPick()));
        rewards.push_back(Item(context, SecondPick()));
        break;
    case ETreasure::Large:
        rewards = { Coins(base + 150), Coins(base + 150), Coins(base + 150), Coins(base + 500) };
        rewards.push_back(Item(context, SecondPick()));
        rewards.push_back(LargeBonus(context, base));
        break;
    // An unlisted treasure yields an empty list.
    default:
        break;
    }
    return rewards;
}

} // namespace Tandeo
