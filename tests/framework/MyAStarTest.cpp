/*
 * Pins down the paths that MyAStar returns, including which of several equally short ones wins,
 * and the log lines that MyAStarUnitTest writes after a number key. The search tests pass a grid,
 * a start and a goal straight to Search and compare the points. The component tests go through an
 * object, frames and a key press, and read only the log.
 */
#include "engine/Input.h"
#include "framework/MyAStar.h"
#include "framework/MyAStarUnitTest.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace MyClasses;
using Order = MyAStar::ESearchOrder;

namespace {

// The outer index is x and the inner one y, so each line below is a column of the map. The zeros
// block x 2 at y 1 to 3 and leave gaps at y 0 and y 4.
const MyAStar::Grid GRID_A {
    { 1, 1, 1, 1, 1 },
    { 1, 1, 1, 1, 1 },
    { 1, 0, 0, 0, 1 },
    { 1, 1, 1, 1, 1 },
    { 1, 1, 1, 1, 1 },
};

const MyAStar::Grid GRID_B {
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

std::vector<glm::vec2> Points(std::initializer_list<std::pair<int, int>> cells)
{
    std::vector<glm::vec2> points;
    for (auto [x, y] : cells)
        points.emplace_back(x, y);
    // Small whole numbers are exact as floats, so paths can be compared with ==.
    return points;
}

} // namespace

TEST(MyAStarTest, MoveOrderDecidesBetweenEquallyShortPaths)
{
    struct Case {
        Order SearchOrder;
        std::vector<glm::vec2> Expected;
    };
    const Case cases[] = {
        { Order::LeftRightUpDown, Points({ { 0, 2 }, { 1, 2 }, { 1, 1 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 4, 0 }, { 4, 1 }, { 4, 2 } }) },
        { Order::UpDownLeftRight, Points({ { 0, 2 }, { 1, 2 }, { 1, 1 }, { 1, 0 }, { 2, 0 }, { 3, 0 }, { 3, 1 }, { 3, 2 }, { 4, 2 } }) },
    };
    for (const Case& c : cases) {
        auto path = MyAStar(c.SearchOrder).Search(GRID_A, 0, 2, 4, 2);
        ASSERT_TRUE(path) << int(c.SearchOrder);
        EXPECT_EQ(*path, c.Expected) << int(c.SearchOrder);
    }
    // Orders trying Up before Down pass the wall at y 0, the others at y 4.
    for (int order = 0; order < 8; ++order) {
        auto path = MyAStar(static_cast<Order>(order)).Search(GRID_A, 0, 2, 4, 2);
        ASSERT_TRUE(path) << order;
        // Going round the wall takes 4 steps across, 2 away from y 2 and 2 back: 8 steps, so 9
        // nodes.
        ASSERT_EQ(path->size(), 9u) << order;
        bool upFirst = order == 0 || order == 2 || order == 4 || order == 5;
        // The gap at (2, 0) or (2, 4) is 4 steps from the start (0, 2), so node 4 tells which side
        // was taken.
        EXPECT_EQ((*path)[4], glm::vec2(2, upFirst ? 0 : 4)) << order;
    }
}

TEST(MyAStarTest, FindsTheWayThroughAMaze)
{
    // The grid has a single shortest route, so both orders must give these 17 nodes. It first
    // leads away from the goal, from x 3 back to x 1, to get round the blocked cells.
    auto expected = Points({ { 3, 2 }, { 2, 2 }, { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 }, { 6, 5 }, { 7, 5 }, { 8, 5 },
        { 8, 4 }, { 8, 3 }, { 9, 3 }, { 9, 2 } });
    for (Order order : { Order::LeftRightUpDown, Order::UpDownLeftRight }) {
        auto path = MyAStar(order).Search(GRID_B, 3, 2, 9, 2);
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, expected);
    }
}

