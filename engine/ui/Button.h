#pragma once
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A selectable that clicks: a tap released over it, or a press from code.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;

    // Raises OnClick when the button is active and interactable.
    void Press();
    // A press from code or the keyboard: Press, and the pressed tint for a moment.
    void OnSubmit();

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
