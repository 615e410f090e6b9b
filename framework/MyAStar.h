#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace MyClasses {

// Shortest four-way path on a grid by A* with the Manhattan estimate. The cell (x, y) is grid[x][y];
// a cell is passable when its value is above 0. The extent in y is the length of row 0. Among
// equally short paths the move order and the tie-breaks (smallest F, then smallest H, then the open
// set's slot order) decide which one comes back, so the answer is repeatable.
class MyAStar {
public:
    enum class ESearchOrder {
        LeftRightUpDown = 0,
        LeftRightDownUp = 1,
        RightLeftUpDown = 2,
        RightLeftDownUp = 3,
        UpDownLeftRight = 4,
        UpDownRightLeft = 5,
        DownUpLeftRight = 6,
        DownUpRightLeft = 7,
    };

    using Grid = std::vector<std::vector<int>>;

    explicit MyAStar(ESearchOrder searchOrder = ESearchOrder::LeftRightDownUp);

    ESearchOrder SearchOrder() const { return mSearchOder; }
    // An order outside the enumeration is stored but leaves the moves as they were.
    void SetSearchOrder(ESearchOrder order);

    // From the start to the goal, both included; none for an empty grid or when no path exists. The
    // start is taken as given, so start = goal answers that one cell even when it is blocked.
    std::optional<std::vector<glm::vec2>> Search(const Grid& grid, int fromX, int fromY, int toX, int toY) const;

private:
    ESearchOrder mSearchOder { ESearchOrder::LeftRightDownUp };
    std::array<std::pair<int, int>, 4> mMoveDirections {};
};

// Kept beside the search for code that names it; it holds nothing.
class MyPath {
public:
    MyPath() = default;
};

} // namespace MyClasses
