#pragma once
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

// A fresh world for each test: empty active scene, time at zero, seeded randomness, its own data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        DataDir = std::filesystem::temp_directory_path() / ("tandeo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(DataDir);
        engine::AppOptions options;
        options.DataDir = DataDir;
        options.Seed = 12345;
        options.Headless = true;
        engine::App::Init(options);
    }

    void TearDown() override
    {
        engine::App::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(DataDir, ec);
    }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < frames; ++i)
            engine::App::Step(dt);
    }

    std::filesystem::path DataDir;
    engine::LogCapture Logs;
};
