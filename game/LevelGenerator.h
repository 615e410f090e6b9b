#pragma once
#include "game/LevelModel.h"

#include <functional>
#include <string>

namespace Tandeo {

// Classic and survival levels as a function of the level number and the device class. One draw from
// engine::Random picks a rule's direction (only for the rules that have two), and a block placer may draw
// once more.
class LevelGenerator {
public:
    // Receives the debug event of a block pattern that placed another number of cells than it meant to.
    using OnDebug = std::function<void(const std::string& event)>;

    static LevelModel GetClassicLevel(int level, bool isTablet, const OnDebug& onDebug = {});
    static LevelModel GetSurvivalLevel(int level, bool isTablet, const OnDebug& onDebug = {});

    // Rows and columns of generated levels by level number and device class.
    static void SetBoardSize(LevelModel& model, bool isTablet);
    static void _CheckAndAdjustNumType(LevelModel& model);
    static void _CheckAndAddBlocks(LevelModel& model, const OnDebug& onDebug = {});
    static void _AddBlocks(LevelModel& model, const OnDebug& onDebug = {});
    static bool IsBlockLevel(int level);
};

} // namespace Tandeo
