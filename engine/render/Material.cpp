/*
 * Turns a JSON file into a Material and registers that loader for ".json" during static
 * initialisation. The text is parsed, then each known key is read on its own into a material that
 * starts with defaults. Only unreadable text or a root that is not an object gives null; a bad
 * field costs just that field.
 */
#include "engine/render/Material.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"

#include <array>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;

// Besides mapping names, the table's size is the upper bound for numeric kinds in ReadKind, so it
// must hold one entry for each enum value, with the values running from 0 without gaps.
constexpr std::array<std::pair<std::string_view, Material::Kind>, 5> KIND_NAMES { {
    { "Default", Material::Kind::Default },
    { "Darkening", Material::Kind::Darkening },
    { "Grayscale", Material::Kind::Grayscale },
    { "Blur", Material::Kind::Blur },
    { "AlphaMask", Material::Kind::AlphaMask },
} };

std::optional<Color> ReadColor(const json& value)
{
    if (!value.is_array() || value.size() < 3 || value.size() > 4)
        return std::nullopt;
    // Starting from ones leaves alpha at 1 when only three numbers are given: [1, 0, 0] becomes
    // (1, 0, 0, 1).
    Color c(1.0f);
    for (size_t i = 0; i < value.size(); ++i) {
        auto number = JsonNumber<float>(value[i]);
        if (!number)
            return std::nullopt;
        c[static_cast<int>(i)] = *number;
    }
    return c;
}

std::optional<Material::Kind> ReadKind(const json& value)
{
    if (value.is_string())
        return Material::KindFromName(value.get<std::string>());
    // With five entries, 3 gives Blur while 5, -1 and 2.0 are refused, so the cast yields only
    // declared kinds.
    if (auto raw = JsonNumber<int>(value); raw && value.is_number_integer() && *raw >= 0 && *raw < static_cast<int>(KIND_NAMES.size()))
        return static_cast<Material::Kind>(*raw);
    return std::nullopt;
}

std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file, const std::string& path)
{
    auto text = Resources::ReadText(file);
    if (!text)
        return nullptr;
    json data = ParseJson(*text);
    if (data.is_discarded() || !data.is_object()) {
        Log::Error("[Material] Load(): \"" + path + "\" is not a JSON object");
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    if (data.contains("kind")) {
        auto kind = ReadKind(data["kind"]);
        if (!kind)
            Log::Warning("[Material] Load(): \"" + path + "\" has an unknown kind; drawn as Default");
        material->MaterialKind = kind.value_or(Material::Kind::Default);
    }
    if (data.contains("tint")) {
        if (auto tint = ReadColor(data["tint"]))
            material->Tint = *tint;
        else
            Log::Warning("[Material] Load(): \"" + path + "\" has a malformed tint");
    }
    if (auto floats = data.find("floats"); floats != data.end() && floats->is_object())
        for (auto& item : floats->items())
            if (float number = 0; ReadJsonNumber(item.value(), number, [&] { return "[Material] Load(): \"" + path + "\" float \"" + item.key() + "\""; }))
                material->SetFloat(item.key(), number);
    // Unlike a bad tint, a malformed entry here is skipped without a warning, and GetColor then
    // returns its caller's fallback.
    if (auto colors = data.find("colors"); colors != data.end() && colors->is_object())
        for (auto& [name, value] : colors->items())
            if (auto c = ReadColor(value))
                material->SetColor(name, *c);
    return material;
}

const bool sRegistered = [] {
    Resources::RegisterLoader<Material>({ ".json" }, LoadMaterial);
    return true;
}();
} // namespace

std::optional<Material::Kind> Material::KindFromName(std::string_view name)
{
    // The match is exact and case-sensitive: "blur" finds nothing.
    for (auto& [n, kind] : KIND_NAMES)
        if (n == name)
            return kind;
    return std::nullopt;
}

} // namespace engine
