#include "engine/render/SoftwareQuads.h"

#include "engine/render/Display.h"
#include "engine/render/FrameBlend.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace engine {

namespace {
constexpr size_t MAX_CACHED_BYTES = size_t(64) << 20;
// A copy is kept past its frame only once its look has been asked for in a second frame: a picture
// whose size or tint is animating asks for a new one every frame, and keeping each would fill the
// cache with copies that are never drawn again.
constexpr size_t MAX_SEEN_ONCE = 4096;

struct Key {
    const Texture* Source;
    uint64_t Version;
    SDL_Rect From;
    int Width, Height;
    uint32_t Tint;
    bool operator<(const Key& o) const
    {
        auto tie = [](const Key& k) { return std::tie(k.Source, k.Version, k.From.x, k.From.y, k.From.w, k.From.h, k.Width, k.Height, k.Tint); };
        return tie(*this) < tie(o);
    }
};

// Blending an opaque pixel writes it as a copy would, and blending a transparent one leaves the pixel
// below as it was; a copy is laid out so that only what needs it is blended. Rects are in the pixels
// the copy is drawn from: its own, or the source's region when it is drawn as it is.
struct Copy {
    std::weak_ptr<Texture> Source; // none for a solid fill
    SurfacePtr Stretched; // its own pixels, when they are blended straight into the frame
    RendererTexture Pixels; // its own pixels, when the renderer blends them
    SDL_Rect Visible { 0, 0, 0, 0 }; // around every pixel that is not fully transparent
    SDL_Rect Inner { 0, 0, 0, 0 }; // fully opaque, inside Visible; may be empty
    RendererTexture Solid; // Inner's pixels in the frame's own layout, which copies fastest
    uint64_t LastUsed { 0 };
    size_t Bytes { 0 };
    bool IsForThisFrameOnly { false };
    bool IsStretched { false }; // its own pixels, in Stretched or Pixels, not the source's
};

// A picture blended onto the opaque inside of the one drawn just under it (a piece's face on its tile),
// kept as the opaque pixels the two make together: drawn again, it is one copy instead of a blend.
struct PairKey {
    Key Under, Over;
    int Dx, Dy; // where the upper copy's pixels fall in the lower one's
    bool operator<(const PairKey& o) const { return std::tie(Under, Over, Dx, Dy) < std::tie(o.Under, o.Over, o.Dx, o.Dy); }
};

struct Composite {
    std::weak_ptr<Texture> Under, Over;
    RendererTexture Pixels; // the upper copy's visible box, in the frame's layout
    uint64_t LastUsed { 0 };
    size_t Bytes { 0 };
};

// Pairs come and go with the pieces on screen; past this the least recently drawn are made again.
constexpr size_t MAX_COMPOSITE_BYTES = size_t(4) << 20;

struct State {
    std::map<Key, Copy> Copies;
    std::set<Key> SeenOnce;
    size_t Bytes { 0 };
    uint64_t Frame { 0 };
    std::map<PairKey, Composite> Composites;
    std::set<PairKey> PairsSeenOnce;
    size_t CompositeBytes { 0 };
};

State& S()
{
    static State state;
    return state;
}

void Drop(std::map<Key, Copy>::iterator it)
{
    S().Bytes -= it->second.Bytes;
    S().Copies.erase(it);
}

// Files a new copy under `key`, for this frame only when its look is new.
Copy* Store(const Key& key, Copy&& copy)
{
    auto& s = S();
    if (s.SeenOnce.erase(key) == 0) {
        if (s.SeenOnce.size() >= MAX_SEEN_ONCE)
            s.SeenOnce.clear();
        s.SeenOnce.insert(key);
        copy.IsForThisFrameOnly = true;
    }
    s.Bytes += copy.Bytes;
    return &(s.Copies[key] = std::move(copy));
}

struct Quad {
    SDL_Rect To;
    SDL_Rect From;
    SDL_Color Color;
};

bool Near(float a, float b) { return std::abs(a - b) < 1e-3f; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Corners bottom-left, top-left, top-right, bottom-right, as graphics add them, upright on screen.
std::optional<Quad> AsQuad(const SDL_Vertex* v, int textureWidth, int textureHeight)
{
    bool aligned = Near(v[0].position.x, v[1].position.x) && Near(v[2].position.x, v[3].position.x) && Near(v[1].position.y, v[2].position.y)
        && Near(v[0].position.y, v[3].position.y) && v[2].position.x >= v[0].position.x && v[0].position.y >= v[1].position.y;
    bool mapped = Near(v[0].tex_coord.x, v[1].tex_coord.x) && Near(v[2].tex_coord.x, v[3].tex_coord.x) && Near(v[1].tex_coord.y, v[2].tex_coord.y)
        && Near(v[0].tex_coord.y, v[3].tex_coord.y) && v[2].tex_coord.x >= v[0].tex_coord.x && v[0].tex_coord.y >= v[1].tex_coord.y;
    if (!aligned || !mapped || !Same(v[0].color, v[1].color) || !Same(v[0].color, v[2].color) || !Same(v[0].color, v[3].color))
        return std::nullopt;
    // Far off-screen or huge coordinates are left to the general path: their pixel sizes would not fit an int.
    constexpr float LIMIT = 1 << 24;
    for (int i = 0; i < 4; ++i) {
        float values[] = { v[i].position.x, v[i].position.y, v[i].tex_coord.x * textureWidth, v[i].tex_coord.y * textureHeight };
        for (float f : values)
            if (!(std::abs(f) <= LIMIT))
                return std::nullopt;
    }
    auto round = [](float f) { return static_cast<int>(std::lround(f)); };
    Quad q;
    q.To = { round(v[1].position.x), round(v[1].position.y), 0, 0 };
    q.To.w = round(v[2].position.x) - q.To.x;
    q.To.h = round(v[0].position.y) - q.To.y;
    q.From = { round(v[1].tex_coord.x * textureWidth), round(v[1].tex_coord.y * textureHeight), 0, 0 };
    q.From.w = round(v[2].tex_coord.x * textureWidth) - q.From.x;
    q.From.h = round(v[0].tex_coord.y * textureHeight) - q.From.y;
    q.Color = v[0].color;
    return q;
}

bool IsQuadPattern(std::span<const int> indices, size_t i)
{
    int b = indices[i];
    return indices[i + 1] == b + 1 && indices[i + 2] == b + 2 && indices[i + 3] == b + 2 && indices[i + 4] == b + 3 && indices[i + 5] == b;
}

// Nearest-pixel stretch of `from` to w x h, each channel times the tint.
SurfacePtr StretchTinted(SDL_Surface* src, const SDL_Rect& from, int w, int h, SDL_Color tint)
{
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out)
        return nullptr;
    std::vector<int> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        columns[static_cast<size_t>(x)] = from.x + std::min(from.w - 1, static_cast<int>((x + 0.5f) * from.w / w));
    const uint32_t mod[4] = { tint.r, tint.g, tint.b, tint.a };
    bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    SDL_LockSurface(src);
    for (int y = 0; y < h; ++y) {
        int sy = from.y + std::min(from.h - 1, static_cast<int>((y + 0.5f) * from.h / h));
        const auto* row = static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(sy) * src->pitch;
        auto* dst = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + static_cast<size_t>(columns[static_cast<size_t>(x)]) * 4;
            uint8_t* d = dst + static_cast<size_t>(x) * 4;
            if (plain) {
                std::copy_n(p, 4, d);
            } else {
                for (int c = 0; c < 4; ++c)
                    d[c] = static_cast<uint8_t>((p[c] * mod[c] + 127) / 255);
            }
        }
    }
    SDL_UnlockSurface(src);
    return out;
}

