#pragma once
#include "engine/ui/events/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

struct PointerInput;

// Turns the frame's pointer input into events on the objects under the pointers. It is one engine
// system rather than a component in a scene: it runs in the EventSystem phase of every frame, so a
// world that forgot to place one still answers taps, and two scenes can never hold rival ones.
class EventSystem {
public:
    static constexpr double CLICK_INTERVAL = 0.3;

    static EventSystem& Current();

    // Pixels a pressed pointer must travel before a drag begins.
    int PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    // Whether any pointer (or the given one) is over a raycast target.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Tells the old selection it was deselected and the new one it was selected.
    void SetSelectedGameObject(GameObject* go);

    // For a press whose release the game will never hear (a platform overlay took it): the press ends
    // with its pointer-up and end of drag, but no click and no drop.
    void CancelPress(int pointerId);

    // The frame's work; the EventSystem phase calls it.
    void Process();
    void Reset();

private:
    struct Pointer {
        PointerEventData Data;
        std::vector<Handle<GameObject>> Hovered; // the entered object and its parents, child first
        Handle<GameObject> LastPress;
        bool Present { false }; // the mouse once seen; a finger while it touches
        bool Pressed { false };
    };

    Pointer& PointerFor(int pointerId);
    void HandleInput(const PointerInput& input);
    void MoveTo(Pointer& p, const glm::vec2& position);
    void UpdateHover(Pointer& p, GameObject* entered);
    void Press(Pointer& p);
    void Release(Pointer& p, bool heard);
    void EndPress(Pointer& p, bool heard);
    void Drag(Pointer& p);
    void Scroll(Pointer& p, const glm::vec2& delta);
    void DeselectIfLeft(GameObject* pressed);

    std::map<int, Pointer> _pointers;
    Handle<GameObject> _selected;
    bool _selecting { false };
    int _dragThreshold { 10 };
};

} // namespace engine
