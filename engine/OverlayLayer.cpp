#include "engine/OverlayLayer.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Overlay.h"
#include "engine/OverlayPainter.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {
std::vector<std::weak_ptr<Overlay>>& Up()
{
    static std::vector<std::weak_ptr<Overlay>> up;
    return up;
}

// Whether overlays were up last frame: the frame after the last one leaves must wipe it.
bool sDrewLastFrame = false;

// The overlays still up, bottom to top; held for the length of one pass, so that an overlay that
// hides itself (or is let go by its owner) from inside a call stays alive until the call returns.
std::vector<std::shared_ptr<Overlay>> Live()
{
    auto& up = Up();
    std::erase_if(up, [](const std::weak_ptr<Overlay>& o) { return o.expired(); });
    std::vector<std::shared_ptr<Overlay>> live;
    for (auto& o : up)
        live.push_back(o.lock());
    return live;
}

// Whether the layer holds the sound; it lets go only of a pause it made.
bool sPausedAudio = false;

void RefreshSuspension()
{
    Time::SetSuspended(OverlayLayer::AnyFullScreen());
    const bool pause = std::any_of(Up().begin(), Up().end(), [](const std::weak_ptr<Overlay>& o) {
        auto held = o.lock();
        return held && held->PausesAudio();
    });
    if (pause == sPausedAudio)
        return;
    sPausedAudio = pause;
    AudioSystem::SetPaused(pause);
}

void OfferBackKey(const std::vector<std::shared_ptr<Overlay>>& live)
{
    if (!Input::GetKeyDown(KeyCode::Escape))
        return;
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if (OverlayLayer::IsShowing(**it) && (*it)->OnBackKey()) {
            Input::TakeKeyDown(KeyCode::Escape);
            return;
        }
}

// The overlay each held pointer was pressed on. A release reaches only the overlay that heard its press:
// one whose press went to the game, or to an overlay since covered, is no click on what is on top now.
std::map<int, std::weak_ptr<Overlay>>& PressedOn()
{
    static std::map<int, std::weak_ptr<Overlay>> pressed;
    return pressed;
}

bool IsHeardBy(const PointerInput& e, const std::shared_ptr<Overlay>& overlay)
{
    auto& pressed = PressedOn();
    if (e.Type == PointerInput::Kind::Down)
        pressed[e.PointerId] = overlay;
    if (e.Type != PointerInput::Kind::Up)
        return true;
    auto it = pressed.find(e.PointerId);
    if (it == pressed.end()) {
        // Pressed on the game, which will not hear the release either: its press ends without a click.
        EventSystem::Current().CancelPress(e.PointerId);
        return false;
    }
    const bool heard = it->second.lock() == overlay;
    pressed.erase(it);
    return heard;
}

void GivePointers(const std::vector<std::shared_ptr<Overlay>>& live)
{
    auto top = std::find_if(live.rbegin(), live.rend(), [](auto& o) { return o->IsFullScreen(); });
    if (top == live.rend()) {
        // Pointers pressed from here on are the game's.
        PressedOn().clear();
        return;
    }
    for (auto& e : Input::TakePointerEvents())
        if (OverlayLayer::IsShowing(**top) && IsHeardBy(e, *top))
            (*top)->OnPointer(e);
}

void TakeInput()
{
    auto live = Live();
    RefreshSuspension();
    // Overlays draw over the canvases outside the renderer's draw list, which cannot see them.
    if (!live.empty() || sDrewLastFrame)
        Renderer::RedrawNextFrame();
    sDrewLastFrame = !live.empty();
    if (live.empty()) {
        PressedOn().clear();
        return;
    }
    OfferBackKey(live);
    GivePointers(live);
    RefreshSuspension();
}

void Draw()
{
    auto live = Live();
    for (auto& o : live)
        o->Advance(Time::UnscaledDeltaTime());
    SDL_Renderer* renderer = RenderContext::Renderer();
    if (renderer && !live.empty()) {
        OverlayPainter painter(renderer, Screen::Width(), Screen::Height());
        for (auto& o : live)
            if (OverlayLayer::IsShowing(*o))
                o->Draw(painter);
    }
    OverlayPainter::EndFrame();
}

[[maybe_unused]] const bool sHooked = [] {
    App::AddSystemHook(EngineSystem::OverlayInput, &TakeInput);
    App::AddSystemHook(EngineSystem::OverlayDrawing, &Draw);
    App::AddShutdownHook([] {
        Up().clear();
        PressedOn().clear();
        sDrewLastFrame = false;
        sPausedAudio = false;
        OverlayPainter::Clear();
    });
    return true;
}();
} // namespace

void OverlayLayer::Show(const std::shared_ptr<Overlay>& overlay)
{
    if (!overlay)
        return;
    Hide(*overlay);
    Up().push_back(overlay);
    RefreshSuspension();
}

void OverlayLayer::Hide(const Overlay& overlay)
{
    std::erase_if(Up(), [&](const std::weak_ptr<Overlay>& o) {
        auto held = o.lock();
        return !held || held.get() == &overlay;
    });
    RefreshSuspension();
}

bool OverlayLayer::IsShowing(const Overlay& overlay)
{
    return std::any_of(Up().begin(), Up().end(), [&](const std::weak_ptr<Overlay>& o) {
        auto held = o.lock();
        return held && held.get() == &overlay;
    });
}

bool OverlayLayer::AnyFullScreen()
{
    return std::any_of(Up().begin(), Up().end(), [](const std::weak_ptr<Overlay>& o) {
        auto held = o.lock();
        return held && held->IsFullScreen();
    });
}

size_t OverlayLayer::Count()
{
    return static_cast<size_t>(std::count_if(Up().begin(), Up().end(), [](const std::weak_ptr<Overlay>& o) { return !o.expired(); }));
}

} // namespace engine