// The alpha of RGBA32 pixels, read within one rect.
class AlphaView {
public:
    explicit AlphaView(SDL_Surface* s) : _s(s) { SDL_LockSurface(s); }
    ~AlphaView() { SDL_UnlockSurface(_s); }
    AlphaView(const AlphaView&) = delete;
    AlphaView& operator=(const AlphaView&) = delete;

    uint8_t At(int x, int y) const { return static_cast<const uint8_t*>(_s->pixels)[static_cast<size_t>(y) * _s->pitch + static_cast<size_t>(x) * 4 + 3]; }
    bool All(const SDL_Rect& r, uint8_t alpha) const
    {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if (At(x, y) != alpha)
                    return false;
        return true;
    }

private:
    SDL_Surface* _s;
};

SDL_Rect VisibleBox(const AlphaView& alpha, const SDL_Rect& r)
{
    int x0 = r.x + r.w, y0 = r.y + r.h, x1 = r.x, y1 = r.y;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (alpha.At(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
    return x1 > x0 ? SDL_Rect { x0, y0, x1 - x0, y1 - y0 } : SDL_Rect { r.x, r.y, 0, 0 };
}

// An opaque rect inside `visible`: its edges are moved in until each is fully opaque, which finds the
// inside of a rounded or bordered shape. Empty when what is left is not all opaque, or too small to be
// worth the extra blits.
SDL_Rect OpaqueInside(const AlphaView& alpha, const SDL_Rect& visible)
{
    constexpr int MIN_SHARE = 4; // at least a quarter of what is visible
    int x0 = visible.x, y0 = visible.y, x1 = visible.x + visible.w, y1 = visible.y + visible.h;
    auto opaque = [&](int ax, int ay, int bx, int by) { return alpha.All({ ax, ay, bx - ax, by - ay }, 255); };
    while (x1 > x0 && y1 > y0) {
        bool top = opaque(x0, y0, x1, y0 + 1), bottom = opaque(x0, y1 - 1, x1, y1);
        bool left = opaque(x0, y0, x0 + 1, y1), right = opaque(x1 - 1, y0, x1, y1);
        if (top && bottom && left && right)
            break;
        y0 += top ? 0 : 1;
        y1 -= bottom ? 0 : 1;
        x0 += left ? 0 : 1;
        x1 -= right ? 0 : 1;
    }
    SDL_Rect inner { x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0) };
    if (int64_t(inner.w) * inner.h * MIN_SHARE < int64_t(visible.w) * visible.h || !alpha.All(inner, 255))
        return { x0, y0, 0, 0 };
    return inner;
}

// `area` of an RGBA32 surface in the frame's layout, packed.
std::unique_ptr<uint32_t[]> InFrameLayout(SDL_Surface* pixels, const SDL_Rect& area)
{
    // Every word is written by the conversion: nothing to zero first.
    std::unique_ptr<uint32_t[]> converted(new uint32_t[static_cast<size_t>(area.w) * area.h]);
    SDL_LockSurface(pixels);
    const auto* first = static_cast<const uint8_t*>(pixels->pixels) + static_cast<size_t>(area.y) * pixels->pitch + static_cast<size_t>(area.x) * 4;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGBA32, first, pixels->pitch, SDL_PIXELFORMAT_ARGB8888, converted.get(), area.w * 4);
    SDL_UnlockSurface(pixels);
    return converted;
}

