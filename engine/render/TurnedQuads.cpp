/*
 * Finds the parts of a screen box where a turned or skewed textured quad may show something, as a
 * list of rects. VisibleRects inverts the quad's affine map to carry each small screen cell into
 * the texture, then asks a coarse map of non-transparent tiles whether anything there could be
 * seen. MapOf builds that map once per texture and again when the texture's version changes. The
 * answer errs towards keeping a cell. EndFrame removes the maps of textures that no longer exist.
 */
#include "engine/render/TurnedQuads.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {
constexpr int TILE = 8; // texels a side of a tile of the transparency map
constexpr int CELL = 8; // pixels a side of a cell of the screen that is tested
constexpr float MARGIN = 2.0f; // texels around a cell's footprint, for the rasteriser's own rounding

// Which tiles of a texture hold any texel that is not fully transparent.
struct TileMap {
    std::weak_ptr<Texture> Source;
    uint64_t Version { 0 };
    int Columns { 0 }, Rows { 0 };
    std::vector<uint8_t> Visible;

    // The bounds are texels, both ends included, and must lie within the texture, as nothing is
    // checked here. Texels 5 to 17 touch tiles 0 to 2.
    bool Any(int x0, int y0, int x1, int y1) const
    {
        for (int ty = y0 / TILE; ty <= y1 / TILE; ++ty)
            for (int tx = x0 / TILE; tx <= x1 / TILE; ++tx)
                if (Visible[static_cast<size_t>(ty) * Columns + tx])
                    return true;
        return false;
    }
};

std::map<const Texture*, TileMap>& Maps()
{
    static std::map<const Texture*, TileMap> maps;
    return maps;
}

const TileMap* MapOf(const std::shared_ptr<Texture>& texture)
{
    SDL_Surface* s = texture->Surface();
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32)
        return nullptr;
    // A new entry has an empty Source and so fails the test below and gets filled. Comparing
    // Source as well as Version catches a different texture that now lives at the same address.
    // Map nodes do not move, so the returned pointer holds until the entry is erased.
    TileMap& map = Maps()[texture.get()];
    if (map.Source.lock() == texture && map.Version == texture->Version())
        return &map;
    map.Source = texture;
    map.Version = texture->Version();
    // Rounded up so that a partial tile at the edge counts: a width of 20 gives 3 columns, the
    // last covering 4 texels.
    map.Columns = (s->w + TILE - 1) / TILE;
    map.Rows = (s->h + TILE - 1) / TILE;
    map.Visible.assign(static_cast<size_t>(map.Columns) * map.Rows, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        // Byte 3 of an RGBA32 pixel is its alpha; one non-zero value marks the whole tile.
        for (int x = 0; x < s->w; ++x)
            if (row[static_cast<size_t>(x) * 4 + 3] != 0)
                map.Visible[static_cast<size_t>(y / TILE) * map.Columns + x / TILE] = 1;
    }
    SDL_UnlockSurface(s);
    return &map;
}

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }
} // namespace

