/*
 * Times a fixed canvas scene in two ways, the draw call alone and the whole engine step. Each
 * benchmark owns a Session that starts the engine, makes a 1280x720 headless display, builds the
 * scene and steps it once, so the timed loops begin after the first frame. Both loops flush SDL's
 * queue on each pass, so the cost of writing pixels falls inside the measurement.
 */
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <glm/gtc/constants.hpp>

using namespace engine;

namespace {

// With both anchors and the pivot at zero, the position is an offset from the parent's origin
// corner and the size delta is the size itself, so callers can give plain reference units.
RectTransform* Place(GameObject* go, glm::vec2 position, glm::vec2 size)
{
    auto* rt = go->GetRectTransform();
    rt->SetAnchorMin(glm::vec2(0.0f));
    rt->SetAnchorMax(glm::vec2(0.0f));
    rt->SetPivot(glm::vec2(0.0f));
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// A screen like the game's: a scaled canvas, a nine-slice panel, a grid of 50 piece icons,
// a radial timer and a path line.
void BuildScene()
{
    auto* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    // The display has the same 16:9 shape as the reference, so both axes shrink by 2/3 (1280/1920
    // and 720/1080) and a 120-unit icon covers 80 pixels.
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ 1920, 1080 });

    auto* panelGo = GameObject::CreateUI("Panel", root->GetTransform());
    Place(panelGo, { 160, 90 }, { 1600, 900 });
    auto* panel = panelGo->AddComponent<Image>();
    panel->SetSprite(Resources::Load<Sprite>("Tests/Render/Slice9"));
    panel->SetType(Image::Type::Sliced);

    auto icon = Sprite::WholeTexture(Texture::Solid(96, 96, Color(0.9f, 0.6f, 0.2f, 1.0f)));
    // Ten to a row; the integer division picks the row. Piece 37 is column 7, row 3, at (1040,
    // 530); piece 49 ends at (1440, 800), still inside the 1600x900 panel.
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::CreateUI("Piece", panelGo->GetTransform());
        Place(go, { 60.0f + (i % 10) * 140.0f, 80.0f + (i / 10) * 150.0f }, { 120, 120 });
        go->AddComponent<Image>()->SetSprite(icon);
    }

    auto* timerGo = GameObject::CreateUI("Timer", root->GetTransform());
    Place(timerGo, { 1780, 940 }, { 120, 120 });
    auto* timer = timerGo->AddComponent<Image>();
    timer->SetType(Image::Type::Filled);
    timer->SetFillMethod(Image::FillMethod::Radial360);
    timer->SetFillAmount(0.7f);

    auto* lineGo = GameObject::CreateUI("Line", root->GetTransform());
    Place(lineGo, { 0, 0 }, { 1920, 1080 });
    lineGo->AddComponent<MeshGraphic>()->SetFill([](MeshBuilder& mesh, const Rect&) {
        const glm::vec2 points[] = { { 300, 300 }, { 300, 700 }, { 900, 700 }, { 900, 400 } };
        for (int i = 0; i + 1 < 4; ++i) {
            glm::vec2 a = points[i], b = points[i + 1];
            // The segment turned a quarter and cut to length 12, so the line is 24 wide. From
            // (300, 300) to (300, 700) it is (12, 0), giving edges at x 312 and 288. Two equal
            // points would have no direction to normalise.
            glm::vec2 n = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x)) * 12.0f;
            Color c(0.2f, 0.8f, 1.0f, 1.0f);
            UIVertex v[4] = { { glm::vec3(a + n, 0), c }, { glm::vec3(a - n, 0), c }, { glm::vec3(b - n, 0), c }, { glm::vec3(b + n, 0), c } };
            mesh.AddQuad(v);
        }
    });
}

struct Session {
    Session()
    {
        dir = std::filesystem::temp_directory_path() / "tandeo-render-bench";
        std::filesystem::create_directories(dir);
        AppOptions options;
        options.DataDir = dir;
        options.Headless = true;
        App::Init(options);
        display = Display::CreateHeadless(1280, 720);
        BuildScene();
        App::Step(1.0 / 60.0);
    }
    ~Session()
    {
        display.reset();
        App::Shutdown();
        std::error_code ec;
        // The error_code overload reports a failed delete instead of throwing out of the
        // destructor.
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<Display> display;
};

// Drawing only; the software renderer queues commands, so the flush is where the pixels are written.
void BM_DrawFrame(benchmark::State& state)
{
    Session session;
    for (auto _ : state) {
        Renderer::DrawFrame();
        SDL_RenderFlush(session.display->Renderer());
    }
    state.counters["drawCalls"] = Renderer::LastDrawCalls();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// The whole frame loop around it (no behaviours in the scene).
void BM_AppStep(benchmark::State& state)
{
    Session session;
    for (auto _ : state) {
        App::Step(1.0 / 60.0);
        SDL_RenderFlush(session.display->Renderer());
    }
}
BENCHMARK(BM_AppStep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
