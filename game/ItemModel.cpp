/*
 * Turns a row of the item table into display text: the key is localized first, then numbers are
 * filled in where the item's id and level call for them.
 */
#include "game/ItemModel.h"

#include "framework/MyLocalizationManager.h"
#include "game/DataManager.h"
#include "game/TextFormat.h"

#include <array>

namespace Tandeo {

namespace {
std::string Localized(const std::string& key)
{
    auto* manager = MyClasses::MyLocalizationManager::Instance();
    // Without a manager the key itself becomes the text.
    return manager ? manager->LoadKey(key) : key;
}
} // namespace

bool ItemModel::IsUpgradeable(EItemId id)
{
    return id == EItemId::RocketB1License || id == EItemId::RocketG2License || id == EItemId::HourglassLicense
        || id == EItemId::Stopwatch;
}

std::string ItemModel::RomanLevel(int level)
{
    static constexpr std::array<const char*, 20> NUMERALS = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X",
        "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX" };
    // Clamps to the 20 numerals: level 0 uses index 0, level 4 index 3 and level 25 index 19.
    const int index = level < 1 ? 0 : (level > 20 ? 19 : level - 1);
    return std::string("(") + NUMERALS[static_cast<size_t>(index)] + ")";
}

std::string ItemModel::GetName() const
{
    std::string text = Localized(NameKey);
    if (Level > 0 && IsUpgradeable(Id))
        return FormatText(text, { RomanLevel(Level) });
    return text;
}

std::string ItemModel::GetDescription() const
{
    std::string text = Localized(DescriptionKey);
    if (Level <= 0)
        return text;
    // Tested before IsUpgradeable, which is true for the stopwatch too; the other order would fill
    // in use counts instead of seconds.
    if (Id == EItemId::Stopwatch)
        return FormatText(text, { std::to_string(Level * DataManager::STOPWATCH_EXTRA_TIME_PER_LEVEL) });
    if (IsUpgradeable(Id))
        return FormatText(text, { std::to_string(SurvivalMaxUse), std::to_string(ChallengeMaxUse) });
    return text;
}

} // namespace Tandeo
