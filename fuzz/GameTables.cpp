// The challenge and item tables as a player could edit them: every row read or skipped, and every level
// read with grids of its own board's size. The first two bytes also size a board for the shape and block
// texts alone.
// Seeds: data/Resources/Configs/challenge_phone.csv data/Resources/Configs/challenge_tablet.csv data/Resources/Configs/item.csv
#include "game/ChallengeTable.h"
#include "game/ItemTable.h"
#include "support/FuzzWorld.h"

#include <cstdlib>

using Tandeo::BoolGrid;
using Tandeo::ChallengeTable;

namespace {

bool Fits(const BoolGrid& grid, int rows, int cols)
{
    if (grid.empty())
        return true;
    if (grid.size() != static_cast<size_t>(rows))
        return false;
    for (const auto& row : grid)
        if (row.size() != static_cast<size_t>(cols))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const ChallengeTable table = ChallengeTable::Parse(text);
    for (const auto& [number, level] : table.Levels())
        if (number != level.Level || number > table.NumLevel() || !Fits(level.Shape, level.NumRow, level.NumCol)
            || !Fits(level.Block, level.NumRow, level.NumCol))
            std::abort();
    Tandeo::ItemTable::Parse(text);

    if (size >= 2) {
        const int rows = data[0] % 12, cols = data[1] % 22;
        auto grids = ChallengeTable::ParseShape(text.substr(2), rows, cols);
        auto block = ChallengeTable::ParseBlockPattern(text.substr(2), rows, cols);
        if ((grids && (!Fits(grids->Shape, rows, cols) || !Fits(grids->Block, rows, cols))) || (block && !Fits(*block, rows, cols)))
            std::abort();
    }
    return 0;
}
