// Bakes the board's pictures into one sprite atlas from the colour emoji font:
//   piecesprites <output folder> <emoji font> <text font>
// Writes Pieces.png with Pieces.atlas.json beside it, and every sprite also as its own PNG under Pieces/
// so that templates can name one picture by path.
#include "Canvas.h"
#include "Catalogue.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace piecesprites {
namespace {

constexpr int TILE = 128;
// Clear pixels between tiles so that filtering a scaled sprite never picks up its neighbour.
constexpr int GAP = 4;
constexpr int COLUMNS = 12;
// Colour emoji fonts hold one bitmap strike; this is its size.
constexpr int EMOJI_STRIKE = 109;

struct Baked {
    std::string Name;
    Canvas Picture;
};

struct Fonts {
    TTF_Font* Emoji { nullptr };
    TTF_Font* Text { nullptr };
};

std::optional<Canvas> RenderText(TTF_Font* font, const std::string& text)
{
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color { 255, 255, 255, 255 });
    if (!surface) {
        std::fprintf(stderr, "piecesprites: cannot render \"%s\": %s\n", text.c_str(), TTF_GetError());
        return std::nullopt;
    }
    Canvas canvas = Canvas::FromSurface(surface);
    SDL_FreeSurface(surface);
    return canvas;
}

// An emoji centred at (cx, cy) inside a size box, with a soft drop shadow that lifts it off the tile.
bool DrawEmoji(Canvas& tile, const Fonts& fonts, const std::string& emoji, float cx, float cy, float size)
{
    auto glyph = RenderText(fonts.Emoji, emoji);
    if (!glyph)
        return false;
    tile.DrawFitted(glyph->Silhouette(Colour(40, 25, 10, 70)), cx, cy + size * 0.04f, size);
    tile.DrawFitted(*glyph, cx, cy, size);
    return true;
}

std::optional<Canvas> EmojiTile(const Fonts& fonts, const std::string& emoji)
{
    Canvas tile(TILE, TILE);
    if (!DrawEmoji(tile, fonts, emoji, TILE / 2.0f, TILE / 2.0f - 2, 100))
        return std::nullopt;
    return tile;
}

// A stopwatch with its seconds on a badge, so that the worth of a time piece reads at a glance.
std::optional<Canvas> TimeTile(const Fonts& fonts, int seconds)
{
    Canvas tile(TILE, TILE);
    if (!DrawEmoji(tile, fonts, "\u23F1", TILE / 2.0f, 52, 88))
        return std::nullopt;
    tile.Paint([](float x, float y) {
        float d = RoundedBox(x, y, 64, 102, 40, 20, 16);
        if (d > 0)
            return Rgba {};
        return d > -3 ? Colour(255, 255, 255) : Colour(22, 92, 190);
    });
    auto label = RenderText(fonts.Text, "+" + std::to_string(seconds));
    if (!label)
        return std::nullopt;
    tile.DrawFitted(*label, 64, 102, 54);
    return tile;
}

Rgba Mix(Rgba a, Rgba b, float t)
{
    return { a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t };
}

// The cell under a piece: a rounded tile lit from the top with a darker lip at the bottom.
Canvas BackgroundTile(Rgba top, Rgba bottom, Rgba rim, bool striped)
{
    Canvas tile(TILE, TILE);
    tile.Paint([&](float x, float y) {
        float outer = RoundedBox(x, y, 64, 64, 61, 61, 20);
        if (outer > 0)
            return Rgba {};
        float face = RoundedBox(x, y, 64, 61, 57, 56, 17);
        if (face > 0)
            return rim;
        Rgba c = Mix(top, bottom, y / TILE);
        // Diagonal bands mark a cell whose piece the level's movement never moves.
        if (striped && std::fmod(x + y, 24.0f) < 8.0f)
            c = Mix(c, Colour(255, 255, 255), 0.35f);
        return c;
    });
    return tile;
}

Canvas BlockTile()
{
    Canvas tile(TILE, TILE);
    tile.Paint([](float x, float y) {
        float d = RoundedBox(x, y, 64, 64, 61, 61, 16);
        if (d > 0)
            return Rgba {};
        if (d > -4)
            return Colour(46, 50, 58);
        // Staggered courses of stone with dark mortar between them.
        int course = static_cast<int>((y - 6) / 29);
        float offset = (course % 2) ? 28.0f : 0.0f;
        bool mortar = std::fmod(y - 6 + 290, 29.0f) < 3.0f || std::fmod(x + offset + 560, 56.0f) < 3.0f;
        if (mortar)
            return Colour(52, 56, 64);
        float shade = 0.5f + 0.5f * std::sin(x * 0.21f + y * 0.13f + course);
        return Mix(Colour(112, 120, 134), Colour(140, 148, 160), shade * 0.6f + (1 - y / TILE) * 0.4f);
    });
    return tile;
}

