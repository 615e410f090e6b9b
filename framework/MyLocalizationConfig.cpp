#include "framework/MyLocalizationConfig.h"

#include "engine/JsonUtil.h"

#include "engine/Log.h"

#include <array>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <utility>

namespace MyClasses {

using nlohmann::json;

namespace {

template<class E, size_t N>
bool ReadEnum(const json& value, const std::array<std::pair<std::string_view, E>, N>& names, E& out)
{
    if (value.is_number_integer()) {
        for (auto& [name, e] : names)
            if (engine::JsonNumber<int>(value) == static_cast<int>(e)) {
                out = e;
                return true;
            }
        return false;
    }
    if (!value.is_string())
        return false;
    for (auto& [name, e] : names)
        if (name == value.get<std::string>()) {
            out = e;
            return true;
        }
    return false;
}

bool ReadLanguage(const json& value, MyLocalizationManager::ELanguage& out)
{
    std::optional<MyLocalizationManager::ELanguage> language;
    if (auto number = engine::JsonNumber<int>(value); number && value.is_number_integer() && *number >= 0 && MyLocalizationManager::IsDefined(*number))
        language = static_cast<MyLocalizationManager::ELanguage>(*number);
    else if (value.is_string())
        language = MyLocalizationManager::LanguageFromName(value.get<std::string>());
    if (language)
        out = *language;
    return language.has_value();
}

bool ReadString(const json& value, std::string& out)
{
    if (!value.is_string())
        return false;
    out = value.get<std::string>();
    return true;
}

constexpr std::array<std::pair<std::string_view, MyLocalizationManager::ELocation>, 2> LOCATIONS { {
    { "RESOURCES", MyLocalizationManager::ELocation::RESOURCES },
    { "PERSISTENT", MyLocalizationManager::ELocation::PERSISTENT },
} };

constexpr std::array<std::pair<std::string_view, MyLocalizationManager::EMode>, 3> MODES { {
    { "CACHE_ONLY", MyLocalizationManager::EMode::CACHE_ONLY },
    { "DEVICE_LANGUAGE_ONLY", MyLocalizationManager::EMode::DEVICE_LANGUAGE_ONLY },
    { "DEVICE_LANGUAGE_AND_CACHE", MyLocalizationManager::EMode::DEVICE_LANGUAGE_AND_CACHE },
} };

const bool sRegistered = [] {
    engine::Resources::RegisterJsonLoader<MyLocalizationConfig>({ ".json", ".asset" }, &MyLocalizationConfig::FromJson);
    return true;
}();

} // namespace

std::shared_ptr<MyLocalizationConfig> MyLocalizationConfig::FromJson(const json& data, const std::string& path)
{
    auto fail = [&path](const std::string& what) {
        engine::Log::Error("[MyLocalizationConfig] Load(): \"" + path + "\" " + what);
        return nullptr;
    };
    if (!data.is_object())
        return fail("is not a JSON object");
    auto config = std::make_shared<MyLocalizationConfig>();
    struct Field {
        const char* Name;
        std::function<bool(const json&)> Read;
    };
    const Field fields[] = {
        { "Location", [&](const json& v) { return ReadEnum(v, LOCATIONS, config->Location); } },
        { "PersistentPath", [&](const json& v) { return ReadString(v, config->PersistentPath); } },
        { "ResourcesPath", [&](const json& v) { return ReadString(v, config->ResourcesPath); } },
        { "Mode", [&](const json& v) { return ReadEnum(v, MODES, config->Mode); } },
        { "DefaultLanguage", [&](const json& v) { return ReadLanguage(v, config->DefaultLanguage); } },
    };
    for (auto& field : fields)
        if (auto value = data.find(field.Name); value != data.end() && !field.Read(*value))
            return fail(std::string("has an unreadable ") + field.Name + " " + value->dump());
    return config;
}

} // namespace MyClasses