// Packed pixels in the frame's layout as a texture copied without blending.
RendererTexture OpaqueTexture(SDL_Renderer* renderer, const uint32_t* pixels, int width, int height)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture)
        return {};
    SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return RendererTexture(texture);
}

// `area` of an RGBA32 surface as a texture in the frame's layout.
RendererTexture SolidTexture(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_Rect& area)
{
    return OpaqueTexture(renderer, InFrameLayout(pixels, area).get(), area.w, area.h);
}

// Finds what of `area` of `pixels` is visible and opaque, and makes the opaque part's fast texture.
bool LayOut(SDL_Renderer* renderer, SDL_Surface* pixels, const SDL_Rect& area, Copy& copy)
{
    {
        AlphaView alpha(pixels);
        copy.Visible = VisibleBox(alpha, area);
        copy.Inner = OpaqueInside(alpha, copy.Visible);
    }
    if (copy.Inner.w <= 0)
        return true;
    copy.Solid = SolidTexture(renderer, pixels, copy.Inner);
    copy.Bytes += static_cast<size_t>(copy.Inner.w) * copy.Inner.h * 4;
    return static_cast<bool>(copy.Solid);
}

Key KeyOf(const std::shared_ptr<Texture>& texture, const Quad& q)
{
    uint32_t tint = (uint32_t(q.Color.r) << 24) | (uint32_t(q.Color.g) << 16) | (uint32_t(q.Color.b) << 8) | q.Color.a;
    bool asIs = q.From.w == q.To.w && q.From.h == q.To.h && tint == 0xffffffffu;
    return { texture.get(), texture->Version(), q.From, asIs ? 0 : q.To.w, asIs ? 0 : q.To.h, tint };
}

bool AsIs(const Key& key) { return key.Width == 0; }

