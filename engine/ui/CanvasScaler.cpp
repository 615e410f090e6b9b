/*
 * Derives a scale factor from the screen size and hands it to the canvas on the same object, if
 * that is a root canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler");

float CanvasScaler::ScaleFactorFor(const glm::vec2& screenSize) const
{
    if (_uiScaleMode == ScaleMode::ConstantPixelSize)
        return _scaleFactor;
    // Keeps the division and the logarithms below to positive numbers.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1.0f;
    glm::vec2 ratio = screenSize / _referenceResolution;
    switch (_screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving as equal steps. An 800x600 reference on a
    // 1600x300 screen has ratios 2 and 0.5; at match 0.5 the logs 1 and -1 meet at 0, giving scale
    // 1, where a plain average would give 1.25.
    float logScale = std::log2(ratio.x) + (std::log2(ratio.y) - std::log2(ratio.x)) * match;
    return std::exp2(logScale);
}

void CanvasScaler::Apply()
{
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas())
        return;
    canvas->SetScaleFactor(ScaleFactorFor({ static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) }));
}

void CanvasScaler::VisitFields(FieldVisitor& v)
{
    Field(v, "uiScaleMode", _uiScaleMode);
    Field(v, "scaleFactor", _scaleFactor);
    Field(v, "referenceResolution", _referenceResolution);
    Field(v, "screenMatchMode", _screenMatchMode);
    Field(v, "matchWidthOrHeight", _matchWidthOrHeight);
}

} // namespace engine
