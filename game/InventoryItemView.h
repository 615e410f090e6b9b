#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/text/Text.h"
#include "framework/ui/MyGuiButton.h"
#include "game/GameEnums.h"
#include "game/ItemModel.h"

#include <optional>
#include <vector>

namespace Tandeo {

// One row of the upgrade shop, bound in its template to one item id: the owned level's name, description
// and quantity, the next level's price with a buy button, or the max group once the highest level is owned.
class InventoryItemView : public engine::Behaviour {
public:
    // Rereads the owned level from the profile and its row from the item table. A level the table lacks
    // leaves the texts as they were and the row without a model.
    void Refresh();

    MyClasses::UI::MyGuiButton* ButtonBuy() const { return _btnBuy.Get(); }
    EItemId Id() const { return _id; }
    // Null while the owned level has no row in the item table.
    const ItemModel* Model() const { return _itemModel ? &*_itemModel : nullptr; }
    int Price() const { return _price; }
    // A next level exists in the table, so the buy button sells something.
    bool HasNextLevel() const { return _hasNextLevel; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::Handle<engine::GameObject>> _goIcons;
    engine::Handle<engine::Text> _txtName;
    engine::Handle<engine::Text> _txtDescription;
    engine::Handle<engine::Text> _txtQuantity;
    engine::Handle<engine::Text> _txtPrice;
    engine::Handle<engine::Text> _txtBuy;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnBuy;
    engine::Handle<engine::GameObject> _goBuy;
    engine::Handle<engine::GameObject> _goMax;
    EItemId _id { EItemId::None };
    std::optional<ItemModel> _itemModel;
    int _price { 0 };
    bool _hasNextLevel { false };
};

} // namespace Tandeo