// The cached copy for `key`, if it is still of `texture`.
Copy* Find(const std::shared_ptr<Texture>& texture, const Key& key)
{
    auto& s = S();
    auto it = s.Copies.find(key);
    if (it == s.Copies.end())
        return nullptr;
    if (it->second.Source.lock() == texture) {
        it->second.LastUsed = s.Frame;
        return &it->second;
    }
    Drop(it);
    return nullptr;
}

SDL_Surface* BlendTarget(SDL_Renderer* renderer);

Copy* Acquire(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, const Quad& q)
{
    auto& s = S();
    Key key = KeyOf(texture, q);
    if (Copy* found = Find(texture, key))
        return found;
    Copy copy { texture, {}, {}, {}, {}, {}, s.Frame, 0 };
    if (AsIs(key)) {
        if (!LayOut(renderer, texture->Surface(), q.From, copy))
            return nullptr;
    } else {
        SurfacePtr stretched = StretchTinted(texture->Surface(), q.From, q.To.w, q.To.h, q.Color);
        if (!stretched)
            return nullptr;
        if (!LayOut(renderer, stretched.get(), { 0, 0, q.To.w, q.To.h }, copy))
            return nullptr;
        copy.IsStretched = true;
        // Blended here the pixels are read from the surface, by the renderer from a texture: only one is kept.
        if (FrameBlend::Fits(stretched.get(), BlendTarget(renderer)))
            copy.Stretched = std::move(stretched);
        else if (!(copy.Pixels = RendererTexture(SDL_CreateTextureFromSurface(renderer, stretched.get()))))
            return nullptr;
        copy.Bytes += static_cast<size_t>(q.To.w) * q.To.h * 4;
    }
    return Store(key, std::move(copy));
}

// Rows of a colour in the frame's layout, laid side by side and one under the other to fill a rect:
// a fill without blending writes the colour as they do, but is many times slower on narrow rects.
constexpr int FILL_ROWS = 32;

