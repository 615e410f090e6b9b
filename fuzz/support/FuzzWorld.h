#pragma once
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// What the fuzz programs share: a headless engine with a data folder and a resource folder of its own,
// and logs kept off the console (every input logs its complaints, which would be most of the time spent).
namespace fuzz {

// In memory where the machine has it: the preference store syncs its file on every save.
inline const std::filesystem::path& WorkDir()
{
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        return base / ("tandeo-fuzz-" + std::to_string(getpid()));
    }();
    return dir;
}

inline std::filesystem::path ResourceDir() { return WorkDir() / "res"; }

inline void StartEngine()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(ResourceDir());
    engine::AppOptions options;
    options.DataDir = WorkDir() / "data";
    options.Seed = 1;
    options.Headless = true;
    engine::App::Init(options);
    engine::Resources::SetRoot(ResourceDir());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(WorkDir(), ec);
    });
}

// Every input ends with no object left: none may outlive the engine's state at exit.
inline void EndInput() { engine::SceneManager::Reset(); }

// Writes a file under the resource folder and forgets what was loaded before.
inline void WriteResource(const std::string& relative, std::string_view bytes)
{
    auto file = ResourceDir() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    engine::Resources::ClearCache();
}

inline std::string_view Text(const uint8_t* data, size_t size) { return { reinterpret_cast<const char*>(data), size }; }

} // namespace fuzz
