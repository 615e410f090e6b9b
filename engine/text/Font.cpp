/*
 * Describes a font family as up to four files and picks the file for each style, with flags for
 * what SDL_ttf must fake. FromFile looks for the sibling files once, Face chooses among them
 * without opening any, and HasGlyph opens the regular face through FontLibrary and remembers the
 * answer. A static initializer registers the loader that lets Resources create fonts by extension.
 */
#include "engine/text/Font.h"

#include "engine/text/FontLibrary.h"

#include <SDL_ttf.h>

namespace engine {

namespace {
// Whether a glyph exists does not depend on the size, so a small one will do.
constexpr int COVERAGE_PROBE_SIZE = 16;
// In the order of FontStyle, whose values index this array and _files.
constexpr std::array<const char*, 4> STYLE_SUFFIXES { "-Regular", "-Bold", "-Italic", "-BoldItalic" };

// "LiberationSans-Bold" gives "LiberationSans"; a stem that is nothing but a suffix stays whole.
std::string StripStyle(const std::string& stem)
{
    for (const char* suffix : STYLE_SUFFIXES) {
        std::string s(suffix);
        if (stem.size() > s.size() && stem.ends_with(s))
            return stem.substr(0, stem.size() - s.size());
    }
    return stem;
}

const bool sFontLoader = [] {
    Resources::RegisterLoader<Font>({ ".ttf", ".otf", ".ttc" }, [](const std::filesystem::path& file, const std::string&) { return Font::FromFile(file); });
    return true;
}();
} // namespace

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file, int index, int strikeSize)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return nullptr;
    auto font = std::make_shared<Font>();
    font->_family = StripStyle(file.stem().string());
    font->_index = index;
    font->_strikeSize = strikeSize;
    // The given file serves as the regular one, whatever its own suffix says.
    font->_files[0] = file;
    for (size_t style = 1; style < STYLE_SUFFIXES.size(); ++style) {
        auto sibling = file.parent_path() / (font->_family + STYLE_SUFFIXES[style] + file.extension().string());
        if (std::filesystem::is_regular_file(sibling, ec))
            font->_files[style] = sibling;
    }
    return font;
}

FontFace Font::Face(FontStyle style) const
{
    auto wanted = static_cast<size_t>(style);
    // Bitmap glyphs cannot be emboldened or slanted.
    if (_strikeSize > 0)
        wanted = 0;
    if (!_files[wanted].empty())
        return FontFace { _files[wanted], _index, 0, _strikeSize };
    // Bold italic without its own file: take the bold (or italic) file and fake the other half.
    int synthetic = 0;
    size_t from = 0;
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    if (bold && italic && !_files[1].empty()) {
        from = 1;
        synthetic = TTF_STYLE_ITALIC;
    } else if (bold && italic && !_files[2].empty()) {
        from = 2;
        synthetic = TTF_STYLE_BOLD;
    } else {
        // Reached for a single missing style, or for bold italic with neither half on disk; the
        // regular file then gets all the bits.
        synthetic = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    return FontFace { _files[from], _index, synthetic, _strikeSize };
}

bool Font::HasGlyph(char32_t c) const
{
    if (auto it = _coverage.find(c); it != _coverage.end())
        return it->second;
    auto ttf = FontLibrary::Open(Face(FontStyle::Normal), COVERAGE_PROBE_SIZE);
    bool has = ttf && TTF_GlyphIsProvided32(ttf.get(), c) != 0;
    // A face that failed to open is remembered as lacking the glyph.
    _coverage[c] = has;
    return has;
}

} // namespace engine
