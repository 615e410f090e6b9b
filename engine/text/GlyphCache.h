#pragma once
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// Measured and rasterised runs of text, kept so that the same words are neither measured nor
// drawn twice. Every run is shaped by HarfBuzz (through SDL_ttf) left to right, in the order
// given: right-to-left text arrives here already in display order. Bitmap faces are drawn at
// their strike size and scaled to the size asked for.
class GlyphCache {
public:
    struct Metrics {
        float Ascent { 0 };
        float Descent { 0 }; // positive, below the baseline
        float LineSkip { 0 };
    };
    static Metrics FaceMetrics(const FontFace& face, int pixelSize);
    static float Width(const FontFace& face, int pixelSize, Script script, const std::string& utf8);
    // RGBA32 pixels with straight alpha, as tall as the face (top at its ascent). Colour glyphs
    // keep their own colours. Null for empty text or a face that cannot be opened.
    static std::shared_ptr<SDL_Surface> Render(const FontFace& face, int pixelSize, Script script, const std::string& utf8, uint32_t rgba);

    static size_t CachedRuns();
    static void Clear();
};

} // namespace engine