// A frame around the cell: the shape of the selection and suggestion marks.
Canvas FrameTile(Rgba colour, float width, float glow)
{
    Canvas tile(TILE, TILE);
    tile.Paint([=](float x, float y) {
        float d = RoundedBox(x, y, 64, 64, 61, 61, 20);
        if (d > 0)
            return Rgba {};
        if (d > -width)
            return colour;
        Rgba c = colour;
        c.A *= glow * std::max(0.0f, 1.0f + (d + width) / 22.0f);
        return c;
    });
    return tile;
}

Canvas DarkTile()
{
    Canvas tile(TILE, TILE);
    tile.Paint([](float x, float y) { return RoundedBox(x, y, 64, 64, 61, 61, 20) > 0 ? Rgba {} : Colour(0, 0, 0, 150); });
    return tile;
}

// Ice over a locked piece: a frosted frame, stronger and bluer for two locks, with a padlock per lock.
std::optional<Canvas> LockTile(const Fonts& fonts, int locks)
{
    Canvas tile(TILE, TILE);
    float band = locks == 1 ? 8.0f : 13.0f;
    Rgba edge = locks == 1 ? Colour(170, 225, 255, 230) : Colour(80, 160, 235, 240);
    Rgba frost = locks == 1 ? Colour(200, 235, 255, 55) : Colour(120, 190, 250, 95);
    tile.Paint([&](float x, float y) {
        float d = RoundedBox(x, y, 64, 64, 61, 61, 20);
        if (d > 0)
            return Rgba {};
        if (d > -band)
            return edge;
        // A few bright diagonal glints make it read as ice rather than tint.
        float glint = std::fmod(x - y + 256, 64.0f);
        return glint < 5 ? Mix(frost, Colour(255, 255, 255, 150), 0.7f) : frost;
    });
    for (int i = 0; i < locks; ++i)
        if (!DrawEmoji(tile, fonts, "\U0001F512", locks == 1 ? 100.0f : 28.0f + 72.0f * i, 100, 40))
            return std::nullopt;
    return tile;
}

// A small fixed generator so the cracks come out the same on every build.
struct Lcg {
    uint32_t State;
    float Next()
    {
        State = State * 1664525u + 1013904223u;
        return (State >> 8) / 16777216.0f;
    }
};

// Jagged lines running out from a point near the centre: the glass giving way when a lock breaks.
Canvas CrackTile(uint32_t seed)
{
    Lcg random { seed };
    std::vector<std::array<float, 4>> segments;
    float ox = 52 + random.Next() * 24, oy = 52 + random.Next() * 24;
    int branches = 5 + static_cast<int>(random.Next() * 3);
    for (int b = 0; b < branches; ++b) {
        float angle = (b + random.Next() * 0.6f) * 6.2831853f / branches;
        float x = ox, y = oy;
        for (int step = 0; step < 5; ++step) {
            angle += (random.Next() - 0.5f) * 0.9f;
            float length = 9 + random.Next() * 9;
            float nx = x + std::cos(angle) * length, ny = y + std::sin(angle) * length;
            segments.push_back({ x, y, nx, ny });
            x = nx;
            y = ny;
        }
    }
    Canvas tile(TILE, TILE);
    tile.Paint([&](float x, float y) {
        if (RoundedBox(x, y, 64, 64, 60, 60, 19) > 0)
            return Rgba {};
        float d = 1e9f;
        for (auto& s : segments)
            d = std::min(d, Segment(x, y, s[0], s[1], s[2], s[3]));
        if (d < 1.3f)
            return Colour(255, 255, 255, 250);
        if (d < 3.0f)
            return Colour(30, 70, 120, 190);
        return Rgba {};
    });
    return tile;
}

Canvas SparkTile()
{
    Canvas tile(TILE, TILE);
    tile.Paint([](float x, float y) {
        float dx = std::abs(x - 64) / 60, dy = std::abs(y - 64) / 60;
        // A four-pointed star: thin where both offsets are large.
        float star = 1.0f - (std::sqrt(dx) + std::sqrt(dy));
        float core = std::max(0.0f, 1.0f - std::hypot(dx, dy) * 3.0f);
        float a = std::clamp(std::max(star * 1.6f, core), 0.0f, 1.0f);
        return Mix(Colour(255, 210, 80, 0), Colour(255, 252, 235, 255), a);
    });
    return tile;
}

Canvas RingTile()
{
    Canvas tile(TILE, TILE);
    tile.Paint([](float x, float y) {
        float d = std::abs(std::hypot(x - 64, y - 64) - 50);
        float a = std::clamp(1.0f - d / 9.0f, 0.0f, 1.0f);
        return Colour(255, 240, 190, static_cast<int>(a * a * 255));
    });
    return tile;
}

Canvas ShardTile()
{
    Canvas tile(TILE, TILE);
    tile.Paint([](float x, float y) {
        // A triangle from three half-planes, lit on one side.
        float e1 = (x - 20) * 0.6f - (y - 100) * -0.8f;
        float e2 = -(x - 108) * 0.3f + (y - 96) * -0.95f;
        float e3 = (x - 60) * -0.85f + (y - 22) * 0.5f;
        if (e1 < 0 || e2 < 0 || e3 < 0)
            return Rgba {};
        return Mix(Colour(255, 255, 255), Colour(255, 200, 90), y / TILE);
    });
    return tile;
}

