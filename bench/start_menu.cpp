// The game started as the shell starts it, up to the first frame in which the main menu takes taps
// (launched by start_bench): linked like the shell, windowed at 1280x720. Frames are stepped back to
// back, as the shell does headless. It writes "ready" then; given "round-trip" it goes on to the play
// screen until a level runs (closing the rules a first level opens with), back to the main menu, and
// writes "peak_kb" with the process's peak resident size.
#include "engine/App.h"
#include "engine/ImageLibrary.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Display.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/screens/GameScene.h"

#include <SDL.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>

namespace {

using MyClasses::UI::ESceneID;

bool StepUntil(const std::function<bool()>& done, int frames = 1200)
{
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            engine::Input::HandleEvent(event);
        engine::App::Step(1.0 / 60.0);
        if (done())
            return true;
    }
    return false;
}

bool IsTakingTaps(ESceneID id)
{
    auto* scene = MyClasses::UI::MyGuiManager::Instance()->CurrentScene();
    return scene && scene->ID() == id && scene->State() == MyClasses::UI::EBaseState::Update;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return 1;
    const bool isRoundTrip = argc > 2 && std::strcmp(argv[2], "round-trip") == 0;
    // As the shell does.
    engine::ImageLibrary::LoadInBackground(engine::AudioSystem::MixerLoadJob());
    engine::AppOptions options;
    options.DataDir = argv[1];
    engine::App::Init(options);
    auto display = engine::Display::Create({ 1280, 720, false, "Tandeo" });
    if (!display)
        return 1;
    engine::SceneManager::LoadSceneAsync("MainEngineScene");
    int rc = StepUntil([] { return IsTakingTaps(ESceneID::MainMenuScene); }) ? 0 : 1;
    std::printf("ready\n");
    std::fflush(stdout);
    if (rc == 0 && isRoundTrip) {
        auto* manager = MyClasses::UI::MyGuiManager::Instance();
        manager->ShowScene(ESceneID::GameScene);
        const bool isPlayed = StepUntil([manager] {
            // A fresh profile's first level opens with its rules, which the player closes.
            if (auto* popup = manager->CurrentPopup(); popup && popup->State() == MyClasses::UI::EBaseState::Update)
                manager->Back();
            auto* play = dynamic_cast<Tandeo::GameScene*>(manager->CurrentScene());
            return play && play->IsStarted();
        });
        manager->ShowScene(ESceneID::MainMenuScene);
        const bool isBack = StepUntil([] { return IsTakingTaps(ESceneID::MainMenuScene); });
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_kb %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        rc = isPlayed && isBack ? 0 : 1;
    }
    engine::App::Shutdown();
    display.reset();
    SDL_Quit();
    return rc;
}
