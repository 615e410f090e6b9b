// The game started as the shell starts it, up to its first frame with content (launched by
// start_bench): linked like the shell, windowed at 1280x720, booting the first engine scene. Frames are
// stepped back to back, as the shell does headless, so the figure is the work to get there rather than
// frame pacing. It writes "ready" once a frame has drawn something and been presented.
#include "engine/App.h"
#include "engine/ImageLibrary.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return 1;
    // As the shell does.
    engine::ImageLibrary::LoadInBackground(engine::AudioSystem::MixerLoadJob());
    engine::AppOptions options;
    options.DataDir = argv[1];
    engine::App::Init(options);
    auto display = engine::Display::Create({ 1280, 720, false, "Tandeo" });
    if (!display)
        return 1;
    engine::SceneManager::LoadSceneAsync("MainEngineScene");
    int frames = 0;
    for (; frames < 600; ++frames) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            engine::Input::HandleEvent(event);
        engine::App::Step(1.0 / 60.0);
        if (engine::Renderer::LastDrawCalls() > 0)
            break;
    }
    std::printf("ready %d\n", frames + 1);
    std::fflush(stdout);
    engine::App::Shutdown();
    display.reset();
    SDL_Quit();
    return 0;
}
