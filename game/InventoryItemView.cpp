/*
 * Fills one shop row from two sources: the profile gives the owned level, the item table gives
 * that level's row and the next one. Refresh has to run again after a purchase, since the
 * accessors read only the model, price and next-level flag it stored. Text and object writes go
 * through helpers that skip an unset handle, so a template may leave parts out.
 */
#include "game/InventoryItemView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "framework/MyLocalizationManager.h"
#include "framework/ui/MyGuiButton.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(InventoryItemView, "Tandeo::InventoryItemView");

namespace {
void SetText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void SetActive(const engine::Handle<engine::GameObject>& go, bool isActive)
{
    if (go)
        go->SetActive(isActive);
}
} // namespace

void InventoryItemView::Refresh()
{
    const auto& data = DataManager::Instance();
    const int level = ProfileManager::Instance().GetItem(_id);
    const ItemModel* model = data.GetItem(_id, level);
    if (!model) {
        _itemModel.reset();
        _hasNextLevel = false;
        return;
    }
    _itemModel = *model;
    SetText(_txtName, model->GetName());
    SetText(_txtDescription, model->GetDescription());
    SetText(_txtQuantity, model->Quantity);
    // The lookup can miss even below the highest level: with rows for 1, 2 and 4, owned level 2
    // has no next row, so the max group shows.
    const ItemModel* next = level < data.GetItemMaxLevel(_id) ? data.GetItem(_id, level + 1) : nullptr;
    _hasNextLevel = next != nullptr;
    if (next) {
        _price = next->Price;
        SetText(_txtPrice, std::to_string(_price));
        SetText(_txtBuy, MyClasses::MyLocalizationManager::Instance()->LoadKey(model->Buy));
    }
    SetActive(_goBuy, _hasNextLevel);
    SetActive(_goMax, !_hasNextLevel);
    // Icons are indexed by level from 0, so at most one shows, and none for a level past the last
    // icon.
    for (size_t i = 0; i < _goIcons.size(); ++i)
        SetActive(_goIcons[i], static_cast<int>(i) == level);
}

void InventoryItemView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_goIcons", _goIcons);
    engine::Field(v, "_txtName", _txtName);
    engine::Field(v, "_txtDescription", _txtDescription);
    engine::Field(v, "_txtQuantity", _txtQuantity);
    engine::Field(v, "_txtPrice", _txtPrice);
    engine::Field(v, "_txtBuy", _txtBuy);
    engine::Field(v, "_btnBuy", _btnBuy);
    engine::Field(v, "_goBuy", _goBuy);
    engine::Field(v, "_goMax", _goMax);
    engine::Field(v, "_id", _id);
}

} // namespace Tandeo
