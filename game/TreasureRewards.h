#pragma once
#include "game/GameEnums.h"
#include "game/RewardModel.h"

#include <vector>

namespace Tandeo {

// What a treasure box holds depends on how far the player is and which items they own.
struct RewardContext {
    // The highest level of the three modes.
    int HighestLevel { 1 };
    int Stopwatch { 0 };
    int RocketB1License { 0 };
    int RocketG2License { 0 };
    int HourglassLicense { 0 };
};

// The random contents of a treasure box; every draw goes through engine::Random, in list order, and is
// made only when its step is reached.
class TreasureRewards {
public:
    static std::vector<RewardModel> Draw(ETreasure treasure, const RewardContext& context);
};

} // namespace Tandeo
