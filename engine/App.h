#pragma once
#include "engine/Subscription.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

// Where the presentation side plugs into the frame (see App::Step for the whole order).
enum class FramePhase { Input, EventSystem, Tweens, Animators, Layout, Render, Present };

// The engine's own per-frame systems, in the order they run. Several share a phase, and some depend on
// running before another (canvases are fitted before the layout in them is rebuilt, platform overlays
// hear input before the game and are drawn after every canvas), so the order is this list's, never the
// order in which object files happen to register them.
enum class EngineSystem {
    InputState = 0, // Input: the frame's keys and pointers
    OverlayInput = 1, // Input: platform overlays take what is theirs
    EventSystem = 2, // EventSystem: pointer events to the UI
    Tweens = 3, // Tweens
    Audio = 4, // Tweens: after the tweens that move volumes
    Animators = 5, // Animators
    CanvasFit = 6, // Layout: root canvases sized to the screen
    LayoutRebuild = 7, // Layout: then the layout inside them
    Canvases = 8, // Render
    OverlayDrawing = 9, // Render: above every canvas
    Present = 10, // Present
    PreferenceSave = 11, // Present: after the frame is shown, what was stored at once reaches the file
};

struct AppOptions {
    // The persistent data folder; empty for the default one.
    std::filesystem::path DataDir;
    std::optional<uint32_t> Seed;
    bool Headless { false };
};

// Runs frames. Per frame, in this order: input (platform overlays take theirs first) -> time ->
// finished asynchronous operations -> main-thread queue -> pending Starts -> event system -> Update ->
// routines -> tweens -> animators -> LateUpdate -> deferred destroys -> layout -> render (canvases,
// then platform overlays) -> end-of-frame routines -> present.
class App {
public:
    static void Init(const AppOptions& options = {});
    // One frame that took `realDelta` seconds (the shell passes the measured time, tests a fixed step).
    static void Step(double realDelta);
    // Goes to the background, saves, destroys every object and joins background work.
    static void Shutdown();
    static bool Initialized();

    // The hook runs in its phase every frame until the subscription is dropped.
    static Subscription AddHook(FramePhase phase, std::function<void()> hook);
    // For engine systems: registered once, usually from a static initialiser, and kept across
    // Init/Shutdown. Runs in its phase, in EngineSystem order, before the ordinary hooks of the phase
    // (which run in the order they were added).
    static void AddSystemHook(EngineSystem system, std::function<void()> hook);
    // For engine systems that keep state beyond objects (input, pointers, running tweens): run by Shutdown
    // once every object is gone, kept across sessions like system hooks.
    static void AddShutdownHook(std::function<void()> hook);

    // Going to the background (minimised, hidden, quitting) and back: listeners hear true, then false.
    // No frames run while in the background.
    static void SetInBackground(bool inBackground);
    static bool InBackground();
    static Subscription AddPauseListener(std::function<void(bool paused)> listener);
    static void SetFocused(bool focused);
    static Subscription AddFocusListener(std::function<void(bool focused)> listener);

    static void RequestQuit();
    static bool QuitRequested();
};

} // namespace engine
