/*
 * Keeps an on/off state that clicks and callers change through Set, which asks the group, updates
 * the graphic and then raises the event. Membership follows enabling: OnEnable joins through
 * SetGroup, OnDisable leaves. The group handle outlives a disable, so the next enable joins the
 * same group.
 */
#include "engine/ui/Toggle.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle, "Toggle");

void Toggle::SetGraphic(Graphic* graphic)
{
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get(); old && old != group)
        old->UnregisterToggle(this);
    _group = group;
    if (!group || !IsActiveAndEnabled())
        return;
    group->RegisterToggle(this);
    if (_isOn && ActiveGroup())
        group->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData& data)
{
    if (data.Button == InputButton::Left && IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::Set(bool value, bool notify)
{
    if (_isOn == value)
        return;
    ToggleGroup* group = ActiveGroup();
    if (!value && group && !group->MaySwitchOff(this))
        return;
    // Has to come before NotifyToggleOn: with A on and B tapped, MaySwitchOff(A) agrees only
    // because B already reads as on.
    _isOn = value;
    ShowGraphic();
    // Listeners of the toggles going off run before this one's own event and may destroy it.
    Handle<Toggle> self(this);
    if (value && group)
        group->NotifyToggleOn(this, notify);
    if (self && notify)
        OnValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = _graphic.Get())
        g->SetEnabled(_isOn);
}

ToggleGroup* Toggle::ActiveGroup() const
{
    ToggleGroup* group = _group.Get();
    return group && group->IsActiveAndEnabled() && IsActiveAndEnabled() ? group : nullptr;
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    SetGroup(_group.Get());
    ShowGraphic();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get())
        group->UnregisterToggle(this);
}

void Toggle::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    Field(v, "isOn", _isOn);
    Field(v, "graphic", _graphic);
    Field(v, "group", _group);
}

} // namespace engine
