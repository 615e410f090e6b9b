/*
 * Lays out and draws a card with a title, text, progress bar and button row, and turns pointer
 * input into clicks. Nothing of the layout is stored: drawing and hit testing both work it out
 * through CardRect and ButtonRect. A pointer down keeps the hit button's index in _pressed, which
 * Draw reads to darken that button and the next up reads to decide on a click. Callbacks run from
 * copies, as they may change or remove the dialog.
 */
#include "platform/DialogOverlay.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/OverlayPainter.h"

#include <algorithm>

namespace platform {

namespace {
const glm::vec4 DIM { 0.0f, 0.0f, 0.0f, 0.62f };
const glm::vec4 TRACK { 0.82f, 0.82f, 0.80f, 1.0f };
const glm::vec4 WHITE { 1.0f, 1.0f, 1.0f, 1.0f };

// Sizes follow the screen's shorter side, as a phone's points do.
float Unit(const engine::Rect& card) { return std::min(card.Width, card.Height) / 100.0f; }

engine::Rect Inset(const engine::Rect& r, float by) { return { r.X + by, r.Y + by, std::max(0.0f, r.Width - 2 * by), std::max(0.0f, r.Height - 2 * by) }; }
} // namespace

engine::Rect DialogOverlay::CardRect(int width, int height) const
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (Splash)
        return { 0, 0, w, h };
    // The height term keeps the card from stretching on wide screens: 1600 by 900 gives min(992,
    // 990) = 990 wide and 558 high.
    const float cardW = std::min(w * 0.62f, h * 1.1f), cardH = h * 0.62f;
    return { (w - cardW) * 0.5f, (h - cardH) * 0.5f, cardW, cardH };
}

engine::Rect DialogOverlay::ButtonRect(size_t index, int width, int height) const
{
    const engine::Rect card = CardRect(width, height);
    const float u = Unit(card), gap = 4 * u, buttonH = 14 * u;
    // At least one, because Draw places the body above ButtonRect(0) even without buttons, and the
    // width below divides by this.
    const size_t count = std::max<size_t>(1, Buttons.size());
    // 60 units per button, gaps included, until the card is full. With u = 5.58 on a 990 wide card
    // two buttons take 669.6; three would need 1004.4 and are held to 945.36.
    const float rowW = std::min(card.Width - 2 * gap, static_cast<float>(count) * 60 * u);
    const float buttonW = (rowW - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    const float left = card.X + (card.Width - rowW) * 0.5f;
    return { left + static_cast<float>(index) * (buttonW + gap), card.Y + gap, buttonW, buttonH };
}

engine::Rect DialogOverlay::ButtonRect(size_t index) const { return ButtonRect(index, engine::Screen::Width(), engine::Screen::Height()); }

std::optional<size_t> DialogOverlay::ButtonAt(const glm::vec2& point) const
{
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (ButtonRect(i).Contains(point))
            return i;
    return std::nullopt;
}

// A copy: the action may change the buttons or take the dialog down.
void DialogOverlay::Run(const std::function<void()>& action) const
{
    if (auto copy = action)
        copy();
}

bool DialogOverlay::OnBackKey()
{
    Run(OnBack);
    return true;
}

void DialogOverlay::OnPointer(const engine::PointerInput& input)
{
    using Kind = engine::PointerInput::Kind;
    if (input.Type == Kind::Down) {
        _pressed = ButtonAt(input.Position);
        return;
    }
    if (input.Type != Kind::Up)
        return;
    auto released = ButtonAt(input.Position);
    // The first test is needed because two empty optionals compare equal, which would make a tap
    // beside the buttons a click.
    bool clicked = released && released == _pressed;
    // Reset before the action runs, since this dialog may be gone afterwards.
    _pressed.reset();
    if (clicked)
        Run(Buttons[*released].OnClick);
}

void DialogOverlay::Advance(float unscaledDelta)
{
    if (OnAdvance) {
        auto copy = OnAdvance;
        copy(unscaledDelta);
    }
}

void DialogOverlay::Draw(engine::OverlayPainter& painter)
{
    const int w = painter.Width(), h = painter.Height();
    if (!Splash)
        painter.Fill({ 0, 0, static_cast<float>(w), static_cast<float>(h) }, DIM);
    const engine::Rect card = CardRect(w, h);
    painter.Fill(card, CardColour);
    const float u = Unit(card), gap = 4 * u;
    const engine::Rect inner = Inset(card, gap);
    const engine::Rect title { inner.X, inner.YMax() - 14 * u, inner.Width, 14 * u };
    painter.Label(Title, title, static_cast<int>(9 * u), InkColour);
    const engine::Rect firstButton = ButtonRect(0, w, h);
    float bodyBottom = firstButton.YMax() + gap;
    if (Progress) {
        const engine::Rect track { inner.X, bodyBottom, inner.Width, 3 * u };
        painter.Fill(track, TRACK);
        painter.Fill({ track.X, track.Y, track.Width * std::clamp(*Progress, 0.0f, 1.0f), track.Height }, AccentColour);
        bodyBottom = track.YMax() + gap;
    }
    // With y growing upwards, the text gets the space between the buttons or bar and the title, or
    // no height when they meet.
    painter.Label(Body, { inner.X, bodyBottom, inner.Width, std::max(0.0f, title.Y - bodyBottom) }, static_cast<int>(5.5f * u), InkColour);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const engine::Rect r = ButtonRect(i, w, h);
        painter.Fill(r, _pressed == i ? AccentColour * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f) : AccentColour);
        painter.Label(Buttons[i].Label, r, static_cast<int>(6 * u), WHITE);
    }
}

} // namespace platform
