#pragma once

namespace engine {

// Draws the UI each frame: camera-mode canvases by sort order, then overlay canvases by sort order,
// graphics in hierarchy order, clipped by masks, into the renderer of RenderContext.
// Hooked into the frame by itself: canvases are fitted before layout and drawn in the render phase.
class Renderer {
public:
    // Applies each root canvas's scaler and places the canvas over the screen.
    static void FitCanvases();
    // One frame: the display's clear, then every canvas. On a display that keeps its frame, only the
    // parts that would come out differently from the last frame drawn are drawn again (around each
    // graphic whose place, colours, clip, texture or pixels changed, that came or went), and a frame
    // with none is left as it is.
    static void DrawFrame();
    // Whether alpha masks are drawn through a layer and custom blend modes; when not (the software
    // renderer), masked subtrees are clipped to the mask's rect instead.
    static bool AlphaMaskSupported();
    // Draw calls issued by the last frame drawn.
    static int LastDrawCalls();
    // Whether the last frame was drawn, rather than kept because nothing in it changed.
    static bool LastFrameDrawn();
    // Whether the last frame was drawn only where it changed, the rest kept from the frame before.
    static bool LastFramePartial();
    // The coming frame is drawn in full even when the canvases did not change: for what draws over them
    // from outside (the platform overlays), whose pixels the kept frame would otherwise keep or double.
    static void RedrawNextFrame();
};

} // namespace engine
