/*
 * Derives one state from interactability, pointer, press and selection, and shows it as a tint on
 * the target graphic. The event handlers set flags and call Refresh, which compares the resulting
 * state with the one last shown and starts a fade or jumps. Update advances the fade and polls for
 * changes that raise no event. ShowTint writes the tinted colour and remembers both it and the
 * graphic's own, which lets ClearTint undo it.
 */
#include "engine/ui/Selectable.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/EventSystem.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable, "Selectable");

void Selectable::SetInteractable(bool value)
{
    if (_interactable == value)
        return;
    _interactable = value;
    // A widget that can't be used must not keep the selection.
    if (!value && EventSystem::Current().CurrentSelectedGameObject() == GetGameObject())
        EventSystem::Current().SetSelectedGameObject(nullptr);
    Refresh();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::EffectiveInteractable(GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    if (_targetGraphic.Get() == graphic)
        return;
    // Has to run before the swap, since it restores the colour of the graphic still held;
    // afterwards the old one would stay tinted.
    ClearTint();
    _targetGraphic = graphic;
    Refresh(true);
}

void Selectable::SetTransition(Transition transition)
{
    if (_transition == transition)
        return;
    ClearTint();
    _transition = transition;
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    _colors = colors;
    Refresh(true);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const
{
    // The order of the checks is the priority. A press dragged off the widget stops showing as
    // pressed, and shows again if the pointer returns before release.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if ((_pointerDown && _pointerInside) || Time::UnscaledSeconds() < _flashUntil)
        return SelectionState::Pressed;
    if (_hasSelection)
        return SelectionState::Selected;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& data)
{
    if (data.Button != InputButton::Left)
        return;
    // Selecting runs other code that may destroy this component; the handle tells, so that no
    // member is touched afterwards.
    Handle<Selectable> self(this);
    if (IsInteractable())
        EventSystem::Current().SetSelectedGameObject(GetGameObject());
    if (!self)
        return;
    // Set even when not interactable: Disabled outranks it, and the press shows if the widget
    // becomes interactable while held.
    _pointerDown = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData& data)
{
    if (data.Button != InputButton::Left)
        return;
    _pointerDown = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    Refresh();
}

void Selectable::OnSelect()
{
    _hasSelection = true;
    Refresh();
}

void Selectable::OnDeselect()
{
    _hasSelection = false;
    Refresh();
}

void Selectable::Awake()
{
    // A graphic assigned beforehand wins over the one on the same object.
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
}

// Instant, because `_shown` may already equal the state and Refresh would then skip the tint that
// OnDisable removed.
void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable()
{
    // Forgets the input state, or the widget could come back hovered, pressed or selected.
    _pointerInside = _pointerDown = _hasSelection = false;
    _flashUntil = -1.0;
    ClearTint();
}

void Selectable::Update()
{
    // Interactable can change from a CanvasGroup above, which says nothing.
    Refresh();
    if (!_fading)
        return;
    _fadeElapsed += Time::UnscaledDeltaTime();
    // Refresh starts a fade only for a duration above zero, so this division holds. With 0.1 s,
    // 0.025 s elapsed gives a quarter of the way.
    float t = std::min(1.0f, _fadeElapsed / _colors.FadeDuration);
    _fading = t < 1.0f;
    ShowTint(_fadeFrom + (_fadeTo - _fadeFrom) * t);
}

void Selectable::FlashPressed()
{
    // Nothing is scheduled to end the flash: once this time has passed, the Refresh in Update
    // finds another state and fades back.
    _flashUntil = Time::UnscaledSeconds() + _colors.FadeDuration;
    Refresh();
}

void Selectable::Refresh(bool instant)
{
    if (!IsActiveAndEnabled())
        return;
    SelectionState state = CurrentSelectionState();
    // An unchanged state leaves a running fade alone, so calling this every frame doesn't restart
    // it.
    if (state == _shown && !instant)
        return;
    _shown = state;
    Color target = TintFor(state);
    if (instant || _colors.FadeDuration <= 0.0f) {
        _fading = false;
        ShowTint(target);
        return;
    }
    // Starts from the tint on show, not from the old state's, so a fade interrupted halfway
    // carries on without a jump.
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeElapsed = 0.0f;
    _fading = true;
}

Color Selectable::TintFor(SelectionState state) const
{
    const Color* c = &_colors.Normal;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        c = &_colors.Highlighted;
        break;
    case SelectionState::Pressed:
        c = &_colors.Pressed;
        break;
    case SelectionState::Selected:
        c = &_colors.Selected;
        break;
    case SelectionState::Disabled:
        c = &_colors.Disabled;
        break;
    }
    // Scales alpha as well and may exceed 1; ShowTint clamps after multiplying with the graphic's
    // colour, so a multiplier of 2 can brighten 0.4 to 0.8.
    return *c * _colors.ColorMultiplier;
}

void Selectable::ShowTint(const Color& tint)
{
    _tint = tint;
    Graphic* g = _targetGraphic.Get();
    if (!g || _transition != Transition::ColorTint)
        return;
    // A colour other than the last one written was set by other code and becomes the new base.
    // Taking the written colour as base would stack tints: white pressed twice would go from 0.784
    // to about 0.61.
    if (!_tinted || g->GetColor() != _written)
        _base = g->GetColor();
    _written = glm::clamp(_base * tint, Color(0.0f), Color(1.0f));
    _tinted = true;
    g->SetColor(_written);
}

// Hands the graphic back its own colour, unless someone has set another meanwhile.
void Selectable::ClearTint()
{
    _fading = false;
    // White is the neutral tint, so the next fade starts from the untinted look.
    _tint = Color(1.0f);
    if (Graphic* g = _targetGraphic.Get(); g && _tinted && g->GetColor() == _written)
        g->SetColor(_base);
    _tinted = false;
}

void Selectable::VisitFields(FieldVisitor& v)
{
    // Reading only fills the members; the tints reach the graphic at the next Refresh that finds a
    // new state or is instant, as in OnEnable.
    Field(v, "interactable", _interactable);
    Field(v, "targetGraphic", _targetGraphic);
    Field(v, "transition", _transition);
    Field(v, "normalColor", _colors.Normal);
    Field(v, "highlightedColor", _colors.Highlighted);
    Field(v, "pressedColor", _colors.Pressed);
    Field(v, "selectedColor", _colors.Selected);
    Field(v, "disabledColor", _colors.Disabled);
    Field(v, "colorMultiplier", _colors.ColorMultiplier);
    Field(v, "fadeDuration", _colors.FadeDuration);
}

} // namespace engine
