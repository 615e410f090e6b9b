#pragma once
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"

namespace Tandeo {

// A pointing finger that taps, over and over, from its start marker down to its end marker's height.
class FingerClickView : public engine::Behaviour {
public:
    bool IsAnimating() const { return _sequence.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void _Play();
    void _PlaceAtStart();

    engine::Handle<engine::Transform> _trfStart;
    engine::Handle<engine::Transform> _trfEnd;
    engine::Sequence _sequence;
    bool _isStarted { false };
};

} // namespace Tandeo
