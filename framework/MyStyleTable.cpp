/*
 * Turns parsed JSON into style numbers and field values for the style configurations.
 * ForEachRecord walks the list, settles each record's style through StyleNumber and passes the
 * record to the caller's callback, which can pick out fields with the Read functions. A bad record
 * costs only itself and a log line, while a missing list fails the whole call. The readers write
 * their output after the value has passed its checks, so the caller's defaults survive both absent
 * and malformed fields.
 */
#include "framework/MyStyleTable.h"

#include "engine/JsonUtil.h"

#include "engine/Log.h"

#include <charconv>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

namespace MyClasses {

using nlohmann::json;

namespace {

// number holds the style of the current group's first name. With groups A_ (5), B (0) and C_ (3),
// A_5 gives 5, B gives 6 and C_2 gives 7 + 2 - 1 = 8.
std::optional<int> NumberOfName(std::string_view name, const MyStyleTable::Names& names)
{
    int number = 1;
    for (const auto& group : names.Groups) {
        if (group.Count == 0) {
            if (name == group.Prefix)
                return number;
            ++number;
            continue;
        }
        if (name.size() > group.Prefix.size() && name.starts_with(group.Prefix)) {
            std::string_view digits = name.substr(group.Prefix.size());
            int index = 0;
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole rest must be a plain number without leading zeros and within the count: of
            // five, A_01, A_1x and A_6 fail. A failed match moves on to the next group, which lets
            // one prefix begin with another.
            if (error == std::errc() && end == digits.data() + digits.size() && digits.front() != '0' && index >= 1 && index <= group.Count)
                return number + index - 1;
        }
        number += group.Count;
    }
    return std::nullopt;
}

bool ReadFloats(const json& value, float* out, size_t minCount, size_t maxCount)
{
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
        return false;
    // All items are checked before the first write, so a bad one leaves out untouched.
    for (const auto& item : value)
        if (!engine::JsonNumber<float>(item))
            return false;
    for (size_t i = 0; i < value.size(); ++i)
        out[i] = *engine::JsonNumber<float>(value[i]);
    return true;
}

} // namespace

// A JSON 3.0 is not an integer and gives no style; neither do 0 and Length, which lie just outside
// the range.
std::optional<int> MyStyleTable::StyleNumber(const json& value, const Names& names)
{
    std::optional<int> number;
    if (value.is_number_integer())
        number = engine::JsonNumber<int>(value);
    else if (value.is_string())
        number = NumberOfName(value.get<std::string>(), names);
    if (number && *number >= 1 && *number < names.Length)
        return number;
    return std::nullopt;
}

bool MyStyleTable::ForEachRecord(const json& data, const std::string& owner, const std::string& path, std::string_view styleField,
    const Names& names, const std::function<bool(int, const json&)>& readRecord)
{
    const std::string where = "[" + owner + "] Load(): \"" + path + "\" ";
    auto infos = data.is_object() ? data.find("Infos") : data.end();
    if (!data.is_object() || infos == data.end() || !infos->is_array()) {
        engine::Log::Error(where + "has no Infos list");
        return false;
    }
    for (size_t i = 0; i < infos->size(); ++i) {
        const json& record = (*infos)[i];
        if (!record.is_object()) {
            engine::Log::Error(where + "has an unreadable record " + record.dump());
            continue;
        }
        auto named = record.find(std::string(styleField));
        // A style field that fails is not replaced by the place in the list. Without the field,
        // the record at index 3 gets style 3.
        std::optional<int> number = named != record.end() ? StyleNumber(*named, names) : StyleNumber(json(i), names);
        if (!number) {
            // The first place stands for no style: an unnamed record there is simply unused.
            if (named != record.end() || i != 0)
                engine::Log::Error(where + "has a record of no style " + record.dump());
            continue;
        }
        // Two records of one style both reach the callback, in list order.
        if (!readRecord(*number, record))
            engine::Log::Error(where + "has an unreadable record " + record.dump());
    }
    return true;
}

bool MyStyleTable::ReadString(const json& record, const char* field, std::string& out)
{
    auto it = record.find(field);
    if (it == record.end())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

bool MyStyleTable::ReadInt(const json& record, const char* field, int& out)
{
    auto it = record.find(field);
    if (it == record.end())
        return true;
    auto number = it->is_number_integer() ? engine::JsonNumber<int>(*it) : std::nullopt;
    if (!number)
        return false;
    out = *number;
    return true;
}

bool MyStyleTable::ReadColor(const json& record, const char* field, engine::Color& out)
{
    auto it = record.find(field);
    if (it == record.end())
        return true;
    // Starting from ones makes alpha 1 when only three numbers are given.
    engine::Color color { 1.0f };
    if (!ReadFloats(*it, glm::value_ptr(color), 3, 4))
        return false;
    out = color;
    return true;
}

bool MyStyleTable::ReadVector2(const json& record, const char* field, glm::vec2& out)
{
    auto it = record.find(field);
    if (it == record.end())
        return true;
    glm::vec2 value { 0.0f };
    if (!ReadFloats(*it, glm::value_ptr(value), 2, 2))
        return false;
    out = value;
    return true;
}

} // namespace MyClasses
