#include "engine/render/UncoveredRects.h"

#include <gtest/gtest.h>

#include <vector>

using engine::UncoveredRects;

// Pixel by pixel: what lies in no cover is in exactly one rect, what lies in a cover in none, and
// nothing outside the area is in any.
TEST(UncoveredRectsTest, HoldsEveryUncoveredPixelOnceAndNoCoveredOne)
{
    struct Case {
        const char* Name;
        SDL_Rect Area;
        std::vector<SDL_Rect> Covers;
        size_t MaxRects;
    };
    std::vector<SDL_Rect> grid; // a board of tiles with gaps between them
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            grid.push_back({ 12 + col * 14, 9 + row * 15, 11, 12 });
    const Case cases[] = {
        { "nothing covered", { 3, 4, 20, 10 }, {}, 1 },
        { "a hole in the middle", { 0, 0, 30, 20 }, { { 10, 5, 8, 6 } }, 4 },
        { "a cover off the area", { 0, 0, 30, 20 }, { { 40, 5, 8, 6 } }, 1 },
        { "all of it covered", { 5, 5, 10, 10 }, { { 0, 0, 30, 30 } }, 0 },
        { "covers over the edges", { 10, 10, 30, 20 }, { { 0, 0, 15, 15 }, { 35, 25, 20, 20 } }, 4 },
        { "overlapping covers", { 0, 0, 40, 30 }, { { 5, 5, 20, 10 }, { 15, 8, 20, 15 }, { 10, 12, 4, 4 } }, 12 },
        { "a board", { 0, 0, 100, 80 }, grid, 2 * 4 * 6 + 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<SDL_Rect> out { { 1, 1, 1, 1 } }; // replaced
        UncoveredRects::Of(c.Area, c.Covers, out);
        EXPECT_LE(out.size(), c.MaxRects);
        for (int y = -2; y < 90; ++y)
            for (int x = -2; x < 110; ++x) {
                const SDL_Point p { x, y };
                bool covered = !SDL_PointInRect(&p, &c.Area);
                for (const SDL_Rect& r : c.Covers)
                    covered = covered || SDL_PointInRect(&p, &r);
                int holders = 0;
                for (const SDL_Rect& r : out)
                    holders += SDL_PointInRect(&p, &r) ? 1 : 0;
                ASSERT_EQ(holders, covered ? 0 : 1) << x << ", " << y;
            }
    }
}
