#pragma once
#include "engine/text/MappedFile.h"
#include "engine/text/Unicode.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Runs of a bitmap face (the colour emoji) drawn at its strike size when the game is built
// (tools/emojiruns). Its glyphs are compressed pictures that shaping, measuring and drawing each
// decode again, which made them most of the cost of the first menu frame. A file is used only while
// the font file and the libraries that drew it are the ones loaded now, so that its pixels are the
// ones they would draw.
class BakedRuns {
public:
    // One run as SDL_ttf draws it at the strike size, converted to RGBA32 with straight alpha.
    struct Run {
        std::string Text;
        Script RunScript { Script::Common };
        int Advance { 0 }; // its measured width
        int Width { 0 };
        int Height { 0 };
        std::vector<uint8_t> Rgba; // rows packed, Width * 4 bytes each
    };
    struct View {
        int Advance { 0 };
        int Width { 0 };
        int Height { 0 };
        const uint8_t* Rgba { nullptr };
    };

    // Tells apart the face and the builds of the libraries that draw it; SDL_ttf must be started.
    static std::string StampOf(const std::filesystem::path& font, int faceIndex, int strikeSize);
    static std::string Encode(const std::string& stamp, const std::vector<Run>& runs);
    // Null when the bytes are not a whole file of runs drawn with `stamp`.
    static std::unique_ptr<BakedRuns> Parse(std::shared_ptr<const MappedFile> file, const std::string& stamp);

    std::optional<View> Find(Script script, std::string_view utf8) const;
    size_t Count() const { return _runs.size(); }

private:
    std::shared_ptr<const MappedFile> _file;
    std::unordered_map<std::string, View> _runs; // by script and text
};

} // namespace engine
