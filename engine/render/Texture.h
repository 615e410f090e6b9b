#pragma once
#include "engine/Resources.h"
#include "engine/SdlHandles.h"
#include "engine/render/RendererTexture.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

using Color = glm::vec4;

// Pixels kept on the CPU (for material variants, masks and screenshots) and uploaded to the
// current renderer on first draw. Loaded from "<name>.png". Move-only: it owns its pixels.
class Texture : public Asset {
public:
    // Takes ownership of the surface (converted to RGBA32).
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    static std::shared_ptr<Texture> Solid(int width, int height, const Color& color);

    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Surface* Surface() const { return _surface.get(); }
    // The renderer's copy; made on first use, dropped when the renderer changes.
    SDL_Texture* Native();
    void Invalidate() { _native.Reset(); }
    // After editing Surface()'s pixels: re-uploads them and retires copies made from the old ones.
    void PixelsChanged()
    {
        _version = NewVersion();
        Invalidate();
    }
    // Names these pixels: no two textures, nor the same texture before and after a change, share one,
    // so caches and the renderer's frame comparison can key on it.
    uint64_t Version() const { return _version; }

private:
    static uint64_t NewVersion();

    SurfacePtr _surface;
    RendererTexture _native;
    uint64_t _version { NewVersion() };
    int _width { 0 }, _height { 0 };
};

// A region of a texture: pixel rect (origin top-left, as stored), nine-slice borders
// (left, bottom, right, top) in pixels, pivot as fractions.
// Loaded from "<name>.png" as a whole-texture sprite; an optional "<name>.sprite.json" beside it
// sets { "border": [l, b, r, t], "pivot": [x, y], "pixelsPerUnit": 100 }.
class Sprite : public Asset {
public:
    std::string Name;
    std::shared_ptr<engine::Texture> Texture;
    int X { 0 }, Y { 0 }, Width { 0 }, Height { 0 };
    glm::vec4 Border { 0.0f };
    glm::vec2 Pivot { 0.5f };
    float PixelsPerUnit { 100.0f };

    bool HasBorder() const { return Border != glm::vec4(0.0f); }
    // None negative, and opposite borders together no wider or taller than the sprite.
    bool BorderFits() const
    {
        return Border.x >= 0 && Border.y >= 0 && Border.z >= 0 && Border.w >= 0 && Border.x + Border.z <= static_cast<float>(Width)
            && Border.y + Border.w <= static_cast<float>(Height);
    }
    static std::shared_ptr<Sprite> WholeTexture(std::shared_ptr<engine::Texture> texture);
};

} // namespace engine
