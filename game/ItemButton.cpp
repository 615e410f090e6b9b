/*
 * Counts an item's remaining uses in a level and draws them on its button. Load sets the count
 * from the allowance, Use takes one from both the count and the profile's stock, and Refill raises
 * the count again with a rising label. In between, the count lives in _quantity alone, so
 * SetQuantity can put one back without touching the stock. Load has to follow a change of item id
 * or licence, because the grey state is worked out only there.
 */
#include "game/ItemButton.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/MyResourceManager.h"
#include "framework/ui/MyGuiButton.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"

#include <algorithm>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ItemButton, "Tandeo::ItemButton");

namespace {
// A counted item's upgrade level is kept under the id just below it.
EItemId LicenseOf(EItemId id) { return static_cast<EItemId>(static_cast<int>(id) - 1); }
} // namespace

// Other ids have no licence: their level and allowance are 0, and Load does not grey them.
bool ItemButton::_IsItem() const { return _itemId == EItemId::RocketB1 || _itemId == EItemId::RocketG2 || _itemId == EItemId::Hourglass; }

int ItemButton::LicenseLevel() const { return _IsItem() ? ProfileManager::Instance().GetItem(LicenseOf(_itemId)) : 0; }

int ItemButton::Allowance() const
{
    const int level = LicenseLevel();
    if (level <= 0)
        return 0;
    const ItemModel* row = DataManager::Instance().GetItem(LicenseOf(_itemId), level);
    const int maxUse = row ? row->GetMaxUse(DataManager::Instance().GameMode) : 0;
    // With 5 in stock and a maximum of 3 the allowance is 3; with 2 in stock it is 2. The outer
    // max keeps a negative stock from giving a negative count.
    return std::max(0, std::min(ProfileManager::Instance().GetItem(_itemId), maxUse));
}

void ItemButton::Load()
{
    _quantity = 0;
    _isGray = _IsItem() && LicenseLevel() <= 0;
    if (_IsItem() && !_isGray)
        _quantity = Allowance();
    if (_btnMain)
        _btnMain->SetGray(_isGray);
    const auto grayscale = _isGray ? MyClasses::MyResourceManager::GetMaterialGrayscale() : nullptr;
    // Written for both states, so icons greyed by an earlier Load are set again once the item is
    // unlocked.
    for (auto& icon : _imgIcons)
        if (icon)
            icon->SetMaterial(grayscale);
    _HideExtraItem();
    _Redraw();
}

void ItemButton::SetQuantity(int quantity)
{
    _quantity = quantity;
    _Redraw();
}

void ItemButton::Use()
{
    const int id = static_cast<int>(_itemId);
    CloudManager::LogUseItem(id);
    GameServicesManager::PostAchievementUseItem(id);
    ProfileManager::Instance().AddItem(_itemId, -1);
    --_quantity;
    _Redraw();
}

void ItemButton::Refill()
{
    const int cap = Allowance();
    const int stock = ProfileManager::Instance().GetItem(_itemId);
    // With a maximum of 3, 8 in stock and 1 use left, the gain is 2 and the count returns to 3. A
    // count already at the cap or above it gives no gain, so it is kept and no label appears.
    const int gain = std::min(cap - _quantity, stock - _quantity);
    if (gain <= 0)
        return;
    _quantity = std::min(cap, stock);
    _Redraw();
    _ShowExtraItem(gain);
}

void ItemButton::_Redraw()
{
    if (_txtQuantity)
        _txtQuantity->SetText("x" + std::to_string(_quantity));
}

void ItemButton::_ShowExtraItem(int gain)
{
    auto* label = _txtExtraItem.Get();
    if (!label)
        return;
    // A label still rising from the last top-up starts again from the bottom.
    _extraItemTween.Kill();
    auto* go = label->GetGameObject();
    go->SetActive(true);
    label->SetText("+" + std::to_string(gain));
    auto* transform = go->GetTransform();
    glm::vec3 position = transform->LocalPosition();
    position.y = EXTRA_ITEM_START_Y;
    transform->SetLocalPosition(position);
    auto* group = go->GetComponent<engine::CanvasGroup>();
    // The last run faded the group to 0; without this the next label would rise unseen.
    if (group)
        group->SetAlpha(1);
    auto sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalMoveY(transform, EXTRA_ITEM_END_Y, EXTRA_ITEM_TIME).SetEase(engine::Ease::OutCubic));
    if (group)
        sequence.Join(engine::Tweens::Fade(group, 0, EXTRA_ITEM_TIME));
    // The callback holds a handle and tests it, since the object may be gone by the time the tween
    // ends.
    engine::Handle<engine::GameObject> target(go);
    sequence.SetTarget(transform).OnComplete([target] {
        if (target)
            target->SetActive(false);
    });
    _extraItemTween = sequence;
}

void ItemButton::_HideExtraItem()
{
    _extraItemTween.Kill();
    if (_txtExtraItem)
        _txtExtraItem->GetGameObject()->SetActive(false);
}

void ItemButton::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_btnMain", _btnMain);
    engine::Field(v, "_imgIcons", _imgIcons);
    engine::Field(v, "_txtQuantity", _txtQuantity);
    engine::Field(v, "_txtExtraItem", _txtExtraItem);
    engine::Field(v, "_itemId", _itemId);
    engine::Field(v, "_quantity", _quantity);
}

} // namespace Tandeo
