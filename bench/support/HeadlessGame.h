#pragma once
// The shipped game booted into its main engine scene in a data folder of its own, on a headless
// display with the software renderer, the way the shell shows it. Each frame ends with the renderer
// flushed, so every pixel asked for is written.
#include "engine/App.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "framework/ui/MyGuiManager.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct HeadlessGame {
    HeadlessGame(const std::string& folderName, int width, int height, std::optional<uint32_t> seed = std::nullopt)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::AppOptions options;
        options.DataDir = dir;
        options.Headless = true;
        options.Seed = seed;
        engine::App::Init(options);
        display = engine::Display::CreateHeadless(width, height);
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        Until([] {
            auto* manager = MyClasses::UI::MyGuiManager::Instance();
            return manager && manager->CurrentScene() && manager->CurrentScene()->State() == MyClasses::UI::EBaseState::Update;
        });
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame()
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
    template <typename Done> void Until(Done done, int frames = 1200)
    {
        for (int i = 0; i < frames && !done(); ++i)
            Frame();
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Display> display;
};
