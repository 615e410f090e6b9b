#pragma once
#include "engine/Behaviour.h"
#include "game/PingPongTimer.h"

namespace Tandeo {

// A heart that slowly swells and shrinks between two sizes while it is shown.
class ValentineHeartScale : public engine::Behaviour {
public:
    const PingPongTimer& Timer() const { return _timer; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _minScale { 0.9f };
    float _maxScale { 1.1f };
    PingPongTimer _timer { { { 4, 5 }, { 0, 2 }, { 4, 5 }, { 4, 5 } } };
};

} // namespace Tandeo
