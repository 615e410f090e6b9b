#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

// Components on a graphic's object or its parents that can refuse a hit at some points, such as masks
// that hide part of what lies under them.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint) const = 0;
};

// Hit-testing of screen points (origin bottom-left) against the graphics on the canvases.
class Raycaster {
public:
    // The topmost raycast target under the point: canvases are tried last drawn first, and within a canvas
    // the last drawn graphic first. Graphics under a CanvasGroup that does not block raycasts are skipped.
    static Graphic* Raycast(const glm::vec2& screenPoint);

    // Root canvases are laid over the screen by the renderer; a frame that has not been drawn yet (or a
    // world without a renderer) still needs them in place before anything can be hit.
    static void FitRootCanvases();

    // The point in the canvas's world units (for a camera canvas, on the camera's view).
    static glm::vec3 ScreenToWorld(const Canvas& canvas, const glm::vec2& screenPoint);
    // The point in `rect`'s local units; none when the rect is not under a canvas.
    static std::optional<glm::vec2> ScreenToLocal(const RectTransform& rect, const glm::vec2& screenPoint);
};

} // namespace engine
