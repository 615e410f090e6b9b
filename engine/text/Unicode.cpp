/*
 * Converts text between UTF-8 and UTF-32 and sorts code points into scripts, marks, spaces and
 * line-break classes by hard-coded ranges. Nothing here keeps state: each answer depends on the
 * arguments alone. The classifiers build on one another, though: ScriptOf asks IsMark and the
 * Arabic tests, and BreaksAround asks ScriptOf, so widening one table can change the answers of
 * the functions that call it.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <initializer_list>

namespace engine::Unicode {

namespace {
struct Range {
    char32_t First, Last;
};

bool InAny(char32_t c, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.First && c <= r.Last; });
}

bool IsOneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

constexpr char32_t REPLACEMENT = 0xFFFD;

// Number of continuation bytes a lead byte announces; -1 for a byte that cannot start a sequence.
int ContinuationCount(unsigned char b)
{
    if (b < 0x80)
        return 0;
    // 0xC3 shifted right by five is 6, so one byte follows. 0xC0 and 0xC1 pass here as well;
    // Decode rejects them through its minimum for the length.
    if ((b >> 5) == 0x6)
        return 1;
    if ((b >> 4) == 0xE)
        return 2;
    if ((b >> 3) == 0x1E)
        return 3;
    return -1;
}
} // namespace

std::u32string Decode(std::string_view s)
{
    // Indexed by the number of continuation bytes; a smaller value was spread over more bytes than
    // it needs. C0 80 yields 0, below the 0x80 at index 1, and is replaced.
    static constexpr char32_t MIN_FOR_LENGTH[] = { 0, 0x80, 0x800, 0x10000 };
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto lead = static_cast<unsigned char>(s[i]);
        int extra = ContinuationCount(lead);
        // The sign is tested first, since a negative count must not reach the unsigned sum or the
        // shift below. The second test catches a sequence cut off by the end of the input.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(REPLACEMENT);
            // Skipping a single byte lets decoding resume at the earliest possible lead byte; a
            // trailing E2 82 therefore yields two replacements.
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead. With two continuation bytes the mask is 0x0F, so E2
        // 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t c = extra == 0 ? lead : (lead & (0x7F >> (extra + 1)));
        bool valid = true;
        for (int k = 1; k <= extra && valid; ++k) {
            auto cont = static_cast<unsigned char>(s[i + k]);
            valid = (cont >> 6) == 0x2;
            c = (c << 6) | (cont & 0x3F);
        }
        if (!valid || c < MIN_FOR_LENGTH[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

void Append(std::string& out, char32_t c)
{
    // The size picks the shortest form. 0x20AC takes the three-byte branch: E0|2, 80|2 and 80|2C,
    // which is E2 82 AC.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        Append(out, c);
    return out;
}

Script ScriptOf(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return Script::Latin;
    // Marks go before the block tests because many lie inside a script's block: U+064B is in the
    // Arabic range yet must come out as Inherited.
    if (IsMark(c))
        return Script::Inherited;
    if (c < 0xC0 || c == 0xD7 || c == 0xF7)
        return Script::Common;
    if (InAny(c, { { 0x00C0, 0x02AF }, { 0x1E00, 0x1EFF }, { 0x2C60, 0x2C7F }, { 0xA720, 0xA7FF } }))
        return Script::Latin;
    if (InAny(c, { { 0x0370, 0x03FF }, { 0x1F00, 0x1FFF } }))
        return Script::Greek;
    if (InAny(c, { { 0x0400, 0x052F }, { 0x2DE0, 0x2DFF }, { 0xA640, 0xA69F } }))
        return Script::Cyrillic;
    if (InAny(c, { { 0x0590, 0x05FF }, { 0xFB1D, 0xFB4F } }))
        return Script::Hebrew;
    if (IsArabicBase(c) || IsArabicPresentationForm(c))
        return Script::Arabic;
    if (InAny(c, { { 0x0900, 0x097F }, { 0xA8E0, 0xA8FF } }))
        return Script::Devanagari;
    if (c >= 0x0E00 && c <= 0x0E7F)
        return Script::Thai;
    if (InAny(c, { { 0x1780, 0x17FF }, { 0x19E0, 0x19FF } }))
        return Script::Khmer;
    if (InAny(c, { { 0x1100, 0x11FF }, { 0x2E80, 0x2FFF }, { 0x3000, 0x303F }, { 0x3040, 0x33FF }, { 0x3400, 0x4DBF }, { 0x4E00, 0x9FFF },
            { 0xA960, 0xA97F }, { 0xAC00, 0xD7FF }, { 0xF900, 0xFAFF }, { 0xFE30, 0xFE4F }, { 0xFF00, 0xFFEF }, { 0x20000, 0x3FFFF } }))
        return Script::Cjk;
    // Besides the symbol and pictograph blocks, the few characters of the technical and shapes blocks
    // that show as emoji by default (watch, hourglasses, alarm clock, media buttons, small squares).
    if (InAny(c, { { 0x2600, 0x27BF }, { 0x2B00, 0x2BFF }, { 0x1F000, 0x1FAFF }, { 0x231A, 0x231B }, { 0x23E9, 0x23EC }, { 0x23F0, 0x23F0 },
            { 0x23F3, 0x23F3 }, { 0x25FD, 0x25FE } }))
        return Script::Emoji;
    return Script::Common;
}

const char* ScriptTag(Script script)
{
    switch (script) {
    case Script::Greek: return "Grek";
    case Script::Cyrillic: return "Cyrl";
    case Script::Arabic: return "Arab";
    case Script::Hebrew: return "Hebr";
    case Script::Thai: return "Thai";
    case Script::Devanagari: return "Deva";
    case Script::Khmer: return "Khmr";
    case Script::Cjk: return "Hani";
    case Script::Emoji: return "Zyyy";
    // Common and Inherited have no case of their own and share Latin's tag.
    default: return "Latn";
    }
}

bool IsMark(char32_t c)
{
    if (c < 0x0300)
        return false;
    return InAny(c, { { 0x0300, 0x036F }, { 0x0483, 0x0489 }, { 0x0591, 0x05BD }, { 0x05BF, 0x05BF }, { 0x05C1, 0x05C2 }, { 0x05C4, 0x05C5 }, { 0x05C7, 0x05C7 },
               { 0x0610, 0x061A }, { 0x064B, 0x065F }, { 0x0670, 0x0670 }, { 0x06D6, 0x06DC }, { 0x06DF, 0x06E4 }, { 0x06E7, 0x06E8 }, { 0x06EA, 0x06ED },
               { 0x08D3, 0x08FF }, { 0x0900, 0x0903 }, { 0x093A, 0x093C }, { 0x093E, 0x094F }, { 0x0951, 0x0957 }, { 0x0962, 0x0963 },
               { 0x0E31, 0x0E31 }, { 0x0E34, 0x0E3A }, { 0x0E47, 0x0E4E }, { 0x17B4, 0x17D3 }, { 0x17DD, 0x17DD }, { 0x1AB0, 0x1AFF },
               { 0x1DC0, 0x1DFF }, { 0x200D, 0x200D }, { 0x20D0, 0x20FF }, { 0x302A, 0x302F }, { 0x3099, 0x309A }, { 0xFE00, 0xFE0F },
               { 0xFE20, 0xFE2F }, { 0x1F3FB, 0x1F3FF }, { 0xE0020, 0xE007F }, { 0xE0100, 0xE01EF } });
}

// IsMark holds for all three too, so each attaches to the character before it and then pulls in
// the one after.
bool JoinsNext(char32_t c) { return c == 0x094D || c == 0x17D2 || c == 0x200D; }

bool IsSpace(char32_t c)
{
    // The no-break spaces U+00A0, U+2007 and U+202F are kept out, as is the line feed; the
    // zero-width space U+200B counts.
    return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F || c == 0x3000;
}

bool IsDefaultIgnorable(char32_t c)
{
    return c == '\t' || InAny(c, { { 0x00AD, 0x00AD }, { 0x034F, 0x034F }, { 0x061C, 0x061C }, { 0x180B, 0x180F }, { 0x200B, 0x200F }, { 0x202A, 0x202E },
                                    { 0x2060, 0x206F }, { 0xFE00, 0xFE0F }, { 0xFEFF, 0xFEFF }, { 0xE0000, 0xE0FFF } });
}

bool BreaksAround(char32_t c)
{
    // No Cjk range starts below 0x1100, so most text skips the table search. U+3001 does pass as
    // Cjk; it takes NoBreakBefore to keep it off the start of a line.
    if (c < 0x1100 || ScriptOf(c) != Script::Cjk)
        return false;
    // Korean separates words with spaces and wraps at them like Latin text.
    return !InAny(c, { { 0x1100, 0x11FF }, { 0x3130, 0x318F }, { 0xA960, 0xA97F }, { 0xAC00, 0xD7FF } });
}

bool NoBreakBefore(char32_t c)
{
    return IsOneOf(c, U")]},.!?:;%\u3001\u3002\u3005\u300D\u300F\u3011\u3015\u3017\u301F\u309D\u309E\u30FC\u30FD\u30FE\u30FB"
                      U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D"
                      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6");
}

bool NoBreakAfter(char32_t c) { return IsOneOf(c, U"([{\u300C\u300E\u3010\u3014\u3016\u301D\uFF08\uFF3B\uFF5B"); }

bool IsArabicBase(char32_t c) { return InAny(c, { { 0x0600, 0x06FF }, { 0x0750, 0x077F }, { 0x08A0, 0x08FF } }); }

// The second range stops short of U+FEFF, the byte order mark, which shares that block but is no
// letter form.
bool IsArabicPresentationForm(char32_t c) { return InAny(c, { { 0xFB50, 0xFDFF }, { 0xFE70, 0xFEFC } }); }

bool IsArabicDiacritic(char32_t c)
{
    // These ranges are repeated in IsMark; one added only here would let the new diacritic start a
    // cluster of its own.
    return InAny(c, { { 0x0610, 0x061A }, { 0x064B, 0x065F }, { 0x0670, 0x0670 }, { 0x06D6, 0x06DC }, { 0x06DF, 0x06E4 }, { 0x06E7, 0x06E8 }, { 0x06EA, 0x06ED }, { 0x08D3, 0x08FF } });
}

} // namespace engine::Unicode
