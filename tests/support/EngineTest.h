#pragma once
#include "support/TestDriver.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Subscription.h"
#include "engine/Time.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// A fresh world for each test: empty active scene, time at zero, seeded randomness, its own data folder,
// and the driver's frames and input. The clock, the random source, the input and the screen size are
// put back on both sides of a test, so that no test leaks into the next, whatever fixture it had.
class EngineTest : public ::testing::Test, public TestDriver {
protected:
    static constexpr uint32_t SEED = 12345;

    void SetUp() override
    {
        ResetEngineGlobals();
        _screen = { engine::Screen::Width(), engine::Screen::Height() };
        std::random_device rd;
        DataDir = std::filesystem::temp_directory_path() / ("tandeo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(DataDir);
        engine::AppOptions options;
        options.DataDir = DataDir;
        options.Seed = SEED;
        options.Headless = true;
        engine::App::Init(options);
    }

    void TearDown() override
    {
        _kept.clear();
        engine::App::Shutdown();
        ResetEngineGlobals();
        engine::Screen::SetSize(_screen.x, _screen.y);
        std::error_code ec;
        std::filesystem::remove_all(DataDir, ec);
    }

    // Holds a listener until the test ends.
    void Keep(engine::Subscription subscription) { _kept.push_back(std::move(subscription)); }

    std::filesystem::path DataDir;
    engine::LogCapture Logs;

private:
    static void ResetEngineGlobals()
    {
        engine::Clock::ResetSource();
        engine::Random::Seed(SEED);
        engine::Input::Reset();
    }

    glm::ivec2 _screen { 0 };
    std::vector<engine::Subscription> _kept;
};
