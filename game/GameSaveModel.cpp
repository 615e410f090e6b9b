/*
 * Converts a saved game to a compact JSON text and back. Serialize writes every member as a
 * string, with grids flattened to rows joined by "|" and cells by a space. Deserialize takes
 * nothing on trust: Reader checks each member's type and range, ParseGrid checks the shape and
 * cells of a grid, and the first problem found is remembered while reading goes on. Only a save
 * without any problem is returned, so callers get a complete model or none.
 */
#include "game/GameSaveModel.h"
#include "engine/JsonUtil.h"

#include "game/NumberText.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <nlohmann/json.hpp>

namespace Tandeo {

namespace {

// A saved board holds 0 for empty and blocked cells, else a kind (1 to 60, the rocket, a time piece) with
// its lock level.
bool IsCellId(int id)
{
    if (id == PieceIds::EMPTY_PIECE)
        return true;
    // The sign is tested first, so a negative id is refused before its lock and kind are taken
    // apart.
    return id > 0 && PieceIds::GetLock(id) <= PieceIds::MAX_LOCK && PieceIds::GetKind(id) > 0 && PieceIds::GetKind(id) <= PieceIds::TIME_50_PIECE;
}

// Separators stand only between items: the rows 1 2 and 0 3 become "1 2|0 3", and an empty grid
// becomes an empty text.
template<class Cell>
std::string GridText(const std::vector<std::vector<Cell>>& grid, std::string (*cellText)(Cell))
{
    std::string text;
    for (size_t r = 0; r < grid.size(); ++r) {
        if (r > 0)
            text += '|';
        for (size_t c = 0; c < grid[r].size(); ++c) {
            if (c > 0)
                text += ' ';
            text += cellText(grid[r][c]);
        }
    }
    return text;
}

std::string IntText(int value) { return std::to_string(value); }
std::string BoolText(bool value) { return value ? "True" : "False"; }

// Returns at most limit + 1 parts, enough for the caller to see that there are too many without
// splitting a huge text to its end. With limit 2, "a|b|c|d" gives a, b and c. Neighbouring
// separators give an empty part, and the parts are views into the given text.
std::vector<std::string_view> Split(std::string_view text, char separator, size_t limit)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (parts.size() <= limit) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // The casts matter because tolower is undefined for a negative char other than EOF.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A grid of rows joined by "|" and cells by " ", no larger than a board; its rows all of one length.
template<class Cell, class ParseCell>
std::optional<std::vector<std::vector<Cell>>> ParseGrid(std::string_view text, ParseCell parseCell)
{
    if (text.empty())
        return std::nullopt;
    const auto rows = Split(text, '|', MAX_NUM_ROW);
    if (rows.size() > static_cast<size_t>(MAX_NUM_ROW))
        return std::nullopt;
    std::vector<std::vector<Cell>> grid;
    for (std::string_view rowText : rows) {
        const auto cells = Split(rowText, ' ', MAX_NUM_COL);
        // The first row sets the width for all later ones.
        if (cells.size() > static_cast<size_t>(MAX_NUM_COL) || (!grid.empty() && cells.size() != grid.front().size()))
            return std::nullopt;
        std::vector<Cell> row;
        for (std::string_view cellText : cells) {
            auto cell = parseCell(cellText);
            if (!cell)
                return std::nullopt;
            row.push_back(*cell);
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

// Reads members of one JSON object and keeps the first error. It holds the object by reference and
// returns views into its strings, so the object must outlive both.
class Reader {
public:
    explicit Reader(const nlohmann::json& object) : _object(object) { }

    // The member's text; absent (with the reason kept) when it is missing or no string.
    std::optional<std::string_view> Text(const char* key, bool required = true)
    {
        auto it = _object.find(key);
        if (it == _object.end()) {
            if (required)
                Fail(std::string("\"") + key + "\" is missing");
            return std::nullopt;
        }
        if (!it->is_string()) {
            Fail(std::string("\"") + key + "\" is no string");
            return std::nullopt;
        }
        return std::string_view(it->get_ref<const std::string&>());
    }

    // Numbers are stored as text, so a bare JSON number is refused. On failure the result is min,
    // which lets the caller go on; only Error() tells it from a real min.
    int Int(const char* key, int min, int max)
    {
        auto text = Text(key);
        if (!text)
            return min;
        auto value = ParseInt(*text);
        if (!value || *value < min || *value > max) {
            Fail(std::string("\"") + key + "\" is not a number from " + std::to_string(min) + " to " + std::to_string(max));
            return min;
        }
        return *value;
    }

    void Fail(std::string reason)
    {
        // Later failures may merely follow from the first, so the first reason is the one kept.
        if (_error.empty())
            _error = std::move(reason);
    }
    const std::string& Error() const { return _error; }

private:
    const nlohmann::json& _object;
    std::string _error;
};

} // namespace

// Checks no ranges: a model outside the limits of Deserialize is written all the same but will not
// load again.
std::string GameSaveModel::Serialize(const GameSaveModel& gameModel)
{
    nlohmann::ordered_json out;
    out["m"] = std::to_string(static_cast<int>(gameModel.Mode));
    out["l"] = std::to_string(gameModel.Level);
    out["r"] = std::to_string(static_cast<int>(gameModel.Rule));
    out["s"] = std::to_string(gameModel.Score);
    out["mt"] = std::to_string(gameModel.MaxTime);
    out["rt"] = std::to_string(gameModel.RemainingTime);
    out["nh"] = std::to_string(gameModel.NumHourglass);
    out["nb1"] = std::to_string(gameModel.NumRocketB1);
    out["ng2"] = std::to_string(gameModel.NumRocketG2);
    out["p"] = GridText<int>(gameModel.PieceIdsExcludeBlock, IntText);
    out["b"] = gameModel.Blocks.empty() ? std::string() : GridText<bool>(gameModel.Blocks, BoolText);
    out["ce"] = std::to_string(gameModel.CountExtraTimeVideo);
    return out.dump();
}

std::optional<GameSaveModel> GameSaveModel::Deserialize(std::string_view json, std::string* error)
{
    auto fail = [error](std::string reason) -> std::optional<GameSaveModel> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    const nlohmann::json object = engine::ParseJson(json);
    if (object.is_discarded() || !object.is_object())
        return fail("the text is no JSON object");
    Reader read(object);
    GameSaveModel save;
    // The range 0 to 2 covers exactly the values of EGameMode, so the cast cannot yield an unnamed
    // mode.
    save.Mode = static_cast<EGameMode>(read.Int("m", 0, 2));
    save.Level = read.Int("l", 1, INT_MAX);
    // The range check is not enough, since the rule values have gaps: 13 passes it but names no
    // rule.
    auto rule = LevelRuleFromValue(read.Int("r", 0, INT_MAX));
    if (!rule)
        read.Fail("\"r\" is no rule");
    save.Rule = rule.value_or(ELevelRule::None);
    save.Score = read.Int("s", 0, INT_MAX);
    save.MaxTime = read.Int("mt", 0, MAX_TIME);
    save.RemainingTime = read.Int("rt", 0, MAX_TIME);
    save.NumHourglass = read.Int("nh", 0, MAX_ITEM_USES);
    save.NumRocketB1 = read.Int("nb1", 0, MAX_ITEM_USES);
    save.NumRocketG2 = read.Int("ng2", 0, MAX_ITEM_USES);
    if (auto pieces = read.Text("p")) {
        auto grid = ParseGrid<int>(*pieces, [](std::string_view cell) {
            auto id = ParseInt(cell);
            return id && IsCellId(*id) ? id : std::nullopt;
        });
        if (!grid)
            read.Fail("\"p\" is no board of cell ids");
        // A bad board becomes an empty one, so the size check of "b" below still has something to
        // compare with.
        save.PieceIdsExcludeBlock = grid.value_or(IntGrid());
    }
    // A null "b" counts as no blocks, while Text would refuse it as no string. The contains test
    // must come first, because operator[] on a const object requires the key to exist.
    const bool blocksNull = object.contains("b") && object["b"].is_null();
    if (auto blocks = blocksNull ? std::nullopt : read.Text("b", false); blocks && !blocks->empty()) {
        auto grid = ParseGrid<bool>(*blocks, [](std::string_view cell) -> std::optional<bool> {
            if (EqualsIgnoreCase(cell, "True"))
                return true;
            if (EqualsIgnoreCase(cell, "False"))
                return false;
            return std::nullopt;
        });
        const auto& pieces = save.PieceIdsExcludeBlock;
        // A parsed grid has at least one row, so its front() exists, and the rows are compared
        // before the columns.
        if (!grid || grid->size() != pieces.size() || (!pieces.empty() && grid->front().size() != pieces.front().size()))
            read.Fail("\"b\" is no grid of the board's size");
        else
            save.Blocks = std::move(*grid);
    }
    // An absent "ce" gives -1 without an error; a present one must lie between -1 and the limit.
    save.CountExtraTimeVideo = object.contains("ce") ? read.Int("ce", -1, MAX_ITEM_USES) : -1;
    // The single exit for all member errors; the partly filled save is dropped here.
    if (!read.Error().empty())
        return fail(read.Error());
    return save;
}

} // namespace Tandeo
