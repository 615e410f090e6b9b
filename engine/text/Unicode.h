#pragma once
#include <string>
#include <string_view>

namespace engine {

// Writing systems that pick a font and a shaping mode. Common characters (digits, spaces,
// punctuation) go with their neighbours; Inherited ones (combining marks, joiners) with the
// character before them.
enum class Script { Common, Inherited, Latin, Greek, Cyrillic, Arabic, Hebrew, Thai, Devanagari, Khmer, Cjk, Emoji };

namespace Unicode {

// Invalid bytes decode as U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
void Append(std::string& utf8, char32_t c);

Script ScriptOf(char32_t c);
// The ISO 15924 tag HarfBuzz shapes a run of this script with.
const char* ScriptTag(Script script);

// Never starts a cluster: combining marks, variation selectors, emoji modifiers.
bool IsMark(char32_t c);
// Glues the next character to it (virama, coeng, zero-width joiner).
bool JoinsNext(char32_t c);
bool IsSpace(char32_t c);
// Drawn as nothing by design (joiners, direction marks, variation selectors, tags, tab): a font
// need not have a glyph for them.
bool IsDefaultIgnorable(char32_t c);
// Scripts written without spaces between words: a line may break before and after these.
bool BreaksAround(char32_t c);
// Closing punctuation that must not start a line, opening that must not end one.
bool NoBreakBefore(char32_t c);
bool NoBreakAfter(char32_t c);

// Arabic letters and marks as typed (logical, not yet shaped).
bool IsArabicBase(char32_t c);
// Arabic presentation forms: text already shaped for display.
bool IsArabicPresentationForm(char32_t c);
// Arabic vowel and other diacritic marks.
bool IsArabicDiacritic(char32_t c);

} // namespace Unicode
} // namespace engine
