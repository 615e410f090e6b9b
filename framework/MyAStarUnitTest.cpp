/*
 * Runs searches on request and logs what they find. Start sizes and fills the random grid, and
 * Update turns key releases into _TestAStar routines. Such a routine spreads its work over frames:
 * first the heading, then the timed search, then the drawings made by GridText and PathText. It
 * works on its own copy of the grid, so a new random grid does not disturb a test under way.
 */
#include "framework/MyAStarUnitTest.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyAStarUnitTest, "MyClasses::MyAStarUnitTest");

namespace {

using Order = MyAStar::ESearchOrder;

// Indexed by the value of ESearchOrder, so the names must stay in the order of the enumeration.
const std::array<const char*, 8> ORDER_NAMES { "LeftRightUpDown", "LeftRightDownUp", "RightLeftUpDown", "RightLeftDownUp", "UpDownLeftRight",
    "UpDownRightLeft", "DownUpLeftRight", "DownUpRightLeft" };

} // namespace

const MyAStar::Grid& MyAStarUnitTest::FixedGridA()
{
    // Each inner list is one x, with y running along it. The third list is a wall at x 2 that is
    // open only at y 0 and 4, so going from (0,2) to (4,2) takes 8 steps instead of 4.
    static const MyAStar::Grid grid { { 1, 1, 1, 1, 1 }, { 1, 1, 1, 1, 1 }, { 1, 0, 0, 0, 1 }, { 1, 1, 1, 1, 1 }, { 1, 1, 1, 1, 1 } };
    return grid;
}

const MyAStar::Grid& MyAStarUnitTest::FixedGridB()
{
    static const MyAStar::Grid grid {
        { 1, 1, 1, 1, 1, 1 },
        { 1, 1, 1, 1, 1, 1 },
        { 1, 1, 1, 0, 0, 1 },
        { 1, 1, 1, 1, 0, 1 },
        { 1, 0, 1, 0, 1, 1 },
        { 1, 1, 0, 1, 1, 1 },
        { 1, 0, 1, 1, 1, 1 },
        { 0, 1, 1, 0, 0, 1 },
        { 1, 1, 0, 1, 1, 1 },
        { 1, 1, 1, 1, 0, 1 },
    };
    return grid;
}

std::string MyAStarUnitTest::GridText(const MyAStar::Grid& grid, int fromX, int fromY, int toX, int toY, const std::vector<glm::vec2>* path)
{
    int numX = static_cast<int>(grid.size());
    int numY = grid.empty() ? 0 : static_cast<int>(grid[0].size());
    // Scans the whole path for each free cell, which is affordable because only small grids are
    // drawn. Comparing floats exactly works here, as the path's coordinates were converted from
    // ints of this size.
    auto onPath = [path](int x, int y) { return path && std::find(path->begin(), path->end(), glm::vec2(x, y)) != path->end(); };
    std::string text;
    for (int y = 0; y < numY; ++y) {
        for (int x = 0; x < numX; ++x) {
            const auto& row = grid[static_cast<size_t>(x)];
            // Matches the search's own rule: a cell past the end of a short row is blocked.
            bool blocked = static_cast<size_t>(y) >= row.size() || row[static_cast<size_t>(y)] < 1;
            // Start and goal are tested before walls, so they show even on a blocked cell; where
            // both are the same cell, S wins.
            if (x == fromX && y == fromY)
                text += "S\t";
            else if (x == toX && y == toY)
                text += "E\t";
            else if (blocked)
                text += "X\t";
            else
                text += onPath(x, y) ? ".\t" : "O\t";
        }
        text += "\n";
    }
    return text;
}

std::string MyAStarUnitTest::PathText(const std::vector<glm::vec2>& path)
{
    std::string text;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            text += " -> ";
        // The casts print whole numbers, so an entry reads "0: (0,2)" and not "0:
        // (0.000000,2.000000)".
        text += std::to_string(i) + ": (" + std::to_string(static_cast<int>(path[i].x)) + "," + std::to_string(static_cast<int>(path[i].y)) + ")";
    }
    return text;
}

void MyAStarUnitTest::Start()
{
    engine::Log::Info("Press key 'Space' create random grid 512x512");
    engine::Log::Info("Press key '0' to test on random grid");
    engine::Log::Info("Press key '1-6' to test on fixed grids");
    // The rows start out empty and must get their length here, because _RandomGrid writes into
    // them by index.
    for (auto& row : mRandomGrid)
        row.assign(RANDOM_GRID_SIZE, 0);
    _RandomGrid();
}

