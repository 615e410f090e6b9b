/*
 * Turns an atlas JSON file into a SpriteAtlas whose sprites share one texture, and finds those
 * sprites again by name. A static initializer hands LoadAtlas to Resources, which calls it with
 * the file and its resource path. LoadAtlas resolves the texture before it reads the list, because
 * ReadSprite checks each rect against the texture's size. A malformed file or a missing texture
 * fails the whole load, while a malformed entry costs only that one sprite.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/JsonUtil.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;


std::shared_ptr<Sprite> ReadSprite(const json& entry, const std::shared_ptr<Texture>& texture, float pixelsPerUnit)
{
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
        return nullptr;
    int rect[4] = { 0, 0, 0, 0 };
    auto sprite = std::make_shared<Sprite>();
    if (!JsonNumbers(entry, "rect", rect, 4, true) || !JsonNumbers(entry, "border", &sprite->Border.x, 4, false)
        || !JsonNumbers(entry, "pivot", &sprite->Pivot.x, 2, false))
        return nullptr;
    // Width and Height must be set before the check below, since BorderFits compares the border
    // with them.
    sprite->X = rect[0];
    sprite->Y = rect[1];
    sprite->Width = rect[2];
    sprite->Height = rect[3];
    // In 64 bits: a rect near the int limits must not wrap into the texture.
    bool inside = rect[0] >= 0 && rect[1] >= 0 && rect[2] > 0 && rect[3] > 0 && int64_t(rect[0]) + rect[2] <= texture->Width()
        && int64_t(rect[1]) + rect[3] <= texture->Height() && sprite->BorderFits();
    if (!inside)
        return nullptr;
    sprite->Name = entry["name"].get<std::string>();
    sprite->Texture = texture;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<SpriteAtlas> LoadAtlas(const std::filesystem::path& file, const std::string& path)
{
    auto text = Resources::ReadText(file);
    if (!text)
        return nullptr;
    json data = ParseJson(*text);
    if (!data.is_object() || !data.contains("texture") || !data["texture"].is_string() || !data.contains("sprites") || !data["sprites"].is_array()) {
        Log::Error("[SpriteAtlas] Load(): \"" + path + "\" needs a \"texture\" path and a \"sprites\" list");
        return nullptr;
    }
    auto texture = Resources::Load<Texture>(data["texture"].get<std::string>());
    if (!texture) {
        Log::Error("[SpriteAtlas] Load(): \"" + path + "\" names the missing texture \"" + data["texture"].get<std::string>() + "\"");
        return nullptr;
    }
    // An absent or unreadable value becomes 100, and so does zero or a negative one.
    float ppu = data.contains("pixelsPerUnit") ? JsonNumber<float>(data["pixelsPerUnit"]).value_or(100.0f) : 100.0f;
    if (ppu <= 0)
        ppu = 100.0f;
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->SetTexture(texture);
    for (auto& entry : data["sprites"]) {
        auto sprite = ReadSprite(entry, texture, ppu);
        if (!sprite) {
            Log::Warning("[SpriteAtlas] Load(): \"" + path + "\" has a malformed sprite entry; skipped");
            continue;
        }
        // Sprite "p01" of the atlas "UI/Pieces" gets the path "UI/Pieces/p01".
        sprite->SetPath(path + "/" + sprite->Name);
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

const bool sRegistered = [] {
    Resources::RegisterLoader<SpriteAtlas>({ ".atlas.json" }, LoadAtlas);
    return true;
}();
} // namespace

// A linear search in file order: of two sprites with the same name the first is returned, and an
// unknown name gives null.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const
{
    for (auto& sprite : _sprites)
        if (sprite->Name == name)
            return sprite;
    return nullptr;
}

} // namespace engine
