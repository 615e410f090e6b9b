#include "framework/MyImageStyleConfig.h"

#include "engine/JsonUtil.h"

#include "engine/Log.h"
#include "framework/MyStyleTable.h"

#include <nlohmann/json.hpp>

namespace MyClasses {

using nlohmann::json;
using EImageType = MyImageStyleManager::EImageType;

namespace {

constexpr MyStyleTable::Group IMAGE_STYLE_GROUPS[] {
    { "COLOR_AQUA", 0 },
    { "COLOR_BLACK", 0 },
    { "COLOR_BLUE", 0 },
    { "COLOR_BROWN", 0 },
    { "COLOR_FUCHSIA", 0 },
    { "COLOR_GOLD", 0 },
    { "COLOR_GRAY", 0 },
    { "COLOR_GREEN", 0 },
    { "COLOR_MAROON", 0 },
    { "COLOR_NAVY", 0 },
    { "COLOR_OLIVE", 0 },
    { "COLOR_ORANGE", 0 },
    { "COLOR_PURPLE", 0 },
    { "COLOR_RED", 0 },
    { "COLOR_SILVER", 0 },
    { "COLOR_TEAL", 0 },
    { "COLOR_YELLOW", 0 },
    { "COLOR_WHITE", 0 },
    { "CUSTOM_COLOR_RED", 0 },
    { "CUSTOM_COLOR_GREEN", 0 },
    { "CUSTOM_COLOR_BLUE", 0 },
    { "CUSTOM_COLOR_GOLD", 0 },
    { "CUSTOM_COLOR_SILVER", 0 },
    { "CUSTOM_COLOR_BROWN", 0 },
    { "CUSTOM_COLOR_YELLOW", 0 },
    { "CUSTOM_COLOR_ORANGE", 0 },
    { "CUSTOM_COLOR_PURPLE", 0 },
    { "CUSTOM_COLOR_GRAY", 0 },
    { "SCENE_BACKGROUND_", 5 },
    { "SCENE_HEADER_", 5 },
    { "SCENE_BUTTON_", 5 },
    { "POPUP_BACKGROUND_", 5 },
    { "POPUP_HEADER_", 5 },
    { "POPUP_BUTTON_", 5 },
    { "SMALL_BUTTON_", 5 },
    { "MEDIUM_BUTTON_", 5 },
    { "LARGE_BUTTON_", 5 },
    { "CUSTOM_BUTTON_", 10 },
    { "CUSTOM_", 20 },
};

const MyStyleTable::Names IMAGE_STYLE_NAMES { IMAGE_STYLE_GROUPS, static_cast<int>(MyImageStyleManager::EStyle::Length) };

constexpr std::pair<std::string_view, EImageType> IMAGE_TYPES[] {
    { "NO_OVERRIDE", EImageType::NO_OVERRIDE },
    { "SIMPLE", EImageType::SIMPLE },
    { "SIMPLE_PRESERVE_ASPECT", EImageType::SIMPLE_PRESERVE_ASPECT },
    { "SLICED", EImageType::SLICED },
    { "SLICED_FILL_CENTER", EImageType::SLICED_FILL_CENTER },
};

bool ReadImageType(const json& record, EImageType& out)
{
    auto it = record.find("Type");
    if (it == record.end())
        return true;
    for (auto& [name, type] : IMAGE_TYPES)
        if ((it->is_string() && it->get<std::string>() == name) || (it->is_number_integer() && engine::JsonNumber<int>(*it) == static_cast<int>(type))) {
            out = type;
            return true;
        }
    return false;
}

// A named asset, or none with a warning when it cannot be found.
template<class T>
bool ReadAsset(const json& record, const char* field, const std::string& configPath, std::shared_ptr<T>& out)
{
    std::string path;
    if (!MyStyleTable::ReadString(record, field, path))
        return false;
    if (path.empty())
        return true;
    out = engine::Resources::Load<T>(path);
    if (!out)
        engine::Log::Warning("[MyImageStyleConfig] Load(): \"" + configPath + "\" names " + field + " \"" + path
            + "\", which could not be found");
    return true;
}

const bool sRegistered = [] {
    engine::Resources::RegisterJsonLoader<MyImageStyleConfig>({ ".asset", ".json" }, &MyImageStyleConfig::FromJson);
    return true;
}();

} // namespace

std::optional<MyImageStyleManager::EStyle> MyImageStyleManager::StyleFromName(std::string_view name)
{
    auto number = MyStyleTable::StyleNumber(json(name), IMAGE_STYLE_NAMES);
    return number ? std::optional(static_cast<EStyle>(*number)) : std::nullopt;
}

std::shared_ptr<MyImageStyleConfig> MyImageStyleConfig::FromJson(const json& data, const std::string& path)
{
    auto config = std::make_shared<MyImageStyleConfig>();
    auto read = [&config, &path](int number, const json& record) {
        MyImageStyleInfo info;
        info.Style = static_cast<MyImageStyleManager::EStyle>(number);
        if (!ReadImageType(record, info.Type) || !ReadAsset(record, "Image", path, info.Image) || !ReadAsset(record, "Material", path, info.Material)
            || !MyStyleTable::ReadColor(record, "Color", info.Color) || !MyStyleTable::ReadVector2(record, "Size", info.Size)
            || !MyStyleTable::ReadString(record, "Note", info.Note))
            return false;
        if (config->Infos.size() <= static_cast<size_t>(number))
            config->Infos.resize(static_cast<size_t>(number) + 1);
        config->Infos[static_cast<size_t>(number)] = std::move(info);
        return true;
    };
    if (!MyStyleTable::ForEachRecord(data, "MyImageStyleConfig", path, "Style", IMAGE_STYLE_NAMES, read))
        return nullptr;
    return config;
}

} // namespace MyClasses
