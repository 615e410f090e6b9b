#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace piecesprites {

struct Rgba {
    float R { 0 }, G { 0 }, B { 0 }, A { 0 };
};

// Straight-alpha colour from 0..255 channels, the way colours are written down.
constexpr Rgba Colour(int r, int g, int b, int a = 255)
{
    return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f };
}

// A square-pixel RGBA picture kept premultiplied so that scaling and layering never fringe.
class Canvas {
public:
    Canvas(int width, int height);
    // Copies a surface of any format; its pixels are taken as straight alpha.
    static Canvas FromSurface(SDL_Surface* surface);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgba At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    // Fills what `shape` covers: it gives the colour (straight alpha) at a point, or alpha 0 outside.
    // Four by four samples per pixel keep the edges smooth.
    void Paint(const std::function<Rgba(float x, float y)>& shape);
    // Lays `src` over this canvas, scaled into the box (x, y, w, h) with an area filter.
    void Draw(const Canvas& src, float x, float y, float w, float h, float opacity = 1.0f);
    // The smallest box holding every pixel that is not fully clear; the whole canvas when it is empty.
    void Bounds(int& x, int& y, int& w, int& h) const;
    // A copy of `src` scaled to fit centred in a size × size box, keeping its proportions.
    void DrawFitted(const Canvas& src, float cx, float cy, float size, float opacity = 1.0f);
    Canvas Crop(int x, int y, int w, int h) const;
    // Every covered pixel becomes `colour` with its own coverage: a silhouette for shadows and outlines.
    Canvas Silhouette(Rgba colour) const;

    // 8-bit straight-alpha RGBA rows, top row first.
    std::vector<uint8_t> ToBytes() const;

private:
    void Blend(int x, int y, Rgba premultiplied);

    int _width;
    int _height;
    std::vector<Rgba> _pixels;
};

// Signed distance to a rounded box centred at (cx, cy) with half extents (hw, hh): negative inside.
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius);
// Distance to the segment (ax, ay)-(bx, by).
float Segment(float x, float y, float ax, float ay, float bx, float by);

} // namespace piecesprites
