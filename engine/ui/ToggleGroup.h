#pragma once
#include "engine/Behaviour.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, also at least one.
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    bool AnyTogglesOn() const;
    // The toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // `toggle` came on: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // With switching off not allowed: one toggle on (the first, when none or several are).
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Start() override { EnsureValidState(); }

private:
    friend class Toggle;
    bool MaySwitchOff(const Toggle* toggle) const;
    std::vector<Toggle*> Members() const;

    bool _allowSwitchOff { false };
    std::vector<Handle<Toggle>> _toggles;
};

} // namespace engine
