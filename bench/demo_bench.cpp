// One frame of the engine's demo scene (panel, texts in two scripts, animated object, button) at
// 1280x720 on the software renderer, without the present. Target: under 2 ms of CPU.
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

void BM_DemoFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto dir = std::filesystem::temp_directory_path() / "tandeo-demo-bench";
    engine::AppOptions options;
    options.DataDir = dir;
    options.Headless = true;
    engine::App::Init(options);
    auto display = engine::Display::CreateHeadless(1280, 720);
    engine::SceneManager::LoadScene("Demo");
    for (int i = 0; i < 10; ++i)
        engine::App::Step(1.0 / 60.0);
    for (auto _ : state) {
        engine::App::Step(1.0 / 60.0);
        SDL_RenderFlush(display->Renderer());
    }
    display.reset();
    engine::App::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
