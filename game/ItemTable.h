#pragma once
#include "game/ItemModel.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tandeo {

// The item table: one row per item and level. Rows that cannot be read are left out and reported.
class ItemTable {
public:
    using OnBadRow = std::function<void(const std::string& row, const std::string& reason)>;

    static ItemTable Parse(std::string_view text, const OnBadRow& onBadRow = {});

    // The first row of the id at that level; null when there is none.
    const ItemModel* Find(EItemId id, int level) const;
    // The highest level of the id's rows; 0 for an id without rows.
    int MaxLevel(EItemId id) const;
    const std::map<EItemId, std::vector<ItemModel>>& Items() const { return _items; }

private:
    std::map<EItemId, std::vector<ItemModel>> _items;
    std::map<EItemId, int> _maxLevel;
};

} // namespace Tandeo
