#pragma once
#include "engine/Behaviour.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

namespace Tandeo {

// A heart that floats up five times, tilted a little, growing and fading as it goes.
class ValentineHeartFly : public engine::Behaviour {
public:
    bool IsAnimating() const { return _sequence.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Image> _imgHeart;
    // Raises how opaque the hearts get at their brightest.
    float _offsetAlpha { 0 };
    engine::Sequence _sequence;
};

} // namespace Tandeo
