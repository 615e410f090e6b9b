#pragma once
#include "framework/ui/MyGuiConfigPopup.h"

#include <optional>
#include <vector>

namespace MyClasses::UI {

// The popup table asset, "Configs/Gui/MyGuiConfigPopups".
struct MyGuiConfigPopups {
    int NumDefault { 0 };
    std::vector<MyGuiConfigPopup> ListPopup;

    // None when the asset is missing or is not a JSON object.
    static std::optional<MyGuiConfigPopups> Load(const std::string& path);
    static MyGuiConfigPopups FromJson(const nlohmann::json& data);
};

} // namespace MyClasses::UI
