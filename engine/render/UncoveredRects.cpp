#include "engine/render/UncoveredRects.h"

#include <algorithm>
#include <utility>

namespace engine {

void UncoveredRects::Of(const SDL_Rect& area, std::span<const SDL_Rect> covers, std::vector<SDL_Rect>& out)
{
    out.clear();
    if (area.w <= 0 || area.h <= 0)
        return;
    // Asked for every damaged rect of every frame: the scratch lists keep their storage between calls.
    using Span = std::pair<int, int>; // [first, second)
    // Main-thread scratch, static rather than thread_local for the reason given in UiRoles::Of.
    static std::vector<SDL_Rect> within;
    static std::vector<int> edges;
    static std::vector<Span> taken, spans, last;
    static std::vector<size_t> lastRects; // out's rects of the band above, one per span of `last`
    within.clear();
    last.clear();
    lastRects.clear();
    edges.assign({ area.y, area.y + area.h });
    for (const SDL_Rect& c : covers) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&c, &area, &r))
            continue;
        within.push_back(r);
        edges.push_back(r.y);
        edges.push_back(r.y + r.h);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    for (size_t b = 0; b + 1 < edges.size(); ++b) {
        const int top = edges[b], bottom = edges[b + 1];
        taken.clear();
        for (const SDL_Rect& r : within)
            if (r.y <= top && r.y + r.h >= bottom)
                taken.emplace_back(r.x, r.x + r.w);
        std::sort(taken.begin(), taken.end());
        spans.clear();
        int x = area.x;
        for (const Span& t : taken) {
            if (t.first > x)
                spans.emplace_back(x, t.first);
            x = std::max(x, t.second);
        }
        if (x < area.x + area.w)
            spans.emplace_back(x, area.x + area.w);
        if (spans == last) {
            for (size_t i : lastRects)
                out[i].h += bottom - top;
            continue;
        }
        lastRects.clear();
        for (const Span& s : spans) {
            lastRects.push_back(out.size());
            out.push_back({ s.first, top, s.second - s.first, bottom - top });
        }
        last = spans;
    }
}

} // namespace engine
