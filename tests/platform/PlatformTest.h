#pragma once
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/render/Display.h"
#include "platform/ServiceBehaviour.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

// A fresh engine on a headless display, with helpers to write the behaviour file and to tap.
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
        EngineTest::TearDown();
        Screen.reset();
    }

    static void WriteServiceFile(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(platform::ServiceBehaviour::Folder());
        std::ofstream(platform::ServiceBehaviour::Folder() / name, std::ios::binary) << text;
    }

    static std::string ReadServiceFile(const std::string& name)
    {
        std::ifstream in(platform::ServiceBehaviour::Folder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void Tap(glm::vec2 at)
    {
        engine::Input::InjectPointerDown(at);
        Step();
        engine::Input::InjectPointerUp(at);
        Step();
    }

    void PressBack()
    {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Step();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Step();
    }

    bool StepUntil(const std::function<bool()>& done, int limit = 600)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Step();
        return done();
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
        return p ? *p : glm::u8vec4(1, 2, 3, 4);
    }

    std::unique_ptr<engine::Display> Screen;
};
