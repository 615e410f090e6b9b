#include "engine/text/GlyphCache.h"

#include "engine/SdlHandles.h"
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

namespace engine {

namespace {
constexpr size_t MAX_WIDTHS = 20000;
constexpr size_t RENDER_BUDGET_PIXELS = size_t(8) << 20; // about 32 MB of RGBA

struct CachedRun {
    std::string Key;
    std::shared_ptr<SDL_Surface> Surface;
    size_t Pixels { 0 };
};

struct CacheState {
    std::unordered_map<std::string, float> Widths;
    std::list<CachedRun> Runs; // most recently used first
    std::unordered_map<std::string, std::list<CachedRun>::iterator> RunIndex;
    size_t Pixels { 0 };
};

CacheState& S()
{
    static CacheState state;
    return state;
}

float ScaleOf(const FontFace& face, int pixelSize) { return face.StrikeSize > 0 ? static_cast<float>(pixelSize) / static_cast<float>(face.StrikeSize) : 1.0f; }

std::shared_ptr<TTF_Font> Prepared(const FontFace& face, int pixelSize, Script script)
{
    auto font = FontLibrary::Open(face, pixelSize);
    if (font) {
        TTF_SetFontScriptName(font.get(), Unicode::ScriptTag(script));
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
    }
    return font;
}

std::string KeyOf(const FontFace& face, int pixelSize, Script script, const std::string& utf8)
{
    std::string key = face.File.string();
    for (int part : { face.Index, face.SyntheticStyle, pixelSize, static_cast<int>(script) }) {
        key.push_back('\x1f');
        key += std::to_string(part);
    }
    key.push_back('\x1f');
    key += utf8;
    return key;
}

// Area-averaging shrink with premultiplied alpha, so that colour emoji stay smooth and
// transparent edges do not darken.
SurfacePtr Shrink(SDL_Surface* src, int width, int height)
{
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!dst)
        return nullptr;
    const float sx = static_cast<float>(src->w) / static_cast<float>(width);
    const float sy = static_cast<float>(src->h) / static_cast<float>(height);
    auto overlap = [](float a0, float a1, int i) { return std::max(0.0f, std::min(a1, static_cast<float>(i + 1)) - std::max(a0, static_cast<float>(i))); };
    for (int dy = 0; dy < height; ++dy) {
        float y0 = dy * sy, y1 = (dy + 1) * sy;
        auto* out = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int dx = 0; dx < width; ++dx) {
            float x0 = dx * sx, x1 = (dx + 1) * sx;
            float acc[4] = { 0, 0, 0, 0 }, total = 0;
            for (int y = static_cast<int>(y0); y < std::min(src->h, static_cast<int>(std::ceil(y1))); ++y) {
                const auto* row = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
                float wy = overlap(y0, y1, y);
                for (int x = static_cast<int>(x0); x < std::min(src->w, static_cast<int>(std::ceil(x1))); ++x) {
                    float w = wy * overlap(x0, x1, x);
                    const Uint8* p = row + x * 4;
                    float a = p[3] * w;
                    acc[0] += p[0] * a;
                    acc[1] += p[1] * a;
                    acc[2] += p[2] * a;
                    acc[3] += a;
                    total += w;
                }
            }
            Uint8* q = out + dx * 4;
            for (int c = 0; c < 3; ++c)
                q[c] = acc[3] > 0 ? static_cast<Uint8>(std::clamp(acc[c] / acc[3], 0.0f, 255.0f)) : 0;
            q[3] = total > 0 ? static_cast<Uint8>(std::clamp(acc[3] / total + 0.5f, 0.0f, 255.0f)) : 0;
        }
    }
    return dst;
}

SurfacePtr Resize(SDL_Surface* src, float scale)
{
    int width = std::max(1, static_cast<int>(std::lround(src->w * scale)));
    int height = std::max(1, static_cast<int>(std::lround(src->h * scale)));
    if (scale < 1.0f)
        return Shrink(src, width, height);
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (dst && SDL_SoftStretchLinear(src, nullptr, dst.get(), nullptr) != 0)
        return nullptr;
    return dst;
}

std::shared_ptr<SDL_Surface> Rasterise(const FontFace& face, int pixelSize, Script script, const std::string& utf8, uint32_t rgba)
{
    auto font = Prepared(face, pixelSize, script);
    if (!font)
        return nullptr;
    SDL_Color color { static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba) };
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font.get(), utf8.c_str(), color));
    if (!drawn)
        return nullptr;
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    float scale = ScaleOf(face, pixelSize);
    if (!pixels || scale == 1.0f)
        return pixels;
    return Resize(pixels.get(), scale);
}
} // namespace

GlyphCache::Metrics GlyphCache::FaceMetrics(const FontFace& face, int pixelSize)
{
    auto font = FontLibrary::Open(face, pixelSize);
    if (!font)
        return {};
    float k = ScaleOf(face, pixelSize);
    return Metrics { TTF_FontAscent(font.get()) * k, -TTF_FontDescent(font.get()) * k, TTF_FontLineSkip(font.get()) * k };
}

float GlyphCache::Width(const FontFace& face, int pixelSize, Script script, const std::string& utf8)
{
    if (utf8.empty())
        return 0.0f;
    auto& s = S();
    std::string key = KeyOf(face, pixelSize, script, utf8);
    if (auto it = s.Widths.find(key); it != s.Widths.end())
        return it->second;
    auto font = Prepared(face, pixelSize, script);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font.get(), utf8.c_str(), &w, &h) != 0)
        w = 0;
    if (s.Widths.size() >= MAX_WIDTHS)
        s.Widths.clear();
    return s.Widths[key] = static_cast<float>(w) * ScaleOf(face, pixelSize);
}

std::shared_ptr<SDL_Surface> GlyphCache::Render(const FontFace& face, int pixelSize, Script script, const std::string& utf8, uint32_t rgba)
{
    if (utf8.empty())
        return nullptr;
    if (face.StrikeSize > 0)
        rgba = 0xffffffff; // colour glyphs ignore the text colour
    auto& s = S();
    std::string key = KeyOf(face, pixelSize, script, utf8) + '\x1f' + std::to_string(rgba);
    if (auto it = s.RunIndex.find(key); it != s.RunIndex.end()) {
        s.Runs.splice(s.Runs.begin(), s.Runs, it->second);
        return it->second->Surface;
    }
    auto surface = Rasterise(face, pixelSize, script, utf8, rgba);
    if (!surface)
        return nullptr;
    size_t pixels = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h);
    s.Runs.push_front(CachedRun { key, surface, pixels });
    s.RunIndex[key] = s.Runs.begin();
    s.Pixels += pixels;
    while (s.Pixels > RENDER_BUDGET_PIXELS && s.Runs.size() > 1) {
        s.Pixels -= s.Runs.back().Pixels;
        s.RunIndex.erase(s.Runs.back().Key);
        s.Runs.pop_back();
    }
    return surface;
}

size_t GlyphCache::CachedRuns() { return S().Runs.size(); }

void GlyphCache::Clear()
{
    auto& s = S();
    s.Widths.clear();
    s.Runs.clear();
    s.RunIndex.clear();
    s.Pixels = 0;
}

} // namespace engine
