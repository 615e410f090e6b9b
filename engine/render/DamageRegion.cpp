#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Every rect walks the whole draw list once, which costs little next to its pixels: the beads and
// sparks scattered over a screen stay tens of small rects rather than a few boxes spanning it. Past
// this many the walks add up, and the cheapest pairs are merged.
constexpr size_t MAX_RECTS = 128;
// What walking the draw list for one more rect costs, as pixels drawn.
constexpr int64_t RECT_OVERHEAD = 32 * 32;
// Past this share of the frame, drawing it whole is as cheap and draws no pixel twice.
constexpr double MAX_SHARE = 0.6;

int64_t Area(const SDL_Rect& r) { return int64_t(r.w) * r.h; }

// Of two non-empty rects, as every rect kept here is. Asked of every kept rect for each one added,
// hundreds of times a frame while a whole board moves: kept inline, where the library's call is not.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b)
{
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return { x0, y0, x1 - x0, y1 - y0 };
}

// Pixels one rect would draw beyond the two it replaces, less the walk it saves.
int64_t MergeCost(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b) - RECT_OVERHEAD; }
} // namespace

void DamageRegion::Add(const SDL_Rect& rect)
{
    if (_full)
        return;
    SDL_Rect frame { 0, 0, _width, _height };
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &frame, &r))
        return;
    for (size_t i = 0; i < _rects.size();) {
        if (MergeCost(_rects[i], r) > 0) {
            ++i;
            continue;
        }
        r = Union(_rects[i], r);
        _area -= Area(_rects[i]);
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0; // the grown rect may now be worth merging with one passed already
    }
    _rects.push_back(r);
    _area += Area(r);
    if (_rects.size() > MAX_RECTS)
        MergeCheapestPair();
    if (static_cast<double>(_area) > MAX_SHARE * _width * _height)
        _full = true;
}

void DamageRegion::MergeCheapestPair()
{
    size_t bestA = 0, bestB = 1;
    int64_t best = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < _rects.size(); ++a)
        for (size_t b = a + 1; b < _rects.size(); ++b)
            if (int64_t cost = MergeCost(_rects[a], _rects[b]); cost < best) {
                best = cost;
                bestA = a;
                bestB = b;
            }
    SDL_Rect merged = Union(_rects[bestA], _rects[bestB]);
    _area += Area(merged) - Area(_rects[bestA]) - Area(_rects[bestB]);
    _rects[bestA] = merged;
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestB));
}

} // namespace engine
