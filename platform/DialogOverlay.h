#pragma once
#include "engine/Overlay.h"
#include "engine/RectTransform.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A platform screen above the game: a card over the dimmed game (or, as a splash, over all of it)
// with a title, a text, an optional progress bar and a row of buttons. It is full screen: while it is
// up game time stands still and it takes every pointer and the back key. The desktop ads, the consent
// dialog and the service screens are made of it.
class DialogOverlay : public engine::Overlay {
public:
    struct Button {
        std::string Label;
        std::function<void()> OnClick;
    };

    std::string Title;
    std::string Body;
    std::optional<float> Progress; // 0 to 1, drawn above the buttons
    std::vector<Button> Buttons;
    bool Splash { false }; // the card covers the whole screen
    glm::vec4 CardColour { 0.97f, 0.97f, 0.95f, 1.0f };
    glm::vec4 AccentColour { 0.16f, 0.42f, 0.86f, 1.0f };
    glm::vec4 InkColour { 0.12f, 0.12f, 0.14f, 1.0f }; // the title and text
    // The back key; without it the key is taken and nothing happens.
    std::function<void()> OnBack;
    // Every frame while up, in unscaled seconds.
    std::function<void(float)> OnAdvance;

    bool IsFullScreen() const override { return true; }
    bool OnBackKey() override;
    void OnPointer(const engine::PointerInput& input) override;
    void Advance(float unscaledDelta) override;
    void Draw(engine::OverlayPainter& painter) override;

    // Where things are on a screen of this size, in screen pixels (origin bottom left).
    engine::Rect CardRect(int width, int height) const;
    engine::Rect ButtonRect(size_t index, int width, int height) const;
    // The same for the current screen: where a test taps.
    engine::Rect ButtonRect(size_t index) const;

private:
    std::optional<size_t> ButtonAt(const glm::vec2& point) const;
    void Run(const std::function<void()>& action) const;

    std::optional<size_t> _pressed;
};

} // namespace platform
