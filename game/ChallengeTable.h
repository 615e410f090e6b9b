#pragma once
#include "game/LevelModel.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tandeo {

// The challenge levels read from their comma-separated table. A row that cannot be read (too few cells,
// a number that does not parse or lies out of range, an unknown rule, a shape or block text that does not
// fit its board) is left out and reported, so one bad row never stops the game.
class ChallengeTable {
public:
    // Reports a row that was left out: its level cell and why.
    using OnBadRow = std::function<void(const std::string& level, const std::string& reason)>;

    static ChallengeTable Parse(std::string_view text, const OnBadRow& onBadRow = {});

    // The shape text of a numRow x numCol board, top row first; absent when it has too few cells.
    // An empty text is a full board: both grids empty.
    struct Grids {
        BoolGrid Shape;
        BoolGrid Block;
    };
    static std::optional<Grids> ParseShape(std::string_view text, int numRow, int numCol);
    // A small pattern of blocked cells centred on the board; absent when its rows differ in width or it
    // does not fit the board.
    static std::optional<BoolGrid> ParseBlockPattern(std::string_view text, int numRow, int numCol);

    // Null for a level that is not in the table.
    const LevelModel* Find(int level) const;
    const std::map<int, LevelModel>& Levels() const { return _levels; }
    int NumLevel() const { return _numLevel; }

private:
    std::map<int, LevelModel> _levels;
    int _numLevel { 0 };
};

} // namespace Tandeo
