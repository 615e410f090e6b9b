#pragma once
#include "engine/render/Texture.h"

#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace MyClasses {

// What the text and image style configurations share: style names, the record list and field readers.
// A configuration is { "Infos": [ record, ... ] }; each record names its style in its style field (by
// name or number) or, without one, stands for the style numbered by its place in the list.
class MyStyleTable {
public:
    // Names numbered in order from 1: a group with a count stands for PREFIX1 .. PREFIXn, one
    // without for its prefix alone.
    struct Group {
        std::string_view Prefix;
        int Count;
    };

    struct Names {
        std::span<const Group> Groups;
        int Length; // the number past the last real style
    };

    // The style number of a name or number, within 1 .. Length - 1.
    static std::optional<int> StyleNumber(const nlohmann::json& value, const Names& names);

    // Calls `readRecord(number, record)` for each record; one that names no real style, or that
    // `readRecord` cannot read (false), is left out with an error line. False, with an error line,
    // when `data` holds no record list. `owner` and `path` name the configuration in log lines.
    static bool ForEachRecord(const nlohmann::json& data, const std::string& owner, const std::string& path, std::string_view styleField,
        const Names& names, const std::function<bool(int, const nlohmann::json&)>& readRecord);

    // Field readers: true with `out` set, or false with `out` untouched; an absent field is true.
    static bool ReadString(const nlohmann::json& record, const char* field, std::string& out);
    static bool ReadInt(const nlohmann::json& record, const char* field, int& out);
    // [r, g, b] or [r, g, b, a], each 0 to 1.
    static bool ReadColor(const nlohmann::json& record, const char* field, engine::Color& out);
    static bool ReadVector2(const nlohmann::json& record, const char* field, glm::vec2& out);
};

} // namespace MyClasses
