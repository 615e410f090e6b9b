// The desktop shell: window, the frame loop at the target frame rate, window events turned into the
// engine's input, background and focus, and the shell's own flags (see --help).
#include "engine/App.h"
#include "engine/Application.h"
#include "app/CommandLine.h"
#include "engine/ImageLibrary.h"
#include "engine/Input.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Display.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The first engine scene that exists is the one the game boots in.
const char* const FIRST_SCENES[] = { "MainEngineScene", "Demo" };

// Uses only the first, most preferred locale: language "pt" with country "BR" becomes "pt_BR", and
// a missing country leaves "pt". Without a list the engine's language isn't touched.
void ApplyPreferredLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return;
    // SDL ends the list with an entry whose language is null, so this also covers an empty list.
    if (locales[0].language) {
        std::string tag = locales[0].language;
        if (locales[0].country)
            tag += std::string("_") + locales[0].country;
        engine::Application::SetSystemLanguage(engine::LanguageFromLocale(tag));
    }
    // The list and its strings are one allocation, released by this single call.
    SDL_free(locales);
}

// Returns false when the loop should end.
bool PumpEvents()
{
    SDL_Event event;
    bool running = true;
    while (SDL_PollEvent(&event)) {
        // The engine sees each event first, including the window and quit events handled below.
        engine::Input::HandleEvent(event);
        if (event.type == SDL_QUIT) {
            // The queue is still drained after a quit, so later events in it reach the engine too.
            running = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: engine::App::SetInBackground(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED: engine::App::SetInBackground(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine::App::SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine::App::SetFocused(false); break;
            default: break;
            }
        }
    }
    // Asked after the events, so a quit requested while handling them ends the loop before another
    // step.
    return running && !engine::App::QuitRequested();
}

// Tries the names in order and stops at the first whose scene asset loads. If none does, the error
// is logged and main still enters its loop.
void BootFirstScene()
{
    for (const char* name : FIRST_SCENES)
        if (engine::Resources::Load<engine::JsonAsset>(std::string("Scenes/") + name)) {
            engine::SceneManager::LoadSceneAsync(name);
            return;
        }
    engine::Log::Error("[Shell] no engine scene to start with under \"Scenes/\"");
}

} // namespace

int main(int argc, char** argv)
{
    auto parsed = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Checked before Help, so a bad flag beside --help still exits with 2. Failures after parsing
    // exit with 1.
    if (!parsed.Error.empty()) {
        std::fprintf(stderr, "tandeo: %s\n%s\n", parsed.Error.c_str(), shell::ShellUsage());
        return 2;
    }
    const auto& options = parsed.Options;
    if (options.Help) {
        std::printf("%s\n", shell::ShellUsage());
        return 0;
    }
    if (options.Headless) {
        // SDL picks its drivers from these variables, so they must be set before it starts. The
        // final 0 keeps a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tandeo: no display available (%s); run with --headless to play off-screen\n", SDL_GetError());
        return 1;
    }

    // The picture and sound libraries and what they link take a while to load; that happens while the
    // first scene is built, pictures first since the first frame needs them.
    engine::ImageLibrary::LoadInBackground(engine::AudioSystem::MixerLoadJob());
    engine::AppOptions appOptions;
    appOptions.DataDir = options.DataDir;
    appOptions.Seed = options.Seed;
    appOptions.Headless = options.Headless;
    engine::App::Init(appOptions);
    ApplyPreferredLanguage();

    auto display = engine::Display::Create({ options.Width, options.Height, options.Headless, "Tandeo" });
    if (!display) {
        std::fprintf(stderr, "tandeo: could not open a window; run with --headless to play off-screen\n");
        engine::App::Shutdown();
        SDL_Quit();
        return 1;
    }
    if (options.Fullscreen && display->Window())
        SDL_SetWindowFullscreen(display->Window(), SDL_WINDOW_FULLSCREEN_DESKTOP);

    BootFirstScene();

    using Clock = std::chrono::steady_clock;
    // Read after the boot calls, so their time isn't part of the first step.
    auto last = Clock::now();
    int frames = 0;
    while (PumpEvents()) {
        if (engine::Screen::SleepDisabled())
            SDL_DisableScreenSaver();
        auto now = Clock::now();
        // Headless runs step fixed frames so that a screenshot after N frames is repeatable.
        double dt = options.Headless ? 1.0 / 60.0 : std::chrono::duration<double>(now - last).count();
        // Updated before the background check, so time spent minimised isn't saved up: after ten
        // seconds away, the first step gets roughly the last 50 ms sleep, not ten seconds.
        last = now;
        // Events are still pumped here, which is how the window's return gets noticed. These
        // passes run no step and don't count towards --frames.
        if (engine::App::InBackground()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        engine::App::Step(dt);
        // With --frames 3 the count reaches 3 after the third step and the loop ends there,
        // without waiting out that frame.
        if (options.Frames && ++frames >= *options.Frames)
            break;
        if (!options.Headless) {
            // The floor of 1 prevents a division by zero and a negative frame time. At 60 the
            // deadline is about 16.7 ms after the frame began, so the step's own time is included,
            // and a late frame doesn't wait.
            int fps = std::max(1, engine::Application::TargetFrameRate());
            auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(frameEnd);
        }
    }

    int status = 0;
    // Must come before the shutdown below, while the display still exists. A failed save changes
    // only the exit status.
    if (!options.Screenshot.empty() && !display->SaveScreenshot(options.Screenshot))
        status = 1;
    engine::App::Shutdown();
    // The display is released before SDL_Quit, which closes the video system its window belongs
    // to.
    display.reset();
    SDL_Quit();
    return status;
}
