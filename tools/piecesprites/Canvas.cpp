/*
 * Composes images on a float canvas whose pixels hold colour already multiplied by alpha. Surfaces
 * are converted to that form on loading, shapes and scaled images are averaged per pixel and laid
 * over the canvas through Blend, and ToBytes divides alpha out again for export. Keeping colour
 * premultiplied in between lets samples be summed and weighted without clear pixels tinting the
 * result. The free functions at the end give distances from which shapes for Paint can be built.
 */
#include "Canvas.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace piecesprites {

namespace {
// Samples per side of a pixel: 4 x 4 = 16 calls of the shape for each pixel.
constexpr int SAMPLES = 4;
}

Canvas::Canvas(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) { }

Canvas Canvas::FromSurface(SDL_Surface* surface)
{
    // Converting first fixes the byte order to R, G, B, A. The caller keeps its surface; just the
    // converted copy is freed here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    Canvas canvas(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, which may be larger than width x 4 because of padding.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            float a = row[x * 4 + 3] / 255.0f;
            canvas._pixels[static_cast<size_t>(y) * canvas._width + x] = { row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a, row[x * 4 + 2] / 255.0f * a, a };
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return canvas;
}

// Lays p over the pixel and expects p premultiplied. Half-opaque white, 0.5 in all four channels,
// over opaque black keeps half of what was there and gives grey 0.5 with alpha 1. Points off the
// canvas are ignored, so callers need not clip.
void Canvas::Blend(int x, int y, Rgba p)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height || p.A <= 0)
        return;
    Rgba& d = _pixels[static_cast<size_t>(y) * _width + x];
    // Rounding can lift alpha slightly above 1; the limit stops the old pixel from being weighted
    // negatively.
    float keep = 1.0f - std::min(p.A, 1.0f);
    d = { p.R + d.R * keep, p.G + d.G * keep, p.B + d.B * keep, p.A + d.A * keep };
}

void Canvas::Paint(const std::function<Rgba(float, float)>& shape)
{
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) {
            Rgba sum;
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // The shape returns plain colour, which is multiplied by alpha as it is
                    // summed. Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel; if 8 of
                    // 16 are opaque red, the pixel gets red 0.5 and alpha 0.5.
                    Rgba c = shape(x + (sx + 0.5f) / SAMPLES, y + (sy + 0.5f) / SAMPLES);
                    sum = { sum.R + c.R * c.A, sum.G + c.G * c.A, sum.B + c.B * c.A, sum.A + c.A };
                }
            constexpr float n = SAMPLES * SAMPLES;
            Blend(x, y, { sum.R / n, sum.G / n, sum.B / n, sum.A / n });
        }
}

void Canvas::Draw(const Canvas& src, float x, float y, float w, float h, float opacity)
{
    if (w <= 0 || h <= 0)
        return;
    // Source pixels per destination pixel: an image 100 wide drawn 50 wide gives 2.
    float sxPerDst = src._width / w;
    float syPerDst = src._height / h;
    // The box is rounded outwards, so pixels it covers in part are visited too, then cut to the
    // canvas.
    int x0 = std::max(0, static_cast<int>(std::floor(x)));
    int y0 = std::max(0, static_cast<int>(std::floor(y)));
    int x1 = std::min(_width, static_cast<int>(std::ceil(x + w)));
    int y1 = std::min(_height, static_cast<int>(std::ceil(y + h)));
    for (int dy = y0; dy < y1; ++dy)
        for (int dx = x0; dx < x1; ++dx) {
            // The destination pixel's footprint in source pixels, clipped to the placed box.
            float fx0 = (std::max<float>(dx, x) - x) * sxPerDst, fx1 = (std::min<float>(dx + 1, x + w) - x) * sxPerDst;
            float fy0 = (std::max<float>(dy, y) - y) * syPerDst, fy1 = (std::min<float>(dy + 1, y + h) - y) * syPerDst;
            Rgba sum;
            for (int sy = static_cast<int>(fy0); sy < std::min(src._height, static_cast<int>(std::ceil(fy1))); ++sy) {
                // Each source pixel counts by the part of it that lies inside the footprint, in
                // both directions.
                float wy = std::min<float>(sy + 1, fy1) - std::max<float>(sy, fy0);
                for (int sx = static_cast<int>(fx0); sx < std::min(src._width, static_cast<int>(std::ceil(fx1))); ++sx) {
                    float wx = std::min<float>(sx + 1, fx1) - std::max<float>(sx, fx0);
                    Rgba c = src.At(sx, sy);
                    float k = wx * wy;
                    sum = { sum.R + c.R * k, sum.G + c.G * k, sum.B + c.B * k, sum.A + c.A * k };
                }
            }
            // Dividing by a whole pixel's footprint leaves partly covered edge pixels partly clear.
            float area = sxPerDst * syPerDst / opacity;
            Blend(dx, dy, { sum.R / area, sum.G / area, sum.B / area, sum.A / area });
        }
}

