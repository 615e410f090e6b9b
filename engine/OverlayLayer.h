#pragma once
#include <cstddef>
#include <memory>

namespace engine {

class Overlay;

// The overlays that are up, bottom to top. Each frame, right after the input state is rolled, the
// back key is offered to them from the top and the topmost full-screen one takes the pointer events;
// after every canvas is drawn they draw, bottom first. Game time is suspended exactly while a
// full-screen overlay is up, so showing one stops scaled time from the next frame and hiding it lets
// the next frame move again. Main thread only.
class OverlayLayer {
public:
    // On top of those already up; the layer keeps only a weak reference, so an overlay whose owner
    // drops it leaves by itself.
    static void Show(const std::shared_ptr<Overlay>& overlay);
    static void Hide(const Overlay& overlay);
    static bool IsShowing(const Overlay& overlay);
    static bool AnyFullScreen();
    static size_t Count();
};

} // namespace engine
