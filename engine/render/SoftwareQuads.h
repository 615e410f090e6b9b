#pragma once
#include "engine/render/Texture.h"

#include <SDL_rect.h>
#include <memory>
#include <optional>
#include <span>

struct SDL_Color;
struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

// The software renderer fills triangles, scales and tints several times slower than it copies
// same-size pixels. Meshes made only of screen-aligned quads (images, nine-slices, linear fills,
// shadows) are drawn here as copies: each quad's region is stretched and tinted once into a cached
// texture of the size it is drawn at, then copied: its opaque inside without blending, its fully
// transparent margins not at all, only the rest blended. Blending an opaque pixel writes it and
// blending a transparent one changes nothing, so the pixels are those of blending the whole quad.
class SoftwareQuads {
public:
    // Draws the mesh (already in SDL pixels) and returns true, or returns false without drawing when
    // some triangle is not part of an aligned quad.
    static bool TryDraw(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices,
        std::span<const int> indices, int& drawCalls);
    // A mesh and the texture it is drawn with.
    struct Mesh {
        const std::shared_ptr<Texture>& Source;
        std::span<const SDL_Vertex> Vertices;
        std::span<const int> Indices;
    };
    // Draws `over`, blended onto `under` drawn just before it with the same clip and nothing between,
    // as one copy of the two pictures' pixels blended once before, and returns true; false without
    // drawing unless both are single pictures blended here and what of `over` shows lies within the
    // opaque inside of `under` (a face on its tile), or while the pair is new.
    static bool TryDrawOnto(SDL_Renderer* renderer, const Mesh& under, const Mesh& over, int& drawCalls);
    // The largest rect (SDL pixels) in which drawing the mesh writes only fully opaque pixels, so that
    // nothing drawn before it shows there; none when it has no such part or is not drawn here. Makes the
    // copies it would draw, as drawing it would.
    static std::optional<SDL_Rect> OpaqueRect(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture,
        std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // Writes `color` over `rect` (SDL pixels, within the current clip), exactly as a fill without blending.
    static void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color, int& drawCalls);
    // Marks the copies that the mesh would use as still shown, without drawing or making any: for what
    // stays on screen from an earlier frame.
    static void Keep(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices,
        std::span<const int> indices);
    // Ages the cache: copies neither drawn nor kept for MAX_IDLE_FRAMES, or beyond the memory budget,
    // are dropped.
    static void EndFrame();
    static constexpr uint64_t MAX_IDLE_FRAMES = 120;
    // Forgets every copy (the renderer that held them is gone).
    static void Reset();
    // Copies of textures held (the rows kept for solid fills not counted).
    static size_t CachedCount();
    // Pairs of pictures held blended together.
    static size_t CompositeCount();
};

} // namespace engine
