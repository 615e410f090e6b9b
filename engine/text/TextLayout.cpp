/*
 * Turns styled spans into measured lines of glyph runs, with sizes and positions in pixels.
 * TextLayout::Build splits the decoded text at newlines and hands each paragraph to a short-lived
 * ParagraphLayout, which appends its lines to the shared TextBlock. The constructor puts the text
 * in logical order, shapes it, groups characters into items and marks where lines may start.
 * AppendLines then breaks and builds the lines. Breaking works on logical positions, while
 * measuring and building go through DisplayRuns, so the width tested is made of the same runs that
 * are drawn.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/ArabicShaper.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {
// Holds a position in the paragraph without being drawn, so indices into the text, spans, levels
// and items keep matching. It takes the previous character's font, starts no cluster, and
// DisplayRuns leaves it out of the run's string.
constexpr char32_t LIGATURE_FILL = 0xFEFF;
// Widths are whole pixels and rect sizes floats that may miss a whole number by rounding.
constexpr float FIT_TOLERANCE = 0.01f;

// A logical stretch of a paragraph drawn with one face at one size, colour and bidi level.
struct Item {
    FontFace Face;
    int PixelSize { 0 };
    Script RunScript { Script::Common };
    std::optional<Color> TextColor;
    signed char Level { 0 };
};

// Thai and Khmer put no spaces between words: their lines are cut between clusters anywhere.
bool IsWrittenWithoutSpaces(Script script) { return script == Script::Thai || script == Script::Khmer; }

// Markup can add bold or italic to the base style but cannot remove them: a Bold base with an
// italic span gives BoldItalic.
FontStyle Combine(FontStyle base, const SpanStyle& span)
{
    bool bold = base == FontStyle::Bold || base == FontStyle::BoldItalic || span.Bold;
    bool italic = base == FontStyle::Italic || base == FontStyle::BoldItalic || span.Italic;
    return bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// Lays out one paragraph, which contains no newline. It keeps references to the spans and
// settings, so both must outlive it.
class ParagraphLayout {
public:
    ParagraphLayout(std::u32string text, std::vector<int> spanOf, const std::vector<StyledSpan>& spans, const TextSettings& settings)
        : _spans(spans)
        , _settings(settings)
        , _spanOf(std::move(spanOf))
    {
        if (ArabicShaper::IsDisplayOrdered(text)) {
            // The restored order replaces the display order in text, and from[i] is the old index
            // of the character now at i. The span indices must follow it, or markup would land on
            // the wrong characters.
            std::vector<int> from = ArabicShaper::RestoreLogical(text);
            std::vector<int> spanOfLogical(from.size());
            for (size_t i = 0; i < from.size(); ++i)
                spanOfLogical[i] = _spanOf[from[i]];
            _spanOf = std::move(spanOfLogical);
        }
        _bidi = ArabicShaper::HasRightToLeft(text);
        if (_bidi) {
            // _spanOf is not remapped after this, so the shaped text must keep one position per
            // input character. Levels are likewise read with the same index as Text.
            _p = ArabicShaper::ShapeParagraph(std::move(text));
        } else {
            _p.Text = std::move(text);
            _p.Levels.assign(_p.Text.size(), 0);
        }
        // Both steps read the shaped text, so they follow it. _breaks[0] stays false, as the first
        // line starts there anyway.
        Itemize();
        _breaks.assign(_p.Text.size(), false);
        for (int i = 1; i < Size(); ++i)
            _breaks[i] = BreaksBefore(i);
    }

    void AppendLines(TextBlock& block)
    {
        // Breaking the lines sets _breaksInsideWords, so the flag is merged into the block only
        // after this loop.
        for (auto [begin, end] : BreakLines())
            block.Lines.push_back(BuildLine(begin, end));
        block.MissingGlyphs += _missingGlyphs;
        block.BreaksInsideWords = block.BreaksInsideWords || _breaksInsideWords;
    }

private:
    int Size() const { return static_cast<int>(_p.Text.size()); }

    int PixelSizeOf(const SpanStyle& style) const
    {
        if (!style.Size)
            return _settings.PixelSize;
        // A markup size is in interface units: 20 at 1.5 pixels per unit gives 30 pixels. The
        // floor of 1 keeps tiny or negative sizes usable.
        return std::max(1, static_cast<int>(std::lround(*style.Size * _settings.PixelsPerUnit)));
    }

    std::shared_ptr<Font> FontOf(char32_t c, const std::shared_ptr<Font>& previous) const
    {
        Script script = Unicode::ScriptOf(c);
        if (previous && (c == LIGATURE_FILL || script == Script::Inherited))
            return previous;
        // Digits, spaces and punctuation stay with the run they sit in, unless that run is emoji.
        if (previous && script == Script::Common && !previous->IsBitmap() && previous->HasGlyph(c))
            return previous;
        return FontLibrary::FontFor(c, _settings.Font);
    }

    // Walks the characters once, opening a new item whenever font, style, size, colour or level
    // differs from the character before. Every position ends up with an index into _items.
    void Itemize()
    {
        _itemOf.assign(_p.Text.size(), 0);
        std::shared_ptr<Font> previous;
        FontStyle previousStyle = FontStyle::Normal;
        for (int i = 0; i < Size(); ++i) {
            char32_t c = _p.Text[i];
            const SpanStyle& style = _spans[_spanOf[i]].Style;
            std::shared_ptr<Font> font = FontOf(c, previous);
            if (c != LIGATURE_FILL && !Unicode::IsDefaultIgnorable(c) && !font->HasGlyph(c))
                ++_missingGlyphs;
            FontStyle fontStyle = Combine(_settings.Style, style);
            const int pixelSize = PixelSizeOf(style);
            const bool continues = !_items.empty() && font == previous && fontStyle == previousStyle && _items.back().PixelSize == pixelSize
                && _items.back().TextColor == style.TextColor && _items.back().Level == _p.Levels[i];
            if (!continues)
                _items.push_back(Item { font->Face(fontStyle), pixelSize, Script::Common, style.TextColor, _p.Levels[i] });
            Item& current = _items.back();
            Script script = Unicode::ScriptOf(c);
            // The first specific script names the whole item. In "12 ab" with one font, the digits
            // and the space leave it Common until 'a' sets it, so the leading digits are drawn
            // with that script too.
            if (current.RunScript == Script::Common && script != Script::Common && script != Script::Inherited)
                current.RunScript = script;
            _itemOf[i] = static_cast<int>(_items.size()) - 1;
            previous = std::move(font);
            previousStyle = fontStyle;
        }
    }

    bool StartsCluster(int i) const
    {
        char32_t c = _p.Text[i];
        return i == 0 || (!Unicode::IsMark(c) && c != LIGATURE_FILL && !Unicode::JoinsNext(_p.Text[i - 1]));
    }

    // Requires i >= 1. A space does not start a line, so spaces stay at the end of the line
    // before: in "a  b" the only break is before 'b'.
    bool BreaksBefore(int i) const
    {
        char32_t prev = _p.Text[i - 1], cur = _p.Text[i];
        if (!StartsCluster(i) || Unicode::IsSpace(cur))
            return false;
        if (Unicode::IsSpace(prev))
            return true;
        return (Unicode::BreaksAround(prev) || Unicode::BreaksAround(cur)) && !Unicode::NoBreakBefore(cur) && !Unicode::NoBreakAfter(prev);
    }

    // Starts at from + 1 so that BreakLines always advances, and returns Size() when no break is
    // left.
    int NextBreak(int from) const
    {
        int i = from + 1;
        while (i < Size() && !_breaks[i])
            ++i;
        return i;
    }

    int TrimSpaces(int begin, int end) const
    {
        while (end > begin && Unicode::IsSpace(_p.Text[end - 1]))
            --end;
        return end;
    }

    // The longest run of whole clusters from `begin` that fits `width`; at least one cluster.
    int FitClusters(int begin, int end, float width) const
    {
        int best = begin + 1;
        while (best < end && !StartsCluster(best))
            ++best;
        for (int i = best + 1; i <= end; ++i) {
            // Positions inside a cluster are skipped, so a cut cannot part a letter from its
            // marks. The end of the range is a valid stop as well.
            if (i < end && !StartsCluster(i))
                continue;
            if (MeasureLine(begin, i) > width + FIT_TOLERANCE)
                break;
            best = i;
        }
        return best;
    }

    // Greedy: each line takes words while the whole line still fits. Lines are measured whole
    // and in display order, not as a sum of words, so that what fits here is what is drawn.
    std::vector<std::pair<int, int>> BreakLines()
    {
        // With 10-pixel characters and a limit of 40, "aaa bbb" first fits 30 pixels without its
        // trailing space. Adding the second word gives 70, so the line (0, 4) is emitted and "bbb"
        // is tried again on a line of its own, ending as (4, 7).
        std::vector<std::pair<int, int>> lines;
        const std::optional<float> limit = _settings.WrapWidth;
        int lineStart = 0, pos = 0;
        while (limit && pos < Size()) {
            int wordEnd = NextBreak(pos);
            if (MeasureLine(lineStart, TrimSpaces(pos, wordEnd)) <= *limit + FIT_TOLERANCE) {
                pos = wordEnd;
                continue;
            }
            // The word did not fit after others, so the line closes before it. pos stays put, and
            // the word is measured again alone before any cut is considered.
            if (pos > lineStart) {
                lines.emplace_back(lineStart, pos);
                lineStart = pos;
                continue;
            }
            int contentEnd = TrimSpaces(pos, wordEnd);
            int cut = FitClusters(pos, contentEnd, *limit);
            if (cut >= contentEnd) {
                pos = wordEnd; // a single cluster wider than the line gets a line of its own
                continue;
            }
            lines.emplace_back(lineStart, cut);
            _breaksInsideWords = _breaksInsideWords || !IsWrittenWithoutSpaces(Unicode::ScriptOf(_p.Text[pos]));
            // The rest of the cut word opens the next line, where following words may still join
            // it.
            lineStart = pos = cut;
        }
        // The last line is added unconditionally, so an empty paragraph yields one empty line and
        // a blank line in the text keeps its height.
        lines.emplace_back(lineStart, Size());
        return lines;
    }

    std::vector<int> DisplayOrder(int begin, int end) const
    {
        if (_bidi)
            return ArabicShaper::VisualOrder(_p, begin, end);
        std::vector<int> order(static_cast<size_t>(end - begin));
        std::iota(order.begin(), order.end(), begin);
        return order;
    }

    // The runs of [begin, end) in display order, placed from x = 0.
    std::vector<GlyphRun> DisplayRuns(int begin, int end) const
    {
        std::vector<GlyphRun> runs;
        std::vector<int> order = DisplayOrder(begin, end);
        float x = 0;
        for (size_t k = 0; k < order.size();) {
            const int item = _itemOf[order[k]];
            size_t stop = k + 1;
            const int step = stop < order.size() ? order[stop] - order[k] : 0;
            // A run continues while the item is the same and the logical index keeps moving by the
            // same +1 or -1. Where the direction turns or the order jumps, a new run starts.
            while (stop < order.size() && _itemOf[order[stop]] == item && (step == 1 || step == -1) && order[stop] - order[stop - 1] == step)
                ++stop;
            std::string text;
            for (size_t j = k; j < stop; ++j)
                if (_p.Text[order[j]] != LIGATURE_FILL)
                    Unicode::Append(text, _p.Text[order[j]]);
            k = stop;
            if (text.empty())
                continue;
            const Item& look = _items[item];
            GlyphRun run;
            // The width is taken for the whole string with the face, size and script it is drawn
            // with, and the next run starts where this one ends.
            run.Width = GlyphCache::Width(look.Face, look.PixelSize, look.RunScript, text);
            run.Text = std::move(text);
            run.Face = look.Face;
            run.PixelSize = look.PixelSize;
            run.RunScript = look.RunScript;
            run.TextColor = look.TextColor;
            run.X = x;
            run.Ascent = GlyphCache::FaceMetrics(look.Face, look.PixelSize).Ascent;
            x += run.Width;
            runs.push_back(std::move(run));
        }
        return runs;
    }

    float MeasureLine(int begin, int end) const
    {
        float width = 0;
        for (auto& run : DisplayRuns(begin, end))
            width += run.Width;
        return width;
    }

    TextLine BuildLine(int begin, int end) const
    {
        TextLine line;
        int pixelSize = 0;
        // The range still includes trailing spaces, so a large trailing space raises the line
        // although it is trimmed from the runs below.
        for (int i = begin; i < end; ++i)
            pixelSize = std::max(pixelSize, _items[_itemOf[i]].PixelSize);
        if (pixelSize == 0)
            pixelSize = begin < Size() ? _items[_itemOf[begin]].PixelSize : PixelSizeOf({});
        // Height and baseline come from the text's own font, even where runs use fallback faces,
        // so a fallback glyph does not change the line spacing.
        auto metrics = GlyphCache::FaceMetrics(_settings.Font->Face(_settings.Style), pixelSize);
        line.Height = metrics.LineSkip;
        line.Advance = metrics.LineSkip * _settings.LineSpacing;
        line.Ascent = metrics.Ascent;
        line.Runs = DisplayRuns(begin, TrimSpaces(begin, end));
        line.Width = line.Runs.empty() ? 0.0f : line.Runs.back().X + line.Runs.back().Width;
        return line;
    }

    const std::vector<StyledSpan>& _spans;
    const TextSettings& _settings;
    std::vector<int> _spanOf;
    ArabicShaper::Paragraph _p;
    bool _bidi { false };
    std::vector<Item> _items;
    std::vector<int> _itemOf;
    std::vector<bool> _breaks; // a line may start at i
    int _missingGlyphs { 0 };
    bool _breaksInsideWords { false };
};
} // namespace

// Line spacing counts between lines but not below the last one. Three lines of height 20 at
// spacing 1.5 take 30 + 30 + 20 = 80. A count beyond the last line is clamped.
float TextBlock::HeightOf(size_t count) const
{
    count = std::min(count, Lines.size());
    if (count == 0)
        return 0.0f;
    float height = Lines[count - 1].Height;
    for (size_t i = 0; i + 1 < count; ++i)
        height += Lines[i].Advance;
    return height;
}

TextBlock TextLayout::Build(const std::vector<StyledSpan>& spans, const TextSettings& settings)
{
    TextBlock block;
    // Without a font the block has no lines at all, whereas empty text with a font still gets one.
    if (!settings.Font)
        return block;
    std::vector<StyledSpan> all = spans.empty() ? std::vector<StyledSpan> { StyledSpan {} } : spans;
    std::u32string paragraph;
    std::vector<int> spanOf;
    // Lays out the paragraph gathered so far. The strings are moved away, so they are cleared
    // before being filled again.
    auto flush = [&] {
        ParagraphLayout(std::move(paragraph), std::move(spanOf), all, settings).AppendLines(block);
        paragraph.clear();
        spanOf.clear();
    };
    for (size_t s = 0; s < all.size(); ++s) {
        for (char32_t c : Unicode::Decode(all[s].Text)) {
            if (c == U'\n') {
                // A paragraph may run across several spans, as only a newline ends it. Dropping
                // '\r' makes "\r\n" count as one break.
                flush();
            } else if (c != U'\r') {
                paragraph.push_back(c);
                spanOf.push_back(static_cast<int>(s));
            }
        }
    }
    // Runs even when nothing is pending, so "a\n" gives two lines.
    flush();
    for (auto& line : block.Lines) {
        block.Width = std::max(block.Width, line.Width);
        for (auto& run : line.Runs)
            block.HasOwnColors = block.HasOwnColors || run.TextColor || run.Face.StrikeSize > 0;
    }
    block.Height = block.HeightOf(block.Lines.size());
    return block;
}

} // namespace engine
