/*
 * Turns one JSON object into an engine scene record, starting from the defaults and replacing
 * those whose key holds a fitting value.
 */
#include "framework/ui/MyGuiConfigEngineScene.h"

#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

MyGuiConfigEngineScene MyGuiConfigEngineScene::FromJson(const nlohmann::json& data)
{
    using detail::ReadField;
    MyGuiConfigEngineScene config;
    ReadField(data, "IsFoldOut", config.IsFoldOut);
    // Stored as an integer; a quoted name would leave the default.
    ReadField(data, "ID", config.ID);
    ReadField(data, "SceneName", config.SceneName);
    ReadField(data, "SceneNameIndex", config.SceneNameIndex);
    ReadField(data, "HUDScriptNameIndex", config.HUDScriptNameIndex);
    ReadField(data, "HUDTemplateNameIndex", config.HUDTemplateNameIndex);
    ReadField(data, "HUDScriptName", config.HUDScriptName);
    ReadField(data, "HUDTemplateName", config.HUDTemplateName);
    // Entries that are not objects are skipped, so list positions can differ from the JSON
    // array's.
    detail::ReadList(data, "ListScene", config.ListScene);
    return config;
}

} // namespace MyClasses::UI
