#pragma once
#include <SDL_rect.h>
#include <cstdint>

struct SDL_Surface;

namespace engine {

// Blends straight-alpha RGBA32 pixels onto an ARGB8888 frame with exactly the result of the software
// renderer's blended copy, several times faster: its per-pixel blitter is most of a full redraw.
class FrameBlend {
public:
    // Whether `source` can be blended onto `frame` here.
    static bool Fits(const SDL_Surface* source, const SDL_Surface* frame);
    // Blends `from` (within `source`) onto `frame` with its top-left corner at `to`; only what falls
    // inside the frame is written.
    static void Blend(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* frame, SDL_Point to);
    // `count` source pixels (RGBA32 read as 32-bit words) blended onto as many frame pixels.
    static void BlendRow(const uint32_t* source, uint32_t* frame, int count);
};

} // namespace engine
