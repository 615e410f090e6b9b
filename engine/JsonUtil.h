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

// A field holding exactly `count` numbers; a missing field is fine unless `required`. On false `out` may be
// partly written.
inline bool JsonFloatField(const nlohmann::json& object, std::string_view key, float* out, size_t count, bool required = false)
{
    auto it = object.find(key);
    if (it == object.end())
        return !required;
    if (!it->is_array() || it->size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number())
            return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

} // namespace engine
