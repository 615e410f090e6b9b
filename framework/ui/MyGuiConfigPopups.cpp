#include "framework/ui/MyGuiConfigPopups.h"

#include "engine/Resources.h"
#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

std::optional<MyGuiConfigPopups> MyGuiConfigPopups::Load(const std::string& path)
{
    auto asset = engine::Resources::Load<engine::JsonAsset>(path);
    if (!asset || !asset->Data.is_object())
        return std::nullopt;
    return FromJson(asset->Data);
}

MyGuiConfigPopups MyGuiConfigPopups::FromJson(const nlohmann::json& data)
{
    MyGuiConfigPopups config;
    detail::ReadField(data, "NumDefault", config.NumDefault);
    detail::ReadList(data, "ListPopup", config.ListPopup);
    return config;
}

} // namespace MyClasses::UI
