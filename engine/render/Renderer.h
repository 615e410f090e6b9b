#pragma once

namespace engine {

// Draws the UI each frame: camera-mode canvases by sort order, then overlay canvases by sort order,
// graphics in hierarchy order, clipped by masks, into the renderer of RenderContext.
// Hooked into the frame by itself: canvases are fitted before layout and drawn in the render phase.
class Renderer {
public:
    // Applies each root canvas's scaler and places the canvas over the screen.
    static void FitCanvases();
    // One frame: the display's clear, then every canvas.
    static void DrawFrame();
    // Whether alpha masks are drawn through a layer and custom blend modes; when not (the software
    // renderer), masked subtrees are clipped to the mask's rect instead.
    static bool AlphaMaskSupported();
    // Draw calls issued by the last frame.
    static int LastDrawCalls();
};

} // namespace engine
