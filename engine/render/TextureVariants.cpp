/*
 * Makes grayscale and blurred copies of textures on the CPU and remembers them. For picks the
 * effect from the material's kind, reduces its settings to one number and looks that up together
 * with the texture's address and version; on a miss MakeGrayscale or MakeBlur builds the copy
 * through Remap. The cache holds its copies strongly but their sources weakly, so DropUnused has
 * to be called to release copies whose source is gone or has changed.
 */
#include "engine/render/TextureVariants.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace engine {

namespace {
constexpr int MAX_BLUR_RADIUS = 32;

// Version is part of the key, so editing a texture's pixels makes its older copies unreachable at
// once, even before DropUnused erases them. The defaulted comparison gives std::map its ordering.
struct Key {
    const Texture* Source;
    uint64_t Version;
    Material::Kind Kind;
    float Parameter;
    auto operator<=>(const Key&) const = default;
};

// The weak Source keeps the cache from prolonging the source's life, and tells whether the address
// in the key still belongs to the same texture.
struct Entry {
    std::weak_ptr<Texture> Source;
    std::shared_ptr<Texture> Variant;
};

std::map<Key, Entry>& Cache()
{
    static std::map<Key, Entry> cache;
    return cache;
}

// Copies the pixels out as tightly packed RGBA, runs `edit` on them and makes a new texture.
template<class Edit>
std::shared_ptr<Texture> Remap(const Texture& source, const Edit& edit)
{
    SDL_Surface* src = source.Surface();
    if (!src)
        return nullptr;
    int w = src->w, h = src->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(src);
    // Rows are copied one at a time because a surface's pitch may be larger than its width times
    // 4.
    for (int y = 0; y < h; ++y)
        std::copy_n(static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(y) * src->pitch, static_cast<size_t>(w) * 4, pixels.data() + static_cast<size_t>(y) * w * 4);
    SDL_UnlockSurface(src);
    edit(pixels, w, h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out)
        return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4, static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch);
    SDL_UnlockSurface(out);
    return Texture::FromSurface(out);
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// One pass of a box blur along rows (stride 4) or columns (stride 4 * w), on float premultiplied pixels.
void BoxPass(std::vector<float>& data, int count, int lines, int step, int lineStep, int radius)
{
    // Results are collected here and written back after the whole line is done, because the moving
    // window still reads the unblurred pixels behind it.
    std::vector<float> line(static_cast<size_t>(count) * 4);
    float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float* base = data.data() + static_cast<size_t>(l) * lineStep;
        // Positions past either end read the edge pixel again, so the window has the same number
        // of samples everywhere.
        auto at = [&](int i) { return base + static_cast<size_t>(std::clamp(i, 0, count - 1)) * step; };
        float sum[4] = { 0, 0, 0, 0 };
        for (int i = -radius; i <= radius; ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += at(i)[c];
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < 4; ++c) {
                line[static_cast<size_t>(i) * 4 + c] = sum[c] * norm;
                // Slides the window by one pixel, which makes the cost independent of the radius.
                // With radius 2 at i = 10 the sum covers 8 to 12; adding 13 and subtracting 8
                // makes it 9 to 13.
                sum[c] += at(i + radius + 1)[c] - at(i - radius)[c];
            }
        }
        for (int i = 0; i < count; ++i)
            std::copy_n(line.data() + static_cast<size_t>(i) * 4, 4, base + static_cast<size_t>(i) * step);
    }
}
} // namespace

Color TextureVariants::Grayscale(const Color& color, float amount)
{
    float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    glm::vec3 rgb = glm::mix(glm::vec3(color), glm::vec3(luma), std::clamp(amount, 0.0f, 1.0f));
    return Color(rgb, color.a);
}

std::shared_ptr<Texture> TextureVariants::MakeGrayscale(const Texture& source, float amount)
{
    return Remap(source, [amount](std::vector<uint8_t>& px, int, int) {
        for (size_t i = 0; i < px.size(); i += 4) {
            Color c = Grayscale(Color(px[i], px[i + 1], px[i + 2], px[i + 3]), amount);
            px[i] = ToByte(c.r);
            px[i + 1] = ToByte(c.g);
            px[i + 2] = ToByte(c.b);
        }
    });
}

std::shared_ptr<Texture> TextureVariants::MakeBlur(const Texture& source, int radius)
{
    radius = std::clamp(radius, 0, MAX_BLUR_RADIUS);
    return Remap(source, [radius](std::vector<uint8_t>& px, int w, int h) {
        if (radius == 0 || w == 0 || h == 0)
            return;
        std::vector<float> f(px.size());
        for (size_t i = 0; i < px.size(); i += 4) {
            // Colour is weighted by alpha, so a fully transparent pixel adds none of its hidden
            // colour to its neighbours. Alpha itself stays in 0 to 255.
            float a = px[i + 3] / 255.0f;
            f[i] = px[i] * a;
            f[i + 1] = px[i + 1] * a;
            f[i + 2] = px[i + 2] * a;
            f[i + 3] = px[i + 3];
        }
        // A square box blur splits into a pass along rows and one along columns. The second call
        // swaps the counts and the strides to walk down the columns.
        BoxPass(f, w, h, 4, w * 4, radius);
        BoxPass(f, h, w, w * 4, 4, radius);
        for (size_t i = 0; i < px.size(); i += 4) {
            float a = f[i + 3] / 255.0f;
            // Undoes the weighting with the blurred alpha; where that is zero there is no colour
            // to recover, and dividing would fail.
            for (int c = 0; c < 3; ++c)
                px[i + c] = a > 0 ? ToByte(f[i + c] / a) : 0;
            px[i + 3] = ToByte(f[i + 3]);
        }
    });
}

// Rounding and clamping happen before the radius becomes part of the cache key, so 2.4 and 2 share
// one copy, as do 32 and 100.
int TextureVariants::BlurRadius(const Material& material)
{
    return std::clamp(static_cast<int>(std::lround(material.GetFloat("_Radius", 2.0f))), 0, MAX_BLUR_RADIUS);
}

std::shared_ptr<Texture> TextureVariants::For(const std::shared_ptr<Texture>& texture, const Material* material)
{
    if (!texture || !material)
        return texture;
    float parameter = 0.0f;
    switch (material->MaterialKind) {
    case Material::Kind::Grayscale:
        parameter = GrayscaleAmount(*material);
        break;
    case Material::Kind::Blur:
        parameter = static_cast<float>(BlurRadius(*material));
        break;
    default:
        return texture;
    }
    Key key { texture.get(), texture->Version(), material->MaterialKind, parameter };
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        // The same address may belong to a newer texture once the old one is gone.
        if (it->second.Source.lock() == texture)
            return it->second.Variant;
        cache.erase(it);
    }
    auto variant = material->MaterialKind == Material::Kind::Grayscale ? MakeGrayscale(*texture, parameter) : MakeBlur(*texture, static_cast<int>(parameter));
    // A failed copy falls back to the unchanged texture and is not cached, so the next call tries
    // again.
    if (!variant)
        return texture;
    cache[key] = Entry { texture, variant };
    return variant;
}

// Dropping an entry only releases the cache's reference; a copy still held elsewhere lives on.
void TextureVariants::DropUnused()
{
    std::erase_if(Cache(), [](auto& entry) {
        auto source = entry.second.Source.lock();
        return !source || source->Version() != entry.first.Version;
    });
}

size_t TextureVariants::CachedCount() { return Cache().size(); }

} // namespace engine
