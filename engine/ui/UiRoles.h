#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Mask;

// What the UI's per-frame tree walks ask of a component: is it a graphic, a canvas, a group, a mask.
// Answered once per component type, since a dynamic_cast compares type names down the class tree and
// the walks ask it of every component of every drawn object each frame.
class UiRoles {
public:
    enum Role : uint8_t {
        GRAPHIC = 1 << 0,
        CANVAS = 1 << 1,
        CANVAS_GROUP = 1 << 2,
        MASK = 1 << 3,
        RECT_MASK = 1 << 4,
    };
    static uint8_t Of(const Component& component);
    static bool Is(const Component& component, Role role) { return (Of(component) & role) != 0; }

    // What drawing and hit-testing look at on one object, found in one pass over its components.
    struct Parts {
        Canvas* FirstCanvas { nullptr };
        Mask* FirstMask { nullptr };
        bool HasGroup { false };
        bool Clips { false }; // an enabled RectMask2D or Mask: the subtree is clipped to the object's rect
    };
    // Also replaces `graphics` with the object's enabled graphics, in component order.
    static Parts Of(const GameObject& go, std::vector<Graphic*>& graphics);
    // The object's first canvas component, as GetComponent<Canvas>() finds it; null when it has none.
    static Canvas* FirstCanvas(const GameObject& go);
    // The first enabled canvas on `go` or the objects above it; null when there is none.
    static Canvas* EnabledCanvasFrom(const GameObject* go);
};

} // namespace engine
