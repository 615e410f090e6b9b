/*
 * Turns left clicks and submits into OnClick while the button is active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/Registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button, "Button");

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
        OnClick.Invoke();
}

void Button::OnSubmit()
{
    // A listener may destroy this button, so the handle is tested before any member is used.
    Handle<Button> self(this);
    Press();
    if (self && IsActiveAndEnabled() && IsInteractable())
        FlashPressed();
}

void Button::OnPointerClick(PointerEventData& data)
{
    if (data.Button == InputButton::Left)
        Press();
}

} // namespace engine