TEST(MyAStarTest, UnreachableAndDegenerateSearches)
{
    MyAStar search(Order::LeftRightUpDown);
    // A start equal to the goal is answered before the cell's value matters.
    EXPECT_EQ(search.Search(GRID_A, 2, 2, 2, 2), Points({ { 2, 2 } })); // blocked start = goal
    EXPECT_FALSE(search.Search(GRID_A, 0, 0, 2, 1)); // blocked goal
    EXPECT_FALSE(search.Search({}, 0, 0, 0, 0));
    // The column at x 0 is empty, so the start (0, 0) does not exist.
    EXPECT_FALSE(search.Search({ {}, { 1 } }, 0, 0, 1, 0));
    // No wrap past the edges: the only way out of (0, 0) would be across them.
    EXPECT_FALSE(search.Search({ { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 1 } }, 0, 0, 2, 2));
    // A short row blocks past its end instead of being read beyond it.
    EXPECT_FALSE(search.Search({ { 1, 1 }, { 1 }, { 0, 1 } }, 0, 0, 2, 1));

    // An order outside 0 to 7 is kept as given but offers no moves: a start equal to the goal is
    // still answered, while the free neighbour (0, 1) is not reached.
    MyAStar unknown(static_cast<Order>(9));
    EXPECT_EQ(unknown.SearchOrder(), static_cast<Order>(9));
    EXPECT_EQ(unknown.Search(GRID_A, 0, 0, 0, 0), Points({ { 0, 0 } }));
    EXPECT_FALSE(unknown.Search(GRID_A, 0, 0, 0, 1));
}

// Declared beside the search and used by nothing: it must exist and stay empty.
TEST(MyAStarTest, MyPathIsAnEmptyClass)
{
    [[maybe_unused]] MyPath path;
    EXPECT_TRUE(std::is_empty_v<MyPath>);
}

// The component needs the frames, keys and log of EngineTest; the searches above need none of them
// and use plain TEST.
class MyAStarUnitTestTest : public EngineTest { };

TEST_F(MyAStarUnitTestTest, KeyReleaseLogsTheSearchOfAFixedGrid)
{
    engine::GameObject::Create("Demo")->AddComponent<MyAStarUnitTest>();
    Step(1);
    EXPECT_TRUE(Logs.Contains("Press key '1-6' to test on fixed grids"));
    PressKey(engine::KeyCode::Alpha1);
    Step(4);
    EXPECT_TRUE(Logs.Contains("grid size: 5x5"));
    EXPECT_TRUE(Logs.Contains("search order: LeftRightUpDown"));
    EXPECT_TRUE(Logs.Contains("process in: "));
    // The log prints y downwards and x across, so the wall at x 2 shows as a column of X. Only the
    // rows for y 0 to 2 are compared, which hold the whole path.
    EXPECT_TRUE(Logs.Contains("graph:\nO\tO\tO\tO\tO\t\nO\tO\tX\tO\tO\t\nS\tO\tX\tO\tE\t\n"));
    EXPECT_TRUE(Logs.Contains("path:\nO\t.\t.\t.\t.\t\nO\t.\tX\tO\t.\t\nS\t.\tX\tO\tE\t\n"));
    EXPECT_TRUE(Logs.Contains("nodes of path:\n0: (0,2) -> 1: (1,2) -> 2: (1,1) -> 3: (1,0) -> 4: (2,0) -> 5: (3,0) -> 6: (4,0) -> 7: (4,1) -> 8: (4,2)"));
    EXPECT_EQ(Logs.Count("---------- AStar Test - END ----------"), 1);
}

TEST_F(MyAStarUnitTestTest, RandomGridIsSearchedButNotDrawn)
{
    engine::GameObject::Create("Demo")->AddComponent<MyAStarUnitTest>();
    Step(1);
    PressKey(engine::KeyCode::Alpha0);
    Step(4);
    EXPECT_TRUE(Logs.Contains("grid size: 512x512"));
    EXPECT_TRUE(Logs.Contains("process in: "));
    // A picture of 512 by 512 cells would swamp the log. The grid is random, so the test does not
    // ask whether a path was found, only that the run reached its end line.
    EXPECT_FALSE(Logs.Contains("graph:"));
    EXPECT_EQ(Logs.Count("---------- AStar Test - END ----------"), 1);
}
