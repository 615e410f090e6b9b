#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace engine {

// The parts of a kept frame to draw again: rects, merged where one rect would cost no more to
// draw than two. Turns into the whole frame once the rects would cost about as much to draw.
class DamageRegion {
public:
    DamageRegion(int width, int height) : _width(width), _height(height) { }

    // Clipped to the frame; an empty rect adds nothing.
    void Add(const SDL_Rect& rect);
    void AddAll() { _full = true; }

    bool Full() const { return _full; }
    bool Empty() const { return !_full && _rects.empty(); }
    // Meaningful only while not Full().
    const std::vector<SDL_Rect>& Rects() const { return _rects; }

private:
    void MergeCheapestPair();

    int _width, _height;
    bool _full { false };
    std::vector<SDL_Rect> _rects;
    int64_t _area { 0 }; // of all rects, overlaps counted as often as they are drawn
};

} // namespace engine
