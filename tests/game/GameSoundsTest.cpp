#include "engine/Resources.h"
#include "game/DataManager.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace Tandeo;

namespace {

// Every effect path the game plays by name.
const std::vector<std::string> EFFECT_PATHS = {
    DataManager::SFX_CLICK, DataManager::SFX_APPEAR, DataManager::SFX_WHOOSH, DataManager::SFX_START,
    DataManager::SFX_HINT, DataManager::SFX_SELECT, DataManager::SFX_CRACK, DataManager::SFX_RIGHT_PAIR,
    DataManager::SFX_SHUFFLE, DataManager::SFX_ROCKET_LAUNCH, DataManager::SFX_TICK, DataManager::SFX_TOCK,
    DataManager::SFX_ALERT, DataManager::SFX_WIN, DataManager::SFX_LOSE, DataManager::SFX_POINT_INCREASE,
    DataManager::SFX_YAYYY, DataManager::SFX_COLLECT_1ST_REWARD, DataManager::SFX_COLLECT_2ND_REWARD,
};

// A generated sound as samples in [-1, 1]; none when the path resolves to no readable 16-bit mono WAV.
std::optional<std::vector<double>> ReadSamples(const std::string& path)
{
    auto file = engine::Resources::Resolve(path, { ".wav" });
    if (!file)
        return std::nullopt;
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file->c_str(), &wav, &data, &size))
        return std::nullopt;
    std::optional<std::vector<double>> samples;
    if (wav.format == AUDIO_S16LSB && wav.channels == 1 && wav.freq == 44100) {
        const auto* pcm = reinterpret_cast<const Sint16*>(data);
        samples.emplace(pcm, pcm + size / 2);
        for (double& s : *samples)
            s /= 32768.0;
    }
    SDL_FreeWAV(data);
    return samples;
}

// RMS of the loudest 100 ms (of the whole sound when it is shorter), in dB below full scale.
double LoudnessDb(const std::vector<double>& s)
{
    size_t window = std::min<size_t>(4410, s.size());
    double sum = 0;
    for (size_t i = 0; i < window; ++i)
        sum += s[i] * s[i];
    double loudest = sum;
    for (size_t i = window; i < s.size(); ++i) {
        sum += s[i] * s[i] - s[i - window] * s[i - window];
        loudest = std::max(loudest, sum);
    }
    return 10 * std::log10(std::max(loudest / static_cast<double>(window), 1e-12));
}

double RmsDb(const std::vector<double>& s, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += s[i] * s[i];
    return 10 * std::log10(std::max(sum / static_cast<double>(count), 1e-12));
}

void CollectAudioFields(const nlohmann::json& node, std::map<std::string, std::string>& fields)
{
    if (node.is_object() && node.value("type", "") == "AssetManager")
        for (auto& [key, value] : node.items())
            if (key.starts_with("Audio") && value.is_string())
                fields[key] = value.get<std::string>();
    if (node.is_structured())
        for (const auto& child : node)
            CollectAudioFields(child, fields);
}

// The audio clips the main engine scene hands the game through its asset component, by field name.
std::map<std::string, std::string> SceneAudioFields()
{
    std::map<std::string, std::string> fields;
    auto file = engine::Resources::Resolve("Scenes/MainEngineScene", { ".json" });
    if (!file)
        return fields;
    std::ifstream stream(*file);
    CollectAudioFields(nlohmann::json::parse(stream, nullptr, false), fields);
    return fields;
}

} // namespace

using GameSoundsTest = EngineTest;

TEST_F(GameSoundsTest, EveryNamedSoundExistsAndSitsNearTheMusic)
{
    auto audio = SceneAudioFields();
    ASSERT_TRUE(audio.contains("AudioDefaultBackgroundMusic"));
    ASSERT_TRUE(audio.contains("AudioDefaultPieceExplosion"));
    auto music = ReadSamples(audio["AudioDefaultBackgroundMusic"]);
    ASSERT_TRUE(music);
    double musicDb = LoudnessDb(*music);
    EXPECT_GT(musicDb, -24.0);

    auto paths = EFFECT_PATHS;
    paths.push_back(audio["AudioDefaultPieceExplosion"]);
    std::set<std::vector<double>> distinct;
    for (const auto& path : paths) {
        auto effect = ReadSamples(path);
        ASSERT_TRUE(effect) << path;
        double effectDb = LoudnessDb(*effect);
        // A few dB above the music at most, and never so far under it that the music hides it.
        EXPECT_LE(effectDb - musicDb, 3.0) << path;
        EXPECT_GE(effectDb - musicDb, -8.0) << path;
        EXPECT_TRUE(distinct.insert(*effect).second) << path << " repeats another sound";
    }
}

TEST_F(GameSoundsTest, MusicLoopsJoinWithoutAClick)
{
    auto audio = SceneAudioFields();
    int loops = 0;
    for (const auto& [field, path] : audio) {
        if (!field.ends_with("BackgroundMusic"))
            continue;
        ++loops;
        auto music = ReadSamples(path);
        ASSERT_TRUE(music) << path;
        const auto& s = *music;
        const size_t edge = 441; // 10 ms
        ASSERT_GT(s.size(), 4 * edge) << path;
        // The step across the join is no larger than the steps the music's tail takes leading into it...
        double largestStep = 0;
        for (size_t i = s.size() - edge; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << path;
        // ...and no silent gap waits at the loop point.
        EXPECT_GT(RmsDb(s, s.size() - 2 * edge, 2 * edge), -40.0) << path;
    }
    EXPECT_GE(loops, 1);
}
