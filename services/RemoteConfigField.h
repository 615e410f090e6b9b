#pragma once
#include "engine/JsonUtil.h"
#include "engine/PlayerPrefs.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Tandeo {

// One member of a remote-configuration record: its key (JSON member name and preference key), where it
// lives in the record, whether the preference store mirrors it, whether a fetched record without it is
// refused whole, and the range a number must lie in to be taken.
template<class Record>
struct RemoteConfigField {
    using Member = std::variant<int Record::*, int64_t Record::*, std::string Record::*, bool Record::*>;
    // Seconds are turned into milliseconds by the readers; this keeps those within 32 bits.
    static constexpr int64_t MAX_SECONDS = 2147483;

    std::string_view Key;
    Member Value;
    bool Mirrored { true };
    bool Required { false };
    int64_t Min { 0 };
    int64_t Max { std::numeric_limits<int32_t>::max() };
};

// A fetched record as far as it could be read.
template<class Record>
struct RemoteConfigParse {
    // Absent when the text is not one JSON object or a required member is missing.
    std::optional<Record> Parsed;
    // Members present with a value of the wrong type or out of range; they keep the built-in value.
    std::vector<std::string> Refused;
};

// Reading, mirroring and storing the records, one generic walk over their field tables.
class RemoteConfigRecord {
public:
    // Remote texts longer than this are not configuration.
    static constexpr size_t MAX_TEXT_SIZE = 64 * 1024;

    template<class Record>
    static RemoteConfigParse<Record> Parse(std::string_view text, const Record& builtIn, std::span<const RemoteConfigField<Record>> fields)
    {
        RemoteConfigParse<Record> result;
        if (text.size() > MAX_TEXT_SIZE)
            return result;
        nlohmann::json json = engine::ParseJson(text);
        if (!json.is_object())
            return result;
        Record record = builtIn;
        for (const auto& field : fields) {
            auto it = json.find(field.Key);
            if (it == json.end()) {
                if (field.Required)
                    return {};
                continue;
            }
            if (!std::visit([&](auto member) { return _Take(record.*member, *it, field); }, field.Value)) {
                if (field.Required)
                    return {};
                result.Refused.emplace_back(field.Key);
            }
        }
        result.Parsed = std::move(record);
        return result;
    }

    // The built-in record with every mirrored value that the store holds and that is in range.
    template<class Record>
    static Record LoadMirror(const Record& builtIn, std::span<const RemoteConfigField<Record>> fields)
    {
        Record record = builtIn;
        for (const auto& field : fields) {
            std::string key(field.Key);
            if (!field.Mirrored || !engine::PlayerPrefs::HasKey(key))
                continue;
            std::visit([&](auto member) { _Load(record.*member, key, field); }, field.Value);
        }
        return record;
    }

    // Writes the mirrored values in field order; each value that is not mirrored goes to `unmirrored`
    // at its place in that order.
    template<class Record>
    static void WriteMirror(const Record& record, std::span<const RemoteConfigField<Record>> fields,
        const std::function<void(std::string_view key, const std::string& text)>& unmirrored)
    {
        for (const auto& field : fields) {
            std::visit([&](auto member) {
                const auto& value = record.*member;
                if (field.Mirrored)
                    _Store(value, std::string(field.Key));
                else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                    unmirrored(field.Key, value);
            }, field.Value);
        }
    }

private:
    static std::optional<int64_t> _Integer(const nlohmann::json& value)
    {
        if (value.is_number_unsigned()) {
            uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return std::nullopt;
            return static_cast<int64_t>(u);
        }
        if (value.is_number_integer())
            return value.get<int64_t>();
        return std::nullopt;
    }

    template<class Record, class T>
    static bool _InRange(int64_t value, const RemoteConfigField<Record>& field)
    {
        return value >= field.Min && value <= field.Max && value >= std::numeric_limits<T>::min()
            && value <= std::numeric_limits<T>::max();
    }

    template<class T, class Record>
    static bool _Take(T& target, const nlohmann::json& value, const RemoteConfigField<Record>& field)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string())
                return false;
            target = value.get<std::string>();
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean())
                return false;
            target = value.get<bool>();
            return true;
        } else {
            auto number = _Integer(value);
            if (!number || !_InRange<Record, T>(*number, field))
                return false;
            target = static_cast<T>(*number);
            return true;
        }
    }

    template<class T, class Record>
    static void _Load(T& target, const std::string& key, const RemoteConfigField<Record>& field)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            target = engine::PlayerPrefs::GetString(key, target);
        } else if constexpr (std::is_same_v<T, bool>) {
            target = engine::PlayerPrefs::GetInt(key, target ? 1 : 0) != 0;
        } else {
            int stored = engine::PlayerPrefs::GetInt(key, 0);
            if (_InRange<Record, T>(stored, field))
                target = static_cast<T>(stored);
        }
    }

    static void _Store(const std::string& value, const std::string& key) { engine::PlayerPrefs::SetString(key, value); }
    static void _Store(bool value, const std::string& key) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
    // Every number a field accepts fits an int.
    template<class T>
    static void _Store(T value, const std::string& key) { engine::PlayerPrefs::SetInt(key, static_cast<int>(value)); }
};

} // namespace Tandeo
