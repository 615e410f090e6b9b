/*
 * Parses the item table's CSV text into rows grouped by item id, with the highest level of each id
 * kept beside them. ReadItem checks one row and either returns a model or fills in a reason; Parse
 * hands that reason to the callback and goes on with the next row. Find returns a pointer into the
 * table, so it lasts only as long as the table does.
 */
#include "game/ItemTable.h"

#include "framework/MyCSV.h"
#include "game/NumberText.h"

#include <algorithm>

namespace Tandeo {

namespace {

enum Column : size_t { ID = 0, LEVEL, NAME_KEY, DESCRIPTION_KEY, BUY, QUANTITY, SURVIVAL_MAX_USE, CHALLENGE_MAX_USE, PRICE, COUNT };
constexpr int MAX_ITEM_LEVEL = 1'000'000;
constexpr int MAX_PRICE = 1'000'000'000;

bool IsItemId(int value)
{
    switch (static_cast<EItemId>(value)) {
    case EItemId::RocketB1License:
    case EItemId::RocketB1:
    case EItemId::RocketG2License:
    case EItemId::RocketG2:
    case EItemId::HourglassLicense:
    case EItemId::Hourglass:
    case EItemId::Stopwatch:
        return true;
    default:
        return false;
    }
}

std::optional<ItemModel> ReadItem(const MyClasses::MyCSV::Row& cells, std::string& error)
{
    // Further cells are ignored; a shorter row would make the reads by column below run past its
    // end.
    if (cells.size() < COUNT) {
        error = "the row has " + std::to_string(cells.size()) + " cells, not " + std::to_string(COUNT);
        return std::nullopt;
    }
    auto number = [&](Column column, const char* name, int min, int max) -> std::optional<int> {
        auto value = ParseInt(cells[column]);
        if (value && *value >= min && *value <= max)
            return value;
        // Keeps the first reason when several cells are bad. The caller must pass in an empty
        // string, as a leftover reason would reject a good row.
        if (error.empty())
            error = std::string(name) + " \"" + cells[column] + "\" is not a number from " + std::to_string(min) + " to " + std::to_string(max);
        return std::nullopt;
    };
    auto id = number(ID, "id", 0, 99);
    if (id && !IsItemId(*id))
        error = "id " + cells[ID] + " is no item";
    auto level = number(LEVEL, "level", 0, MAX_ITEM_LEVEL);
    auto survival = number(SURVIVAL_MAX_USE, "survival uses", 0, MAX_ITEM_LEVEL);
    auto challenge = number(CHALLENGE_MAX_USE, "challenge uses", 0, MAX_ITEM_LEVEL);
    auto price = number(PRICE, "price", 0, MAX_PRICE);
    // An empty reason means that each number was read, which is what allows the optionals to be
    // dereferenced below.
    if (!error.empty())
        return std::nullopt;
    ItemModel item;
    item.Id = static_cast<EItemId>(*id);
    item.Level = *level;
    item.NameKey = cells[NAME_KEY];
    item.DescriptionKey = cells[DESCRIPTION_KEY];
    item.Buy = cells[BUY];
    item.Quantity = cells[QUANTITY];
    item.SurvivalMaxUse = *survival;
    item.ChallengeMaxUse = *challenge;
    item.Price = *price;
    return item;
}

} // namespace

ItemTable ItemTable::Parse(std::string_view text, const OnBadRow& onBadRow)
{
    ItemTable table;
    for (const auto& cells : MyClasses::MyCSV::DeserializeByRow(text, true, ',', '"', "\\n")) {
        std::string error;
        auto item = ReadItem(cells, error);
        if (!item) {
            if (onBadRow)
                onBadRow(cells.empty() ? std::string() : cells[0], error);
            continue;
        }
        auto& maxLevel = table._maxLevel[item->Id];
        // The highest level, not the row count: rows 1, 2 and 4 give 4.
        maxLevel = std::max(maxLevel, item->Level);
        table._items[item->Id].push_back(std::move(*item));
    }
    return table;
}

const ItemModel* ItemTable::Find(EItemId id, int level) const
{
    auto it = _items.find(id);
    if (it == _items.end())
        return nullptr;
    // Rows keep the order of the text, so of two rows with the same id and level the first wins.
    auto row = std::find_if(it->second.begin(), it->second.end(), [level](const ItemModel& item) { return item.Level == level; });
    return row == it->second.end() ? nullptr : &*row;
}

int ItemTable::MaxLevel(EItemId id) const
{
    auto it = _maxLevel.find(id);
    return it == _maxLevel.end() ? 0 : it->second;
}

} // namespace Tandeo