void MyAStarUnitTest::_RandomGrid()
{
    const int half = RANDOM_GRID_SIZE / 2;
    for (auto& row : mRandomGrid) {
        // Walls with gaps in stripes: wide ones in the first half of each row, narrow ones after.
        int a = engine::Random::Range(6, 12);
        int b = engine::Random::Range(12, 15);
        for (int y = 0; y < half; ++y) {
            int c = y % 20;
            // Blocks a to a + b, both included, in each run of 20. With a 6 and b 12, remainders 0
            // to 5 are open, 6 to 18 are wall and 19 is open again.
            row[static_cast<size_t>(y)] = c < a || c > a + b ? 1 : 0;
        }
        int c2 = engine::Random::Range(1, 6);
        int d = engine::Random::Range(1, 3);
        for (int y = half; y < RANDOM_GRID_SIZE; ++y) {
            int m = y % 10;
            // The same pattern in runs of 10: c2 3 and d 1 make remainders 3 and 4 wall and leave
            // the rest open.
            row[static_cast<size_t>(y)] = m < c2 || m > c2 + d ? 1 : 0;
        }
    }
}

void MyAStarUnitTest::Update()
{
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyUp(KeyCode::Space))
        _RandomGrid();
    if (Input::GetKeyUp(KeyCode::Alpha0)) {
        // 512 - 6 = 506, which is as far from the last index, 511, as the start at 5 is from 0.
        int last = RANDOM_GRID_SIZE - 6;
        Routines().Start(_TestAStar(mRandomGrid, 5, 5, last, last, Order::LeftRightUpDown));
    }
    struct Fixed {
        KeyCode Key;
        bool GridB;
        Order SearchOrder;
    };
    const Fixed fixed[] = {
        { KeyCode::Alpha1, false, Order::LeftRightUpDown },
        { KeyCode::Alpha2, false, Order::LeftRightDownUp },
        { KeyCode::Alpha3, false, Order::UpDownLeftRight },
        { KeyCode::Alpha4, false, Order::DownUpRightLeft },
        { KeyCode::Alpha5, true, Order::LeftRightUpDown },
        { KeyCode::Alpha6, true, Order::UpDownLeftRight },
    };
    // There is no break after a match, so keys released in the same frame each start a routine of
    // their own.
    for (const Fixed& f : fixed) {
        if (!Input::GetKeyUp(f.Key))
            continue;
        if (f.GridB)
            Routines().Start(_TestAStar(FixedGridB(), 3, 2, 9, 2, f.SearchOrder));
        else
            Routines().Start(_TestAStar(FixedGridA(), 0, 2, 4, 2, f.SearchOrder));
    }
}

// The grid is taken by value because the routine resumes in later frames, when Space may have
// refilled mRandomGrid.
engine::Routine MyAStarUnitTest::_TestAStar(MyAStar::Grid grid, int fromX, int fromY, int toX, int toY, MyAStar::ESearchOrder searchOrder)
{
    int numX = static_cast<int>(grid.size());
    int numY = grid.empty() ? 0 : static_cast<int>(grid[0].size());
    engine::Log::Info("---------- AStar Test - BEGIN ----------");
    engine::Log::Info("grid size: " + std::to_string(numX) + "x" + std::to_string(numY));
    engine::Log::Info(std::string("search order: ") + ORDER_NAMES[static_cast<size_t>(searchOrder)]);
    co_await engine::NextFrame {};

    // The clock encloses the search alone, without logging or waiting. The result is cut to whole
    // milliseconds, so a search of 0.9 ms logs as 0ms.
    auto started = std::chrono::steady_clock::now();
    auto path = MyAStar(searchOrder).Search(grid, fromX, fromY, toX, toY);
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info("process in: " + std::to_string(elapsed) + "ms");
    co_await engine::NextFrame {};

    // The random grid, 512 wide, logs its time but no drawing. Without a path, a small grid logs
    // just the plain graph.
    if (numX < MAX_DRAWN_ROWS) {
        engine::Log::Info("graph:\n" + GridText(grid, fromX, fromY, toX, toY, nullptr));
        if (path) {
            engine::Log::Info("path:\n" + GridText(grid, fromX, fromY, toX, toY, &*path));
            engine::Log::Info("nodes of path:\n" + PathText(*path));
        }
    }
    engine::Log::Info("---------- AStar Test - END ----------");
    co_await engine::NextFrame {};
}

} // namespace MyClasses
