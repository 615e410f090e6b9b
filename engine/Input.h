#pragma once
#include <glm/glm.hpp>
#include <vector>

union SDL_Event;

namespace engine {

// Keys the game reads, numbered like the usual engine key codes (letters are their lower-case ASCII).
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

// One pointer happening in this frame, in the order it happened. Positions are in screen units,
// origin at the bottom left.
struct PointerInput {
    enum class Kind { Down, Move, Up, Scroll };
    Kind Type { Kind::Move };
    int PointerId { 0 };
    glm::vec2 Position { 0.0f };
    glm::vec2 ScrollDelta { 0.0f };
};

// Keyboard, mouse and touch state as of the current frame. The shell hands every SDL event to
// HandleEvent before the frame's App::Step; the events then count for that frame (the Input phase
// rolls the state at the start of each frame). Injected events take the same path.
//
// Pointers: the mouse is pointer 0 (its left button presses it; it keeps hovering when released);
// fingers take the lowest free id from 1 while they touch.
class Input {
public:
    static void HandleEvent(const SDL_Event& event);

    static bool GetKey(KeyCode key);
    // True for every reader during the frame the key went down; Escape is the back key.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MousePosition();
    // Wheel notches this frame; y > 0 is away from the user.
    static glm::vec2 MouseScrollDelta();

    static const std::vector<PointerInput>& PointerEvents();
    // Where a pointer is; false when it is not known (a finger that is not touching).
    static bool PointerPosition(int pointerId, glm::vec2& position);
    static bool IsPointerDown(int pointerId);

    // For tests and tools; handled in the next frame like real events.
    static void InjectPointerDown(const glm::vec2& position, int pointerId = 0);
    static void InjectPointerMove(const glm::vec2& position, int pointerId = 0);
    static void InjectPointerUp(const glm::vec2& position, int pointerId = 0);
    static void InjectScroll(const glm::vec2& delta);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);

    // For what hears input before the game (the platform overlays): the key's press this frame is kept
    // from every later reader; false when it was not pressed this frame.
    static bool TakeKeyDown(KeyCode key);
    // This frame's pointer events, kept from every later reader (the UI's event system included), with
    // the left button's press and release and the wheel.
    static std::vector<PointerInput> TakePointerEvents();

    // Applies the queued events: the Input phase's work.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
