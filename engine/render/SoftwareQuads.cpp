#include "engine/render/SoftwareQuads.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace engine {

namespace {
constexpr size_t MAX_CACHED_BYTES = size_t(64) << 20;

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

struct Copy {
    std::weak_ptr<Texture> Source;
    RendererTexture Pixels; // empty: the source's own texture is drawn as it is
    bool Opaque { false };
    uint64_t LastUsed { 0 };
    size_t Bytes { 0 };
};

struct State {
    std::map<Key, Copy> Copies;
    size_t Bytes { 0 };
    uint64_t Frame { 0 };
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

// Nearest-pixel stretch of `from` to w x h, each channel times the tint; reports whether all of it is opaque.
SurfacePtr StretchTinted(SDL_Surface* src, const SDL_Rect& from, int w, int h, SDL_Color tint, bool& opaque)
{
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out)
        return nullptr;
    std::vector<int> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        columns[static_cast<size_t>(x)] = from.x + std::min(from.w - 1, static_cast<int>((x + 0.5f) * from.w / w));
    const uint32_t mod[4] = { tint.r, tint.g, tint.b, tint.a };
    bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    uint8_t minAlpha = 255;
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
            minAlpha = std::min(minAlpha, d[3]);
        }
    }
    SDL_UnlockSurface(src);
    opaque = minAlpha == 255;
    return out;
}

bool RegionOpaque(SDL_Surface* src, const SDL_Rect& from)
{
    SDL_LockSurface(src);
    bool opaque = true;
    for (int y = from.y; y < from.y + from.h && opaque; ++y) {
        const auto* row = static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(y) * src->pitch;
        for (int x = from.x; x < from.x + from.w; ++x)
            if (row[static_cast<size_t>(x) * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(src);
    return opaque;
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

const Copy* Acquire(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, const Quad& q)
{
    auto& s = S();
    Key key = KeyOf(texture, q);
    if (Copy* found = Find(texture, key))
        return found;
    Copy copy { texture, {}, false, s.Frame, 0 };
    if (AsIs(key)) {
        copy.Opaque = RegionOpaque(texture->Surface(), q.From);
    } else {
        SurfacePtr stretched = StretchTinted(texture->Surface(), q.From, q.To.w, q.To.h, q.Color, copy.Opaque);
        if (!stretched)
            return nullptr;
        copy.Pixels = RendererTexture(SDL_CreateTextureFromSurface(renderer, stretched.get()));
        if (!copy.Pixels)
            return nullptr;
        copy.Bytes = static_cast<size_t>(q.To.w) * q.To.h * 4;
        s.Bytes += copy.Bytes;
    }
    return &(s.Copies[key] = std::move(copy));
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
    thread_local std::vector<Quad> quads;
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
} // namespace

bool SoftwareQuads::TryDraw(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices,
    std::span<const int> indices, int& drawCalls)
{
    const std::vector<Quad>* found = QuadsOf(renderer, texture, vertices, indices);
    if (!found)
        return false;
    const std::vector<Quad>& quads = *found;
    SDL_Texture* native = texture ? texture->Native() : nullptr;
    for (auto& q : quads) {
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, q.Color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, q.Color.r, q.Color.g, q.Color.b, q.Color.a);
            SDL_RenderFillRect(renderer, &q.To);
            ++drawCalls;
            continue;
        }
        const Copy* copy = Acquire(renderer, texture, q);
        SDL_Texture* pixels = copy ? (copy->Pixels ? copy->Pixels.Get() : native) : nullptr;
        if (!pixels)
            continue;
        SDL_SetTextureBlendMode(pixels, copy->Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer, pixels, copy->Pixels ? nullptr : &q.From, &q.To);
        SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_BLEND);
        ++drawCalls;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void SoftwareQuads::Keep(SDL_Renderer* renderer, const std::shared_ptr<Texture>& texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices)
{
    if (!texture)
        return;
    if (const std::vector<Quad>* quads = QuadsOf(renderer, texture, vertices, indices))
        for (auto& q : *quads)
            Find(texture, KeyOf(texture, q));
}

void SoftwareQuads::EndFrame()
{
    auto& s = S();
    ++s.Frame;
    for (auto it = s.Copies.begin(); it != s.Copies.end();) {
        auto next = std::next(it);
        auto source = it->second.Source.lock();
        if (s.Frame - it->second.LastUsed > MAX_IDLE_FRAMES || !source || source->Version() != it->first.Version)
            Drop(it);
        it = next;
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
    s.Bytes = 0;
}

size_t SoftwareQuads::CachedCount() { return S().Copies.size(); }

} // namespace engine
