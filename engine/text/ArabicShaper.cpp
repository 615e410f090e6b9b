/*
 * Turns Arabic and mixed-direction text into code points a plain left-to-right renderer can draw,
 * with FriBidi doing the bidi analysis, joining and reordering. UTF-8 entry points go through
 * PerLine, which decodes, handles each line as its own paragraph and encodes the result.
 * ShapeParagraph works out levels and joined forms in logical order, and VisualOrder turns those
 * levels into a display permutation. RestoreLogical runs the same analysis on text already in
 * display order. Text and Levels are parallel arrays, so characters may be dropped only before
 * analysis or once the levels are no longer needed.
 */
#include "engine/text/ArabicShaper.h"

#include "engine/text/Unicode.h"

#include <algorithm>
#include <fribidi.h>
#include <numeric>

namespace engine {

namespace {
// Stands where the second letter of a ligature was, so that indices still match Levels until the
// text is output.
constexpr char32_t LIGATURE_FILL = FRIBIDI_CHAR_FILL;

// The casts here and below rely on FriBidiChar and char32_t both being 32 bits wide.
std::vector<FriBidiCharType> BidiTypes(const std::u32string& text)
{
    std::vector<FriBidiCharType> types(text.size());
    fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text.data()), static_cast<FriBidiStrIndex>(text.size()), types.data());
    return types;
}

// Diacritics go before shaping, so levels and joining are worked out on the text that will be
// drawn.
std::u32string Prepare(std::u32string_view line, const ArabicShaper::Options& options)
{
    std::u32string text(line);
    if (!options.KeepDiacritics)
        std::erase_if(text, Unicode::IsArabicDiacritic);
    return text;
}

// Splits at '\n', runs `paragraph` on each piece and joins the results with '\n' again.
template<class F>
std::string PerLine(const std::string& utf8, F&& paragraph)
{
    std::u32string all = Unicode::Decode(utf8);
    std::u32string out;
    size_t start = 0;
    // An empty piece is passed on too, so "a\n" gives two pieces, "a" and "", and the final line
    // break survives.
    while (true) {
        size_t end = all.find(U'\n', start);
        std::u32string_view line = std::u32string_view(all).substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        // A carriage return before the line break stays at the end instead of being reordered.
        bool carriageReturn = !line.empty() && line.back() == U'\r';
        out += paragraph(carriageReturn ? line.substr(0, line.size() - 1) : line);
        if (carriageReturn)
            out.push_back(U'\r');
        if (end == std::u32string::npos)
            break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return Unicode::Encode(out);
}
} // namespace

// Levels, joining and shaping depend on one another in that order. Empty text returns early with
// no levels and a left-to-right base.
ArabicShaper::Paragraph ArabicShaper::ShapeParagraph(std::u32string text)
{
    Paragraph p;
    p.Text = std::move(text);
    const auto len = static_cast<FriBidiStrIndex>(p.Text.size());
    p.Levels.assign(p.Text.size(), 0);
    if (len == 0)
        return p;
    // Points into p.Text, so fribidi_shape below replaces the letters in place.
    auto* str = reinterpret_cast<FriBidiChar*>(p.Text.data());
    std::vector<FriBidiCharType> types = BidiTypes(p.Text);
    std::vector<FriBidiBracketType> brackets(p.Text.size());
    fribidi_get_bracket_types(str, len, types.data(), brackets.data());
    // A neutral start lets the first strong character decide the direction; the call below writes
    // the result back into base.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, p.Levels.data()) == 0) {
        // Only an allocation failure gets here; the text then shows unshaped, left to right.
        std::fill(p.Levels.begin(), p.Levels.end(), 0);
        return p;
    }
    p.RightToLeft = FRIBIDI_IS_RTL(base);
    std::vector<FriBidiArabicProp> props(p.Text.size());
    fribidi_get_joining_types(str, len, props.data());
    // Turns each letter's joining type into the form its neighbours call for, which fribidi_shape
    // then reads from props.
    fribidi_join_arabic(types.data(), len, p.Levels.data(), props.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, p.Levels.data(), len, props.data(), str);
    return p;
}

