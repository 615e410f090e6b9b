// Draws every run of colour emoji the game's data holds, at the emoji font's strike size, into one
// file the glyph cache reads instead of decoding those glyphs at start-up:
//   emojiruns <output file> <emoji font> <data folder>...
// A run is what the text layout hands the emoji font: an emoji and the emoji, joiners and variation
// selectors right after it. A run the data spells some other way is simply drawn at run time.
#include "engine/text/BakedRuns.h"
#include "engine/text/Unicode.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::BakedRuns;
using engine::Script;
namespace Unicode = engine::Unicode;

// Must match the strike the font library opens the emoji font at.
constexpr int EMOJI_STRIKE = 109;

bool IsDataFile(const std::filesystem::path& file)
{
    auto ext = file.extension().string();
    return ext == ".json" || ext == ".csv" || ext == ".txt";
}

void CollectRuns(const std::u32string& text, std::set<std::u32string>& runs)
{
    for (size_t i = 0; i < text.size();) {
        if (Unicode::ScriptOf(text[i]) != Script::Emoji) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && (Unicode::ScriptOf(text[end]) == Script::Emoji || Unicode::ScriptOf(text[end]) == Script::Inherited))
            ++end;
        runs.insert(text.substr(i, end - i));
        i = end;
    }
}

std::set<std::u32string> RunsIn(const std::vector<std::filesystem::path>& folders)
{
    std::set<std::u32string> runs;
    for (auto& folder : folders) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || !IsDataFile(it->path()))
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            CollectRuns(Unicode::Decode(bytes), runs);
        }
    }
    return runs;
}

// As the glyph cache draws a run of a bitmap face: white, shaped left to right with the run's script.
std::optional<BakedRuns::Run> Draw(TTF_Font* font, const std::u32string& text)
{
    if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(text.front())))
        return std::nullopt;
    BakedRuns::Run run;
    run.Text = Unicode::Encode(text);
    run.RunScript = Script::Emoji;
    TTF_SetFontScriptName(font, Unicode::ScriptTag(run.RunScript));
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    int height = 0;
    if (TTF_SizeUTF8(font, run.Text.c_str(), &run.Advance, &height) != 0)
        return std::nullopt;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, run.Text.c_str(), SDL_Color { 255, 255, 255, 255 });
    SDL_Surface* pixels = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(drawn);
    if (!pixels)
        return std::nullopt;
    run.Width = pixels->w;
    run.Height = pixels->h;
    run.Rgba.resize(static_cast<size_t>(pixels->w) * pixels->h * 4);
    for (int y = 0; y < pixels->h; ++y)
        std::memcpy(run.Rgba.data() + static_cast<size_t>(y) * pixels->w * 4, static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch, static_cast<size_t>(pixels->w) * 4);
    SDL_FreeSurface(pixels);
    return run;
}

bool WriteWhole(const std::filesystem::path& file, const std::string& bytes)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
            return false;
    }
    std::filesystem::rename(partial, file, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: emojiruns <output file> <emoji font> <data folder>...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1], fontFile = argv[2];
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "emojiruns: cannot start SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFontIndex(fontFile.c_str(), EMOJI_STRIKE, 0);
    if (!font) {
        std::fprintf(stderr, "emojiruns: cannot open %s: %s\n", fontFile.c_str(), TTF_GetError());
        return 1;
    }
    std::vector<BakedRuns::Run> runs;
    for (auto& text : RunsIn(std::vector<std::filesystem::path>(argv + 3, argv + argc)))
        if (auto run = Draw(font, text))
            runs.push_back(std::move(*run));
    TTF_CloseFont(font);
    const std::string stamp = BakedRuns::StampOf(fontFile, 0, EMOJI_STRIKE);
    TTF_Quit();
    if (stamp.empty() || !WriteWhole(output, BakedRuns::Encode(stamp, runs))) {
        std::fprintf(stderr, "emojiruns: cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("emojiruns: %zu runs\n", runs.size());
    return 0;
}
