#pragma once
#include "engine/JsonUtil.h"
#include "engine/JsonAsset.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Reading the configuration records: a field that is absent or of the wrong type keeps its default,
// since the assets are edited by hand.
namespace MyClasses::UI::detail {

template<class T>
void ReadField(const nlohmann::json& data, const char* key, T& out)
{
    auto it = data.find(key);
    if (it == data.end())
        return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean())
            out = it->template get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        if (auto number = engine::JsonNumber<int>(*it); number && it->is_number_integer())
            out = static_cast<T>(*number);
    } else if constexpr (std::is_integral_v<T>) {
        if (auto number = engine::JsonNumber<T>(*it); number && it->is_number_integer())
            out = *number;
    } else if constexpr (std::is_floating_point_v<T>) {
        out = engine::JsonNumber<T>(*it).value_or(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string())
            out = it->template get<std::string>();
    }
}

// The record of the configuration asset at `path`; none when it is missing or not a JSON object.
template<class T>
std::optional<T> LoadRecord(const std::string& path)
{
    auto asset = engine::Resources::Load<engine::JsonAsset>(path);
    if (!asset || !asset->Data.is_object())
        return std::nullopt;
    return T::FromJson(asset->Data);
}

// Every object entry of the list under `key`, made into a record by `T::FromJson`.
template<class T>
void ReadList(const nlohmann::json& data, const char* key, std::vector<T>& out)
{
    auto it = data.find(key);
    if (it == data.end() || !it->is_array())
        return;
    for (const auto& entry : *it)
        if (entry.is_object())
            out.push_back(T::FromJson(entry));
}

} // namespace MyClasses::UI::detail
