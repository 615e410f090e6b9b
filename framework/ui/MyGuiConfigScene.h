#pragma once
#include "framework/ui/MyGuiIds.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace MyClasses::UI {

// One screen of an engine scene in the configuration asset. The index fields, the fold-out flag and
// the bundle fields are the configuration tools' own; nothing at run time reads them.
struct MyGuiConfigScene {
    bool IsFoldOut { false };
    ESceneID ID { ESceneID::MainMenuScene };
    int ScriptNameIndex { 0 };
    int TemplateNameIndex { 0 };
    std::string ScriptName;
    std::string TemplateName;
    std::string AssetBundleURL;
    int AssetBundleVersion { 0 };
    bool IsInitWhenLoadEngineScene { false };
    bool IsHideHUD { false };
    float FadeInDuration { 0 };
    float FadeOutDuration { 0 };

    // Fields of the wrong type keep their defaults.
    static MyGuiConfigScene FromJson(const nlohmann::json& data);
};

} // namespace MyClasses::UI