uint32_t Argb(SDL_Color c) { return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

Key FillKey(SDL_Color color, int width) { return { nullptr, 0, { 0, 0, 0, 0 }, width, FILL_ROWS, Argb(color) }; }

Copy* FindFill(SDL_Color color, int width)
{
    auto& s = S();
    auto it = s.Copies.find(FillKey(color, width));
    if (it == s.Copies.end())
        return nullptr;
    it->second.LastUsed = s.Frame;
    return &it->second;
}

const Copy* AcquireFill(SDL_Renderer* renderer, SDL_Color color, int width)
{
    auto& s = S();
    if (Copy* found = FindFill(color, width))
        return found;
    const uint32_t argb = Argb(color);
    const Key key = FillKey(color, width);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, FILL_ROWS);
    if (!texture)
        return nullptr;
    std::vector<uint32_t> rows(static_cast<size_t>(width) * FILL_ROWS, argb);
    SDL_UpdateTexture(texture, nullptr, rows.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Copy copy;
    copy.Solid = RendererTexture(texture);
    copy.LastUsed = s.Frame;
    copy.Bytes = rows.size() * 4;
    return Store(key, std::move(copy));
}

// The rect of the copy's pixels that is drawn at the quad's place: its own stretched pixels, or the
// source's region.
SDL_Rect OriginOf(const Copy& copy, const Quad& q) { return copy.IsStretched ? SDL_Rect { 0, 0, q.To.w, q.To.h } : q.From; }

// What the renderer can write to: its clip within the frame.
SDL_Rect Reach(SDL_Renderer* renderer)
{
    SDL_Rect frame { 0, 0, 0, 0 };
    SDL_GetRendererOutputSize(renderer, &frame.w, &frame.h);
    if (!SDL_RenderIsClipEnabled(renderer))
        return frame;
    SDL_Rect clip, reach { 0, 0, 0, 0 };
    SDL_RenderGetClipRect(renderer, &clip);
    SDL_IntersectRect(&clip, &frame, &reach);
    return reach;
}

// The frame's own pixels when blending can be done straight into them: the software renderer drawing
// to the frame itself, unscaled and unmoved. Null otherwise.
SDL_Surface* BlendTarget(SDL_Renderer* renderer)
{
    const Display* display = Display::Current();
    if (!display || display->Renderer() != renderer || SDL_GetRenderTarget(renderer))
        return nullptr;
    SDL_Surface* frame = display->FrameSurface();
    SDL_Rect viewport;
    float sx = 0, sy = 0;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (!frame || sx != 1.0f || sy != 1.0f || viewport.x != 0 || viewport.y != 0 || viewport.w != frame->w || viewport.h != frame->h)
        return nullptr;
    return frame;
}

// What a copy is drawn from: its pixels for blending them here, or the texture the renderer blends.
struct Pixels {
    SDL_Surface* Surface;
    SDL_Texture* Texture;
    SDL_Surface* Frame; // blended into here when the surface fits it
};

// A same-size copy of `from` to `to`, cut to `reach` first: the renderer would cut it there pixel for
// pixel anyway, but each call costs it as much as some hundred pixels, and most parts of a copy fall
// outside a small damaged rect.
// `from`'s part that lands within `reach` when drawn at `to` (`source`), and where it lands (`cut`);
// false when nothing does.
bool CutTo(const SDL_Rect& from, const SDL_Rect& to, const SDL_Rect& reach, SDL_Rect& source, SDL_Rect& cut)
{
    if (from.w <= 0 || from.h <= 0 || !SDL_IntersectRect(&to, &reach, &cut))
        return false;
    source = { from.x + cut.x - to.x, from.y + cut.y - to.y, cut.w, cut.h };
    return true;
}

void Blit(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& from, const SDL_Rect& to, const SDL_Rect& reach, SDL_BlendMode mode)
{
    SDL_Rect source, cut;
    if (!CutTo(from, to, reach, source, cut))
        return;
    SDL_SetTextureBlendMode(pixels, mode);
    SDL_RenderCopy(renderer, pixels, &source, &cut);
}

// A blended same-size copy, cut to `reach`: written straight into the frame when it can be, after
// what the renderer still has queued.
void BlendBlit(SDL_Renderer* renderer, const Pixels& pixels, const SDL_Rect& from, const SDL_Rect& to, const SDL_Rect& reach)
{
    if (!pixels.Frame) {
        Blit(renderer, pixels.Texture, from, to, reach, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Rect source, cut;
    if (!CutTo(from, to, reach, source, cut))
        return;
    SDL_RenderFlush(renderer);
    FrameBlend::Blend(pixels.Surface, source, pixels.Frame, { cut.x, cut.y });
}

// The copy's pixels at `to`: the opaque inside copied, the rest of what is visible blended. One draw
// call, however many blits.
void DrawCopy(SDL_Renderer* renderer, const Copy& copy, const Pixels& pixels, const SDL_Rect& origin, const SDL_Rect& to, const SDL_Rect& reach, int& drawCalls)
{
    ++drawCalls;
    auto place = [&](const SDL_Rect& r) { return SDL_Rect { to.x + r.x - origin.x, to.y + r.y - origin.y, r.w, r.h }; };
    const SDL_Rect& v = copy.Visible;
    const SDL_Rect& in = copy.Inner;
    if (in.w <= 0) {
        BlendBlit(renderer, pixels, v, place(v), reach);
    } else {
        Blit(renderer, copy.Solid.Get(), { 0, 0, in.w, in.h }, place(in), reach, SDL_BLENDMODE_NONE);
        const SDL_Rect around[4] = {
            { v.x, v.y, v.w, in.y - v.y }, // above
            { v.x, in.y + in.h, v.w, v.y + v.h - in.y - in.h }, // below
            { v.x, in.y, in.x - v.x, in.h }, // left
            { in.x + in.w, in.y, v.x + v.w - in.x - in.w, in.h }, // right
        };
        for (const SDL_Rect& r : around)
            BlendBlit(renderer, pixels, r, place(r), reach);
    }
    if (pixels.Texture)
        SDL_SetTextureBlendMode(pixels.Texture, SDL_BLENDMODE_BLEND);
}

// The copy's pixels, blended here when `frame` takes them, else by the renderer from a texture made
// for it if there is none yet.
std::optional<Pixels> PixelsOf(SDL_Renderer* renderer, Copy& copy, Texture& texture, SDL_Surface* frame)
{
    SDL_Surface* surface = copy.IsStretched ? copy.Stretched.get() : texture.Surface();
    if (FrameBlend::Fits(surface, frame))
        return Pixels { surface, nullptr, frame };
    if (copy.Stretched && !copy.Pixels) {
        copy.Pixels = RendererTexture(SDL_CreateTextureFromSurface(renderer, surface));
        copy.Bytes += static_cast<size_t>(surface->w) * surface->h * 4;
        S().Bytes += static_cast<size_t>(surface->w) * surface->h * 4;
    }
    SDL_Texture* native = copy.IsStretched ? copy.Pixels.Get() : texture.Native();
    if (!native)
        return std::nullopt;
    return Pixels { surface, native, nullptr };
}

void FillSolid(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color, int& drawCalls)
{
    ++drawCalls;
    const Copy* fill = rect.w > 0 ? AcquireFill(renderer, color, rect.w) : nullptr;
    if (!fill || !fill->Solid) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &rect);
        return;
    }
    const SDL_Rect reach = Reach(renderer);
    for (int y = std::max(rect.y, reach.y); y < std::min(rect.y + rect.h, reach.y + reach.h); y += FILL_ROWS) {
        int h = std::min(FILL_ROWS, rect.y + rect.h - y);
        Blit(renderer, fill->Solid.Get(), { 0, 0, rect.w, h }, { rect.x, y, rect.w, h }, reach, SDL_BLENDMODE_NONE);
    }
}

bool InsideTexture(const SDL_Rect& r, const Texture& t) { return r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= t.Width() && r.y + r.h <= t.Height(); }

// The mesh as the quads to copy (none drawn when the list is empty), or none when it is not made of
// aligned quads. The list is reused from call to call.
const std::vector<Quad>* QuadsOf(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices,
    std::span<const int> indices)
{
    if (indices.size() % 6 != 0 || (texture && !texture->Surface()))
        return nullptr;
    int tw = texture ? texture->Width() : 1, th = texture ? texture->Height() : 1;
    int screenW = 0, screenH = 0;
    SDL_GetRendererOutputSize(renderer, &screenW, &screenH);
    // Main-thread scratch, static rather than thread_local for the reason given in UiRoles::Of.
    static std::vector<Quad> quads;
    quads.clear();
    for (size_t i = 0; i < indices.size(); i += 6) {
        if (!IsQuadPattern(indices, i) || indices[i] < 0 || static_cast<size_t>(indices[i]) + 4 > vertices.size())
            return nullptr;
        auto q = AsQuad(&vertices[static_cast<size_t>(indices[i])], tw, th);
        if (!q)
            return nullptr;
        if (q->To.w <= 0 || q->To.h <= 0 || q->Color.a == 0)
            continue;
        // A copy far bigger than the screen (a long scrolled list) is not worth keeping.
        if (texture && (!InsideTexture(q->From, *texture) || int64_t(q->To.w) * q->To.h > int64_t(screenW) * screenH))
            return nullptr;
        quads.push_back(*q);
    }
    return &quads;
}

// The one quad a mesh is made of, with its copy, when it is a textured picture whose pixels are blended here.
struct Placed {
    Quad Q;
    Copy* Of { nullptr };
    SDL_Surface* Pixels { nullptr }; // what the copy's rects index
    SDL_Point Origin { 0, 0 }; // the pixel of `Pixels` drawn at Q.To's corner
};

std::optional<Placed> PlaceSingle(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices,
    std::span<const int> indices, SDL_Surface* frame)
{
    if (!texture || !frame)
        return std::nullopt;
    const std::vector<Quad>* quads = QuadsOf(renderer, texture, vertices, indices);
    if (!quads || quads->size() != 1)
        return std::nullopt;
    Placed p { quads->front() };
    p.Of = Acquire(renderer, texture, p.Q);
    if (!p.Of)
        return std::nullopt;
    p.Pixels = p.Of->IsStretched ? p.Of->Stretched.get() : texture->Surface();
    if (!FrameBlend::Fits(p.Pixels, frame))
        return std::nullopt;
    const SDL_Rect origin = OriginOf(*p.Of, p.Q);
    p.Origin = { origin.x, origin.y };
    return p;
}

SDL_Rect OnScreen(const Placed& p, const SDL_Rect& r) { return { p.Q.To.x + r.x - p.Origin.x, p.Q.To.y + r.y - p.Origin.y, r.w, r.h }; }

// The upper copy's visible box blended onto the lower one's opaque pixels there, exactly as the frame
// would be blended: the lower inside as its copy writes it, then the upper blended row by row.
RendererTexture MakeComposite(SDL_Renderer* renderer, const Placed& under, const Placed& over, const SDL_Rect& box)
{
    const SDL_Rect& v = over.Of->Visible;
    const SDL_Rect below { under.Origin.x + box.x - under.Q.To.x, under.Origin.y + box.y - under.Q.To.y, v.w, v.h };
    std::unique_ptr<uint32_t[]> pixels = InFrameLayout(under.Pixels, below);
    SDL_LockSurface(over.Pixels);
    for (int y = 0; y < v.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(over.Pixels->pixels) + static_cast<size_t>(v.y + y) * over.Pixels->pitch) + v.x;
        FrameBlend::BlendRow(row, pixels.get() + static_cast<size_t>(y) * v.w, v.w);
    }
    SDL_UnlockSurface(over.Pixels);
    return OpaqueTexture(renderer, pixels.get(), v.w, v.h);
}

