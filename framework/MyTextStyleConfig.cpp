/*
 * Builds the table of text styles from JSON and registers the loader that does so. Names are
 * numbered by one group list, and those numbers serve both as EStyle values and as indexes into
 * Infos.
 */
#include "framework/MyTextStyleConfig.h"

#include "framework/MyStyleTable.h"

#include <nlohmann/json.hpp>

namespace MyClasses {

using nlohmann::json;

namespace {

// Order and counts fix the numbers cast to EStyle: SCENE_TITLE_1 is 1, CUSTOM_BUTTON_1 is 36 and
// CUSTOM_20 is 94. Inserting a group or changing a count shifts every group after it.
constexpr MyStyleTable::Group TEXT_STYLE_GROUPS[] {
    { "SCENE_TITLE_", 5 },
    { "SCENE_BUTTON_", 5 },
    { "POPUP_TITLE_", 5 },
    { "POPUP_BUTTON_", 5 },
    { "SMALL_BUTTON_", 5 },
    { "MEDIUM_BUTTON_", 5 },
    { "LARGE_BUTTON_", 5 },
    { "CUSTOM_BUTTON_", 10 },
    { "MONEY_TEXT_", 5 },
    { "TINY_TEXT_", 4 },
    { "SMALL_TEXT_", 4 },
    { "MEDIUM_TEXT_", 4 },
    { "LARGE_TEXT_", 4 },
    { "HUGE_TEXT_", 4 },
    { "GIGANTIC_TEXT_", 4 },
    { "CUSTOM_", 20 },
};

const MyStyleTable::Names TEXT_STYLE_NAMES { TEXT_STYLE_GROUPS, static_cast<int>(MyTextStyleManager::EStyle::Length) };

// Initialising this constant is what registers the loader; its value carries nothing.
const bool sRegistered = [] {
    engine::Resources::RegisterJsonLoader<MyTextStyleConfig>({ ".asset", ".json" }, &MyTextStyleConfig::FromJson);
    return true;
}();

} // namespace

std::optional<MyTextStyleManager::EStyle> MyTextStyleManager::StyleFromName(std::string_view name)
{
    auto number = MyStyleTable::StyleNumber(json(name), TEXT_STYLE_NAMES);
    return number ? std::optional(static_cast<EStyle>(*number)) : std::nullopt;
}

std::shared_ptr<MyTextStyleConfig> MyTextStyleConfig::FromJson(const json& data, const std::string& path)
{
    auto config = std::make_shared<MyTextStyleConfig>();
    auto read = [&config](int number, const json& record) {
        MyTextStyleInfo info;
        info.Type = static_cast<MyTextStyleManager::EStyle>(number);
        if (!MyStyleTable::ReadString(record, "Font", info.Font) || !MyStyleTable::ReadInt(record, "FontSizeMin", info.FontSizeMin)
            || !MyStyleTable::ReadInt(record, "FontSizeMax", info.FontSizeMax) || !MyStyleTable::ReadColor(record, "Color", info.Color)
            || !MyStyleTable::ReadString(record, "Note", info.Note))
            return false;
        // A first record of style 12 makes 13 places, with 0 to 11 empty until a record fills
        // them.
        if (config->Infos.size() <= static_cast<size_t>(number))
            config->Infos.resize(static_cast<size_t>(number) + 1);
        // A later readable record of the same style replaces the earlier one.
        config->Infos[static_cast<size_t>(number)] = std::move(info);
        return true;
    };
    if (!MyStyleTable::ForEachRecord(data, "MyTextStyleConfig", path, "Type", TEXT_STYLE_NAMES, read))
        return nullptr;
    return config;
}

} // namespace MyClasses