void Canvas::Bounds(int& bx, int& by, int& bw, int& bh) const
{
    // The limits start inside out, so the first visible pixel sets all four, and a maxX still at
    // -1 means that none was found.
    int minX = _width, minY = _height, maxX = -1, maxY = -1;
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (At(x, y).A > 0.02f) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) {
        // An image with nothing visible reports its whole area, which keeps DrawFitted from
        // dividing by an empty size.
        bx = by = 0;
        bw = _width;
        bh = _height;
        return;
    }
    bx = minX;
    by = minY;
    // Both limits are inclusive, hence the added 1.
    bw = maxX - minX + 1;
    bh = maxY - minY + 1;
}

void Canvas::DrawFitted(const Canvas& src, float cx, float cy, float size, float opacity)
{
    int bx, by, bw, bh;
    src.Bounds(bx, by, bw, bh);
    Canvas cut = src.Crop(bx, by, bw, bh);
    // The longer visible side becomes size and the other keeps the proportion: a 40 x 20 picture
    // at size 80 is drawn 80 x 40 around (cx, cy).
    float scale = size / std::max(bw, bh);
    Draw(cut, cx - bw * scale / 2, cy - bh * scale / 2, bw * scale, bh * scale, opacity);
}

Canvas Canvas::Crop(int x, int y, int w, int h) const
{
    Canvas out(w, h);
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
            out._pixels[static_cast<size_t>(dy) * w + dx] = At(x + dx, y + dy);
    return out;
}

// Keeps the image's alpha as a mask and replaces its colour. The colour is given unmultiplied; its
// own alpha scales the mask, so 0.5 on 0.5 gives 0.25.
Canvas Canvas::Silhouette(Rgba colour) const
{
    Canvas out(_width, _height);
    for (size_t i = 0; i < _pixels.size(); ++i) {
        float a = _pixels[i].A * colour.A;
        out._pixels[i] = { colour.R * a, colour.G * a, colour.B * a, a };
    }
    return out;
}

std::vector<uint8_t> Canvas::ToBytes() const
{
    std::vector<uint8_t> bytes(_pixels.size() * 4);
    // Clamping comes before rounding, since a value beyond 255 would wrap in the byte.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < _pixels.size(); ++i) {
        const Rgba& p = _pixels[i];
        float a = std::min(p.A, 1.0f);
        bytes[i * 4] = channel(a > 0 ? p.R / a : 0);
        bytes[i * 4 + 1] = channel(a > 0 ? p.G / a : 0);
        bytes[i * 4 + 2] = channel(a > 0 ? p.B / a : 0);
        bytes[i * 4 + 3] = channel(a);
    }
    return bytes;
}

// Signed distance to the edge, negative inside; hw and hh are half sizes. For a box of 10 by 10
// half size around the origin with radius 2, (13, 0) gives 5 - 2 = 3 and the centre gives -8 - 2 =
// -10.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius)
{
    float qx = std::abs(x - cx) - hw + radius;
    float qy = std::abs(y - cy) - hh + radius;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to the nearest point of the segment, with t clamped to its ends. From (0, 0) to (10,
// 0), the point (13, 4) has t = 1.3, cut to 1, and distance 5. If both ends coincide, it is the
// distance to that point.
float Segment(float x, float y, float ax, float ay, float bx, float by)
{
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len = dx * dx + dy * dy;
    float t = len > 0 ? std::clamp((px * dx + py * dy) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t);
}

} // namespace piecesprites
