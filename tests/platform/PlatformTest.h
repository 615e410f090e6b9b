/*
 * Gives the platform tests a small headless display on top of the engine fixture, and the means to
 * plant and inspect files in the service folder. Tests write a file before starting the service
 * that reads it, step the engine, then check pixels or save a picture.
 */
#pragma once
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/render/Display.h"
#include "platform/ServiceBehaviour.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// A fresh engine on a headless display, with helpers to write and read the service files.
class PlatformTest : public EngineTest {
protected:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;

    void SetUp() override
    {
        EngineTest::SetUp();
        Screen = engine::Display::CreateHeadless(WIDTH, HEIGHT);
        ASSERT_NE(Screen, nullptr);
    }

    void TearDown() override
    {
        // The engine goes down while the display still exists, the reverse of the order in
        // SetUp().
        EngineTest::TearDown();
        Screen.reset();
    }

    static void WriteServiceFile(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(platform::ServiceBehaviour::Folder());
        // The stream is a temporary, so the file is closed when this statement ends and can be
        // read straight away. Binary mode keeps line breaks as given.
        std::ofstream(platform::ServiceBehaviour::Folder() / name, std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string ReadServiceFile(const std::string& name)
    {
        std::ifstream in(platform::ServiceBehaviour::Folder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Under the build folder, for a person to look at.
    void Shoot(const char* name)
    {
        std::filesystem::create_directories(TANDEO_TEST_OUTPUT_DIR);
        EXPECT_TRUE(Screen->SaveScreenshot(std::filesystem::path(TANDEO_TEST_OUTPUT_DIR) / name));
    }

    glm::u8vec4 Pixel(int x, int y) const
    {
        auto p = Screen->ReadPixel(x, y);
        // A failed read gives an odd colour, so that a comparison with an expected one fails
        // instead of the test crashing.
        return p ? *p : glm::u8vec4(1, 2, 3, 4);
    }

    std::unique_ptr<engine::Display> Screen;
};
