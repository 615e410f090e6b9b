/*
 * Reads one screen's settings out of a JSON object, field by field, into a record that already
 * holds the defaults.
 */
#include "framework/ui/MyGuiConfigScene.h"

#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

MyGuiConfigScene MyGuiConfigScene::FromJson(const nlohmann::json& data)
{
    using detail::ReadField;
    // The defaults have to be in place before the reads: a text found under FadeInDuration, for
    // example, leaves the 0 that is already there.
    MyGuiConfigScene config;
    ReadField(data, "IsFoldOut", config.IsFoldOut);
    ReadField(data, "ID", config.ID);
    ReadField(data, "ScriptNameIndex", config.ScriptNameIndex);
    ReadField(data, "TemplateNameIndex", config.TemplateNameIndex);
    ReadField(data, "ScriptName", config.ScriptName);
    ReadField(data, "TemplateName", config.TemplateName);
    ReadField(data, "AssetBundleURL", config.AssetBundleURL);
    ReadField(data, "AssetBundleVersion", config.AssetBundleVersion);
    ReadField(data, "IsInitWhenLoadEngineScene", config.IsInitWhenLoadEngineScene);
    ReadField(data, "IsHideHUD", config.IsHideHUD);
    ReadField(data, "FadeInDuration", config.FadeInDuration);
    ReadField(data, "FadeOutDuration", config.FadeOutDuration);
    return config;
}

} // namespace MyClasses::UI
