#pragma once
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"

#include <vector>

namespace Tandeo {

// A row of lanterns that swing together: a first lean to one side, then an endless run of eight swings
// of drawn widths and speeds, each with a short rest at both ends.
class LunarNewYearLenterns : public engine::Behaviour {
public:
    static constexpr int SWINGS = 8;

    bool IsAnimating() const { return _sequence.IsPlaying() || _lean.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first lantern there is carries the timing; none means there is nothing to swing.
    std::vector<engine::Transform*> _Lanterns() const;
    void _Stop();
    void _StartSwinging(float speed);
    // Every lantern turns to `angle` together; the first lantern's tween carries the step.
    void _AppendTurn(engine::Sequence& sequence, const std::vector<engine::Transform*>& lanterns, float angle, float duration, engine::Ease ease);

    std::vector<engine::Handle<engine::Transform>> _trfLenterns;
    engine::Tween _lean;
    engine::Sequence _sequence;
};

} // namespace Tandeo
