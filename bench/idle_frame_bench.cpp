// The main menu standing idle, the way the shell shows it (1280x720, software renderer), beside an
// empty SDL program's frame: a window, the software renderer, one font and one line of text. The frame
// ends with the renderer flushed, so every pixel asked for is written.
#include "bench/support/HeadlessGame.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr const char* FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

void Headless()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The first screen of the game, the main menu, once whatever it animates on entering has settled.
struct MenuScreen : HeadlessGame {
    MenuScreen()
        : HeadlessGame("tandeo-idle-frame-bench", WIDTH, HEIGHT)
    {
        for (int i = 0; i < 120; ++i)
            Frame();
    }
};

void BM_MenuIdle(benchmark::State& state)
{
    MenuScreen screen;
    for (auto _ : state)
        screen.Frame();
    state.counters["drawCalls"] = engine::Renderer::LastDrawCalls();
}
BENCHMARK(BM_MenuIdle)->Unit(benchmark::kMillisecond);

// The same screen made to draw every frame: its clear colour flickers by one step, which nothing shows.
void BM_MenuRedrawn(benchmark::State& state)
{
    MenuScreen screen;
    int frame = 0;
    for (auto _ : state) {
        screen.display->SetClearColor(glm::vec4(0.0f, 0.0f, (frame++ % 2) / 255.0f, 1.0f));
        screen.Frame();
    }
}
BENCHMARK(BM_MenuRedrawn)->Unit(benchmark::kMillisecond);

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
