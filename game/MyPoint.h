#pragma once

namespace Tandeo {

// A board cell. Row 0 is the bottom row and column 0 the left column; row -1, row NumRow, column -1 and
// column NumCol are the empty ring around the board.
struct MyPoint {
    int Row { 0 };
    int Col { 0 };

    constexpr MyPoint() = default;
    constexpr MyPoint(int row, int col) : Row(row), Col(col) {}
    constexpr bool operator==(const MyPoint&) const = default;

    static const MyPoint Zero;
};

inline constexpr MyPoint MyPoint::Zero {};

} // namespace Tandeo
