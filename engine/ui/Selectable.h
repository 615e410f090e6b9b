#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

// The tints of a selectable's states; the target graphic shows its own colour times the tint.
struct ColorBlock {
    Color Normal { 1.0f, 1.0f, 1.0f, 1.0f };
    Color Highlighted { 0.96f, 0.96f, 0.96f, 1.0f };
    Color Pressed { 0.784f, 0.784f, 0.784f, 1.0f };
    Color Selected { 0.96f, 0.96f, 0.96f, 1.0f };
    Color Disabled { 0.784f, 0.784f, 0.784f, 0.5f };
    float ColorMultiplier { 1.0f };
    // Unscaled seconds of the cross-fade between two tints.
    float FadeDuration { 0.1f };
};

// Base of the interactive widgets: tracks hover, press and selection, and tints its target graphic for
// the resulting state. The graphic's own colour is what gets tinted: when other code sets it, the new
// colour is tinted from the next state change on.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    SelectionState CurrentSelectionState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows the pressed tint for one fade duration, as a press from code would look.
    void FlashPressed();
    // Brings the tint in line with the state; `instant` skips the fade.
    void Refresh(bool instant = false);

private:
    Color TintFor(SelectionState state) const;
    void ShowTint(const Color& tint);
    void ClearTint();

    bool _interactable { true };
    Handle<Graphic> _targetGraphic;
    Transition _transition { Transition::ColorTint };
    ColorBlock _colors;

    bool _pointerInside { false };
    bool _pointerDown { false };
    bool _hasSelection { false };
    double _flashUntil { -1.0 };

    SelectionState _shown { SelectionState::Normal };
    bool _tinted { false }; // the graphic's colour is one we wrote
    Color _base { 1.0f }; // the graphic's own colour
    Color _written { 1.0f };
    Color _tint { 1.0f };
    Color _fadeFrom { 1.0f };
    Color _fadeTo { 1.0f };
    float _fadeElapsed { 0.0f };
    bool _fading { false };
};

} // namespace engine
