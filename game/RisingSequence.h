#pragma once
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

#include <optional>

namespace Tandeo {

// Sends one picture up a few times in a row, each flight rising, swelling and fading, each
// starting after a drawn wait. The waits come from a window that narrows on the side a wait came close
// to, so that the flights of one run neither bunch up nor drag. Every value is drawn when the run is built.
class RisingSequence {
public:
    struct Span {
        float Min { 0 };
        float Max { 0 };
    };
    // Whole numbers from Min up to but not including Max.
    struct WholeSpan {
        int Min { 0 };
        int Max { 0 };
    };
    struct Flights {
        int Count { 0 };
        // The first flight's own wait, leaving the window as it is; none draws it from the window.
        std::optional<Span> FirstWait;
        Span Window;
        // How far the window's end moves in when a wait came within a second of it.
        float Narrowing { 0 };
        WholeSpan BottomX;
        WholeSpan BottomY;
        // The turn in degrees each flight starts at; none leaves the picture's turn as it is.
        std::optional<Span> Turn;
        WholeSpan RiseX;
        WholeSpan RiseY;
        Span RiseTime;
        Span Scale;
        Span ScaleTime;
        Span Alpha;
    };

    // Hides the picture, draws every flight and starts them; the run ends with `owner`.
    static engine::Sequence Start(const Flights& flights, engine::Image* image, engine::Object* owner);

private:
    static void _AppendFlight(engine::Sequence& sequence, const Flights& flights, engine::Image* image);
};

} // namespace Tandeo