// The kept composite for `key`, made once its pair has been asked for in a second frame; null when
// the pair is new or cannot be made.
Composite* AcquireComposite(SDL_Renderer* renderer, const PairKey& key, const Placed& under, const Placed& over, const SDL_Rect& box,
    const std::shared_ptr<Texture>& underTexture, const std::shared_ptr<Texture>& overTexture)
{
    auto& s = S();
    if (auto it = s.Composites.find(key); it != s.Composites.end()) {
        if (it->second.Under.lock() == underTexture && it->second.Over.lock() == overTexture) {
            it->second.LastUsed = s.Frame;
            return &it->second;
        }
        s.CompositeBytes -= it->second.Bytes;
        s.Composites.erase(it);
    }
    if (s.PairsSeenOnce.erase(key) == 0) {
        if (s.PairsSeenOnce.size() >= MAX_SEEN_ONCE)
            s.PairsSeenOnce.clear();
        s.PairsSeenOnce.insert(key);
        return nullptr;
    }
    RendererTexture pixels = MakeComposite(renderer, under, over, box);
    if (!pixels)
        return nullptr;
    const size_t bytes = static_cast<size_t>(box.w) * box.h * 4;
    s.CompositeBytes += bytes;
    return &(s.Composites[key] = Composite { underTexture, overTexture, std::move(pixels), s.Frame, bytes });
}
} // namespace

