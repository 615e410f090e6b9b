/*
 * A width and height pair of floats, zero by default, whose equality compares both fields exactly,
 * without tolerance.
 */
#pragma once

namespace Tandeo {

struct MySize {
    float Width { 0 };
    float Height { 0 };

    constexpr MySize() = default;
    constexpr MySize(float width, float height) : Width(width), Height(height) {}
    constexpr bool operator==(const MySize&) const = default;

    static const MySize Zero;
};

inline constexpr MySize MySize::Zero {};

} // namespace Tandeo
