#pragma once
#include "engine/render/Texture.h"

#include <memory>
#include <span>
#include <vector>

struct SDL_Rect;
struct SDL_Vertex;

namespace engine {

// The software renderer fills a turned textured quad pixel by pixel, several times slower than it copies,
// and most of a burst's or a spark's picture is fully transparent: blending a transparent pixel leaves
// the frame as it was. A turned quad is drawn through clips that leave out the parts of the screen that
// can only sample transparent texels, which changes no pixel and skips most of the work.
class TurnedQuads {
public:
    // For a textured mesh that is one quad mapped affinely (a turned or sheared picture): disjoint rects
    // within `box` (SDL pixels) outside which every pixel of the quad samples a fully transparent texel.
    // False, leaving `rects` empty, for any other mesh.
    static bool VisibleRects(const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
        const SDL_Rect& box, std::vector<SDL_Rect>& rects);
    // Forgets what it knows of textures that are gone.
    static void EndFrame();
};

} // namespace engine
