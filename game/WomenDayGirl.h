#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"

namespace Tandeo {

// The waving girl: six passes of a wave up and back, with a blink of both eyes before the wave in two
// drawn passes and a wink of the left eye after it in two others; the passes repeat while she is shown.
class WomenDayGirl : public engine::Behaviour {
public:
    static constexpr int PASSES = 6;
    static constexpr float REST_ANGLE = -9.0f;

    bool IsAnimating() const { return _sequence.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _AppendPass(engine::Sequence& sequence, bool isBlink, bool isWink);
    void _AppendEyes(engine::Sequence& sequence, bool isLeftOpen, bool isRightOpen);
    // Without a hand the wave keeps its time as a pause.
    void _AppendWave(engine::Sequence& sequence, float angle, float duration, engine::Ease ease);
    void _SetEyes(bool isLeftOpen, bool isRightOpen);

    engine::Handle<engine::GameObject> _goLeftEyeOpen;
    engine::Handle<engine::GameObject> _goLeftEyeClose;
    engine::Handle<engine::GameObject> _goRightEyeOpen;
    engine::Handle<engine::GameObject> _goRightEyeClose;
    engine::Handle<engine::Transform> _trfHand;
    engine::Sequence _sequence;
};

} // namespace Tandeo
