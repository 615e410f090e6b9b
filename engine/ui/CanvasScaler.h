#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"

#include <glm/glm.hpp>

namespace engine {

// Chooses its canvas's scale factor from the screen size; the renderer applies it before each layout.
class CanvasScaler : public Behaviour {
public:
    using RequiredComponents = Requires<Canvas>;

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode() const { return _uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _uiScaleMode = mode; }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }
    const glm::vec2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const glm::vec2& resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    // 0 follows the width, 1 the height; between them the scale is interpolated in log2 space.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }

    float ScaleFactorFor(const glm::vec2& screenSize) const;
    // Sets the canvas's scale factor for the current screen.
    void Apply();

    void VisitFields(FieldVisitor& visitor) override;

private:
    ScaleMode _uiScaleMode { ScaleMode::ConstantPixelSize };
    float _scaleFactor { 1.0f };
    glm::vec2 _referenceResolution { 800.0f, 600.0f };
    ScreenMatchMode _screenMatchMode { ScreenMatchMode::MatchWidthOrHeight };
    float _matchWidthOrHeight { 0.0f };
};

} // namespace engine
