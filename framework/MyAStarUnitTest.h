#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/MyAStar.h"

#include <string>

namespace MyClasses {

// A demonstration of MyAStar: on key release it searches a random 512 x 512 grid (key 0, Space makes
// a new one) or one of two small fixed grids (keys 1 to 6) and logs the grid, the path and the time.
class MyAStarUnitTest : public engine::Behaviour {
public:
    static constexpr int RANDOM_GRID_SIZE = 512;
    // Grids this wide or wider are not drawn in the log.
    static constexpr int MAX_DRAWN_ROWS = 128;

    static const MyAStar::Grid& FixedGridA();
    static const MyAStar::Grid& FixedGridB();
    // The grid as log text, one line per y: S start, E goal, X blocked, "." path, O free.
    static std::string GridText(const MyAStar::Grid& grid, int fromX, int fromY, int toX, int toY, const std::vector<glm::vec2>* path);
    static std::string PathText(const std::vector<glm::vec2>& path);

protected:
    void Start() override;
    void Update() override;

private:
    void _RandomGrid();
    engine::Routine _TestAStar(MyAStar::Grid grid, int fromX, int fromY, int toX, int toY, MyAStar::ESearchOrder searchOrder);

    MyAStar::Grid mRandomGrid = MyAStar::Grid(RANDOM_GRID_SIZE);
};

} // namespace MyClasses
