#pragma once
#include "engine/Subscription.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

// Where the presentation side plugs into the frame (see App::Step for the whole order).
enum class FramePhase { Input, EventSystem, Tweens, Animators, Layout, Render, Present };

struct AppOptions {
    // The persistent data folder; empty for the default one.
    std::filesystem::path DataDir;
    std::optional<uint32_t> Seed;
    bool Headless { false };
};

// Runs frames. Per frame, in this order: input -> time -> finished asynchronous operations ->
// main-thread queue -> pending Starts -> event system -> Update -> routines -> tweens -> animators
// -> LateUpdate -> deferred destroys -> layout -> render -> end-of-frame routines -> present.
class App {
public:
    static void Init(const AppOptions& options = {});
    // One frame that took `realDelta` seconds (the shell passes the measured time, tests a fixed step).
    static void Step(double realDelta);
    // Goes to the background, saves, destroys every object and joins background work.
    static void Shutdown();
    static bool Initialized();

    static int AddHook(FramePhase phase, std::function<void()> hook);
    static void RemoveHook(int id);
    // For engine systems (layout, tweens, animators, rendering...): registered once, usually from a
    // static initialiser, and kept across Init/Shutdown. Runs before the ordinary hooks of its phase.
    static void AddSystemHook(FramePhase phase, std::function<void()> hook);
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
