#pragma once
#include "framework/ui/MyGuiConfigScene.h"

#include <vector>

namespace MyClasses::UI {

// One engine scene in the configuration asset: its name, its optional HUD and its screens in order.
struct MyGuiConfigEngineScene {
    bool IsFoldOut { false };
    EEngineSceneID ID { EEngineSceneID::MainEngineScene };
    std::string SceneName;
    int SceneNameIndex { 0 };
    int HUDScriptNameIndex { 0 };
    int HUDTemplateNameIndex { 0 };
    // Empty: no HUD.
    std::string HUDScriptName;
    std::string HUDTemplateName;
    std::vector<MyGuiConfigScene> ListScene;

    static MyGuiConfigEngineScene FromJson(const nlohmann::json& data);
};

} // namespace MyClasses::UI
