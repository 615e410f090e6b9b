/*
 * Load fetches the popup table and, through LoadRecord, has FromJson build it from the asset's
 * JSON.
 */
#include "framework/ui/MyGuiConfigPopups.h"

#include "framework/ui/MyGuiConfigFields.h"

namespace MyClasses::UI {

std::optional<MyGuiConfigPopups> MyGuiConfigPopups::Load(const std::string& path)
{
    return detail::LoadRecord<MyGuiConfigPopups>(path);
}

MyGuiConfigPopups MyGuiConfigPopups::FromJson(const nlohmann::json& data)
{
    MyGuiConfigPopups config;
    // Read independently of the list; the two are not compared.
    detail::ReadField(data, "NumDefault", config.NumDefault);
    detail::ReadList(data, "ListPopup", config.ListPopup);
    return config;
}

} // namespace MyClasses::UI
