#pragma once
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TextSettings {
    std::shared_ptr<engine::Font> Font;
    int PixelSize { 14 };
    FontStyle Style { FontStyle::Normal };
    float LineSpacing { 1.0f };
    float PixelsPerUnit { 1.0f }; // turns <size=N> into pixels
    std::optional<float> WrapWidth; // pixels; none: lines break only at '\n'
};

// A stretch of a line drawn with one face, in display order. Units are pixels.
struct GlyphRun {
    std::string Text;
    FontFace Face;
    int PixelSize { 0 };
    Script RunScript { Script::Latin };
    std::optional<Color> TextColor; // from markup
    float X { 0 }; // from the line's left edge
    float Width { 0 };
    float Ascent { 0 }; // the face's baseline below the top of its drawn image
};

struct TextLine {
    std::vector<GlyphRun> Runs;
    float Width { 0 };
    float Height { 0 }; // of the line's largest size, before line spacing
    float Advance { 0 }; // from this line's top to the next one's
    float Ascent { 0 }; // baseline below the line's top
};

struct TextBlock {
    std::vector<TextLine> Lines;
    float Width { 0 };
    float Height { 0 };
    // Some runs keep their own colours (markup colours, colour emoji) and cannot be tinted.
    bool HasOwnColors { false };
    // Characters no font in the chain could draw: each shows as the face's missing-glyph box.
    int MissingGlyphs { 0 };
    // Some line was cut inside a word too long for it (scripts written without spaces aside).
    bool BreaksInsideWords { false };
    // Height taken by the first `count` lines.
    float HeightOf(size_t count) const;
};

// Lays text out in lines: runs by script and font (with fallback fonts for what the text's font
// lacks), Arabic joined and every line broken in logical order, then put in display order.
// Lines break at spaces, between CJK characters, and inside a word only when the word alone is
// wider than the line; never inside a cluster (a letter with its marks).
class TextLayout {
public:
    static TextBlock Build(const std::vector<StyledSpan>& spans, const TextSettings& settings);
};

} // namespace engine
