#pragma once
#include "game/GameEnums.h"

namespace Tandeo {

// One reward of a treasure box or gift: coins when ItemId is None, else Quantity of that item (upgrade
// levels for a License id).
struct RewardModel {
    int Quantity { 1 };
    EItemId ItemId { EItemId::None };
};

} // namespace Tandeo
