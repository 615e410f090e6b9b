#pragma once
#include "engine/text/Text.h"

#include <string>

namespace MyClasses::UI {

// Pieces of the stand-in objects the framework builds in code when a template is missing.
class MyGuiCodeBuilt {
public:
    // A text on `go` in the built-in font that ignores taps and never cuts lines off.
    static engine::Text* Label(engine::GameObject* go, const std::string& text, int fontSize, const engine::Color& color,
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, engine::HorizontalWrapMode wrap = engine::HorizontalWrapMode::Wrap);
};

} // namespace MyClasses::UI
