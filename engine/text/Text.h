#pragma once
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>
#include <string>

namespace engine {

enum class TextAnchor { UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A label. Its text is laid out in its rect at the canvas's pixel scale and drawn into one
// texture, made again only when what it shows changes (text, font, size, style, rect, scale).
// Plain text is drawn white and tinted by the vertex colour, so colour changes and fades redraw
// nothing. Text with markup colours or colour emoji is drawn in its final colours instead
// (plain runs in the graphic's colour) and takes only its alpha from the vertex colour.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // A font name ("Arial.ttf") or a resource path ("Fonts/Title").
    const std::string& FontName() const { return _font; }
    void SetFont(std::string name);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int size);

    // What the last draw used: the font size in interface units (best fit may have chosen it)
    // and the number of lines shown.
    float DrawnFontSize() const { return _drawn.FontSize; }
    int DrawnLineCount() const { return _drawn.LineCount; }
    // The laid-out size of the whole text, lines cut by truncation included, in interface units:
    // wider or taller than the rect means the text does not fit its box.
    glm::vec2 DrawnExtent() const { return _drawn.Extent; }
    // Characters of the last draw that no font could map (drawn as boxes).
    int DrawnMissingGlyphs() const { return _drawn.MissingGlyphs; }
    // Whether the last draw cut a word apart to fit its width (best fit avoids it while it can).
    bool DrawnBreaksInsideWords() const { return _drawn.BreaksInsideWords; }

    // Unwrapped width, and height when wrapped to the current width; in interface units.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void PopulateMesh(MeshBuilder& mesh) const override;
    std::shared_ptr<Texture> MainTexture() const override;
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    // Everything the layout depends on besides the width it wraps to.
    struct LayoutInputs {
        std::string Text, Font;
        int FontSize { 0 };
        FontStyle Style { FontStyle::Normal };
        float LineSpacing { 1.0f };
        bool RichText { true };
        float Scale { 1.0f };
        bool operator==(const LayoutInputs&) const = default;
    };
    struct DrawInputs {
        LayoutInputs Layout;
        TextAnchor Alignment { TextAnchor::UpperLeft };
        HorizontalWrapMode Horizontal { HorizontalWrapMode::Wrap };
        VerticalWrapMode Vertical { VerticalWrapMode::Truncate };
        bool BestFit { false };
        int BestFitMin { 0 }, BestFitMax { 0 };
        glm::vec2 RectSize { 0.0f };
        bool operator==(const DrawInputs&) const = default;
    };
    struct Measured {
        bool Valid { false };
        LayoutInputs Inputs;
        std::optional<float> WrapWidth;
        TextBlock Block;
    };
    struct Drawn {
        bool Valid { false };
        DrawInputs Inputs;
        bool OwnColors { false };
        glm::vec3 BakedColor { 1.0f };
        std::shared_ptr<Texture> Image;
        glm::vec2 QuadOffset { 0.0f }; // image's top-left from the rect's top-left, y down, local units
        glm::vec2 QuadSize { 0.0f };
        float FontSize { 0 };
        int LineCount { 0 };
        glm::vec2 Extent { 0.0f };
        int MissingGlyphs { 0 };
        bool BreaksInsideWords { false };
    };

    void Changed();
    void ClampFields();
    float PixelScale() const;
    LayoutInputs CurrentLayoutInputs() const;
    DrawInputs CurrentDrawInputs() const;
    TextBlock Build(const LayoutInputs& inputs, int pixelSize, std::optional<float> wrapWidth) const;
    const TextBlock& MeasureCached(Measured& slot, std::optional<float> wrapWidth) const;
    std::optional<float> WrapWidthPixels(const DrawInputs& inputs) const;
    int FittedPixelSize(const DrawInputs& inputs) const;
    void Draw() const;

    std::string _text;
    std::string _font { "Arial.ttf" };
    int _fontSize { 14 };
    FontStyle _fontStyle { FontStyle::Normal };
    float _lineSpacing { 1.0f };
    TextAnchor _alignment { TextAnchor::UpperLeft };
    HorizontalWrapMode _horizontalOverflow { HorizontalWrapMode::Wrap };
    VerticalWrapMode _verticalOverflow { VerticalWrapMode::Truncate };
    bool _richText { true };
    bool _bestFit { false };
    int _bestFitMin { 10 };
    int _bestFitMax { 40 };

    mutable Measured _unwrapped;
    mutable Measured _wrapped;
    mutable Drawn _drawn;
    float _lastScale { 1.0f };
};

} // namespace engine
