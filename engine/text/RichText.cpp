/*
 * Turns markup into styled spans by walking the text once with a stack of open tags. Each
 * recognised tag first flushes the text gathered so far under the style in force before it, then
 * changes the stack. The style of a stretch is worked out afresh from the stack, so closing a tag
 * brings back whatever lies beneath it. What is not recognised falls through as plain characters.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace engine {

namespace {
enum class TagKind { Bold, Italic, Color, Size };

struct OpenTag {
    TagKind Kind;
    Color Value { 1.0f };
    int Size { 0 };
};

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// Strips one pair of matching quotes, single or double; a lone or mismatched quote stays and makes
// the value fail later.
std::string_view Unquote(std::string_view v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<int> ParseSize(std::string_view v)
{
    v = Unquote(v);
    int size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must use up the whole value, so "12px" is refused, as are zero, negatives,
    // overflow and anything above 1000.
    if (ec != std::errc() || end != v.data() + v.size() || size <= 0 || size > 1000)
        return std::nullopt;
    return size;
}

std::optional<TagKind> ClosingKind(std::string_view tag)
{
    static const std::map<std::string_view, TagKind> CLOSERS {
        { "/b", TagKind::Bold }, { "/i", TagKind::Italic }, { "/color", TagKind::Color }, { "/size", TagKind::Size }
    };
    auto it = CLOSERS.find(tag);
    return it == CLOSERS.end() ? std::nullopt : std::optional(it->second);
}

std::optional<OpenTag> Opening(std::string_view tag)
{
    if (tag == "b")
        return OpenTag { TagKind::Bold };
    if (tag == "i")
        return OpenTag { TagKind::Italic };
    if (tag.starts_with("color="))
        if (auto c = RichText::ParseColor(Unquote(tag.substr(6))))
            return OpenTag { TagKind::Color, *c };
    if (tag.starts_with("size="))
        if (auto size = ParseSize(tag.substr(5)))
            return OpenTag { TagKind::Size, Color(1.0f), *size };
    return std::nullopt;
}

// Applies a tag to the open set; false when it is not one (it is then shown as text).
bool Apply(std::string_view tag, std::vector<OpenTag>& open)
{
    // The innermost tag of that kind closes, even when others were opened after it: after <b><i>,
    // </b> leaves italic on.
    if (auto kind = ClosingKind(tag)) {
        auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.Kind == *kind; });
        if (it == open.rend())
            return false;
        // A reverse iterator's base() is one element further on, so stepping once more before
        // converting gives the very element found.
        open.erase(std::next(it).base());
        return true;
    }
    if (auto opened = Opening(tag)) {
        open.push_back(*opened);
        return true;
    }
    return false;
}

// Walks from the outermost tag inwards, so the innermost colour or size wins: inside
// <size=10><size=20> the size is 20, and 10 again after one </size>.
SpanStyle StyleOf(const std::vector<OpenTag>& open)
{
    SpanStyle style;
    for (auto& tag : open) {
        switch (tag.Kind) {
        case TagKind::Bold: style.Bold = true; break;
        case TagKind::Italic: style.Italic = true; break;
        case TagKind::Color: style.TextColor = tag.Value; break;
        case TagKind::Size: style.Size = tag.Size; break;
        }
    }
    return style;
}

void Emit(std::vector<StyledSpan>& spans, std::string& text, const SpanStyle& style)
{
    if (text.empty())
        return;
    // Text on both sides of a tag that changed nothing, such as a second <b>, joins into one span.
    if (!spans.empty() && spans.back().Style == style)
        spans.back().Text += text;
    else
        spans.push_back(StyledSpan { std::move(text), style });
    // The string may have been moved from, and the caller goes on filling it, so it must be
    // emptied explicitly.
    text.clear();
}
} // namespace

std::optional<Color> RichText::ParseColor(std::string_view v)
{
    static const std::map<std::string_view, uint32_t> NAMES {
        { "aqua", 0x00ffffff }, { "black", 0x000000ff }, { "blue", 0x0000ffff }, { "brown", 0xa52a2aff }, { "cyan", 0x00ffffff },
        { "darkblue", 0x0000a0ff }, { "fuchsia", 0xff00ffff }, { "green", 0x008000ff }, { "grey", 0x808080ff }, { "gray", 0x808080ff },
        { "lightblue", 0xadd8e6ff }, { "lime", 0x00ff00ff }, { "magenta", 0xff00ffff }, { "maroon", 0x800000ff }, { "navy", 0x000080ff },
        { "olive", 0x808000ff }, { "orange", 0xffa500ff }, { "purple", 0x800080ff }, { "red", 0xff0000ff }, { "silver", 0xc0c0c0ff },
        { "teal", 0x008080ff }, { "white", 0xffffffff }, { "yellow", 0xffff00ff },
    };
    uint32_t rgba = 0;
    if (auto it = NAMES.find(v); it != NAMES.end()) {
        rgba = it->second;
    } else {
        // Names match in lower case only; anything else needs '#' with six or eight hex digits.
        if (v.empty() || v.front() != '#' || (v.size() != 7 && v.size() != 9))
            return std::nullopt;
        for (char ch : v.substr(1)) {
            auto d = HexDigit(ch);
            if (!d)
                return std::nullopt;
            rgba = (rgba << 4) | static_cast<uint32_t>(*d);
        }
        // Six digits carry no alpha, so an opaque one is appended: #ff8000 gives 0x00ff8000, then
        // 0xff8000ff.
        if (v.size() == 7)
            rgba = (rgba << 8) | 0xff;
    }
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

std::vector<StyledSpan> RichText::Parse(std::string_view markup)
{
    std::vector<StyledSpan> spans;
    std::vector<OpenTag> open;
    std::string text;
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                SpanStyle before = StyleOf(open);
                // The tag is tried on a copy, so the open set changes only once the earlier text
                // has been emitted.
                std::vector<OpenTag> after = open;
                if (Apply(markup.substr(i + 1, close - i - 1), after)) {
                    Emit(spans, text, before);
                    open = std::move(after);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' itself is taken as text and the scan resumes right after it. In "a<<b>c"
        // the first '<' is kept, then <b> is still found and makes "c" bold.
        text.push_back(markup[i]);
        ++i;
    }
    Emit(spans, text, StyleOf(open));
    return spans;
}

} // namespace engine
