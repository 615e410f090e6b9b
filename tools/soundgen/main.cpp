// Synthesises the game's sound effects and music into WAV files: soundgen <output folder>.
#include "Effects.h"
#include "Music.h"
#include "Wav.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Headroom for the mixer, which adds effects on top of the music.
constexpr double PEAK_CEILING = 0.9;

// FNV-1a of the name: every sound gets its own noise, the same on every run.
uint32_t SeedOf(const std::string& name)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

bool Write(const soundgen::Recipe& recipe, const std::filesystem::path& folder)
{
    soundgen::SoundBuffer buffer(SeedOf(recipe.Name), recipe.LoopSeconds);
    recipe.Build(buffer);
    buffer.Normalize(recipe.Loudness, PEAK_CEILING);
    auto file = folder / (recipe.Name + ".wav");
    if (soundgen::WriteWav(file, buffer.ToPcm(), soundgen::RATE))
        return true;
    std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    auto recipes = soundgen::EffectRecipes();
    recipes.push_back(soundgen::MainMusic());
    bool ok = true;
    for (auto& recipe : recipes)
        ok = Write(recipe, folder) && ok;
    return ok ? 0 : 1;
}
