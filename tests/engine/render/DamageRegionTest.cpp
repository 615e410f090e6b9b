#include "engine/render/DamageRegion.h"

#include <gtest/gtest.h>

#include <vector>

using engine::DamageRegion;

namespace {
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

int64_t AreaOf(const DamageRegion& damage)
{
    int64_t area = 0;
    for (const SDL_Rect& r : damage.Rects())
        area += int64_t(r.w) * r.h;
    return area;
}

// Every pixel added is within some rect of the region.
bool Covers(const DamageRegion& damage, const std::vector<SDL_Rect>& added)
{
    const SDL_Rect frame { 0, 0, WIDTH, HEIGHT };
    for (const SDL_Rect& a : added) {
        SDL_Rect on;
        if (!SDL_IntersectRect(&a, &frame, &on))
            continue;
        for (int y = on.y; y < on.y + on.h; ++y)
            for (int x = on.x; x < on.x + on.w; ++x) {
                const SDL_Point p { x, y };
                bool inside = false;
                for (const SDL_Rect& r : damage.Rects())
                    inside = inside || SDL_PointInRect(&p, &r);
                if (!inside)
                    return false;
            }
    }
    return true;
}

// Small dots over the frame, rows of `perRow` staggered like bricks.
std::vector<SDL_Rect> Scattered(int count, int size, int perRow)
{
    const int dx = WIDTH / perRow, rows = (count + perRow - 1) / perRow, dy = HEIGHT / rows;
    std::vector<SDL_Rect> rects;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow, col = i % perRow;
        rects.push_back({ 4 + col * dx + (row % 2) * dx / 2, 4 + row * dy, size, size });
    }
    return rects;
}
} // namespace

// A region stays about as many small rects as were damaged, so that it draws little more than what
// changed; it merges only where the walk a rect costs outweighs the pixels a merge adds, and turns
// into the whole frame once that is about as cheap.
TEST(DamageRegionTest, KeepsScatteredRectsApartAndMergesWhereItIsCheaper)
{
    struct Case {
        const char* Name;
        std::vector<SDL_Rect> Added;
        int64_t MaxArea; // 0: the whole frame
        size_t MinRects;
    };
    std::vector<SDL_Rect> beads; // forty beads, each at its last place and its new one, a pixel apart
    for (const SDL_Rect& b : Scattered(40, 12, 8)) {
        beads.push_back(b);
        beads.push_back({ b.x + 1, b.y, b.w, b.h });
    }
    std::vector<SDL_Rect> touching; // a row of rects side by side
    for (int i = 0; i < 10; ++i)
        touching.push_back({ 100 + i * 20, 300, 20, 20 });
    const Case cases[] = {
        { "forty beads that moved", beads, 40 * 13 * 12, 40 },
        { "a row of touching rects", touching, 200 * 20, 1 },
        { "more rects than are worth walking", Scattered(300, 4, 20), WIDTH * HEIGHT / 4, 2 },
        { "rects past the frame's edges", { { -10, -10, 30, 30 }, { WIDTH - 5, HEIGHT - 5, 40, 40 }, { WIDTH + 5, 0, 10, 10 } }, 20 * 20 + 5 * 5, 2 },
        { "most of the frame", { { 0, 0, WIDTH, HEIGHT / 2 }, { 0, HEIGHT / 2 + 50, WIDTH, HEIGHT / 4 } }, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DamageRegion damage(WIDTH, HEIGHT);
        for (const SDL_Rect& r : c.Added)
            damage.Add(r);
        ASSERT_EQ(damage.Full(), c.MaxArea == 0);
        if (damage.Full())
            continue;
        EXPECT_GE(damage.Rects().size(), c.MinRects);
        EXPECT_LE(damage.Rects().size(), 128u) << "each rect walks the whole draw list";
        EXPECT_LE(AreaOf(damage), c.MaxArea);
        EXPECT_TRUE(Covers(damage, c.Added));
        const SDL_Rect frame { 0, 0, WIDTH, HEIGHT };
        for (const SDL_Rect& r : damage.Rects()) {
            SDL_Rect on;
            EXPECT_TRUE(SDL_IntersectRect(&r, &frame, &on) && SDL_RectEquals(&on, &r)) << "within the frame";
        }
    }
}
