/*
 * Draws filled boxes and centred text for overlays through SDL, turning bottom-left coordinates
 * into SDL's top-left ones. Text is laid out and rasterized once, then kept in a cache shared by
 * all painters and keyed by text, pixel size and wrap width. EndFrame must follow each frame's
 * drawing, since it drops the labels that frame did not use.
 */
#include "engine/OverlayPainter.h"

#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace engine {

namespace {
struct Drawn {
    std::shared_ptr<Texture> Image; // null when the text draws nothing
    int Left { 0 }, Top { 0 };
    float Height { 0 };
    bool UsedThisFrame { true };
};

using LabelKey = std::tuple<std::string, int, int>; // text, pixel size, wrap width

std::map<LabelKey, Drawn>& Labels()
{
    static std::map<LabelKey, Drawn> labels;
    return labels;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Drawn Rasterize(const std::string& text, int pixelSize, int wrapWidth)
{
    TextSettings settings;
    settings.Font = FontLibrary::Default();
    settings.PixelSize = pixelSize;
    settings.WrapWidth = static_cast<float>(wrapWidth);
    TextBlock block = TextLayout::Build({ StyledSpan { text, {} } }, settings);
    std::vector<float> offsets;
    for (auto& line : block.Lines)
        offsets.push_back(std::round((static_cast<float>(wrapWidth) - line.Width) * 0.5f));
    // Rasterized in white so that Label can tint it while drawing; that is why colour is not part
    // of the key, and a text that fades or changes colour reuses one image.
    auto image = TextRasterizer::Draw(block, block.Lines.size(), offsets, 0xffffffffu);
    Drawn drawn;
    drawn.Height = block.Height;
    if (!image.Pixels)
        return drawn;
    drawn.Left = image.Left;
    drawn.Top = image.Top;
    drawn.Image = Texture::FromSurface(image.Pixels.release());
    return drawn;
}
} // namespace

void OverlayPainter::Fill(const Rect& rect, const glm::vec4& color)
{
    // SDL wants the top edge measured downwards: on a screen 1080 high, a box at Y 100 with height
    // 50 starts at 1080 - 150 = 930.
    SDL_FRect box { rect.X, static_cast<float>(_height) - rect.YMax(), rect.Width, rect.Height };
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRectF(_renderer, &box);
}

void OverlayPainter::Label(std::string_view text, const Rect& box, int pixelSize, const glm::vec4& color)
{
    const int wrapWidth = std::max(1, static_cast<int>(box.Width));
    LabelKey key { std::string(text), std::max(1, pixelSize), wrapWidth };
    auto it = Labels().find(key);
    if (it == Labels().end())
        it = Labels().emplace(key, Rasterize(std::get<0>(key), std::get<1>(key), wrapWidth)).first;
    Drawn& drawn = it->second;
    drawn.UsedThisFrame = true;
    // Text that draws nothing is cached too, so it is not laid out again on each call.
    if (!drawn.Image)
        return;
    SDL_Texture* native = drawn.Image->Native();
    if (!native)
        return;
    // Centres the block vertically: 40 high in a box of 100, it starts 30 below the box's top. A
    // taller block starts above the box and is cut by the clip below.
    const float blockTop = static_cast<float>(_height) - box.YMax() + std::round((box.Height - drawn.Height) * 0.5f);
    SDL_FRect to { box.X + static_cast<float>(drawn.Left), blockTop + static_cast<float>(drawn.Top),
        static_cast<float>(drawn.Image->Width()), static_cast<float>(drawn.Image->Height()) };
    SDL_Rect clip { static_cast<int>(box.X), static_cast<int>(static_cast<float>(_height) - box.YMax()), static_cast<int>(box.Width), static_cast<int>(box.Height) };
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(native, ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(native, ToByte(color.a));
    SDL_RenderCopyF(_renderer, native, nullptr, &to);
    // The clip belongs to the renderer, so leaving it set would cut whatever is drawn next.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void OverlayPainter::EndFrame()
{
    // Sweep first, then reset the marks: a label last drawn in frame N survives that frame's call
    // with its mark cleared and is erased by the call in N+1 unless drawn again.
    std::erase_if(Labels(), [](auto& entry) { return !entry.second.UsedThisFrame; });
    for (auto& [key, drawn] : Labels())
        drawn.UsedThisFrame = false;
}

void OverlayPainter::Clear() { Labels().clear(); }

} // namespace engine
