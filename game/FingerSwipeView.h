#pragma once
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"

namespace Tandeo {

// A pointing finger that presses at its start marker, drags to its end marker and starts again.
class FingerSwipeView : public engine::Behaviour {
public:
    bool IsAnimating() const { return _sequence.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void _Play();

    engine::Handle<engine::Transform> _trfStart;
    engine::Handle<engine::Transform> _trfMid;
    engine::Handle<engine::Transform> _trfEnd;
    engine::Sequence _sequence;
    bool _isStarted { false };
};

} // namespace Tandeo
