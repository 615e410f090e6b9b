#pragma once
#include <string_view>

namespace engine {

class FieldVisitor;

// Space kept free inside a rectangle's edges, in interface units.
struct RectOffset {
    int Left { 0 };
    int Right { 0 };
    int Top { 0 };
    int Bottom { 0 };

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Reads and writes the offset as {"left", "right", "top", "bottom"}; absent keys keep their value.
void Field(FieldVisitor& visitor, std::string_view name, RectOffset& offset);

} // namespace engine
