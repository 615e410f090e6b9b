#pragma once
#include "engine/GameObject.h"

#include <glm/glm.hpp>

namespace engine {

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// What the event system knows about one pointer; the same record travels through every event of
// that pointer, so handlers see the press that a release belongs to. Objects are weak handles.
struct PointerEventData {
    int PointerId { 0 };
    InputButton Button { InputButton::Left };
    glm::vec2 Position { 0.0f };
    // Movement since the previous event of this pointer.
    glm::vec2 Delta { 0.0f };
    glm::vec2 PressPosition { 0.0f };
    glm::vec2 ScrollDelta { 0.0f };

    // The object that took the press (its down handler, else its click handler).
    Handle<GameObject> PointerPress;
    // The object that was hit by the press, handler or not.
    Handle<GameObject> RawPointerPress;
    Handle<GameObject> PointerDrag;
    // The object under the pointer.
    Handle<GameObject> PointerEnter;

    // Presses on the same object within CLICK_INTERVAL of each other count up.
    int ClickCount { 0 };
    // Unscaled seconds of the last press.
    double ClickTime { 0.0 };
    bool Dragging { false };
    bool EligibleForClick { false };
    // Handlers of the potential drag may clear it to start dragging at the first move.
    bool UseDragThreshold { true };
    bool Used { false };

    void Use() { Used = true; }
};

} // namespace engine