bool TurnedQuads::VisibleRects(const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
    const SDL_Rect& box, std::vector<SDL_Rect>& rects)
{
    // Cleared first, so a false return leaves an empty list. False means the mesh could not be
    // analysed; true with an empty list means that nothing of it shows in the box.
    rects.clear();
    const int quad[6] = { 0, 1, 2, 2, 3, 0 };
    if (!texture || vertices.size() != 4 || !std::equal(indices.begin(), indices.end(), quad, quad + 6) || indices.size() != 6)
        return false;
    const SDL_Vertex* v = vertices.data();
    // A parallelogram on screen and in the texture: one affine map covers both triangles.
    for (int c = 0; c < 2; ++c) {
        auto pos = [&](int i) { return c == 0 ? v[i].position.x : v[i].position.y; };
        auto uv = [&](int i) { return c == 0 ? v[i].tex_coord.x : v[i].tex_coord.y; };
        // The fourth corner must complete the parallelogram: with corners 0 to 2 at (0,10), (0,0)
        // and (20,0), corner 3 has to be at (20,10).
        if (!Near(pos(3), pos(0) + pos(2) - pos(1)) || !Near(uv(3), uv(0) + uv(2) - uv(1)))
            return false;
    }
    const TileMap* map = MapOf(texture);
    if (!map)
        return false;
    // Screen point p = v1 + a * (v2 - v1) + b * (v0 - v1); texel = uv1 + a * (uv2 - uv1) + b * (uv0 - uv1).
    const float ex = v[2].position.x - v[1].position.x, ey = v[2].position.y - v[1].position.y;
    const float fx = v[0].position.x - v[1].position.x, fy = v[0].position.y - v[1].position.y;
    const float det = ex * fy - ey * fx;
    // A quad squashed to nearly no area has no usable inverse. Writing the comparison negated also
    // rejects NaN.
    if (!(std::abs(det) > 1e-3f) || !std::isfinite(det))
        return false;
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    const float su = (v[2].tex_coord.x - v[1].tex_coord.x) * w, sv = (v[2].tex_coord.y - v[1].tex_coord.y) * h;
    const float tu = (v[0].tex_coord.x - v[1].tex_coord.x) * w, tv = (v[0].tex_coord.y - v[1].tex_coord.y) * h;
    // Solves for a and b by Cramer's rule. With edges e = (20,0) and f = (0,10), det is 200, and a
    // point offset by (5,5) from v1 gives a = 50 / 200 = 0.25 and b = 100 / 200 = 0.5.
    auto texel = [&](float px, float py) {
        float dx = px - v[1].position.x, dy = py - v[1].position.y;
        float a = (dx * fy - dy * fx) / det, b = (ex * dy - ey * dx) / det;
        return SDL_FPoint { v[1].tex_coord.x * w + a * su + b * tu, v[1].tex_coord.y * h + a * sv + b * tv };
    };
    SDL_FPoint quadLo { INFINITY, INFINITY }, quadHi { -INFINITY, -INFINITY }; // the quad's texels
    for (int i = 0; i < 4; ++i) {
        quadLo = { std::min(quadLo.x, v[i].tex_coord.x * w), std::min(quadLo.y, v[i].tex_coord.y * h) };
        quadHi = { std::max(quadHi.x, v[i].tex_coord.x * w), std::max(quadHi.y, v[i].tex_coord.y * h) };
    }
    // A cell is kept unless every texel its corners can reach lies in transparent tiles of the texture.
    auto visible = [&](int x, int y, int cw, int ch) {
        // An affine map takes a cell to a parallelogram, so the bounds of its four mapped corners
        // enclose each texel the cell can reach.
        float lo[2] = { INFINITY, INFINITY }, hi[2] = { -INFINITY, -INFINITY };
        const float corners[4][2] = { { float(x), float(y) }, { float(x + cw), float(y) }, { float(x), float(y + ch) }, { float(x + cw), float(y + ch) } };
        for (auto& c : corners) {
            SDL_FPoint t = texel(c[0], c[1]);
            lo[0] = std::min(lo[0], t.x);
            lo[1] = std::min(lo[1], t.y);
            hi[0] = std::max(hi[0], t.x);
            hi[1] = std::max(hi[1], t.y);
        }
        lo[0] -= MARGIN;
        lo[1] -= MARGIN;
        hi[0] += MARGIN;
        hi[1] += MARGIN;
        // Wholly off the quad: nothing is drawn there at all.
        if (hi[0] < quadLo.x || hi[1] < quadLo.y || lo[0] > quadHi.x || lo[1] > quadHi.y)
            return false;
        int x0 = static_cast<int>(std::floor(lo[0])), y0 = static_cast<int>(std::floor(lo[1]));
        int x1 = static_cast<int>(std::ceil(hi[0])), y1 = static_cast<int>(std::ceil(hi[1]));
        // Past the texture's edge the rasteriser may clamp or wrap: both are looked at.
        auto spans = [](int a, int b, int size) {
            // For a size of 64, the range -3 to 5 gives 0 to 5 and 61 to 63, while 60 to 66 gives
            // 60 to 63 and 0 to 2. A range wholly outside leaves the first span reversed, which
            // the ax <= bx and ay <= by tests skip.
            std::vector<std::pair<int, int>> out { { std::max(a, 0), std::min(b, size - 1) } };
            if (a < 0)
                out.emplace_back(std::max(size + a, 0), size - 1);
            if (b >= size)
                out.emplace_back(0, std::min(b - size, size - 1));
            return out;
        };
        for (auto [ax, bx] : spans(x0, x1, texture->Width()))
            for (auto [ay, by] : spans(y0, y1, texture->Height()))
                if (ax <= bx && ay <= by && map->Any(ax, ay, bx, by))
                    return true;
        return false;
    };
    const int right = box.x + box.w;
    for (int y = box.y; y < box.y + box.h; y += CELL) {
        int ch = std::min(CELL, box.y + box.h - y);
        int runStart = -1;
        // Neighbouring kept cells of a row are joined into one rect: in a box from 0 to 30,
        // keeping the cells at 8 and 16 yields a single rect at 8, 16 wide. The last cell is cut
        // to the box, here 6 wide.
        for (int x = box.x; x < right; x += CELL) {
            bool keep = visible(x, y, std::min(CELL, right - x), ch);
            if (keep && runStart < 0)
                runStart = x;
            if (!keep && runStart >= 0) {
                rects.push_back({ runStart, y, x - runStart, ch });
                runStart = -1;
            }
        }
        // A run that reaches the right edge has no dropped cell after it to close it, so it is
        // closed here.
        if (runStart >= 0)
            rects.push_back({ runStart, y, right - runStart, ch });
    }
    return true;
}

void TurnedQuads::EndFrame()
{
    auto& maps = Maps();
    // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
    for (auto it = maps.begin(); it != maps.end();)
        it = it->second.Source.expired() ? maps.erase(it) : std::next(it);
}

} // namespace engine
