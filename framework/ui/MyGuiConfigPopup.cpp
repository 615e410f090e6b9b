/*
 * Turns one JSON object into a popup record, in which a key that is absent or of the wrong type
 * leaves the default standing.
 */
#include "framework/ui/MyGuiConfigPopup.h"

#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

MyGuiConfigPopup MyGuiConfigPopup::FromJson(const nlohmann::json& data)
{
    using detail::ReadField;
    MyGuiConfigPopup config;
    ReadField(data, "IsFoldOut", config.IsFoldOut);
    ReadField(data, "ID", config.ID);
    ReadField(data, "ScriptNameIndex", config.ScriptNameIndex);
    ReadField(data, "ScriptName", config.ScriptName);
    ReadField(data, "TemplateNameIndex", config.TemplateNameIndex);
    ReadField(data, "TemplateName", config.TemplateName);
    ReadField(data, "AssetBundleURL", config.AssetBundleURL);
    // Must be a JSON integer: 2 is taken, while 2.0 or "2" leaves 0.
    ReadField(data, "AssetBundleVersion", config.AssetBundleVersion);
    return config;
}

} // namespace MyClasses::UI
