#pragma once
#include "engine/Resources.h"
#include "framework/MyLocalizationManager.h"

#include <string>

namespace MyClasses {

// The localization manager's settings asset ("Configs/MyLocalizationConfig"), a JSON object with
// these fields; enumerations are written by name ("DEVICE_LANGUAGE_AND_CACHE", "English") or by
// number. A missing field keeps its default.
class MyLocalizationConfig : public engine::Asset {
public:
    using ELanguage = MyLocalizationManager::ELanguage;
    using ELocation = MyLocalizationManager::ELocation;
    using EMode = MyLocalizationManager::EMode;

    ELocation Location { ELocation::RESOURCES };
    // Appended as it is to the persistent data folder's path.
    std::string PersistentPath { "/localization.csv" };
    std::string ResourcesPath { "Configs/localization" };
    EMode Mode { EMode::DEVICE_LANGUAGE_AND_CACHE };
    ELanguage DefaultLanguage { ELanguage::English };

    // Null, after an error line naming `path`, when a field has a value of the wrong kind.
    static std::shared_ptr<MyLocalizationConfig> FromJson(const nlohmann::json& data, const std::string& path);
};

} // namespace MyClasses
