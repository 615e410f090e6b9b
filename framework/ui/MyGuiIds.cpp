/*
 * Turns a popup id into its name through a table indexed by the id's value.
 */
#include "framework/ui/MyGuiIds.h"

#include <array>

namespace MyClasses::UI {

std::string ToString(EPopupID id)
{
    // The order must follow EPopupID: 12 gives "LevelPopup", while 13 and -1 fall through to
    // decimal text.
    static constexpr std::array<const char*, 13> NAMES {
        "Dialog0ButtonPopup", "Dialog1ButtonPopup", "Dialog2ButtonsPopup", "InventoryPopup", "SettingPopup",
        "ResultPopup", "RewardPopup", "PausePopup", "ReloadPopup", "NormalRulePopup", "LockRulePopup",
        "ExtraMoneyPopup", "LevelPopup",
    };
    const auto index = static_cast<size_t>(id);
    if (static_cast<int32_t>(id) >= 0 && index < NAMES.size())
        return NAMES[index];
    return std::to_string(static_cast<int32_t>(id));
}

} // namespace MyClasses::UI
