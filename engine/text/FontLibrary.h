#pragma once
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Finds font files without fontconfig: the Debian font folders first, then a scan of the search
// roots. Knows the stand-ins for built-in names ("Arial" is Liberation Sans), the fallback fonts
// per script, and keeps opened faces per (file, pixel size). A missing font costs one log line
// and falls back to whatever is installed.
class FontLibrary {
public:
    // Han characters are drawn differently per region; the CJK fallback uses this region's cut
    // (the collection's faces in this order).
    enum class CjkRegion { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

    // A name ("Arial.ttf", "Arial", "NotoSans-Bold.ttf") or a resource path ("Fonts/Title").
    // Unknown names give the default font; null only when no font is installed at all.
    static std::shared_ptr<Font> Get(std::string_view name);
    static std::shared_ptr<Font> Default();
    // Fonts tried in order for characters of a script that the text's own font lacks.
    static const std::vector<std::shared_ptr<Font>>& Fallbacks(Script script);
    // The font that draws `c`: `primary` when it has the glyph (colour emoji come from the emoji
    // font first), else the script's fallbacks, else any fallback that has it, else `primary`.
    static std::shared_ptr<Font> FontFor(char32_t c, const std::shared_ptr<Font>& primary);

    static CjkRegion GetCjkRegion();
    // Texts laid out from now on take the region's faces; texts already drawn keep theirs.
    static void SetCjkRegion(CjkRegion region);

    // An opened face; bitmap faces open at their strike size whatever is asked. Null when the
    // file cannot be opened (logged once).
    static std::shared_ptr<TTF_Font> Open(const FontFace& face, int pixelSize);

    static std::vector<std::filesystem::path> DefaultSearchRoots();
    // Forgets everything found so far and looks in these folders instead.
    static void SetSearchRoots(std::vector<std::filesystem::path> roots);
};

} // namespace engine