bool SoftwareQuads::TryDrawOnto(SDL_Renderer* renderer, const Mesh& under, const Mesh& over, int& drawCalls)
{
    SDL_Surface* frame = BlendTarget(renderer);
    std::optional<Placed> below = PlaceSingle(renderer, under.Source, under.Vertices, under.Indices, frame);
    if (!below || !below->Of->Solid)
        return false;
    std::optional<Placed> above = PlaceSingle(renderer, over.Source, over.Vertices, over.Indices, frame);
    if (!above || above->Of->Visible.w <= 0)
        return false;
    const SDL_Rect box = OnScreen(*above, above->Of->Visible);
    const SDL_Rect inside = OnScreen(*below, below->Of->Inner);
    SDL_Rect within;
    if (!SDL_IntersectRect(&inside, &box, &within) || !SDL_RectEquals(&within, &box))
        return false;
    const PairKey key { KeyOf(under.Source, below->Q), KeyOf(over.Source, above->Q), box.x - inside.x, box.y - inside.y };
    Composite* composite = AcquireComposite(renderer, key, *below, *above, box, under.Source, over.Source);
    if (!composite)
        return false;
    ++drawCalls;
    Blit(renderer, composite->Pixels.Get(), { 0, 0, box.w, box.h }, box, Reach(renderer), SDL_BLENDMODE_NONE);
    return true;
}

bool SoftwareQuads::TryDraw(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices,
    std::span<const int> indices, int& drawCalls)
{
    const std::vector<Quad>* found = QuadsOf(renderer, texture, vertices, indices);
    if (!found)
        return false;
    const std::vector<Quad>& quads = *found;
    SDL_Surface* frame = BlendTarget(renderer);
    const SDL_Rect reach = Reach(renderer);
    for (auto& q : quads) {
        if (!texture && q.Color.a == 255) {
            FillSolid(renderer, q.To, q.Color, drawCalls);
            continue;
        }
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, q.Color.r, q.Color.g, q.Color.b, q.Color.a);
            SDL_RenderFillRect(renderer, &q.To);
            ++drawCalls;
            continue;
        }
        Copy* copy = Acquire(renderer, texture, q);
        std::optional<Pixels> pixels = copy ? PixelsOf(renderer, *copy, *texture, frame) : std::nullopt;
        if (pixels)
            DrawCopy(renderer, *copy, *pixels, OriginOf(*copy, q), q.To, reach, drawCalls);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

