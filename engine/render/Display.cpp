/*
 * Sets up an SDL renderer over a window or an in-memory surface and carries each frame from clear
 * to presentation to readback. Control runs from Create through Init, which makes the new display
 * current; the hook registered at load time then presents whichever display is current. BeginFrame
 * has to come before drawing, since it settles the size, picks the render target and decides
 * whether old pixels survive. Size changes arrive both from the event watch and from BeginFrame,
 * and meet in SyncSize. Readback briefly switches the render target and puts it back.
 */
#include "engine/render/Display.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/ImageLibrary.h"
#include "engine/Log.h"
#include "engine/render/RenderContext.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace engine {

namespace {
// Not owning: set as the last step of a successful Init and cleared by the destructor. A second
// display simply takes the place over.
Display* sCurrent = nullptr;

// Adding 0.5 rounds to nearest, as the cast truncates: 0.5 gives 128, and 1.0 gives 255.5, cut to
// 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Registered once, during static initialisation. The hook looks up sCurrent each time it runs, so
// displays can come and go without registering again.
const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::Present, [] {
        if (sCurrent)
            sCurrent->Present();
    });
    return true;
}();
} // namespace

std::unique_ptr<Display> Display::Create(const Options& options)
{
    std::unique_ptr<Display> display(new Display());
    if (!display->Init(options))
        return nullptr;
    // On a failed Init the destructor releases whatever had been made by then, so Init can return
    // early at any step.
    return display;
}

Display* Display::Current() { return sCurrent; }

bool Display::Init(const Options& options)
{
    _headless = options.Headless;
    int w = std::max(1, options.Width), h = std::max(1, options.Height);
    if (_headless) {
        // The software renderer's blitters are fastest onto its native layout.
        _canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        _renderer = _canvas ? SDL_CreateSoftwareRenderer(_canvas.get()) : nullptr;
        _software = true;
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Log::Error(std::string("[Display] Create(): no video: ") + SDL_GetError());
                return false;
            }
            // Set only when this display started the video subsystem, so that the destructor does
            // not shut down one that was already running.
            _ownsVideo = true;
        }
        _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (_window) {
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!_renderer) {
                Log::Warning(std::string("[Display] Create(): no accelerated renderer (") + SDL_GetError() + "); drawing in software");
                _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
                _software = true;
            }
        }
    }
    // One check covers every way to fail above: no canvas, no window, or neither kind of renderer
    // leaves the pointer null.
    if (!_renderer) {
        Log::Error(std::string("[Display] Create(): no renderer: ") + SDL_GetError());
        return false;
    }
    // The requested size stands if SyncSize cannot learn the real one. On a high-DPI screen the
    // output can be larger than asked for, for example 2560 x 1440 for a 1280 x 720 window.
    _width = w;
    _height = h;
    // The frame target belongs to this renderer's generation, so the renderer is made current first.
    RenderContext::Set(_renderer);
    if (_window) {
        SyncSize();
        // A second frame-sized buffer would only copy what the window's surface already holds.
        _drawsToWindowSurface = _software;
        if (!_drawsToWindowSurface)
            MakeFrameTarget();
        SDL_AddEventWatch(&Display::OnEvent, this);
    }
    Screen::SetSize(_width, _height);
    sCurrent = this;
    return true;
}

Display::~Display()
{
    // The watch goes first, as its callback uses this object. After that the frame texture goes
    // before its renderer, and the renderer before the window or canvas it draws into.
    if (_window)
        SDL_DelEventWatch(&Display::OnEvent, this);
    if (sCurrent == this)
        sCurrent = nullptr;
    // Textures uploaded to this renderer die with it; a new generation keeps them from being freed twice.
    _frame.Reset();
    if (RenderContext::Renderer() == _renderer)
        RenderContext::Set(nullptr);
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_window)
        SDL_DestroyWindow(_window);
    _canvas.reset();
    if (_ownsVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Without render targets the frame goes straight to the window and can only be read before presenting.
bool Display::MakeFrameTarget()
{
    _frame.Reset();
    if (!SDL_RenderTargetSupported(_renderer))
        return false;
    _frame = RendererTexture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height));
    if (_frame)
        SDL_SetTextureBlendMode(_frame.Get(), SDL_BLENDMODE_NONE);
    return static_cast<bool>(_frame);
}

void Display::SyncSize()
{
    int w = 0, h = 0;
    // A failed query or an empty output keeps the last good size, so width and height stay at
    // least 1.
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return;
    // Screen is compared as well: another display may have set it to its own size while this one
    // stayed unchanged.
    if (w == _width && h == _height && w == Screen::Width() && h == Screen::Height())
        return;
    _width = w;
    _height = h;
    Screen::SetSize(w, h);
}

int Display::OnEvent(void* self, SDL_Event* event)
{
    auto* display = static_cast<Display*>(self);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED && event->window.windowID == SDL_GetWindowID(display->_window))
        display->SyncSize();
    // These events are counted without asking which window they concern. A changed count makes
    // DrawList::SameTarget fail, so pixels that may be lost are not built upon.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        ++display->_frameLosses;
    return 0;
}

