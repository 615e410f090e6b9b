#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "game/PingPongTimer.h"

namespace Tandeo {

// A flower that glows up and dims again, a little faster than the hearts, while it is shown.
class WomenDayFlower : public engine::Behaviour {
public:
    static constexpr float MIN_ALPHA = 0.3f;
    static constexpr float MAX_ALPHA = 1.0f;

    const PingPongTimer& Timer() const { return _timer; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Handle<engine::Image> _imgFlower;
    PingPongTimer _timer { { { 1, 2 }, { 0, 1 }, { 1.75f, 2.25f }, { 1.25f, 1.75f } } };
    engine::Color _color { 1, 1, 1, 1 };
};

} // namespace Tandeo
