#include "framework/ui/MyGuiConfigEngineScenes.h"

#include "engine/Resources.h"
#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

std::optional<MyGuiConfigEngineScenes> MyGuiConfigEngineScenes::Load(const std::string& path)
{
    auto asset = engine::Resources::Load<engine::JsonAsset>(path);
    if (!asset || !asset->Data.is_object())
        return std::nullopt;
    return FromJson(asset->Data);
}

MyGuiConfigEngineScenes MyGuiConfigEngineScenes::FromJson(const nlohmann::json& data)
{
    MyGuiConfigEngineScenes config;
    detail::ReadList(data, "ListEngineScene", config.ListEngineScene);
    return config;
}

} // namespace MyClasses::UI
