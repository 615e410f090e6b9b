#pragma once
#include "engine/Behaviour.h"
#include "engine/anim/Sequence.h"

namespace Tandeo {

// An icon that pops up from below, holds, and drops back each time its object is activated. It starts
// hidden: whatever shows it activates it.
class StartIconView : public engine::Behaviour {
public:
    static constexpr float HIDDEN_Y = -225.0f;

    // Seconds from activation until the icon is back below.
    virtual float Duration() const { return 1.05f; }
    bool IsAnimating() const { return _sequence.IsPlaying(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Puts the icon at its starting look and builds the timeline that runs from there.
    virtual engine::Sequence _Build();

    engine::Sequence _sequence;
};

} // namespace Tandeo
