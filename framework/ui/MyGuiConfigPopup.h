#pragma once
#include "framework/ui/MyGuiIds.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace MyClasses::UI {

// One popup of the popup table: the class to make (a simple name, or a full one with its namespace)
// and its template, optionally in a downloadable bundle.
struct MyGuiConfigPopup {
    bool IsFoldOut { false };
    EPopupID ID { EPopupID::Dialog0ButtonPopup };
    int ScriptNameIndex { 0 };
    std::string ScriptName;
    int TemplateNameIndex { 0 };
    std::string TemplateName;
    // Empty for a template among the built-in resources.
    std::string AssetBundleURL;
    int AssetBundleVersion { 0 };

    static MyGuiConfigPopup FromJson(const nlohmann::json& data);
};

} // namespace MyClasses::UI
