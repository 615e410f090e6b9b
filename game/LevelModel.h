#pragma once
#include "game/GameEnums.h"

#include <vector>

namespace Tandeo {

// Grids are [row][column] with row 0 the bottom row; an empty grid stands for "none".
using BoolGrid = std::vector<std::vector<bool>>;

// The largest board any level may have; tables and saved games are checked against it before anything
// is built from them.
inline constexpr int MAX_NUM_ROW = 10;
inline constexpr int MAX_NUM_COL = 20;

// The parameters of one level.
struct LevelModel {
    int Level { 0 };
    ELevelRule Rule { ELevelRule::None };
    // True where the cell belongs to the board; empty when the whole rectangle does.
    BoolGrid Shape;
    // True where a cell is blocked; empty when none is.
    BoolGrid Block;
    int NumRow { 0 };
    int NumCol { 0 };
    int NumTime { 0 };
    int NumRocket { 0 };
    int NumPairLock1 { 0 };
    int NumLock2 { 0 };
    int NumType { 0 };
    // Time limit of a challenge level; 0 in generated levels.
    int Second { 0 };
    ETreasure Treasure { ETreasure::None };
};

} // namespace Tandeo
