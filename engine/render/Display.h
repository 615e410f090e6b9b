#pragma once
#include "engine/SdlHandles.h"
#include "engine/render/RendererTexture.h"

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace engine {

// The window and renderer the UI is drawn into, or, headless, a software renderer over a pixel
// buffer (no display needed). While alive it is the current display: it sets the screen size and the
// render context, is cleared at the start of each drawn frame and presented in the present phase.
// The last frame can always be read back: a software renderer draws into the window's own surface,
// which keeps its pixels after presenting; any other draws into an off-screen target first.
class Display {
public:
    struct Options {
        int Width { 1280 };
        int Height { 720 };
        bool Headless { false };
        std::string Title { "Tandeo" };
    };

    // Null, with a log line, when SDL cannot give a window or renderer.
    static std::unique_ptr<Display> Create(const Options& options);
    static std::unique_ptr<Display> CreateHeadless(int width, int height) { return Create({ width, height, true, "" }); }
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display* Current();

    bool Headless() const { return _headless; }
    bool Software() const { return _software; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // The pixels the software renderer draws into when it draws to the frame itself (no render target
    // set); null for any other renderer. Writing there is writing the frame.
    SDL_Surface* FrameSurface() const;
    void SetClearColor(const glm::vec4& color) { _clearColor = color; }
    const glm::vec4& ClearColor() const { return _clearColor; }
    // Whether the last drawn frame stays as it is until the next one is drawn, so that a frame with
    // nothing new need not be drawn again.
    bool KeepsFrame() const { return _headless || _frame || _drawsToWindowSurface; }
    // Counts the times the driver lost the frame's pixels (render targets or the device reset).
    uint64_t FrameLosses() const { return _frameLosses; }

    // Follows a resized window and points the renderer at the frame. Returns true when the last frame's
    // pixels are still there to draw over and `keep` asks for them; otherwise clears the frame and
    // returns false.
    bool BeginFrame(bool keep = false);
    // Shows the last drawn frame in the window (nothing to do headless).
    void Present();

    // The last drawn frame as RGBA, at a point in screen pixels (origin bottom-left like the rest of
    // the engine); none outside the frame.
    std::optional<glm::u8vec4> ReadPixel(int x, int y) const;
    // The last drawn frame to a PNG file; false with a log line on failure.
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    Display() = default;
    bool Init(const Options& options);
    bool MakeFrameTarget();
    // The frame's pixels copied to a new surface.
    SurfacePtr CaptureFrame() const;
    void SyncSize();
    static int OnEvent(void* self, SDL_Event* event);

    bool _headless { false };
    bool _software { false };
    bool _ownsVideo { false };
    int _width { 0 }, _height { 0 };
    SDL_Window* _window { nullptr };
    SDL_Renderer* _renderer { nullptr };
    SurfacePtr _canvas; // headless pixels
    RendererTexture _frame; // windowed off-screen frame
    bool _drawsToWindowSurface { false };
    int _surfaceWidth { 0 }, _surfaceHeight { 0 }; // the window surface's size when last drawn
    glm::vec4 _clearColor { 0.0f, 0.0f, 0.0f, 1.0f };
    uint64_t _frameLosses { 0 };
};

} // namespace engine
