/*
 * Turns one reward into a quantity text and a visible icon: the money object when there is no
 * item, otherwise the item objects whose name equals the id's name. SetModel depends on the given
 * reward alone, except for a stopwatch, whose picture follows the level ProfileManager holds at
 * the time of the call.
 */
#include "game/RewardView.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "game/ProfileManager.h"

#include <array>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(RewardView, "Tandeo::RewardView");

namespace {

// SetModel compares these strings with object names, so a spelling that differs from the scene's
// leaves that item without an icon.
const char* ItemIdName(EItemId id)
{
    switch (id) {
    case EItemId::None: return "None";
    case EItemId::RocketB1License: return "RocketB1License";
    case EItemId::RocketB1: return "RocketB1";
    case EItemId::RocketG2License: return "RocketG2License";
    case EItemId::RocketG2: return "RocketG2";
    case EItemId::HourglassLicense: return "HourglassLicense";
    case EItemId::Hourglass: return "Hourglass";
    case EItemId::Stopwatch: return "Stopwatch";
    }
    return "";
}

// These ids count upgrade levels, not pieces.
bool IsLevel(EItemId id)
{
    return id == EItemId::RocketB1License || id == EItemId::RocketG2License || id == EItemId::HourglassLicense || id == EItemId::Stopwatch;
}

} // namespace

std::string RewardView::RomanLevel(int level)
{
    static constexpr std::array<const char*, 9> NUMERALS { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" };
    return level >= 1 && level <= 9 ? NUMERALS[static_cast<size_t>(level - 1)] : "X";
}

std::string RewardView::QuantityText(const RewardModel& reward)
{
    // A RocketB1License with quantity 3 reads "III", a RocketB1 with quantity 3 reads "x3".
    return IsLevel(reward.ItemId) ? RomanLevel(reward.Quantity) : "x" + std::to_string(reward.Quantity);
}

void RewardView::SetModel(const RewardModel& reward)
{
    if (auto* text = _txtQuantity.Get())
        text->SetText(QuantityText(reward));
    const bool isMoney = reward.ItemId == EItemId::None;
    if (auto* money = _goMoney.Get())
        money->SetActive(isMoney);
    const std::string name = isMoney ? std::string() : ItemIdName(reward.ItemId);
    for (const auto& item : _goItems)
        if (auto* go = item.Get())
            go->SetActive(!isMoney && go->Name() == name);
    if (reward.ItemId != EItemId::Stopwatch)
        return;
    // The stored level picks the picture, not the reward's quantity, so calling this before or
    // after the reward is credited can show different ones. Level 2 lights the third entry; a
    // level past the list's end lights none.
    const int level = ProfileManager::Instance().Stopwatch();
    for (size_t i = 0; i < _goStopwatches.size(); ++i)
        if (auto* go = _goStopwatches[i].Get())
            go->SetActive(static_cast<int>(i) == level);
}

void RewardView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_goMoney", _goMoney);
    engine::Field(v, "_goItems", _goItems);
    engine::Field(v, "_goStopwatches", _goStopwatches);
    engine::Field(v, "_txtQuantity", _txtQuantity);
}

} // namespace Tandeo
