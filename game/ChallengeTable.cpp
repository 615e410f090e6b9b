/*
 * Turns the text of the challenge table into levels that can be looked up by number. Parse splits
 * the text into rows and passes each to ReadLevel, which checks the numbers through a RowReader
 * and then has the shape or block text turned into grids. A row yields either a complete level or
 * one reason, which goes to the caller's callback. Grids are indexed by row and then column with
 * row 0 at the bottom, while the texts list the top row first.
 */
#include "game/ChallengeTable.h"

#include "framework/MyCSV.h"
#include "game/NumberText.h"

namespace Tandeo {

namespace {

// Cells after the level number; the shape and block texts may be left off.
enum Column : size_t { RULE = 0, NUM_COL, NUM_ROW, NUM_ROCKET, NUM_TIME, NUM_PAIR_LOCK1, NUM_LOCK2, NUM_TYPE, SECOND, TREASURE, SHAPE, BLOCK };
constexpr int MAX_NUM_TYPE = 60;
constexpr int MAX_SECOND = 24 * 60 * 60;
constexpr int MAX_LEVEL = 1'000'000;

BoolGrid EmptyGrid(int numRow, int numCol)
{
    return BoolGrid(static_cast<size_t>(numRow), std::vector<bool>(static_cast<size_t>(numCol), false));
}

// Reads the numeric cells of one row, keeping the first complaint.
class RowReader {
public:
    // Keeps a reference to the cells, and Text returns views into them, so the row must outlive
    // the reader.
    explicit RowReader(const MyClasses::MyCSV::Row& cells) : _cells(cells) { }

