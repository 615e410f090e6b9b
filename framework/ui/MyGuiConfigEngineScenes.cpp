/*
 * Load fetches the asset and, through LoadRecord, passes its JSON to FromJson, which builds the
 * list.
 */
#include "framework/ui/MyGuiConfigEngineScenes.h"

#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

std::optional<MyGuiConfigEngineScenes> MyGuiConfigEngineScenes::Load(const std::string& path)
{
    return detail::LoadRecord<MyGuiConfigEngineScenes>(path);
}

MyGuiConfigEngineScenes MyGuiConfigEngineScenes::FromJson(const nlohmann::json& data)
{
    MyGuiConfigEngineScenes config;
    // A missing key or a non-array value leaves the list empty.
    detail::ReadList(data, "ListEngineScene", config.ListEngineScene);
    return config;
}

} // namespace MyClasses::UI
