/*
 * Loads the Demo scene on a headless display and checks it from the outside, by reading pixels and
 * by tapping. Each test gets its own display and a freshly loaded scene, which runs three steps
 * before the test body starts.
 */
#include "support/EngineTest.h"

#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/demo/DemoButton.h"
#include "engine/render/Display.h"

namespace {
class DemoSceneTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen = engine::Display::CreateHeadless(1280, 720);
        ASSERT_NE(Screen, nullptr);
        ASSERT_TRUE(engine::SceneManager::LoadScene("Demo"));
        Step(3);
    }
    void TearDown() override
    {
        Screen.reset();
        EngineTest::TearDown();
    }
    // A failed read becomes transparent black, which is far enough from every probed colour to
    // fail the comparison instead of crashing.
    glm::u8vec4 Pixel(int x, int y) const { return Screen->ReadPixel(x, y).value_or(glm::u8vec4(0)); }

    std::unique_ptr<engine::Display> Screen;
};

// The scene is laid out for 1920x1080 and scaled to 1280x720 (two thirds), centred.
TEST_F(DemoSceneTest, DrawsItsPanelsAtKnownPixels)
{
    struct Probe {
        const char* What;
        int X, Y;
        glm::u8vec4 Rgba;
    };
    // The two bar probes share row 188: x 400 must show the fill and x 800 the panel behind it, so
    // the fill has to end between them.
    for (const auto& p : { Probe { "background", 20, 20, { 0x1E, 0x2A, 0x44, 255 } }, Probe { "panel", 420, 250, { 0xF4, 0xF1, 0xEA, 255 } },
             Probe { "header", 380, 510, { 0x3B, 0x6F, 0xD8, 255 } }, Probe { "button", 540, 300, { 0xF2, 0xA2, 0x3A, 255 } },
             Probe { "filled bar, inside", 400, 188, { 0x4C, 0xC3, 0x8A, 255 } }, Probe { "filled bar, past the fill", 800, 188, { 0xF4, 0xF1, 0xEA, 255 } } }) {
        auto c = Pixel(p.X, p.Y);
        EXPECT_NEAR(c.r, p.Rgba.r, 3) << p.What;
        EXPECT_NEAR(c.g, p.Rgba.g, 3) << p.What;
        EXPECT_NEAR(c.b, p.Rgba.b, 3) << p.What;
    }
    // The title's white text is drawn over the blue header.
    int white = 0;
    // Red above 230 rules out the header, whose red is 0x3B (59). One row of 340 pixels is scanned
    // because the exact place of the glyphs is not fixed.
    for (int x = 470; x < 810; ++x)
        white += Pixel(x, 515).r > 230 && Pixel(x, 515).b > 230;
    EXPECT_GT(white, 10);
}

TEST_F(DemoSceneTest, TappingTheButtonPlaysItsSoundAndPunchesItsScale)
{
    auto* demo = engine::SceneManager::FindObjectOfType<engine::DemoButton>();
    ASSERT_NE(demo, nullptr);
    Tap({ 640, 287 });
    Step();
    EXPECT_EQ(demo->Presses(), 1);
    EXPECT_TRUE(demo->GetComponent<engine::AudioSource>()->IsPlaying());
    // Read one step after the tap, while the punch is still running; sixty steps later the scale
    // must be back at 1.
    EXPECT_NE(demo->GetTransform()->LocalScale().x, 1.0f);
    Step(60);
    EXPECT_FLOAT_EQ(demo->GetTransform()->LocalScale().x, 1.0f);
}
} // namespace
