/*
 * Holds a texture's pixels in an RGBA32 surface and uploads them to the current renderer when
 * Native is first asked for them. Two loaders are registered for the same ".png" extension, one
 * per asset type. The sprite loader asks Resources for the Texture of the same path, wraps it
 * whole, and then lets an optional sidecar file override border, pivot and scale.
 */
#include "engine/render/Texture.h"

#include "engine/JsonUtil.h"

#include "engine/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/RenderContext.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
using nlohmann::json;

std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, const std::string& path)
{
    std::string error;
    auto texture = ImageDecoder::DecodeFile(file, error);
    if (!texture)
        Log::Error("[Texture] Load(): \"" + path + "\" could not be loaded: " + error);
    return texture;
}


// The sidecar is optional; a malformed one is reported and the sprite keeps its defaults.
void ApplySidecar(Sprite& sprite, const std::filesystem::path& pngFile, const std::string& path)
{
    // For "p01.png" this looks for "p01.sprite.json" in the same folder.
    auto sidecar = pngFile;
    sidecar.replace_extension(".sprite.json");
    auto text = Resources::ReadText(sidecar);
    if (!text)
        return;
    json data = ParseJson(*text);
    // Values are read into a copy, so a file that fails halfway leaves the real sprite untouched.
    // The copy also carries Width and Height, which BorderFits needs.
    Sprite read = sprite;
    bool ok = data.is_object() && JsonNumbers(data, "border", &read.Border.x, 4) && JsonNumbers(data, "pivot", &read.Pivot.x, 2);
    if (ok && data.contains("pixelsPerUnit")) {
        auto ppu = JsonNumber<float>(data["pixelsPerUnit"]);
        ok = ppu && *ppu > 0;
        read.PixelsPerUnit = ok ? *ppu : read.PixelsPerUnit;
    }
    if (!ok || !read.BorderFits()) {
        Log::Warning("[Sprite] Load(): \"" + path + ".sprite.json\" is malformed; the sprite keeps its defaults");
        return;
    }
    sprite.Border = read.Border;
    sprite.Pivot = read.Pivot;
    sprite.PixelsPerUnit = read.PixelsPerUnit;
}

std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& file, const std::string& path)
{
    auto sprite = Sprite::WholeTexture(Resources::Load<Texture>(path));
    if (!sprite)
        return nullptr;
    sprite->Name = file.stem().string();
    ApplySidecar(*sprite, file, path);
    return sprite;
}

const bool sRegistered = [] {
    Resources::RegisterLoader<Texture>({ ".png" }, LoadPng);
    Resources::RegisterLoader<Sprite>({ ".png" }, LoadSprite);
    return true;
}();
} // namespace

// Counting starts at 1, so 0 can stand for "no version yet" in a cache. The counter is atomic, so
// textures made on different threads still get different numbers.
uint64_t Texture::NewVersion()
{
    static std::atomic<uint64_t> next { 1 };
    return next++;
}

// The surface is consumed on failure too. If it is already RGBA32 it is passed on as it is;
// otherwise a converted one is made and `given` frees the original on return.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface)
{
    if (!surface)
        return nullptr;
    SurfacePtr given(surface);
    SurfacePtr rgba(surface->format->format == SDL_PIXELFORMAT_RGBA32 ? given.release() : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->_width = rgba->w;
    texture->_height = rgba->h;
    texture->_surface = std::move(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, const Color& color)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes 255.
    auto to8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, to8(color.r), to8(color.g), to8(color.b), to8(color.a)));
    return FromSurface(s);
}

// Returns null while there is no renderer or no surface. Nothing is remembered about a failed
// upload, so the next call tries again. The texture keeps ownership of the returned pointer.
SDL_Texture* Texture::Native()
{
    if (_native)
        return _native.Get();
    SDL_Renderer* renderer = RenderContext::Renderer();
    if (!renderer || !_surface)
        return nullptr;
    _native = RendererTexture(SDL_CreateTextureFromSurface(renderer, _surface.get()));
    if (_native)
        SDL_SetTextureBlendMode(_native.Get(), SDL_BLENDMODE_BLEND);
    return _native.Get();
}

std::shared_ptr<Sprite> Sprite::WholeTexture(std::shared_ptr<engine::Texture> texture)
{
    if (!texture)
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->Width = texture->Width();
    sprite->Height = texture->Height();
    sprite->Texture = std::move(texture);
    return sprite;
}

} // namespace engine
