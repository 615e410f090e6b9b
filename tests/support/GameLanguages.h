#pragma once
#include "framework/MyLocalizationManager.h"

#include <array>

// The 18 languages a player can choose in the settings, in the settings' order.
inline constexpr std::array<MyClasses::MyLocalizationManager::ELanguage, 18> GAME_LANGUAGES = [] {
    using L = MyClasses::MyLocalizationManager::ELanguage;
    return std::array<L, 18> { L::Indonesian, L::German, L::English, L::Spanish, L::French, L::Italian, L::Portuguese, L::Russian, L::Vietnamese,
        L::Turkish, L::Ukrainian, L::Arabic, L::Hindi, L::Thai, L::Korean, L::Japanese, L::ChineseSimplified, L::ChineseTraditional };
}();
