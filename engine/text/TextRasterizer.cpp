/*
 * Draws the first lines of a laid-out TextBlock into one RGBA image cropped to the pixels'
 * bounding box. Draw works in two passes: it renders each run through GlyphCache while growing the
 * bounds, then creates a transparent surface of that size and composites the runs onto it with
 * Over. The returned left and top place the image relative to the block's origin.
 */
#include "engine/text/TextRasterizer.h"

#include "engine/text/GlyphCache.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// A rendered run waiting for the second pass, positioned from the block's origin; either
// coordinate may be negative.
struct Placed {
    std::shared_ptr<SDL_Surface> Pixels;
    int X, Y;
};

// Packs red into the highest byte and alpha into the lowest, clamping out-of-range channels: (1,
// 0.5, 0, 1) gives 0xFF8000FF.
uint32_t ToRgba(const Color& c)
{
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

// Source-over with straight alpha on both sides; SDL's blend would darken the edges of glyphs
// drawn onto a transparent image.
void Over(SDL_Surface* dst, const SDL_Surface* src, int x0, int y0)
{
    for (int y = 0; y < src->h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= dst->h)
            continue;
        // Both surfaces must have four bytes per pixel with alpha last.
        const auto* s = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
        auto* d = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int x = 0; x < src->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dst->w)
                continue;
            const Uint8* sp = s + x * 4;
            Uint8* dp = d + dx * 4;
            unsigned sa = sp[3];
            if (sa == 0)
                continue;
            unsigned da = dp[3];
            if (da == 0 || sa == 255) {
                std::copy(sp, sp + 4, dp);
                continue;
            }
            // White at alpha 128 over opaque black keeps 127, giving alpha 255 and channels of
            // 128. oa cannot be zero here, since sa is not.
            unsigned keep = da * (255 - sa) / 255;
            unsigned oa = sa + keep;
            for (int c = 0; c < 3; ++c)
                dp[c] = static_cast<Uint8>((sp[c] * sa + dp[c] * keep) / oa);
            dp[3] = static_cast<Uint8>(oa);
        }
    }
}
} // namespace

TextRasterizer::Image TextRasterizer::Draw(const TextBlock& block, size_t lineCount, const std::vector<float>& lineOffsets, uint32_t plainRgba)
{
    std::vector<Placed> placed;
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    float lineTop = 0;
    for (size_t i = 0; i < std::min(lineCount, block.Lines.size()); ++i) {
        const TextLine& line = block.Lines[i];
        float offset = i < lineOffsets.size() ? lineOffsets[i] : 0.0f;
        for (const GlyphRun& run : line.Runs) {
            uint32_t rgba = run.TextColor ? ToRgba(*run.TextColor) : plainRgba;
            auto pixels = GlyphCache::Render(run.Face, run.PixelSize, run.RunScript, run.Text, rgba);
            if (!pixels)
                continue;
            int x = static_cast<int>(std::lround(offset + run.X));
            // Lowers runs with a smaller ascent so baselines meet: ascent 12 in a line of 18
            // starts 6 pixels down.
            int y = static_cast<int>(std::lround(lineTop + line.Ascent - run.Ascent));
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + pixels->w);
            bottom = std::max(bottom, y + pixels->h);
            placed.push_back(Placed { std::move(pixels), x, y });
        }
        // Advances even when the line drew nothing, so blank lines keep their space.
        lineTop += line.Advance;
    }
    if (placed.empty() || right <= left || bottom <= top)
        return {};
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image)
        return {};
    // Over relies on zero alpha to recognise pixels not yet drawn.
    SDL_memset(image->pixels, 0, static_cast<size_t>(image->pitch) * image->h);
    for (auto& p : placed)
        Over(image.get(), p.Pixels.get(), p.X - left, p.Y - top);
    return Image { std::move(image), left, top };
}

} // namespace engine
