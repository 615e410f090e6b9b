#pragma once
#include "game/LevelModel.h"

namespace Tandeo {

// The placers of blocked cells on generated boards. Each sets cells of the level's Block grid (which must
// be NumRow x NumCol) and returns how many it meant to block; a cell that would fall off the board is left
// out, so a placer never writes outside the grid. caseValue mixes the level's numbers to vary the pattern.
// LeftLine, RightLine, BotLine and TopLine draw once from engine::Random; the others draw nothing.
class BlockPatterns {
public:
    static int _AddBlockLeftLine(LevelModel& level, int caseValue, int offsetRow, int numCol);
    static int _AddBlockRightLine(LevelModel& level, int caseValue, int offsetRow, int numCol);
    static int _AddBlockBotLine(LevelModel& level, int caseValue, int offsetCol, int numRow);
    static int _AddBlockTopLine(LevelModel& level, int caseValue, int offsetCol, int numRow);
    static int _AddBlock4Cells(LevelModel& level, int caseValue);
    static int _AddBlockMidVerticleLine(LevelModel& level, int caseValue);
    static int _AddBlockMidHorizontalLine(LevelModel& level, int caseValue);
    static int _AddBlockLeftBotLineRightTopLine(LevelModel& level, int caseValue, int minOffsetCol);
    static int _AddBlockLeftTopLineRightBotLine(LevelModel& level, int caseValue, int minOffsetCol);
    static int _AddBlockTopRightLineBotLeftLine(LevelModel& level, int caseValue);
    static int _AddBlockTopLeftLineBotRightLine(LevelModel& level, int caseValue);
    static int _AddBlock4Corners(LevelModel& level, int caseValue);

    static int CountBlocks(const LevelModel& level);
};

} // namespace Tandeo
