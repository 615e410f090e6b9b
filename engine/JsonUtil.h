#pragma once
#include "engine/NumberCast.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Deeper than this, outside JSON is refused before any tree is built: copying, printing and building
// objects from a tree recurse once per level.
constexpr int JSON_MAX_DEPTH = 256;

// The parse for every JSON text that comes from outside (files, downloads, stored values): never throws,
// gives a discarded value (`is_discarded()`) for bad JSON or JSON nested deeper than `maxDepth`, with
// the reason in `error` when asked.
nlohmann::json ParseJson(std::string_view text, std::string* error = nullptr, int maxDepth = JSON_MAX_DEPTH);

void LogNumberOutOfRange(const std::string& where, const nlohmann::json& value);

// A JSON number as T through NumberCast; none for a non-number or a number T cannot hold.
template<class T>
std::optional<T> JsonNumber(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::number_unsigned: return NumberCast<T>(value.get<uint64_t>());
    case nlohmann::json::value_t::number_integer: return NumberCast<T>(value.get<int64_t>());
    case nlohmann::json::value_t::number_float: return NumberCast<T>(value.get<double>());
    default: return std::nullopt;
    }
}

// Writes `out` when `value` is a number T can hold; a number out of range is refused with a warning
// that starts with `where()` (only built then) and leaves `out` as it was.
template<class T, class Where>
bool ReadJsonNumber(const nlohmann::json& value, T& out, Where&& where)
{
    auto number = JsonNumber<T>(value);
    if (number) {
        out = *number;
        return true;
    }
    if (value.is_number())
        LogNumberOutOfRange(where(), value);
    return false;
}

// Reads of outside JSON that never throw: a missing key or a value of another type gives the fallback.
inline std::string JsonString(const nlohmann::json& object, std::string_view key, std::string fallback = {})
{
    if (!object.is_object())
        return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// A whole number that fits an int; anything else, a number out of range included, gives the fallback.
inline int JsonInt(const nlohmann::json& object, std::string_view key, int fallback = 0)
{
    if (!object.is_object())
        return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? JsonNumber<int>(*it).value_or(fallback) : fallback;
}

// A field holding exactly `count` numbers that fit T; a missing field is fine unless `required`.
// On false `out` may be partly written.
template<class T>
bool JsonNumbers(const nlohmann::json& object, std::string_view key, T* out, size_t count, bool required = false)
{
    auto it = object.find(key);
    if (it == object.end())
        return !required;
    if (!it->is_array() || it->size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        auto number = JsonNumber<T>((*it)[i]);
        if (!number)
            return false;
        out[i] = *number;
    }
    return true;
}

} // namespace engine
