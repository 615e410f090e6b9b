#include "engine/text/GlyphCache.h"

#include "engine/Resources.h"
#include "engine/SdlHandles.h"
#include "engine/text/BakedRuns.h"
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
constexpr size_t MAX_WIDTHS = 20000;
constexpr size_t RENDER_BUDGET_PIXELS = size_t(8) << 20; // about 32 MB of RGBA
// What tools/emojiruns draws at build time, under the resource folders.
constexpr std::string_view BAKED_RUNS_PATH = "Fonts/EmojiRuns";
constexpr size_t MAX_BAKED_BYTES = size_t(256) << 20;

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
    // Each bitmap face is checked against the baked runs once; only the face they were drawn from uses them.
    std::unique_ptr<BakedRuns> Baked;
    std::optional<FontFace> BakedFace;
    std::vector<FontFace> CheckedFaces;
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

const BakedRuns* BakedFor(const FontFace& face)
{
    auto& s = S();
    if (face.StrikeSize <= 0 || face.SyntheticStyle != 0)
        return nullptr;
    if (s.BakedFace == face)
        return s.Baked.get();
    if (std::find(s.CheckedFaces.begin(), s.CheckedFaces.end(), face) != s.CheckedFaces.end())
        return nullptr;
    s.CheckedFaces.push_back(face);
    // The stamp asks SDL_ttf for its libraries' versions, which it knows once started.
    auto file = Resources::Resolve(BAKED_RUNS_PATH, { ".bin" });
    if (!file || (!TTF_WasInit() && TTF_Init() != 0))
        return nullptr;
    auto baked = BakedRuns::Parse(MappedFile::Map(*file, MAX_BAKED_BYTES), BakedRuns::StampOf(face.File, face.Index, face.StrikeSize));
    if (!baked)
        return nullptr;
    s.Baked = std::move(baked);
    s.BakedFace = face;
    return s.Baked.get();
}

std::optional<BakedRuns::View> BakedRun(const FontFace& face, Script script, const std::string& utf8)
{
    const BakedRuns* baked = BakedFor(face);
    return baked ? baked->Find(script, utf8) : std::nullopt;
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

// The source pixels an output pixel covers along one axis, with how much of each it covers.
struct Span {
    int First { 0 };
    std::vector<float> Weights;
};

std::vector<Span> SpansOf(int outputSize, int sourceSize, float step)
{
    auto overlap = [](float a0, float a1, int i) { return std::max(0.0f, std::min(a1, static_cast<float>(i + 1)) - std::max(a0, static_cast<float>(i))); };
    std::vector<Span> spans(static_cast<size_t>(outputSize));
    for (int d = 0; d < outputSize; ++d) {
        float p0 = d * step, p1 = (d + 1) * step;
        spans[d].First = static_cast<int>(p0);
        for (int p = spans[d].First; p < std::min(sourceSize, static_cast<int>(std::ceil(p1))); ++p)
            spans[d].Weights.push_back(overlap(p0, p1, p));
    }
    return spans;
}

// Four floats worked on at once: a pixel's channels. Each lane does what a sum of its own would, in
// the same order, so that the result is the same to the bit.
using Float4 = float __attribute__((vector_size(16)));

// An RGBA32 pixel's channels as floats.
Float4 ChannelsOf(const Uint8* p)
{
#if defined(__SSE2__)
    int32_t word;
    std::memcpy(&word, p, sizeof word);
    const __m128i zero = _mm_setzero_si128();
    const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero);
    return _mm_cvtepi32_ps(wide);
#else
    return Float4 { static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]), static_cast<float>(p[3]) };
#endif
}

// Area-averaging shrink with premultiplied alpha, so that colour emoji stay smooth and
// transparent edges do not darken. The weights of a row and a column are worked out once.
SurfacePtr Shrink(SDL_Surface* src, int width, int height)
{
    SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!dst)
        return nullptr;
    const auto columns = SpansOf(width, src->w, static_cast<float>(src->w) / static_cast<float>(width));
    const auto rows = SpansOf(height, src->h, static_cast<float>(src->h) / static_cast<float>(height));
    const auto* pixels = static_cast<const Uint8*>(src->pixels);
    const size_t pitch = static_cast<size_t>(src->pitch);
    for (int dy = 0; dy < height; ++dy) {
        const float* rowWeights = rows[dy].Weights.data();
        const size_t rowCount = rows[dy].Weights.size();
        const Uint8* firstRow = pixels + static_cast<size_t>(rows[dy].First) * pitch;
        auto* out = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int dx = 0; dx < width; ++dx) {
            const float* columnWeights = columns[dx].Weights.data();
            const size_t columnCount = columns[dx].Weights.size();
            const Uint8* first = firstRow + static_cast<size_t>(columns[dx].First) * 4;
            // The colour lanes gather colour times alpha (the last lane is not read); the alpha is
            // gathered on its own.
            Float4 colours = { 0, 0, 0, 0 };
            float alpha = 0, total = 0;
            for (size_t j = 0; j < rowCount; ++j) {
                const Uint8* p = first + j * pitch;
                const float wy = rowWeights[j];
                for (size_t i = 0; i < columnCount; ++i, p += 4) {
                    const float w = wy * columnWeights[i];
                    total += w;
                    // A clear pixel adds nothing but its share of the area.
                    if (p[3] == 0)
                        continue;
                    const Float4 channels = ChannelsOf(p);
                    const float a = channels[3] * w;
                    colours += channels * a;
                    alpha += a;
                }
            }
            Uint8* q = out + dx * 4;
            const Float4 average = alpha > 0 ? colours / alpha : Float4 { 0, 0, 0, 0 };
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<Uint8>(std::clamp(average[c], 0.0f, 255.0f));
            q[3] = total > 0 ? static_cast<Uint8>(std::clamp(alpha / total + 0.5f, 0.0f, 255.0f)) : 0;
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

// At the strike size, as SDL_ttf drew it when the game was built.
std::shared_ptr<SDL_Surface> FromBaked(const BakedRuns::View& run, float scale)
{
    // Only read: Resize copies, and a run drawn at its strike size is duplicated before it is kept.
    SurfacePtr baked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(run.Rgba), run.Width, run.Height, 32, run.Width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!baked)
        return nullptr;
    if (scale == 1.0f)
        return SurfacePtr(SDL_DuplicateSurface(baked.get()));
    return Resize(baked.get(), scale);
}

std::shared_ptr<SDL_Surface> Rasterise(const FontFace& face, int pixelSize, Script script, const std::string& utf8, uint32_t rgba)
{
    if (auto run = BakedRun(face, script, utf8))
        return FromBaked(*run, ScaleOf(face, pixelSize));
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
    int w = 0, h = 0;
    if (auto run = BakedRun(face, script, utf8))
        w = run->Advance;
    else if (auto font = Prepared(face, pixelSize, script); !font || TTF_SizeUTF8(font.get(), utf8.c_str(), &w, &h) != 0)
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
    s.Baked.reset();
    s.BakedFace.reset();
    s.CheckedFaces.clear();
}

} // namespace engine
