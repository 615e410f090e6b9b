#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "game/PingPongTimer.h"

namespace Tandeo {

// A heart that slowly fades between two alphas and back while it is shown.
class ValentineHeartAlpha : public engine::Behaviour {
public:
    const PingPongTimer& Timer() const { return _timer; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<engine::Image> _imgHeart;
    float _minAlpha { 0.5f };
    float _maxAlpha { 1.0f };
    PingPongTimer _timer { { { 2, 3 }, { 0, 1 }, { 2.5f, 3 }, { 1.5f, 2 } } };
    engine::Color _color { 1, 1, 1, 1 };
};

} // namespace Tandeo
