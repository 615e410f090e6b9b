/*
 * Gives rendering tests a small off-screen display and short helpers to build a UI scene and check
 * pixels of the result. SetUp makes the display after the base fixture is ready, and TearDown
 * drops it before the base cleans up. A test builds canvases and graphics, advances a frame, then
 * reads back through the same display, so pixel checks tell of the last frame drawn and not of
 * changes made since.
 */
#pragma once
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cstdlib>
#include <memory>
#include <string>

// A headless display of 200 x 100 pixels, cleared to opaque black, and helpers to place graphics by
// their bottom-left corner in canvas units.
class RenderTest : public EngineTest {
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 100;

    void SetUp() override
    {
        EngineTest::SetUp();
        Screen = engine::Display::CreateHeadless(WIDTH, HEIGHT);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use Screen
        // without checking it.
        ASSERT_NE(Screen, nullptr);
    }

    void TearDown() override
    {
        Screen.reset();
        EngineTest::TearDown();
    }

    engine::Canvas* MakeCanvas(int sortingOrder = 0, engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay, engine::Camera* camera = nullptr)
    {
        auto* go = engine::GameObject::CreateUI("Canvas");
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(sortingOrder);
        canvas->SetWorldCamera(camera);
        return canvas;
    }

    // Anchors and pivot at zero make the anchored position the bottom-left corner and the size
    // delta the full size: (20, 10) with (50, 30) covers x 20 to 69 and y 10 to 39.
    static engine::RectTransform* Place(engine::GameObject* go, glm::vec2 position, glm::vec2 size)
    {
        auto* rt = go->GetRectTransform();
        rt->SetAnchorMin(glm::vec2(0.0f));
        rt->SetAnchorMax(glm::vec2(0.0f));
        rt->SetPivot(glm::vec2(0.0f));
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return rt;
    }

    template<class T = engine::Image>
    T* MakeGraphic(engine::Component* parent, glm::vec2 position, glm::vec2 size, engine::Color color = engine::Color(1.0f))
    {
        return MakeGraphic<T>(parent->GetGameObject(), position, size, color);
    }

    template<class T = engine::Image>
    T* MakeGraphic(engine::GameObject* parent, glm::vec2 position, glm::vec2 size, engine::Color color = engine::Color(1.0f))
    {
        auto* go = engine::GameObject::CreateUI("Graphic", parent->GetTransform());
        Place(go, position, size);
        auto* graphic = go->AddComponent<T>();
        graphic->SetColor(color);
        return graphic;
    }

    glm::u8vec4 Pixel(int x, int y) const
    {
        auto p = Screen->ReadPixel(x, y);
        // Stands for a failed read: its alpha of 4 is far from 255, so no opaque colour matches
        // it.
        return p ? *p : glm::u8vec4(1, 2, 3, 4);
    }

    static std::string Describe(glm::u8vec4 c)
    {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
    }

    // Pixel at (x, y) in screen pixels, origin bottom-left, within `tolerance` per channel.
    void ExpectPixel(int x, int y, glm::u8vec4 expected, int tolerance = 2) const
    {
        glm::u8vec4 actual = Pixel(x, y);
        bool near = true;
        for (int i = 0; i < 4; ++i)
            near = near && std::abs(int(actual[i]) - int(expected[i])) <= tolerance;
        // Not fatal, so one run reports all the pixels that are off.
        EXPECT_TRUE(near) << "pixel (" << x << ", " << y << ") is " << Describe(actual) << ", expected " << Describe(expected);
    }

    static constexpr glm::u8vec4 BLACK { 0, 0, 0, 255 };
    static constexpr glm::u8vec4 WHITE { 255, 255, 255, 255 };
    static constexpr glm::u8vec4 RED { 255, 0, 0, 255 };
    static constexpr glm::u8vec4 GREEN { 0, 255, 0, 255 };
    static constexpr glm::u8vec4 BLUE { 0, 0, 255, 255 };
    static constexpr glm::u8vec4 YELLOW { 255, 255, 0, 255 };
    static constexpr glm::u8vec4 GREY { 128, 128, 128, 255 };

    // Owned here; a test may swap in a display of another size.
    std::unique_ptr<engine::Display> Screen;
};