// An empty or out-of-bounds range gives an empty order. For two Latin letters followed by two
// Hebrew ones in a left-to-right paragraph, levels 0 0 1 1 give the order 0, 1, 3, 2.
std::vector<int> ArabicShaper::VisualOrder(const Paragraph& p, int begin, int end)
{
    if (begin < 0 || end > static_cast<int>(p.Text.size()) || end <= begin)
        return {};
    // The map covers the whole paragraph because FriBidi indexes it from the paragraph's start,
    // not from `begin`.
    std::vector<int> map(p.Text.size());
    std::iota(map.begin(), map.end(), 0);
    std::vector<FriBidiCharType> types = BidiTypes(p.Text);
    // A copy, because reordering resets the levels of whitespace at the line's end, and the same
    // paragraph may be asked for other lines.
    std::vector<FriBidiLevel> levels(p.Levels.begin(), p.Levels.end());
    FriBidiParType base = p.RightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // On failure (allocation only) the map stays the identity: logical order is shown.
    if (fribidi_reorder_line(FRIBIDI_FLAG_REORDER_NSM, types.data(), end - begin, begin, base, levels.data(), nullptr, map.data()) == 0)
        std::iota(map.begin(), map.end(), 0);
    return std::vector<int>(map.begin() + begin, map.begin() + end);
}

// Reversing right-to-left runs a second time undoes it, so the displayed text is analysed as if it
// were logical and reordered again. Two Hebrew letters shown as B A get levels 1 1 and order 1, 0,
// which gives back A B. Empty text or a failed analysis leaves `displayed` alone and returns the
// identity.
std::vector<int> ArabicShaper::RestoreLogical(std::u32string& displayed)
{
    // An Arabic paragraph starts (logically) at its right edge; its base direction follows from
    // the rightmost strong character.
    std::vector<FriBidiCharType> types = BidiTypes(displayed);
    auto rightmost = std::find_if(types.rbegin(), types.rend(), [](FriBidiCharType t) { return FRIBIDI_IS_STRONG(t) != 0; });
    bool rtl = rightmost != types.rend() && FRIBIDI_IS_RTL(*rightmost);
    Paragraph p;
    p.Text = displayed;
    p.Levels.assign(displayed.size(), 0);
    p.RightToLeft = rtl;
    std::vector<FriBidiBracketType> brackets(displayed.size());
    const auto len = static_cast<FriBidiStrIndex>(displayed.size());
    fribidi_get_bracket_types(reinterpret_cast<const FriBidiChar*>(displayed.data()), len, types.data(), brackets.data());
    FriBidiParType base = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (len == 0 || fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, p.Levels.data()) == 0) {
        std::vector<int> identity(displayed.size());
        std::iota(identity.begin(), identity.end(), 0);
        return identity;
    }
    std::vector<int> order = VisualOrder(p, 0, len);
    std::u32string logical;
    logical.reserve(displayed.size());
    for (int from : order) {
        // Characters at odd levels were mirrored when shaped, so mirroring them again restores the
        // original bracket.
        FriBidiChar c = displayed[from], mirrored = c;
        if ((p.Levels[from] & 1) && fribidi_get_mirror_char(c, &mirrored))
            c = mirrored;
        logical.push_back(c);
    }
    displayed = std::move(logical);
    return order;
}

// Looks at letter forms only. Text with no presentation form at all, such as plain Latin, gives
// false.
bool ArabicShaper::IsDisplayOrdered(const std::u32string& text)
{
    bool forms = false;
    for (char32_t c : text) {
        // Shaping leaves punctuation, digits, marks and letters that never join (hamza) as they are;
        // only a joining letter still in its base form shows that the text was not shaped.
        const FriBidiJoiningType joining = fribidi_get_joining_type(c);
        if (Unicode::IsArabicBase(c) && FRIBIDI_ARAB_SHAPES(joining) && FRIBIDI_JOINS_RIGHT(joining))
            return false;
        forms = forms || Unicode::IsArabicPresentationForm(c);
    }
    return forms;
}

bool ArabicShaper::HasRightToLeft(const std::u32string& text)
{
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)) != 0; });
}

std::string ArabicShaper::Shape(const std::string& logicalUtf8, const Options& options)
{
    return PerLine(logicalUtf8, [&](std::u32string_view line) {
        Paragraph p = ShapeParagraph(Prepare(line, options));
        std::u32string visual;
        visual.reserve(p.Text.size());
        // The filler is skipped only after ordering, since the indices refer to the full-length
        // text.
        for (int i : VisualOrder(p, 0, static_cast<int>(p.Text.size())))
            if (p.Text[i] != LIGATURE_FILL)
                visual.push_back(p.Text[i]);
        return visual;
    });
}

std::string ArabicShaper::ShapeLogical(const std::string& logicalUtf8, const Options& options)
{
    return PerLine(logicalUtf8, [&](std::u32string_view line) {
        std::u32string text = ShapeParagraph(Prepare(line, options)).Text;
        // Erasing shifts the indices away from Levels, so only the text leaves this function.
        std::erase(text, LIGATURE_FILL);
        return text;
    });
}

} // namespace engine
