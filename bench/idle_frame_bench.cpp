// The sample screen standing idle, the way the shell shows it (1280x720, software renderer), beside an
// empty SDL program's frame: a window, the software renderer, one font and one line of text. The frame
// ends with the renderer flushed, so every pixel asked for is written.
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "framework/ui/MyGuiManager.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr const char* FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

void Headless()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct SampleScreen {
    SampleScreen()
    {
        Headless();
        dir = std::filesystem::temp_directory_path() / "tandeo-idle-frame-bench";
        std::filesystem::create_directories(dir);
        engine::AppOptions options;
        options.DataDir = dir;
        options.Headless = true;
        engine::App::Init(options);
        display = engine::Display::CreateHeadless(WIDTH, HEIGHT);
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        auto manager = [] { return MyClasses::UI::MyGuiManager::Instance(); };
        for (int i = 0; i < 600 && !(manager() && manager()->CurrentScene() && manager()->CurrentScene()->State() == MyClasses::UI::EBaseState::Update); ++i)
            Frame();
        // Whatever the screen animates on entering has settled.
        for (int i = 0; i < 120; ++i)
            Frame();
    }
    ~SampleScreen()
    {
        display.reset();
        engine::App::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Frame()
    {
        engine::App::Step(1.0 / 60.0);
        SDL_RenderFlush(display->Renderer());
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Display> display;
};

void BM_SampleScreenIdle(benchmark::State& state)
{
    SampleScreen screen;
    for (auto _ : state)
        screen.Frame();
    state.counters["drawCalls"] = engine::Renderer::LastDrawCalls();
}
BENCHMARK(BM_SampleScreenIdle)->Unit(benchmark::kMillisecond);

// The same screen made to draw every frame: its clear colour flickers by one step, which nothing shows.
void BM_SampleScreenRedrawn(benchmark::State& state)
{
    SampleScreen screen;
    int frame = 0;
    for (auto _ : state) {
        screen.display->SetClearColor(glm::vec4(0.0f, 0.0f, (frame++ % 2) / 255.0f, 1.0f));
        screen.Frame();
    }
}
BENCHMARK(BM_SampleScreenRedrawn)->Unit(benchmark::kMillisecond);

void BM_EmptySdlProgram(benchmark::State& state)
{
    Headless();
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont(FONT, 32);
    SDL_Surface* line = font ? TTF_RenderUTF8_Blended(font, "Tandeo: one line of text", SDL_Color { 255, 255, 255, 255 }) : nullptr;
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!renderer || !text) {
        state.SkipWithError("no software renderer or font");
    } else {
        SDL_Rect at { 40, 40, line->w, line->h };
        for (auto _ : state) {
            SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, text, nullptr, &at);
            SDL_RenderPresent(renderer);
        }
    }
    if (text)
        SDL_DestroyTexture(text);
    if (line)
        SDL_FreeSurface(line);
    if (font)
        TTF_CloseFont(font);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
}
BENCHMARK(BM_EmptySdlProgram)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
