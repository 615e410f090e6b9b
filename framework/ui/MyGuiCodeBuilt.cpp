/*
 * Adds a text component to an object the caller supplies, sets it up in one call and returns it
 * for further changes.
 */
#include "framework/ui/MyGuiCodeBuilt.h"

#include "engine/GameObject.h"

namespace MyClasses::UI {

engine::Text* MyGuiCodeBuilt::Label(engine::GameObject* go, const std::string& text, int fontSize, const engine::Color& color,
    engine::TextAnchor alignment, engine::HorizontalWrapMode wrap)
{
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetColor(color);
    label->SetFont("Arial.ttf");
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetHorizontalOverflow(wrap);
    // Fixed here, while the caller picks the horizontal wrap: lines beyond the rect's height still
    // show.
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    label->SetRaycastTarget(false);
    return label;
}

} // namespace MyClasses::UI
