/*
 * Checks how CanvasScaler turns a screen size into a scale factor, and how that factor reaches the
 * root canvas. The first test asks the scaler directly with made-up screen sizes, so it needs no
 * frame. The second sets the real screen size, runs one frame and reads the results from the
 * canvas and its rect, then makes sure that a repeated fit leaves the transforms alone.
 */
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"

#include <cmath>

using namespace engine;

using CanvasScalerTest = EngineTest;

TEST_F(CanvasScalerTest, ScaleFactorFollowsScreenSize)
{
    struct Case {
        CanvasScaler::ScaleMode Mode;
        CanvasScaler::ScreenMatchMode Match;
        float MatchWeight;
        glm::vec2 Screen;
        float Expected;
    };
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    // With a 1920 x 1080 reference, a 1024 x 768 screen gives the ratios 0.533 for width and 0.711
    // for height. Weight 0 takes the first and weight 1 the second; Expand takes the smaller and
    // Shrink the larger. At 1280 x 720 both ratios are 2/3.
    const Case cases[] = {
        { Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0.0f, { 1280, 720 }, 1.0f },
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, { 1920, 1080 }, 1.0f },
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, { 1280, 720 }, 2.0f / 3.0f },
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.0f, { 1024, 768 }, 768.0f / 1080.0f },
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.0f, { 1024, 768 }, 1024.0f / 1920.0f },
        // Halfway in log2 space: the geometric mean of the two ratios.
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, { 3840, 540 }, 1.0f },
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, { 1024, 768 }, std::sqrt(1024.0f / 1920.0f * 768.0f / 1080.0f) },
        { Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 7.0f, { 1024, 768 }, 768.0f / 1080.0f }, // weight clamped to 1
        { Mode::ScaleWithScreenSize, Match::Expand, 0.0f, { 1024, 768 }, 1024.0f / 1920.0f },
        { Mode::ScaleWithScreenSize, Match::Shrink, 0.0f, { 1024, 768 }, 768.0f / 1080.0f },
    };
    auto* go = GameObject::CreateUI("Canvas");
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({ 1920, 1080 });
    // One scaler serves all cases, so each round sets the modes and the weight again and nothing
    // carries over from the case before.
    for (auto& c : cases) {
        scaler->SetUiScaleMode(c.Mode);
        scaler->SetScreenMatchMode(c.Match);
        scaler->SetMatchWidthOrHeight(c.MatchWeight);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.Screen), c.Expected, 1e-5f) << c.Screen.x << "x" << c.Screen.y << " match " << c.MatchWeight;
    }
}

TEST_F(CanvasScalerTest, RootCanvasIsFittedToTheScaledScreenBeforeLayout)
{
    // The size has to be in place before Step, which fits the canvas to the screen.
    Screen::SetSize(1280, 720);
    auto* go = GameObject::CreateUI("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ 1920, 1080 });
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f / 3.0f);
    // The rect is in canvas units, not pixels: 1280 / (2/3) = 1920 and 720 / (2/3) = 1080, which
    // is the reference size again.
    Rect r = go->GetRectTransform()->GetRect();
    EXPECT_NEAR(r.Width, 1920.0f, 1e-3f);
    EXPECT_NEAR(r.Height, 1080.0f, 1e-3f);

    // Once in place, fitting again changes nothing, so layout is not dirtied every frame.
    uint64_t version = Transform::ChangeVersion();
    // Called directly, without a whole Step, so that nothing but the fitting can move the version.
    Renderer::FitCanvases();
    EXPECT_EQ(Transform::ChangeVersion(), version);
}
