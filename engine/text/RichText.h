#pragma once
#include "engine/render/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What markup changes for a stretch of text. Unset fields leave the text's own settings.
struct SpanStyle {
    std::optional<Color> TextColor;
    bool Bold { false };
    bool Italic { false };
    std::optional<int> Size;
    bool operator==(const SpanStyle&) const = default;
};

struct StyledSpan {
    std::string Text;
    SpanStyle Style;
};

// The markup subset labels use: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <i>,
// <size=N>, nested, each closed by its own </tag> (unclosed tags run to the end). Anything else
// that looks like a tag, and a closing tag with nothing open to close, stays as text.
class RichText {
public:
    static std::vector<StyledSpan> Parse(std::string_view markup);
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
