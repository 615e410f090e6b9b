#pragma once
#include "game/GameEnums.h"

#include <string>

namespace Tandeo {

// One row of the item table: one item at one level (upgrade level, or count of a counted item).
struct ItemModel {
    EItemId Id { EItemId::None };
    std::string NameKey;
    std::string DescriptionKey;
    std::string Buy;
    // Shown verbatim as the quantity in the upgrade shop.
    std::string Quantity;
    int Level { 0 };
    int SurvivalMaxUse { 0 };
    // Uses in classic and challenge.
    int ChallengeMaxUse { 0 };
    // Coins for reaching this level from the one below.
    int Price { 0 };

    int GetMaxUse(EGameMode mode) const { return mode == EGameMode::Survival ? SurvivalMaxUse : ChallengeMaxUse; }
    // The localized name; an upgradeable item above level 0 gets its level in Roman numerals.
    std::string GetName() const;
    // The localized description, filled with the uses or the stopwatch's seconds above level 0.
    std::string GetDescription() const;

    static bool IsUpgradeable(EItemId id);
    // "(I)" to "(XIX)" for 1 to 19, "(XX)" from 20 on.
    static std::string RomanLevel(int level);
};

} // namespace Tandeo
