/*
 * Lays out a label, draws it into one texture and puts that on a quad in its rect. Setters only
 * mark vertices and layout dirty; the work happens when a preferred size, the mesh or the texture
 * is asked for. Measuring and drawing each keep their last result beside a copy of the inputs it
 * came from, and redo it when those differ. Layout and drawing run in whole-pixel font sizes at
 * the canvas scale, and results are divided by that scale to return to interface units.
 */
#include "engine/text/Text.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Text, "Text");

namespace {
// Sizes that differ from the rect by less than this still fit: rects in interface units
// rarely scale to whole pixels.
constexpr float FIT_SLACK_PIXELS = 0.5f;

// Tells whether the value really changed, so that setting the same value again does not mark
// anything dirty.
template<class T>
bool Assign(T& field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

// Font size in pixels, at least 1: 14 units at scale 1.5 give 21.
int ToPixels(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

// Alpha is left at full because PopulateMesh applies the label's alpha through the vertex tint.
uint32_t OpaqueRgba(const glm::vec3& c)
{
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | 0xffu;
}
} // namespace

// For changes that may alter the preferred size: the parents' layout has to be worked out again as
// well as the quad.
void Text::Changed()
{
    SetVerticesDirty();
    if (auto* rect = GetRectTransform())
        MarkLayoutDirty(rect);
}

void Text::SetText(std::string text)
{
    if (Assign(_text, std::move(text)))
        Changed();
}

void Text::SetFont(std::string name)
{
    if (Assign(_font, std::move(name)))
        Changed();
}

void Text::SetFontSize(int size)
{
    // Clamped before the comparison, so asking for 0 when the size is already 1 counts as no
    // change.
    if (Assign(_fontSize, std::max(1, size)))
        Changed();
}

void Text::SetFontStyle(FontStyle style)
{
    if (Assign(_fontStyle, style))
        Changed();
}

void Text::SetLineSpacing(float spacing)
{
    if (Assign(_lineSpacing, spacing))
        Changed();
}

void Text::SetAlignment(TextAnchor alignment)
{
    // Alignment only moves lines within the rect and leaves the preferred size alone, so no layout
    // pass is needed.
    if (Assign(_alignment, alignment))
        SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode)
{
    if (Assign(_horizontalOverflow, mode))
        Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode)
{
    if (Assign(_verticalOverflow, mode))
        Changed();
}

void Text::SetSupportRichText(bool value)
{
    if (Assign(_richText, value))
        Changed();
}

void Text::SetResizeTextForBestFit(bool value)
{
    if (Assign(_bestFit, value))
        Changed();
}

void Text::SetResizeTextMinSize(int size)
{
    if (Assign(_bestFitMin, std::max(1, size)))
        Changed();
}

void Text::SetResizeTextMaxSize(int size)
{
    if (Assign(_bestFitMax, std::max(1, size)))
        Changed();
}

// Always positive, because callers divide by it; without a canvas one unit is one pixel.
float Text::PixelScale() const
{
    Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->RootCanvas()->ScaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

Text::LayoutInputs Text::CurrentLayoutInputs() const { return LayoutInputs { _text, _font, _fontSize, _fontStyle, _lineSpacing, _richText, PixelScale() }; }

// Everything that decides the drawn pixels except the colour, which Draw compares separately. A
// new input that affects the image must be added here, or the old image would be kept.
Text::DrawInputs Text::CurrentDrawInputs() const
{
    return DrawInputs { CurrentLayoutInputs(), _alignment, _horizontalOverflow, _verticalOverflow, _bestFit, _bestFitMin, _bestFitMax, GetRectTransform()->GetRect().Size() };
}

TextBlock Text::Build(const LayoutInputs& inputs, int pixelSize, std::optional<float> wrapWidth) const
{
    TextSettings settings;
    settings.Font = FontLibrary::Get(inputs.Font);
    settings.PixelSize = pixelSize;
    settings.Style = inputs.Style;
    settings.LineSpacing = inputs.LineSpacing;
    settings.PixelsPerUnit = inputs.Scale;
    settings.WrapWidth = wrapWidth;
    // With rich text off the whole string is one unstyled span, so tags show as typed.
    auto spans = inputs.RichText ? RichText::Parse(inputs.Text) : std::vector<StyledSpan> { StyledSpan { inputs.Text, {} } };
    return TextLayout::Build(spans, settings);
}

// The reference points into the slot and its contents change on the next rebuild. Width and height
// use a slot each, so asking for them in turn does not throw the other's layout away.
const TextBlock& Text::MeasureCached(Measured& slot, std::optional<float> wrapWidth) const
{
    LayoutInputs inputs = CurrentLayoutInputs();
    if (!slot.Valid || !(slot.Inputs == inputs) || slot.WrapWidth != wrapWidth) {
        slot.Block = Build(inputs, ToPixels(static_cast<float>(inputs.FontSize), inputs.Scale), wrapWidth);
        slot.Inputs = std::move(inputs);
        slot.WrapWidth = wrapWidth;
        slot.Valid = true;
    }
    return slot.Block;
}

// No value means lines are not wrapped; a rect of negative width wraps at 0.
std::optional<float> Text::WrapWidthPixels(const DrawInputs& inputs) const
{
    if (inputs.Horizontal != HorizontalWrapMode::Wrap)
        return std::nullopt;
    return std::max(0.0f, inputs.RectSize.x * inputs.Layout.Scale);
}

float Text::PreferredWidth() const
{
    return MeasureCached(_unwrapped, std::nullopt).Width / PixelScale();
}

// Depends on the rect's current width when wrapping, so the width has to be settled before the
// height is asked for.
float Text::PreferredHeight() const
{
    return MeasureCached(_wrapped, WrapWidthPixels(CurrentDrawInputs())).Height / PixelScale();
}

int Text::FittedPixelSize(const DrawInputs& inputs) const
{
    const float scale = inputs.Layout.Scale;
    const glm::vec2 room = inputs.RectSize * scale + glm::vec2(FIT_SLACK_PIXELS);
    // Minimum and maximum may be given in either order.
    int low = ToPixels(static_cast<float>(std::min(inputs.BestFitMin, inputs.BestFitMax)), scale);
    int high = ToPixels(static_cast<float>(std::max(inputs.BestFitMin, inputs.BestFitMax)), scale);
    auto fits = [&](int pixelSize) {
        TextBlock block = Build(inputs.Layout, pixelSize, WrapWidthPixels(inputs));
        // A size that only fits by cutting a word apart does not fit.
        return block.Width <= room.x && block.Height <= room.y && !block.BreaksInsideWords;
    };
    // Most labels fit at their largest size: one layout instead of a search through the sizes.
    if (fits(high))
        return high;
    // Binary search, relying on smaller sizes fitting whenever a larger one does. With sizes 10 to
    // 40 and 22 the largest that fits, it tries 24, 16, 20, 22 and 23 and returns 22. When nothing
    // fits, the smallest size is used.
    --high;
    int best = low;
    while (low <= high) {
        int mid = (low + high) / 2;
        if (fits(mid)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

void Text::Draw() const
{
    DrawInputs inputs = CurrentDrawInputs();
    glm::vec3 rgb(_color);
    // Text without colours of its own is drawn white and tinted by the vertices, so a new colour
    // needs no redraw. With its own colours the label's rgb is baked into the pixels and must
    // match; alpha is left out of the comparison either way.
    if (_drawn.Valid && _drawn.Inputs == inputs && (!_drawn.OwnColors || _drawn.BakedColor == rgb))
        return;
    const float scale = inputs.Layout.Scale;
    const glm::vec2 room = inputs.RectSize * scale;
    int pixelSize = inputs.BestFit ? FittedPixelSize(inputs) : ToPixels(static_cast<float>(inputs.Layout.FontSize), scale);
    TextBlock block = Build(inputs.Layout, pixelSize, WrapWidthPixels(inputs));

    size_t count = inputs.Layout.Text.empty() ? 0 : block.Lines.size();
    // The first line always shows, so that a rect a little too short for it does not blank the label.
    if (inputs.Vertical == VerticalWrapMode::Truncate)
        while (count > 1 && block.HeightOf(count) > room.y + FIT_SLACK_PIXELS)
            --count;

    // Anchors run row by row, three to a row: 5 gives across 1.0 (right) and down 0.5 (middle).
    const int anchor = std::clamp(static_cast<int>(inputs.Alignment), 0, 8);
    const float across = static_cast<float>(anchor % 3) * 0.5f;
    const float down = static_cast<float>(anchor / 3) * 0.5f;
    std::vector<float> offsets;
    // Each line is placed on its own, at a whole pixel. A line wider than the rect gets a negative
    // offset: 120 in 100, centred, starts at -10.
    for (size_t i = 0; i < count; ++i)
        offsets.push_back(std::round((room.x - block.Lines[i].Width) * across));
    const float blockTop = std::round((room.y - block.HeightOf(count)) * down);

    // Recorded before rasterising and dropping the previous image, so a label that yields no
    // pixels also counts as drawn and is not retried until its inputs change.
    _drawn = Drawn {};
    _drawn.Valid = true;
    _drawn.Inputs = inputs;
    _drawn.OwnColors = block.HasOwnColors;
    _drawn.BakedColor = rgb;
    _drawn.FontSize = static_cast<float>(pixelSize) / scale;
    _drawn.LineCount = static_cast<int>(count);
    _drawn.Extent = count == 0 ? glm::vec2(0.0f) : glm::vec2(block.Width, block.Height) / scale;
    _drawn.MissingGlyphs = block.MissingGlyphs;
    _drawn.BreaksInsideWords = block.BreaksInsideWords;
    auto image = TextRasterizer::Draw(block, count, offsets, block.HasOwnColors ? OpaqueRgba(rgb) : 0xffffffffu);
    if (!image.Pixels)
        return;
    glm::vec2 size(static_cast<float>(image.Pixels->w), static_cast<float>(image.Pixels->h));
    // Measured from the rect's top left corner, downwards.
    _drawn.QuadOffset = glm::vec2(static_cast<float>(image.Left), blockTop + static_cast<float>(image.Top)) / scale;
    _drawn.QuadSize = size / scale;
    // release() gives the surface up, which is why its size is read beforehand.
    _drawn.Image = Texture::FromSurface(image.Pixels.release());
}

void Text::PopulateMesh(MeshBuilder& mesh) const
{
    // Draws first if needed, as MainTexture does, so mesh and texture agree whichever is asked for
    // first.
    Draw();
    if (!_drawn.Image)
        return;
    Rect r = GetRectTransform()->GetRect();
    const float left = r.XMin() + _drawn.QuadOffset.x;
    // Interface y points up while the image's rows run down, so the offset is subtracted and
    // texture v is 0 at the top.
    const float top = r.YMax() - _drawn.QuadOffset.y;
    const float right = left + _drawn.QuadSize.x;
    const float bottom = top - _drawn.QuadSize.y;
    const Color tint = _drawn.OwnColors ? Color(1.0f, 1.0f, 1.0f, _color.a) : _color;
    const UIVertex corners[4] = {
        { glm::vec3(left, bottom, 0.0f), tint, { 0.0f, 1.0f } },
        { glm::vec3(left, top, 0.0f), tint, { 0.0f, 0.0f } },
        { glm::vec3(right, top, 0.0f), tint, { 1.0f, 0.0f } },
        { glm::vec3(right, bottom, 0.0f), tint, { 1.0f, 1.0f } },
    };
    mesh.AddQuad(corners);
}

std::shared_ptr<Texture> Text::MainTexture() const
{
    Draw();
    return _drawn.Image;
}

void Text::LateUpdate()
{
    // A canvas scaler may change the scale factor; the text is then redrawn at the new pixel size.
    float scale = PixelScale();
    // The scale is part of the cached inputs, so marking dirty is enough: the next measure or draw
    // sees that its result is stale.
    if (scale != _lastScale) {
        _lastScale = scale;
        Changed();
    }
}

// Reading writes the fields directly, past the setters, so their limits are applied again here and
// enum numbers are brought into range.
void Text::ClampFields()
{
    _fontSize = std::max(1, _fontSize);
    _fontStyle = static_cast<FontStyle>(std::clamp(static_cast<int>(_fontStyle), 0, 3));
    _alignment = static_cast<TextAnchor>(std::clamp(static_cast<int>(_alignment), 0, 8));
    _horizontalOverflow = static_cast<HorizontalWrapMode>(std::clamp(static_cast<int>(_horizontalOverflow), 0, 1));
    _verticalOverflow = static_cast<VerticalWrapMode>(std::clamp(static_cast<int>(_verticalOverflow), 0, 1));
    _bestFitMin = std::max(1, _bestFitMin);
    _bestFitMax = std::max(1, _bestFitMax);
}

void Text::VisitFields(FieldVisitor& v)
{
    Graphic::VisitFields(v);
    Field(v, "text", _text);
    Field(v, "font", _font);
    Field(v, "fontSize", _fontSize);
    Field(v, "fontStyle", _fontStyle);
    Field(v, "lineSpacing", _lineSpacing);
    Field(v, "alignment", _alignment);
    Field(v, "horizontalOverflow", _horizontalOverflow);
    Field(v, "verticalOverflow", _verticalOverflow);
    Field(v, "richText", _richText);
    Field(v, "resizeTextForBestFit", _bestFit);
    Field(v, "resizeTextMinSize", _bestFitMin);
    Field(v, "resizeTextMaxSize", _bestFitMax);
    // Only after reading, when any field may have changed.
    if (v.IsReading()) {
        ClampFields();
        Changed();
    }
}

} // namespace engine
