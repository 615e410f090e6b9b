/*
 * Exercises Display both without a window and with one: what it publishes while it lives, reading
 * pixels back, saving screenshots and following window changes. Creating a display sets the
 * engine's screen size, and the headless test shows that destroying it clears the current display
 * and renderer. The windowed test is one sequence of frames in which each step builds on the
 * picture the previous one left, so its order matters.
 */
#include "RenderTest.h"

#include "engine/Application.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;

using DisplayTest = RenderTest;

TEST_F(DisplayTest, HeadlessDisplaySetsScreenAndRenderContext)
{
    EXPECT_EQ(engine::Screen::Width(), WIDTH);
    EXPECT_EQ(engine::Screen::Height(), HEIGHT);
    EXPECT_EQ(RenderContext::Renderer(), Screen->Renderer());
    EXPECT_EQ(Display::Current(), Screen.get());
    // Valid columns run from 0 to WIDTH - 1, so WIDTH itself is already outside; such a read gives
    // an empty optional, not a colour.
    EXPECT_EQ(Screen->ReadPixel(WIDTH, 0), std::nullopt);
    EXPECT_EQ(Screen->ReadPixel(0, -1), std::nullopt);
    // Destroying the display has to clear the global pointers as well, or the Step below would
    // draw through a dead renderer.
    Screen.reset();
    EXPECT_EQ(RenderContext::Renderer(), nullptr);
    EXPECT_EQ(Display::Current(), nullptr);
    Step(); // drawing with no display is a no-op
}

TEST_F(DisplayTest, ScreenshotHoldsTheLastFrameWithYUp)
{
    Screen->SetClearColor({ 0, 0, 1, 1 });
    auto* canvas = MakeCanvas();
    MakeGraphic(canvas, { 0, 0 }, { 10, 10 }, Color(1, 0, 0, 1));
    Step();
    auto file = DataDir / "shot.png";
    ASSERT_TRUE(Screen->SaveScreenshot(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader picks the surface format from the file, so it is converted to a fixed byte order
    // before the lambda below reads R, G, B and A by position.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, WIDTH);
    EXPECT_EQ(rgba->h, HEIGHT);
    // Rows count from the top of the file, and the pitch is used because a row may be longer than
    // its width times 4 bytes.
    auto at = [&](int x, int row) {
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch + x * 4;
        return glm::u8vec4(p[0], p[1], p[2], p[3]);
    };
    // The red square sits at the bottom of the screen: the last rows of the file.
    EXPECT_EQ(at(5, HEIGHT - 5), RED);
    // Row 5 from the top lies far above the 10-unit square, so the clear colour shows.
    EXPECT_EQ(at(5, 5), BLUE);
    SDL_FreeSurface(rgba);

    struct Bad {
        std::filesystem::path File;
        const char* Message;
    };
    // The cases fail at different stages. The folder does not exist in the first; /dev/full opens
    // on Linux but refuses writes for lack of space, so an error after opening must be reported
    // too; the last has no name at all.
    for (const Bad& bad : { Bad { DataDir / "missing-folder" / "shot.png", "could not write" },
             Bad { "/dev/full", "could not write \"/dev/full\": No space left on device" }, Bad { "", "no file name was given" } }) {
        Logs.Clear();
        EXPECT_FALSE(Screen->SaveScreenshot(bad.File)) << bad.File;
        EXPECT_TRUE(Logs.Contains(std::string("[Display] SaveScreenshot(): ") + bad.Message)) << bad.File;
    }
}

// The dummy video driver gives windows with a software framebuffer, so the windowed path runs here too.
using WindowedDisplayTest = EngineTest;

TEST_F(WindowedDisplayTest, DrawsOffScreenPresentsAndFollowsResizes)
{
    auto display = Display::Create({ 64, 48, false, "test" });
    if (!display)
        GTEST_SKIP() << "no video driver";
    EXPECT_EQ(engine::Screen::Width(), 64);
    auto* go = GameObject::CreateUI("Canvas");
    go->AddComponent<Canvas>();
    auto* child = GameObject::CreateUI("Image", go->GetTransform());
    auto* rt = child->GetRectTransform();
    // Anchors from 0 to 1 with a zero size delta stretch the image over the whole canvas, so it
    // also follows the resize further down.
    rt->SetAnchorMin(glm::vec2(0.0f));
    rt->SetAnchorMax(glm::vec2(1.0f));
    rt->SetSizeDelta(glm::vec2(0.0f));
    child->AddComponent<Image>()->SetColor({ 0, 1, 0, 1 });
    // An 8 x 8 square at the bottom left, in the same green as the image behind it. Turning it red
    // later changes a small area that pixel (2, 2) is in and (63, 47) is not.
    auto* corner = GameObject::CreateUI("Corner", go->GetTransform());
    corner->GetRectTransform()->SetAnchorMin(glm::vec2(0.0f));
    corner->GetRectTransform()->SetAnchorMax(glm::vec2(0.0f));
    corner->GetRectTransform()->SetPivot(glm::vec2(0.0f));
    corner->GetRectTransform()->SetSizeDelta(glm::vec2(8.0f));
    auto* cornerImage = corner->AddComponent<Image>();
    cornerImage->SetColor({ 0, 1, 0, 1 });
    Step();
    // Read after the present: the frame is kept.
    EXPECT_EQ(display->ReadPixel(63, 47), std::optional(glm::u8vec4(0, 255, 0, 255)));
    // Only the change is drawn again; the rest stays as the earlier frame left it.
    cornerImage->SetColor({ 1, 0, 0, 1 });
    Step();
    EXPECT_TRUE(Renderer::LastFramePartial());
    EXPECT_EQ(display->ReadPixel(2, 2), std::optional(glm::u8vec4(255, 0, 0, 255)));
    EXPECT_EQ(display->ReadPixel(63, 47), std::optional(glm::u8vec4(0, 255, 0, 255)));

    SDL_SetWindowSize(display->Window(), 80, 40);
    // The size change arrives as an event; once it is pumped, Screen has the new size, even before
    // the next Step.
    SDL_PumpEvents();
    EXPECT_EQ(engine::Screen::Width(), 80);
    EXPECT_EQ(engine::Screen::Height(), 40);
    Step();
    // The last pixel of the new size, right of the old 64 columns, so the stretched image was laid
    // out and drawn again.
    EXPECT_EQ(display->ReadPixel(79, 39), std::optional(glm::u8vec4(0, 255, 0, 255)));
    EXPECT_EQ(display->ReadPixel(80, 39), std::nullopt);

    // A frame the driver has lost is drawn again though nothing in it changed.
    Step();
    // Nothing changed since the last frame, so none is drawn. This must hold first, or the redraw
    // after the event would prove nothing.
    EXPECT_FALSE(Renderer::LastFrameDrawn());
    // SDL sends this event when the contents of render targets are lost; pushing it by hand stands
    // for such a loss.
    SDL_Event reset {};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    Step();
    EXPECT_TRUE(Renderer::LastFrameDrawn());
}