    // On a bad cell it notes the complaint and returns min, so reading can go on with a value in
    // range; the result counts only if Error is still empty at the end. The cell is read without a
    // bounds check, so ReadLevel checks the row length first.
    int Int(Column column, const char* name, int min, int max)
    {
        const std::string& cell = _cells[column];
        auto value = ParseInt(cell);
        if (value && *value >= min && *value <= max)
            return *value;
        Fail(std::string(name) + " \"" + cell + "\" is not a number from " + std::to_string(min) + " to " + std::to_string(max));
        return min;
    }
    std::string_view Text(Column column) const { return column < _cells.size() ? std::string_view(_cells[column]) : std::string_view(); }
    void Fail(std::string reason)
    {
        if (_error.empty())
            _error = std::move(reason);
    }
    const std::string& Error() const { return _error; }

private:
    const MyClasses::MyCSV::Row& _cells;
    std::string _error;
};

std::optional<LevelModel> ReadLevel(const std::string& key, const MyClasses::MyCSV::Row& cells, std::string& error)
{
    // The level number is the key and not among the cells, which is why the message adds one. A
    // row with 9 cells is reported as having 10, not at least 11.
    if (cells.size() <= TREASURE) {
        error = "the row has " + std::to_string(cells.size() + 1) + " cells, not at least " + std::to_string(TREASURE + 2);
        return std::nullopt;
    }
    RowReader row(cells);
    LevelModel level;
    auto number = ParseInt(key);
    if (!number || *number < 1 || *number > MAX_LEVEL)
        row.Fail("the level number is not a number from 1 to " + std::to_string(MAX_LEVEL));
    level.Level = number.value_or(0);
    auto rule = ParseLevelRule(cells[RULE]);
    if (!rule)
        row.Fail("\"" + cells[RULE] + "\" is no rule");
    level.Rule = rule.value_or(ELevelRule::None);
    level.NumCol = row.Int(NUM_COL, "columns", 1, MAX_NUM_COL);
    level.NumRow = row.Int(NUM_ROW, "rows", 1, MAX_NUM_ROW);
    const int boardCells = level.NumRow * level.NumCol;
    // A pair takes two cells, so a 5 x 5 board allows at most 12.
    level.NumRocket = row.Int(NUM_ROCKET, "rocket pairs", 0, boardCells / 2);
    level.NumTime = row.Int(NUM_TIME, "time pairs", 0, boardCells / 2);
    level.NumPairLock1 = row.Int(NUM_PAIR_LOCK1, "lock pairs", 0, boardCells / 2);
    level.NumLock2 = row.Int(NUM_LOCK2, "double locks", 0, boardCells);
    level.NumType = row.Int(NUM_TYPE, "kinds", 1, MAX_NUM_TYPE);
    level.Second = row.Int(SECOND, "seconds", 1, MAX_SECOND);
    level.Treasure = static_cast<ETreasure>(row.Int(TREASURE, "treasure", 0, 3));
    // Has to come before the grids are read, since they rely on valid board sizes.
    if (!row.Error().empty()) {
        error = row.Error();
        return std::nullopt;
    }
    // A shape text takes precedence: the block text is then not read, and blocks come from the
    // shape's own z cells.
    if (!row.Text(SHAPE).empty()) {
        auto grids = ChallengeTable::ParseShape(row.Text(SHAPE), level.NumRow, level.NumCol);
        if (!grids) {
            error = "the shape text has fewer than " + std::to_string(boardCells) + " cells";
            return std::nullopt;
        }
        level.Shape = std::move(grids->Shape);
        level.Block = std::move(grids->Block);
    } else if (!row.Text(BLOCK).empty()) {
        auto block = ChallengeTable::ParseBlockPattern(row.Text(BLOCK), level.NumRow, level.NumCol);
        if (!block) {
            error = "the block text \"" + std::string(row.Text(BLOCK)) + "\" does not fit the board";
            return std::nullopt;
        }
        level.Block = std::move(*block);
    }
    return level;
}

} // namespace

// For a 2 x 2 board, "0x|xz" sets Shape at row 1, column 1 and at row 0, column 0, and Block at
// row 0, column 1. Other characters leave the cell false in both grids. Block stays empty unless a
// z occurs.
std::optional<ChallengeTable::Grids> ChallengeTable::ParseShape(std::string_view text, int numRow, int numCol)
{
    Grids grids;
    if (text.empty())
        return grids;
    if (numRow < 1 || numCol < 1 || numRow > MAX_NUM_ROW || numCol > MAX_NUM_COL)
        return std::nullopt;
    grids.Shape = EmptyGrid(numRow, numCol);
    size_t pos = 0;
    for (int k = 0; k < numRow * numCol; ++k) {
        if (pos < text.size() && text[pos] == '|')
            ++pos;
        if (pos >= text.size())
            return std::nullopt;
        const char cell = text[pos++];
        const auto row = static_cast<size_t>(numRow - 1 - k / numCol);
        const auto col = static_cast<size_t>(k % numCol);
        if (cell == 'x') {
            grids.Shape[row][col] = true;
        } else if (cell == 'z') {
            if (grids.Block.empty())
                grids.Block = EmptyGrid(numRow, numCol);
            grids.Block[row][col] = true;
        }
    }
    return grids;
}

std::optional<BoolGrid> ChallengeTable::ParseBlockPattern(std::string_view text, int numRow, int numCol)
{
    if (text.empty() || numRow < 1 || numCol < 1 || numRow > MAX_NUM_ROW || numCol > MAX_NUM_COL)
        return std::nullopt;
    const size_t bar = text.find('|');
    const int width = static_cast<int>(bar == std::string_view::npos ? text.size() : bar);
    // Every pattern row but the last is followed by a bar, so adding one makes the length a
    // multiple of width + 1. "z0z|0z0" has 7 characters and width 3, so its height is 8 / 4 = 2.
    const int height = static_cast<int>((text.size() + 1) / static_cast<size_t>(width + 1));
    if (width < 1 || width > numCol || height > numRow || static_cast<size_t>(height * (width + 1) - 1) != text.size())
        return std::nullopt;
    for (int i = 1; i < height; ++i)
        if (text[static_cast<size_t>(i * (width + 1) - 1)] != '|')
            return std::nullopt;
    BoolGrid block = EmptyGrid(numRow, numCol);
    // An odd remainder rounds down, towards the bottom and the left. A pattern 2 high and 3 wide
    // on 6 rows and 9 columns fills rows 2 to 3 and columns 3 to 5.
    const int bottom = (numRow - height) / 2;
    const int left = (numCol - width) / 2;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            if (text[static_cast<size_t>(i * (width + 1) + j)] == 'z')
                block[static_cast<size_t>(bottom + height - 1 - i)][static_cast<size_t>(left + j)] = true;
    return block;
}

ChallengeTable ChallengeTable::Parse(std::string_view text, const OnBadRow& onBadRow)
{
    ChallengeTable table;
    const auto rows = MyClasses::MyCSV::DeserializeByRowAndRowName(text, true, ',', '"', "\\n");
    for (const auto& [key, cells] : rows) {
        std::string error;
        auto level = ReadLevel(key, cells, error);
        if (!level) {
            if (onBadRow)
                onBadRow(key, error);
            continue;
        }
        // The highest level number, not a count: with levels 1, 2 and 5 it is 5, and Find(3)
        // returns null. If a number occurs twice, the later row replaces the earlier one.
        table._numLevel = std::max(table._numLevel, level->Level);
        table._levels[level->Level] = std::move(*level);
    }
    return table;
}

// The pointer leads into the table's own map, so it must not be used after the table is gone.
const LevelModel* ChallengeTable::Find(int level) const
{
    auto it = _levels.find(level);
    return it == _levels.end() ? nullptr : &it->second;
}

} // namespace Tandeo
