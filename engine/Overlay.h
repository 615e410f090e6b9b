#pragma once

namespace engine {

class OverlayPainter;
struct PointerInput;

// A screen of the platform layer (an ad, a consent dialog, a service screen) drawn above every game
// canvas and hearing input before the game. Put up with OverlayLayer::Show; it stays up until hidden
// or until its owner lets it go.
class Overlay {
public:
    virtual ~Overlay() = default;

    // While a full-screen overlay is up, game time is suspended and the topmost full-screen one takes
    // all pointer input; one that is not (a banner) only draws.
    virtual bool IsFullScreen() const = 0;
    // The back key reaches the topmost overlay first, before any screen or popup; true keeps it from
    // the overlays below and from the game.
    virtual bool OnBackKey() { return IsFullScreen(); }
    // While one that says so is up (a full-screen ad), every sound of the game holds where it is.
    virtual bool PausesAudio() const { return false; }
    // This frame's pointer events, in screen pixels with the origin at the bottom left.
    virtual void OnPointer(const PointerInput&) { }
    // Once a frame before drawing, in unscaled seconds: overlays run while game time stands still.
    virtual void Advance(float) { }
    virtual void Draw(OverlayPainter& painter) = 0;
};

} // namespace engine
