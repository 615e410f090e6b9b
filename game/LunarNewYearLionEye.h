#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"

namespace Tandeo {

// The lion's eye: open, with now a single blink after a long look, now a quick double blink. Each wait
// pair is two open spells; the end of each closes the eye for a moment.
class LunarNewYearLionEye : public engine::Behaviour {
public:
    static constexpr float CLOSED_TIME = 0.075f;
    static constexpr int SINGLE_BLINK_PERCENT = 50;

    bool IsEyeOpen() const;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    void _DrawWaits();
    // Counts `wait` down; at its end the eye closes.
    void _CountDown(float& wait, float seconds);
    void _SetEyeOpen(bool isOpen);

    engine::Handle<engine::Image> _imgEyeOff;
    float _remainingTimeEyeOn1 { 0 };
    float _remainingTimeEyeOn2 { 0 };
    float _remainingTimeEyeOff { 0 };
};

} // namespace Tandeo
