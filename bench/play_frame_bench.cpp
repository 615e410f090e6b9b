// One frame of the play screen on the largest phone board (classic level 200, 8 x 18), the way the shell
// shows it (1280x720, software renderer): once while the board's intro plays, once while pairs are
// removed (line, burst, scale-out and the board's move). Only those frames are timed; building a level
// and tapping a pair are not.
#include "bench/support/HeadlessGame.h"
#include "engine/Input.h"
#include "engine/render/Renderer.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/GameScene.h"
#include "tests/support/TestDriver.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int LARGEST_BOARD_LEVEL = 200;

using MyClasses::UI::MyGuiManager;
using Tandeo::GameScene;

struct PlayScreen : HeadlessGame {
    PlayScreen()
        : HeadlessGame("tandeo-play-frame-bench", WIDTH, HEIGHT)
    {
        Tandeo::ProfileManager::Instance().SetShowNormalRulePopup(0);
        Tandeo::ProfileManager::Instance().SetShowLockRulePopup(0);
        Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Classic;
        GameScene::ClassicStartLevel = LARGEST_BOARD_LEVEL;
        MyGuiManager::Instance()->ShowScene(MyClasses::UI::ESceneID::GameScene);
        Until([this] { return (screen = dynamic_cast<GameScene*>(MyGuiManager::Instance()->CurrentScene())) && screen->IsStarted(); });
    }
    bool IsBannerShown() const
    {
        auto* banner = MyClasses::MyUtilities::FindObject(screen->RootObject(), "Start");
        return banner && banner->ActiveSelf();
    }
    // A new level whose intro is about to play.
    void Restart() { screen->RestartLevel(); }
    // A joinable pair tapped; false when the level has none left.
    bool TapPair()
    {
        auto pair = screen->Board()->GetValidPairView();
        if (!screen->IsStarted() || !pair)
            return false;
        for (auto* piece : *pair) {
            const glm::vec2 at = TestDriver::ScreenCentre(piece->Button()->GetGameObject());
            engine::Input::InjectPointerDown(at, 0);
            Frame();
            engine::Input::InjectPointerUp(at, 0);
            Frame();
        }
        return screen->IsProcessing();
    }

    GameScene* screen { nullptr };
};

// The level running with nothing moving but the countdown: what the two below add to.
void BM_PlayFrameIdle(benchmark::State& state)
{
    PlayScreen play;
    for (auto _ : state)
        play.Frame();
    state.counters["drawCalls"] = engine::Renderer::LastDrawCalls();
}
BENCHMARK(BM_PlayFrameIdle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlayFrameIntro(benchmark::State& state)
{
    PlayScreen play;
    play.Restart();
    for (auto _ : state) {
        if (play.IsBannerShown()) {
            state.PauseTiming();
            play.Restart();
            state.ResumeTiming();
        }
        play.Frame();
    }
    state.counters["cells"] = play.screen->Board()->NumRow() * play.screen->Board()->NumCol();
}
BENCHMARK(BM_PlayFrameIntro)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PlayFrameRemoval(benchmark::State& state)
{
    PlayScreen play;
    for (auto _ : state) {
        if (!play.screen->IsProcessing()) {
            state.PauseTiming();
            if (!play.TapPair()) {
                play.Restart();
                play.Until([&play] { return play.screen->IsStarted(); });
                play.TapPair();
            }
            state.ResumeTiming();
        }
        play.Frame();
    }
    state.counters["cells"] = play.screen->Board()->NumRow() * play.screen->Board()->NumCol();
}
BENCHMARK(BM_PlayFrameRemoval)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
