#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

namespace engine {

class RoutineHost;

// A component with an enabled flag and the per-frame callbacks. Order of callbacks:
// Awake (when first active) -> OnEnable -> Start (once, before its first Update)
// -> Update / LateUpdate each frame -> OnDisable -> OnDestroy.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableCalled; }

    // Routines hosted by this behaviour; created on first use.
    RoutineHost& Routines();
    bool HasRoutines() const { return _routines != nullptr; }

protected:
    virtual void OnEnable() { }
    virtual void OnDisable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }

private:
    friend class Lifecycle;
    friend class TemplateBuilder;
    bool _enabled { true };
    bool _enableCalled { false };
    bool _started { false };
    size_t _updateSlot { SIZE_MAX };
    std::unique_ptr<RoutineHost> _routines;
};

} // namespace engine
