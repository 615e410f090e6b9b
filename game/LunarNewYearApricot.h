#pragma once
#include "engine/Behaviour.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

namespace Tandeo {

// An apricot blossom that drifts up four times, opening and fading as it goes.
class LunarNewYearApricot : public engine::Behaviour {
public:
    bool IsAnimating() const { return _sequence.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<engine::Image> _imgApricot;
    engine::Sequence _sequence;
};

} // namespace Tandeo
