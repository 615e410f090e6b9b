/*
 * Runs the engine's frame as a fixed series of phases and owns the state around it: hooks, pause
 * and focus listeners, and the background and quit flags. Init opens the preferences, Step runs
 * one frame, and Shutdown tears down in an order that keeps the preferences open until late work
 * is done. System and shutdown hooks outlive a Shutdown, while hooks and listeners held through a
 * Subscription are cleared by it.
 */
#include "engine/App.h"

#include "engine/Application.h"
#include "engine/AsyncOperation.h"
#include "engine/HeapPolicy.h"
#include "engine/Lifecycle.h"
#include "engine/MainThread.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

#include <map>
#include <vector>

namespace engine {

namespace {
struct AppState {
    bool Initialized { false };
    bool Background { false };
    bool Focused { true };
    bool Quit { false };
    // Shared by the three maps below and not reset by Shutdown, so a Subscription left from an
    // earlier run can't erase a newer entry. Ids only grow, so map order is also the order of
    // registration.
    int NextId { 1 };
    std::map<int, std::pair<FramePhase, std::function<void()>>> Hooks;
    std::map<int, std::function<void(bool)>> PauseListeners;
    std::map<int, std::function<void(bool)>> FocusListeners;
};

AppState& S()
{
    static AppState state;
    return state;
}

FramePhase PhaseOf(EngineSystem system)
{
    switch (system) {
    case EngineSystem::InputState:
    case EngineSystem::OverlayInput:
        return FramePhase::Input;
    case EngineSystem::EventSystem:
        return FramePhase::EventSystem;
    case EngineSystem::Tweens:
    case EngineSystem::Audio:
        return FramePhase::Tweens;
    case EngineSystem::Animators:
        return FramePhase::Animators;
    case EngineSystem::CanvasFit:
    case EngineSystem::LayoutRebuild:
        return FramePhase::Layout;
    case EngineSystem::Canvases:
    case EngineSystem::OverlayDrawing:
        return FramePhase::Render;
    // These leave the switch for the return below it, which gives them the Present phase.
    case EngineSystem::Present:
    case EngineSystem::PreferenceSave:
        break;
    }
    return FramePhase::Present;
}

// Ordered by the system, so a phase runs its systems in EngineSystem order.
std::map<EngineSystem, std::function<void()>>& SystemHooks()
{
    static std::map<EngineSystem, std::function<void()>> hooks;
    return hooks;
}

std::vector<std::function<void()>>& ShutdownHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void RunPhase(FramePhase phase)
{
    // System hooks run before the hooks added through AddHook in the same phase.
    for (auto& [system, hook] : SystemHooks())
        if (PhaseOf(system) == phase)
            hook();
    // Copied first, because a hook may add or remove hooks while it runs. One removed during the
    // phase still runs this time; one added waits for the phase's next run.
    std::vector<std::function<void()>> hooks;
    for (auto& [id, hook] : S().Hooks)
        if (hook.first == phase)
            hooks.push_back(hook.second);
    for (auto& hook : hooks)
        hook();
}

using Listeners = std::map<int, std::function<void(bool)>>;

// The listener map outlives every subscription made after it, so the subscription may hold it.
Subscription Listen(Listeners& listeners, std::function<void(bool)> listener)
{
    int id = S().NextId++;
    listeners[id] = std::move(listener);
    return Subscription([&listeners, id] { listeners.erase(id); });
}

void Notify(const Listeners& listeners, bool value)
{
    // A copy, so a listener may unsubscribe itself or others during the call; those already copied
    // are still told.
    auto copy = listeners;
    for (auto& [id, listener] : copy)
        listener(value);
}
} // namespace

void App::Init(const AppOptions& options)
{
    auto& s = S();
    HeapPolicy::Apply();
    MainThread::Adopt();
    // Must come before the preferences are opened, since their path is built from this folder.
    if (!options.DataDir.empty())
        Application::SetPersistentDataPath(options.DataDir);
    if (options.Seed)
        Random::Seed(*options.Seed);
    PlayerPrefs::Open(Application::PersistentDataPath() / "prefs.db");
    s.Initialized = true;
    s.Background = false;
    s.Quit = false;
}

bool App::Initialized() { return S().Initialized; }

void App::Step(double realDelta)
{
    // In the background the whole frame is skipped, so game time stands still too.
    if (S().Background)
        return;
    RunPhase(FramePhase::Input);
    Time::Advance(realDelta);
    AsyncOperation::StepAll();
    MainThread::Drain();
    Lifecycle::RunStarts();
    RunPhase(FramePhase::EventSystem);
    Lifecycle::RunUpdates();
    RoutineScheduler::ResumeReady();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    Lifecycle::RunLateUpdates();
    // After the last updates and before layout, so objects destroyed this frame are gone before it
    // is laid out and drawn.
    Lifecycle::FlushDestroyed();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    RoutineScheduler::ResumeEndOfFrame();
    RunPhase(FramePhase::Present);
}

void App::Shutdown()
{
    auto& s = S();
    if (!s.Initialized)
        return;
    // Saves the preferences and tells the pause listeners while the scene still exists. If the app
    // is already in the background, this does nothing.
    SetInBackground(true);
    SceneManager::Reset();
    for (auto& hook : ShutdownHooks())
        hook();
    AsyncOperation::CancelAll();
    // Jobs are waited for before the drain, so what they handed to the main thread runs now, with
    // the preferences still open.
    BackgroundJobs::WaitAll();
    MainThread::Drain();
    PlayerPrefs::Close();
    s.Hooks.clear();
    s.PauseListeners.clear();
    s.FocusListeners.clear();
    s.Initialized = false;
    s.Background = false;
    Time::Reset();
}

Subscription App::AddHook(FramePhase phase, std::function<void()> hook)
{
    int id = S().NextId++;
    S().Hooks[id] = { phase, std::move(hook) };
    return Subscription([id] { S().Hooks.erase(id); });
}

// One hook per system: registering a system again replaces its hook.
void App::AddSystemHook(EngineSystem system, std::function<void()> hook) { SystemHooks()[system] = std::move(hook); }

void App::AddShutdownHook(std::function<void()> hook) { ShutdownHooks().push_back(std::move(hook)); }

void App::SetInBackground(bool inBackground)
{
    // A repeated value returns early, so listeners hear changes only. The flag is set before they
    // are called, so InBackground already gives the new value inside them.
    auto& s = S();
    if (s.Background == inBackground)
        return;
    s.Background = inBackground;
    if (inBackground)
        PlayerPrefs::Save();
    Notify(s.PauseListeners, inBackground);
}

bool App::InBackground() { return S().Background; }

Subscription App::AddPauseListener(std::function<void(bool)> listener) { return Listen(S().PauseListeners, std::move(listener)); }

void App::SetFocused(bool focused)
{
    if (S().Focused == focused)
        return;
    S().Focused = focused;
    Notify(S().FocusListeners, focused);
}

Subscription App::AddFocusListener(std::function<void(bool)> listener) { return Listen(S().FocusListeners, std::move(listener)); }

// Only raises a flag for the caller's loop to read; Step keeps running frames regardless, and Init
// lowers it again.
void App::RequestQuit() { S().Quit = true; }
bool App::QuitRequested() { return S().Quit; }

} // namespace engine
