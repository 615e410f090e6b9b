#pragma once
#include <SDL_rect.h>

#include <span>
#include <vector>

namespace engine {

// What of an area is left once some rects are taken out of it, as disjoint rects: band by band from
// the top, each band's spans between the rects that cross it whole, bands alike merged into one.
class UncoveredRects {
public:
    // Replaces `out` with rects that together hold every pixel of `area` outside all of `covers`, each
    // pixel once. Covers may overlap one another and reach past the area.
    static void Of(const SDL_Rect& area, std::span<const SDL_Rect> covers, std::vector<SDL_Rect>& out);
};

} // namespace engine