bool Display::BeginFrame(bool keep)
{
    if (_window && _drawsToWindowSurface) {
        // The recorded size starts at 0 x 0, so the first frame is never kept.
        SyncSize();
        // The window's surface is made again, blank, when the window's size changes.
        keep = keep && _surfaceWidth == _width && _surfaceHeight == _height;
        _surfaceWidth = _width;
        _surfaceHeight = _height;
    } else if (_window) {
        SyncSize();
        int fw = 0, fh = 0;
        // Without a frame texture fw and fh stay 0, and making one is tried again on each call. A
        // new texture has no defined content, hence keep is dropped.
        if (_frame)
            SDL_QueryTexture(_frame.Get(), nullptr, nullptr, &fw, &fh);
        if (!_frame || fw != _width || fh != _height) {
            keep = false;
            MakeFrameTarget();
        }
        // Drawn straight to the window, the frame is gone once presented.
        keep = keep && _frame;
        SDL_SetRenderTarget(_renderer, _frame.Get());
    }
    if (keep)
        return true;
    // A clip left from earlier drawing would otherwise carry over into the new frame.
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, ToByte(_clearColor.r), ToByte(_clearColor.g), ToByte(_clearColor.b), ToByte(_clearColor.a));
    SDL_RenderClear(_renderer);
    return false;
}

void Display::Present()
{
    if (!_window)
        return;
    // The frame texture outlives the copy, so presenting again without drawing shows the same
    // picture. The target stays on the window until BeginFrame sets it back.
    if (_frame) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _frame.Get(), nullptr, nullptr);
    }
    SDL_RenderPresent(_renderer);
}

SDL_Surface* Display::FrameSurface() const
{
    if (_canvas)
        return _canvas.get();
    // Asked for anew on each call, because SDL replaces the window's surface when the window is
    // resized.
    return _window && _drawsToWindowSurface ? SDL_GetWindowSurface(_window) : nullptr;
}

SurfacePtr Display::CaptureFrame() const
{
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out)
        return nullptr;
    // The caller may be in the middle of a frame, so the target is remembered and restored even if
    // the read fails.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (_frame)
        SDL_SetRenderTarget(_renderer, _frame.Get());
    SDL_Rect all { 0, 0, _width, _height };
    int rc = SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    if (_frame)
        SDL_SetRenderTarget(_renderer, previous);
    return rc == 0 ? std::move(out) : nullptr;
}

std::optional<glm::u8vec4> Display::ReadPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return std::nullopt;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (_frame)
        SDL_SetRenderTarget(_renderer, _frame.Get());
    // Turns the bottom-left origin into SDL's top-left one: with a height of 720, y = 0 reads row
    // 719 and y = 719 reads row 0.
    SDL_Rect one { x, _height - 1 - y, 1, 1 };
    Uint8 rgba[4] = { 0, 0, 0, 0 };
    int rc = SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    if (_frame)
        SDL_SetRenderTarget(_renderer, previous);
    if (rc != 0)
        return std::nullopt;
    return glm::u8vec4(rgba[0], rgba[1], rgba[2], rgba[3]);
}

namespace {

// SDL_image's own file writer ignores failed writes and a failed close: the picture is encoded in
// memory and written here, where every step is checked.
std::optional<std::string> EncodePng(SDL_Surface* frame)
{
    const ImageLibrary* image = ImageLibrary::Get();
    std::string bytes;
    SDL_RWops* sink = image ? SDL_AllocRW() : nullptr;
    if (!sink)
        return std::nullopt;
    sink->hidden.unknown.data1 = &bytes;
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    sink->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The final 1 hands the sink over: the encoder closes it, and the close callback above frees
    // it.
    if (image->SavePNG_RW(frame, sink, 1) != 0)
        return std::nullopt;
    return bytes;
}

// The error text of the step that failed, empty on success.
std::string WriteFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return std::strerror(errno);
    // Flushing here brings out errors of buffered writes, such as a full disk, while errno still
    // describes them.
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    // Copied before fclose, which may overwrite errno. A failing close is reported only if the
    // writing had succeeded, so the first error wins.
    int error = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    return written ? "" : std::strerror(error);
}

} // namespace

bool Display::SaveScreenshot(const std::filesystem::path& file) const
{
    if (file.empty()) {
        Log::Error("[Display] SaveScreenshot(): no file name was given");
        return false;
    }
    SurfacePtr frame = CaptureFrame();
    if (!frame) {
        Log::Error(std::string("[Display] SaveScreenshot(): could not read the frame: ") + SDL_GetError());
        return false;
    }
    // The file is opened only once the whole PNG is in memory, so a failed capture or encoding
    // leaves an existing file untouched.
    auto png = EncodePng(frame.get());
    if (!png) {
        Log::Error(std::string("[Display] SaveScreenshot(): could not encode the frame: ") + SDL_GetError());
        return false;
    }
    if (std::string error = WriteFile(file, *png); !error.empty()) {
        Log::Error("[Display] SaveScreenshot(): could not write \"" + file.string() + "\": " + error);
        return false;
    }
    return true;
}

} // namespace engine