bool WritePng(const Canvas& canvas, const std::filesystem::path& file)
{
    auto bytes = canvas.ToBytes();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), canvas.Width(), canvas.Height(), 32, canvas.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "piecesprites: cannot write %s: %s\n", file.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool Add(std::vector<Baked>& out, const std::string& name, std::optional<Canvas> picture)
{
    if (!picture)
        return false;
    out.push_back({ name, std::move(*picture) });
    return true;
}

bool BakeAll(const Fonts& fonts, std::vector<Baked>& out)
{
    bool ok = true;
    for (auto& kind : OrdinaryKinds())
        ok = Add(out, kind.Name, EmojiTile(fonts, kind.Emoji)) && ok;
    ok = Add(out, "piece_61", EmojiTile(fonts, "\U0001F680")) && ok;
    for (int i = 0; i < 5; ++i)
        ok = Add(out, "piece_" + std::to_string(62 + i), TimeTile(fonts, 10 * (i + 1))) && ok;
    for (auto& alternate : Alternates())
        ok = Add(out, alternate.Name, EmojiTile(fonts, alternate.Emoji)) && ok;
    // The level's special kind trades its own picture for this one.
    ok = Add(out, "special", EmojiTile(fonts, "\U0001F36D")) && ok;
    // The item bar's hourglass; the rockets wear the rocket piece's picture.
    ok = Add(out, "item_hourglass", EmojiTile(fonts, "\u231B")) && ok;
    Add(out, "background", BackgroundTile(Colour(255, 250, 236), Colour(242, 224, 188), Colour(196, 160, 112), false));
    Add(out, "background_fixed", BackgroundTile(Colour(226, 234, 244), Colour(190, 206, 226), Colour(110, 132, 162), true));
    Add(out, "block", BlockTile());
    Add(out, "select", FrameTile(Colour(255, 190, 20), 8, 0.35f));
    Add(out, "suggest", FrameTile(Colour(60, 215, 110), 7, 0.45f));
    Add(out, "dark", DarkTile());
    ok = Add(out, "lock_1", LockTile(fonts, 1)) && ok;
    ok = Add(out, "lock_2", LockTile(fonts, 2)) && ok;
    for (uint32_t i = 0; i < 4; ++i)
        Add(out, "crack_" + std::to_string(i), CrackTile(0x9E3779B9u * (i + 1)));
    Add(out, "burst_spark", SparkTile());
    Add(out, "burst_ring", RingTile());
    Add(out, "burst_shard", ShardTile());
    return ok;
}

bool WriteAtlas(const std::vector<Baked>& baked, const std::filesystem::path& folder)
{
    int rows = (static_cast<int>(baked.size()) + COLUMNS - 1) / COLUMNS;
    Canvas sheet(COLUMNS * (TILE + GAP), rows * (TILE + GAP));
    std::string json = "{\n  \"texture\": \"Sprites/Pieces\",\n  \"pixelsPerUnit\": 100,\n  \"sprites\": [\n";
    for (size_t i = 0; i < baked.size(); ++i) {
        int x = static_cast<int>(i % COLUMNS) * (TILE + GAP) + GAP / 2;
        int y = static_cast<int>(i / COLUMNS) * (TILE + GAP) + GAP / 2;
        sheet.Draw(baked[i].Picture, x, y, TILE, TILE);
        json += "    { \"name\": \"" + baked[i].Name + "\", \"rect\": [" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(TILE) + ", "
            + std::to_string(TILE) + "] }" + (i + 1 < baked.size() ? ",\n" : "\n");
    }
    json += "  ]\n}\n";
    bool ok = WritePng(sheet, folder / "Pieces.png");
    std::ofstream out(folder / "Pieces.atlas.json", std::ios::binary);
    out << json;
    if (!out) {
        std::fprintf(stderr, "piecesprites: cannot write %s\n", (folder / "Pieces.atlas.json").c_str());
        ok = false;
    }
    for (auto& b : baked)
        ok = WritePng(b.Picture, folder / "Pieces" / (b.Name + ".png")) && ok;
    return ok;
}

} // namespace
} // namespace piecesprites

int main(int argc, char** argv)
{
    using namespace piecesprites;
    if (argc != 4) {
        std::fprintf(stderr, "usage: piecesprites <output folder> <emoji font> <text font>\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder / "Pieces", ec);
    if (ec) {
        std::fprintf(stderr, "piecesprites: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "piecesprites: %s\n", TTF_GetError());
        return 1;
    }
    Fonts fonts { TTF_OpenFont(argv[2], EMOJI_STRIKE), TTF_OpenFont(argv[3], 64) };
    if (!fonts.Emoji || !fonts.Text) {
        std::fprintf(stderr, "piecesprites: cannot open the fonts %s and %s: %s\n", argv[2], argv[3], TTF_GetError());
        return 1;
    }
    std::vector<Baked> baked;
    bool ok = BakeAll(fonts, baked) && WriteAtlas(baked, folder);
    TTF_CloseFont(fonts.Emoji);
    TTF_CloseFont(fonts.Text);
    TTF_Quit();
    return ok ? 0 : 1;
}
