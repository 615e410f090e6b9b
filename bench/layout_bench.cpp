/*
 * Measures what layout costs per engine step, once with nothing changed and once with the whole
 * tree marked dirty. Each benchmark starts a headless engine through LayoutWorld, builds the same
 * columns of items and runs one step before timing, so the first layout stays out of the figures.
 * The world must be constructed before any object is built, and its destructor ends the engine
 * when the benchmark returns.
 */
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {
// A screen of lists: `groups` columns of `children` items each, under one root.
engine::RectTransform* BuildLists(int groups, int children)
{
    auto* root = engine::GameObject::CreateUI("Root")->GetRectTransform();
    root->SetSizeDelta({ 1920, 1080 });
    for (int g = 0; g < groups; ++g) {
        auto* column = engine::GameObject::CreateUI("Column", root);
        column->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(4);
        for (int c = 0; c < children; ++c)
            engine::GameObject::CreateUI("Item", column->GetTransform())->AddComponent<engine::LayoutElement>()->SetPreferredHeight(30);
    }
    return root;
}

class LayoutWorld {
public:
    LayoutWorld()
    {
        engine::AppOptions options;
        options.DataDir = std::filesystem::temp_directory_path() / "tandeo-layout-bench";
        options.Headless = true;
        std::filesystem::create_directories(options.DataDir);
        engine::App::Init(options);
    }
    ~LayoutWorld()
    {
        // The engine is shut down before its data folder is deleted.
        engine::App::Shutdown();
        std::error_code ec;
        // The error_code overload keeps a failed delete from throwing out of the destructor.
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / "tandeo-layout-bench", ec);
    }
};

// The cost of a frame in which nothing feeding the layout changed.
void BM_SettledFrame(benchmark::State& state)
{
    LayoutWorld world;
    BuildLists(static_cast<int>(state.range(0)), 20);
    engine::App::Step(1.0 / 60.0);
    for (auto _ : state)
        engine::App::Step(1.0 / 60.0);
}
// The arguments are column counts: with 20 items each, 10 gives 200 items and 100 gives 2000.
BENCHMARK(BM_SettledFrame)->Arg(10)->Arg(100);

// The cost of a frame that rebuilds every list under the root.
void BM_FullRebuildFrame(benchmark::State& state)
{
    LayoutWorld world;
    auto* root = BuildLists(static_cast<int>(state.range(0)), 20);
    // Gives the root a layout of its own over the columns, which the settled benchmark doesn't
    // have.
    root->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    engine::App::Step(1.0 / 60.0);
    for (auto _ : state) {
        // Marked again in each iteration, inside the timed part, so the marking counts towards the
        // result.
        engine::MarkLayoutDirty(root);
        engine::App::Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_FullRebuildFrame)->Arg(10)->Arg(100);
} // namespace

BENCHMARK_MAIN();
