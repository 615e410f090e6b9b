#pragma once
#include "engine/Resources.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// One file to open for a style: the face inside it, the styles SDL_ttf must fake because the
// family has no file for them, and the one size a bitmap font (colour emoji) can be opened at.
struct FontFace {
    std::filesystem::path File;
    int Index { 0 };
    int SyntheticStyle { 0 }; // TTF_STYLE_BOLD / TTF_STYLE_ITALIC bits
    int StrikeSize { 0 }; // 0 for scalable fonts
    bool operator==(const FontFace&) const = default;
};

// A font family: its regular file and the sibling files for bold and italic
// ("X-Regular.ttf" next to "X-Bold.ttf", "X-Italic.ttf", "X-BoldItalic.ttf").
class Font : public Asset {
public:
    // Null when the file does not exist.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file, int index = 0, int strikeSize = 0);

    // File stem without its style suffix ("LiberationSans").
    const std::string& Family() const { return _family; }
    const std::filesystem::path& File() const { return _files[0]; }
    bool IsBitmap() const { return _strikeSize > 0; }
    FontFace Face(FontStyle style) const;
    // Whether the regular face draws `c`; looked up once per character.
    bool HasGlyph(char32_t c) const;

private:
    std::string _family;
    std::array<std::filesystem::path, 4> _files; // by FontStyle; empty where the family has no file
    int _index { 0 };
    int _strikeSize { 0 };
    mutable std::unordered_map<char32_t, bool> _coverage;
};

} // namespace engine
