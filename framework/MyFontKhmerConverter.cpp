#include "framework/MyFontKhmerConverter.h"

#include <algorithm>
#include <array>
#include <optional>

namespace MyClasses {

namespace {

using Text = std::u16string;

constexpr char16_t COENG = 0x17D2;
constexpr char16_t RO = 0x179A;
constexpr char16_t VO = 0x179C;
constexpr char16_t NYO = 0x1789;
constexpr char16_t LA = 0x17A1;
constexpr char16_t AA = 0x17B6;
constexpr char16_t PRE_E = 0xE069; // the pre-base part of E, OE, YA, IE, OO and AU
constexpr char16_t PRE_AE = 0xE06A;
constexpr char16_t PRE_AI = 0xE06B;
constexpr char16_t PRE_RO = 0xE06C; // subscript RO, drawn before its base
constexpr char16_t SUB_RO = 0xE01C;
constexpr char16_t FIRST_SUB = 0xE001;
constexpr char16_t LAST_SUB = 0xE021;
constexpr char16_t AA_WIDE = 0xE046;
constexpr char16_t AA_NARROW = 0xE047;
constexpr char16_t FIRST_CONSONANT = 0x1780;
constexpr char16_t LAST_CONSONANT = 0x17A2;

// Consonants with a subscript form, in code order; their glyphs skip 0xE00B.
std::vector<char16_t> SubscriptConsonants()
{
    std::vector<char16_t> consonants;
    for (char16_t c = 0x1780; c <= 0x179C; ++c)
        consonants.push_back(c);
    consonants.insert(consonants.end(), { 0x179F, 0x17A0, 0x17A2 });
    return consonants;
}

// Consonant (or subscript glyph) + AA and its ligature.
const std::array<std::pair<char16_t, Text>, 24> AA_LIGATURES { {
    { 0x1780, u"\uE04C\uE046" },
    { 0x1782, u"\uE04D\uE046" },
    { 0x1783, u"\uE04E\uE047" },
    { 0x1785, u"\uE04F\uE046" },
    { 0x1786, u"\uE050\uE046" },
    { 0x1788, u"\uE051\uE047" },
    { 0x178D, u"\uE052\uE047" },
    { 0x178F, u"\uE053\uE046" },
    { 0x1792, u"\uE054\uE046" },
    { 0x1794, u"\uE055\uE046" },
    { 0x1797, u"\uE056\uE046" },
    { 0x1798, u"\uE057\uE047" },
    { 0x1799, u"\uE058\uE047" },
    { 0x179A, u"\uE048" },
    { 0x179B, u"\uE059\uE047" },
    { 0x179F, u"\uE05A\uE047" },
    { 0x17A1, u"\uE05B\uE047" },
    { 0x17A2, u"\uE05C\uE047" },
    { 0xE004, u"\uE05D\uE047" },
    { 0xE009, u"\uE05E\uE047" },
    { 0xE00F, u"\uE05F\uE047" },
    { 0xE016, u"\uE060\uE047" },
    { 0xE01B, u"\uE061\uE047" },
    { 0xE01F, u"\uE062\uE047" },
} };

std::optional<Text> LigatureOf(char16_t c)
{
    auto found = std::find_if(AA_LIGATURES.begin(), AA_LIGATURES.end(), [c](const auto& row) { return row.first == c; });
    return found == AA_LIGATURES.end() ? std::nullopt : std::optional<Text>(found->second);
}

Text Of(std::initializer_list<char16_t> units) { return Text(units); }

// Every occurrence of key, left to right without overlap; what is inserted is not searched again.
Text ReplaceAll(std::u16string_view text, std::u16string_view key, std::u16string_view value)
{
    Text result;
    size_t from = 0;
    for (size_t at = text.find(key); at != std::u16string_view::npos; at = text.find(key, from)) {
        result.append(text.substr(from, at - from));
        result.append(value);
        from = at + key.size();
    }
    if (from == 0)
        return Text(text);
    result.append(text.substr(from));
    return result;
}

} // namespace

void MyFontKhmerConverter::_Add(Text key, Text value)
{
    if (std::none_of(mDictMapping.begin(), mDictMapping.end(), [&key](const auto& row) { return row.first == key; }))
        mDictMapping.emplace_back(std::move(key), std::move(value));
}

void MyFontKhmerConverter::Initialize()
{
    if (!mDictMapping.empty() && mDictMapping.front().first == Of({ COENG, 0x1780 }))
        return;

    // Subscripts: COENG + consonant becomes one glyph.
    char16_t glyph = FIRST_SUB;
    for (char16_t c : SubscriptConsonants()) {
        _Add(Of({ COENG, c }), Of({ glyph }));
        glyph = glyph == 0xE00A ? 0xE00C : glyph + 1;
    }

    // Subscript RO is drawn before its base.
    for (char16_t c : { 0x1780, 0x1782, 0x1784, 0x1785, 0x1787, 0x1789, 0x178A, 0x178C, 0x178F, 0x1791, 0x1792, 0x1793, 0x1794, 0x1796, 0x1798, 0x179C,
             0x179F, 0x17A0 })
        _Add(Of({ c, SUB_RO }), Of({ PRE_RO, c }));

    // Lower vowels under subscripts move down.
    auto lowerVowel = [](char16_t vowel, char16_t shifted, bool withLa) {
        for (char16_t g = FIRST_SUB; g <= LAST_SUB; ++g)
            _Add(Of({ g, vowel }), Of({ g, shifted }));
        if (withLa)
            _Add(Of({ LA, vowel }), Of({ LA, shifted }));
    };
    lowerVowel(0x17BB, 0xE022, true);
    lowerVowel(0x17BC, 0xE023, true);
    lowerVowel(0x17BD, 0xE024, false);

    for (const auto& [c, ligature] : AA_LIGATURES)
        _Add(Of({ c, AA }), ligature);

    // Vowels with a part before the consonant.
    const std::array<char16_t, 8> preBaseVowels { 0x17C4, 0x17C5, 0x17BE, 0x17BF, 0x17C0, 0x17C1, 0x17C2, 0x17C3 };
    for (char16_t vowel : preBaseVowels) {
        for (char16_t c = FIRST_CONSONANT; c <= LAST_CONSONANT; ++c) {
            std::optional<Text> ligature = LigatureOf(c);
            Text value;
            switch (vowel) {
            case 0x17C4: value = ligature ? Of({ PRE_E }) + *ligature : Of({ PRE_E, c, 0xE07C }); break;
            case 0x17C5:
                if (ligature && ligature->size() == 2)
                    value = Of({ PRE_E, (*ligature)[0], static_cast<char16_t>((*ligature)[1] == AA_WIDE ? 0xE049 : 0xE04A) });
                else if (ligature)
                    value = Of({ PRE_E, 0xE04B });
                else
                    value = Of({ PRE_E, c, 0xE07D });
                break;
            case 0x17BE: value = Of({ PRE_E, c, 0xE077 }); break;
            case 0x17BF: value = Of({ PRE_E, c, static_cast<char16_t>(c == NYO ? 0xE032 : 0xE07A) }); break;
            case 0x17C0: value = Of({ PRE_E, c, static_cast<char16_t>(c == NYO ? 0xE033 : 0xE07B) }); break;
            case 0x17C1: value = Of({ PRE_E, c }); break;
            case 0x17C2: value = Of({ PRE_AE, c }); break;
            default: value = Of({ PRE_AI, c }); break;
            }
            _Add(Of({ c, vowel }), std::move(value));
        }
    }

    // Clusters: the pre-base RO glyph goes after a pre-base vowel part.
    for (char16_t pre : { PRE_E, char16_t { 0x17C1 }, PRE_AE, PRE_AI })
        _Add(Of({ PRE_RO, pre }), Of({ pre, PRE_RO }));
    // Above-marks on RO and VO take their shifted forms.
    for (char16_t c : { RO, VO }) {
        const std::array<std::pair<char16_t, char16_t>, 6> marks { { { 0x17B7, 0xE03B }, { 0x17B8, 0xE03C }, { 0x17B9, 0xE03D }, { 0x17BA, 0xE03E },
            { 0x17C6, 0xE03F }, { 0x17C9, 0xE040 } } };
        for (auto [mark, shifted] : marks)
            _Add(Of({ c, mark }), Of({ c, shifted }));
    }
    // A pre-base E in front of a consonant with a subscript, and a vowel above TRIISAP.
    _Add(Of({ 0x1780, 0xE01A, 0x17C1 }), Of({ PRE_E, 0x1780, 0xE01A }));
    _Add(Of({ 0x1794, 0x17CA, 0x17B7 }), Of({ 0x1794, 0x17CA, 0xE025 }));

    // Lone marks, after every row that takes them in context.
    for (char16_t mark = 0x17B7; mark <= 0x17BE; ++mark)
        _Add(Of({ mark }), Of({ static_cast<char16_t>(mark + 0xE000) }));
    for (char16_t mark = 0x17C6; mark <= 0x17D0; ++mark)
        _Add(Of({ mark }), Of({ static_cast<char16_t>(mark + 0xE000) }));
    _Add(Of({ AA }), Of({ 0xE07C }));

    _Add(Of({ 0x1780, 0xE016, 0x17C4 }), Of({ PRE_E, 0x1780, 0xE060, AA_NARROW }));
}

std::u16string MyFontKhmerConverter::Convert(std::u16string_view text)
{
    Text result(text);
    for (const auto& [key, value] : mDictMapping)
        result = ReplaceAll(result, key, value);
    return result;
}

} // namespace MyClasses
