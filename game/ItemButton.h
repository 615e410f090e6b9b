#pragma once
#include "engine/Behaviour.h"
#include "engine/anim/Tween.h"
#include "game/GameEnums.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// One item of the play screen's item bar: the uses the level still allows, greyed while the player has
// not unlocked the item. The play screen decides whether the item can act; this button counts and spends.
class ItemButton : public engine::Behaviour {
public:
    static constexpr float EXTRA_ITEM_START_Y = -90.0f;
    static constexpr float EXTRA_ITEM_END_Y = -30.0f;
    static constexpr float EXTRA_ITEM_TIME = 2.0f;

    MyClasses::UI::MyGuiButton* Button() const { return _btnMain.Get(); }
    int Quantity() const { return _quantity; }
    EItemId ItemId() const { return _itemId; }
    void SetItemId(EItemId id) { _itemId = id; }

    // The allowance of a new level (or a restart) and the grey look of a locked item.
    void Load();
    void SetQuantity(int quantity);
    // Spends one use and one owned item; the caller has made sure a use is left.
    void Use();
    // Tops the allowance up between survival levels, never lowering it.
    void Refill();

    // The owned upgrade level of this button's item; 0 while it is locked.
    int LicenseLevel() const;
    // Uses per level: the stock, capped by the table's maximum for the owned level in the current mode.
    // A level the table lacks allows none.
    int Allowance() const;
    bool IsGray() const { return _isGray; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool _IsItem() const;
    void _Redraw();
    void _ShowExtraItem(int gain);
    void _HideExtraItem();

    engine::Handle<MyClasses::UI::MyGuiButton> _btnMain;
    std::vector<engine::Handle<engine::Image>> _imgIcons;
    engine::Handle<engine::Text> _txtQuantity;
    engine::Handle<engine::Text> _txtExtraItem;
    EItemId _itemId { EItemId::None };
    int _quantity { 0 };
    bool _isGray { false };
    engine::Tween _extraItemTween;
};

} // namespace Tandeo