std::optional<SDL_Rect> SoftwareQuads::OpaqueRect(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture,
    std::span<const SDL_Vertex> vertices, std::span<const int> indices)
{
    const std::vector<Quad>* quads = QuadsOf(renderer, texture, vertices, indices);
    if (!quads)
        return std::nullopt;
    SDL_Rect best { 0, 0, 0, 0 };
    for (auto& q : *quads) {
        SDL_Rect opaque { 0, 0, 0, 0 };
        if (!texture) {
            if (q.Color.a == 255)
                opaque = q.To;
        } else if (const Copy* copy = Acquire(renderer, texture, q); copy && copy->Solid && (copy->IsStretched || texture->Native())) {
            const SDL_Rect origin = OriginOf(*copy, q);
            opaque = { q.To.x + copy->Inner.x - origin.x, q.To.y + copy->Inner.y - origin.y, copy->Inner.w, copy->Inner.h };
        }
        if (int64_t(opaque.w) * opaque.h > int64_t(best.w) * best.h)
            best = opaque;
    }
    return best.w > 0 ? std::optional(best) : std::nullopt;
}

void SoftwareQuads::Keep(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices)
{
    const std::vector<Quad>* quads = QuadsOf(renderer, texture, vertices, indices);
    if (!quads)
        return;
    for (auto& q : *quads) {
        if (texture)
            Find(texture, KeyOf(texture, q));
        else if (q.Color.a == 255)
            FindFill(q.Color, q.To.w);
    }
}

void SoftwareQuads::Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color, int& drawCalls) { FillSolid(renderer, rect, color, drawCalls); }

void SoftwareQuads::EndFrame()
{
    auto& s = S();
    ++s.Frame;
    for (auto it = s.Copies.begin(); it != s.Copies.end();) {
        auto next = std::next(it);
        auto source = it->second.Source.lock();
        bool orphaned = it->first.Source && (!source || source->Version() != it->first.Version);
        if (it->second.IsForThisFrameOnly || s.Frame - it->second.LastUsed > MAX_IDLE_FRAMES || orphaned)
            Drop(it);
        it = next;
    }
    for (auto it = s.Composites.begin(); it != s.Composites.end();) {
        const Composite& c = it->second;
        auto under = c.Under.lock(), over = c.Over.lock();
        bool orphaned = !under || !over || under->Version() != it->first.Under.Version || over->Version() != it->first.Over.Version;
        if (!orphaned && s.Frame - c.LastUsed <= MAX_IDLE_FRAMES) {
            ++it;
            continue;
        }
        s.CompositeBytes -= c.Bytes;
        it = s.Composites.erase(it);
    }
    while (s.CompositeBytes > MAX_COMPOSITE_BYTES) {
        auto oldest = std::min_element(s.Composites.begin(), s.Composites.end(), [](auto& a, auto& b) { return a.second.LastUsed < b.second.LastUsed; });
        s.CompositeBytes -= oldest->second.Bytes;
        s.Composites.erase(oldest);
    }
    while (s.Bytes > MAX_CACHED_BYTES && !s.Copies.empty()) {
        auto oldest = std::min_element(s.Copies.begin(), s.Copies.end(), [](auto& a, auto& b) { return a.second.LastUsed < b.second.LastUsed; });
        Drop(oldest);
    }
}

void SoftwareQuads::Reset()
{
    auto& s = S();
    s.Copies.clear();
    s.SeenOnce.clear();
    s.Bytes = 0;
    s.Composites.clear();
    s.PairsSeenOnce.clear();
    s.CompositeBytes = 0;
}

size_t SoftwareQuads::CachedCount()
{
    return static_cast<size_t>(std::count_if(S().Copies.begin(), S().Copies.end(), [](auto& entry) { return entry.first.Source != nullptr; }));
}

size_t SoftwareQuads::CompositeCount() { return S().Composites.size(); }

} // namespace engine
