#pragma once
#include "game/GameEnums.h"
#include "game/LevelModel.h"
#include "game/PieceIds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tandeo {

// The game in progress of one mode, stored so that a level can be resumed exactly.
struct GameSaveModel {
    EGameMode Mode { EGameMode::Classic };
    // The level being played (the survival level within a run).
    int Level { 0 };
    ELevelRule Rule { ELevelRule::None };
    // In survival, the score of the whole run.
    int Score { 0 };
    // Full length of the countdown bar, in seconds.
    int MaxTime { 0 };
    int RemainingTime { 0 };
    // Item uses left in this level.
    int NumHourglass { 0 };
    int NumRocketB1 { 0 };
    int NumRocketG2 { 0 };
    // Cell ids by [row][column], row 0 the bottom row; 0 for empty and blocked cells.
    IntGrid PieceIdsExcludeBlock;
    // Blocked cells by [row][column]; empty when the level has none.
    BoolGrid Blocks;
    // Extra-time offers taken in this level; -1 when no offer may be made.
    int CountExtraTimeVideo { 0 };

    // The stored text: a JSON object of strings with the members in their fixed order.
    static std::string Serialize(const GameSaveModel& gameModel);
    // Absent when the text is no save this game could have written: not JSON, a member missing or not
    // a string, a number that does not parse or lies out of range, an unknown mode or rule, rows of
    // unequal length, a board larger than any level's, a cell id outside the encoding, or blocks that
    // do not match the board. The reason is written to `error` when given.
    static std::optional<GameSaveModel> Deserialize(std::string_view json, std::string* error = nullptr);

    // The longest countdown a save may hold, in seconds.
    static constexpr int MAX_TIME = 24 * 60 * 60;
    // More item uses than any level grants.
    static constexpr int MAX_ITEM_USES = 1000;
};

} // namespace Tandeo
