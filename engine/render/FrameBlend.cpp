#include "engine/render/FrameBlend.h"

#include <SDL.h>
#include <algorithm>

namespace engine {

namespace {
// RGBA32's bytes read as one word, alpha in the top byte.
constexpr bool WORDS_ARE_ABGR = SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888;
constexpr int RUN = 16;

// An RGBA32 word in the frame's layout: red and blue change places.
inline uint32_t Swapped(uint32_t s) { return (s & 0xff00ff00u) | ((s & 0xffu) << 16) | ((s >> 16) & 0xffu); }

// The software blitter's rounding, kept bit for bit: colour moves towards the source by
// (source - frame) * alpha / 256 rounded down, that is (source * alpha + frame * (256 - alpha)) / 256,
// the frame's alpha keeps (255 - alpha) / 256 of itself, and alpha 0 and 255 leave the frame or write
// the source as they are. Every product and sum fits 16 bits, which vectorises best.
inline uint32_t Mix(uint32_t source, uint32_t frame, uint32_t a)
{
    return static_cast<uint16_t>(static_cast<uint16_t>(source * a) + static_cast<uint16_t>(frame * (256 - a))) >> 8;
}

inline uint32_t BlendPixel(uint32_t s, uint32_t d)
{
    const uint32_t a = s >> 24;
    const uint32_t r = Mix(s & 0xff, (d >> 16) & 0xff, a), g = Mix((s >> 8) & 0xff, (d >> 8) & 0xff, a), b = Mix((s >> 16) & 0xff, d & 0xff, a);
    const uint32_t alpha = a + (static_cast<uint16_t>((d >> 24) * (255 - a)) >> 8);
    const uint32_t blended = (alpha << 24) | (r << 16) | (g << 8) | b;
    return a == 0 ? d : (a == 255 ? Swapped(s) : blended);
}

// Whole runs of clear or opaque pixels (a picture's margins and inside) skip the arithmetic.
inline void BlendRun(const uint32_t* s, uint32_t* d, int n)
{
    uint32_t any = 0, all = 0xff000000u;
    for (int i = 0; i < n; ++i) {
        any |= s[i];
        all &= s[i];
    }
    if ((any >> 24) == 0)
        return;
    if ((all >> 24) == 0xff) {
        for (int i = 0; i < n; ++i)
            d[i] = Swapped(s[i]);
        return;
    }
    for (int i = 0; i < n; ++i)
        d[i] = BlendPixel(s[i], d[i]);
}
} // namespace

bool FrameBlend::Fits(const SDL_Surface* source, const SDL_Surface* frame)
{
    return WORDS_ARE_ABGR && source && frame && source->format->format == SDL_PIXELFORMAT_RGBA32 && frame->format->format == SDL_PIXELFORMAT_ARGB8888
        && !SDL_MUSTLOCK(source) && !SDL_MUSTLOCK(frame);
}

void FrameBlend::BlendRow(const uint32_t* source, uint32_t* frame, int count)
{
    int i = 0;
    for (; i + RUN <= count; i += RUN)
        BlendRun(source + i, frame + i, RUN);
    BlendRun(source + i, frame + i, count - i);
}

void FrameBlend::Blend(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* frame, SDL_Point to)
{
    const SDL_Rect placed { to.x, to.y, from.w, from.h }, whole { 0, 0, frame->w, frame->h };
    SDL_Rect cut;
    if (!SDL_IntersectRect(&placed, &whole, &cut))
        return;
    const int sx = from.x + cut.x - to.x, sy = from.y + cut.y - to.y;
    for (int y = 0; y < cut.h; ++y) {
        const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) + static_cast<size_t>(sy + y) * source->pitch) + sx;
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) + static_cast<size_t>(cut.y + y) * frame->pitch) + cut.x;
        BlendRow(s, d, cut.w);
    }
}

} // namespace engine
