#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Reads of outside JSON that never throw: a missing key or a value of another type gives the fallback.
inline std::string JsonString(const nlohmann::json& object, std::string_view key, std::string fallback = {})
{
    if (!object.is_object())
        return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline int JsonInt(const nlohmann::json& object, std::string_view key, int fallback = 0)
{
    if (!object.is_object())
        return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

} // namespace engine
