#pragma once
#include "framework/ui/MyGuiConfigEngineScene.h"

#include <optional>
#include <string>

namespace MyClasses::UI {

// The configuration asset listing the engine scenes, "Configs/Gui/MyGuiConfigEngineScenes".
struct MyGuiConfigEngineScenes {
    std::vector<MyGuiConfigEngineScene> ListEngineScene;

    // None when the asset is missing or is not a JSON object.
    static std::optional<MyGuiConfigEngineScenes> Load(const std::string& path);
    static MyGuiConfigEngineScenes FromJson(const nlohmann::json& data);
};

} // namespace MyClasses::UI
