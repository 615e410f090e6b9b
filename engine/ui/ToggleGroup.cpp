/*
 * Enforces the on/off rule over toggles that join and leave by themselves. A toggle coming on
 * calls NotifyToggleOn, which sends the others off through their own setters; each of those asks
 * MaySwitchOff before it obeys. Toggles are held as weak handles, and dead ones are skipped on
 * reading and dropped on the next join or leave.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup");

std::vector<Toggle*> ToggleGroup::Members() const
{
    std::vector<Toggle*> members;
    for (auto& h : _toggles)
        if (Toggle* t = h.Get())
            members.push_back(t);
    return members;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* t : Members())
        if (t->IsOn())
            on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    // Without lifting the rule, MaySwitchOff would refuse the last toggle still on.
    bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    for (auto& h : std::vector<Handle<Toggle>>(_toggles))
        if (Toggle* t = h.Get())
            notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    _allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    // Handles: a listener of one toggle may destroy another.
    for (auto& h : std::vector<Handle<Toggle>>(_toggles))
        if (Toggle* t = h.Get(); t && t != toggle)
            notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

// Several on: the earliest to join stays. None on: the first member comes on and raises its event.
// An empty group is left alone.
void ToggleGroup::EnsureValidState()
{
    if (_allowSwitchOff)
        return;
    auto on = ActiveToggles();
    if (on.empty()) {
        auto members = Members();
        if (!members.empty())
            members.front()->SetIsOn(true);
        return;
    }
    if (on.size() > 1)
        NotifyToggleOn(on.front());
}

// With only A on, A may not go off; with A and B on, either may.
bool ToggleGroup::MaySwitchOff(const Toggle* toggle) const
{
    if (_allowSwitchOff)
        return true;
    auto on = ActiveToggles();
    return std::any_of(on.begin(), on.end(), [toggle](const Toggle* t) { return t != toggle; });
}

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    // Joining twice keeps the first place in the order, which EnsureValidState picks by.
    std::erase_if(_toggles, [](const Handle<Toggle>& h) { return !h; });
    if (std::find(_toggles.begin(), _toggles.end(), Handle<Toggle>(toggle)) == _toggles.end())
        _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(_toggles, [toggle](const Handle<Toggle>& h) { return !h || h.Get() == toggle; });
}

void ToggleGroup::VisitFields(FieldVisitor& v) { Field(v, "allowSwitchOff", _allowSwitchOff); }

} // namespace engine
