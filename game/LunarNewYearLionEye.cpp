/*
 * Blinks an eye by showing and hiding a closed-eye image. Start() sets the first wait, and
 * Update() then spends each frame on one countdown: the closed time, then the first wait, then the
 * second. A wait that runs out closes the eye, and once all three have run out new waits are
 * drawn.
 */
#include "game/LunarNewYearLionEye.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(LunarNewYearLionEye, "Tandeo::LunarNewYearLionEye");

void LunarNewYearLionEye::Start()
{
    if (!_imgEyeOff.Get()) {
        engine::Log::Warning("[LunarNewYearLionEye] Start(): no closed-eye image, the eye never blinks");
        return;
    }
    // Zero skips the first wait, so the opening look of 1 to 2 seconds ends in a single blink.
    _remainingTimeEyeOn1 = 0;
    _remainingTimeEyeOn2 = engine::Random::Range(1.0f, 2.0f);
    _SetEyeOpen(true);
}

void LunarNewYearLionEye::Update()
{
    if (!_imgEyeOff.Get())
        return;
    const float seconds = engine::Time::DeltaTime();
    if (_remainingTimeEyeOff > 0) {
        _remainingTimeEyeOff -= seconds;
        if (_remainingTimeEyeOff <= 0)
            _SetEyeOpen(true);
    } else if (_remainingTimeEyeOn1 <= 0 && _remainingTimeEyeOn2 <= 0) {
        _DrawWaits();
    } else if (_remainingTimeEyeOn1 > 0) {
        _CountDown(_remainingTimeEyeOn1, seconds);
    } else {
        _CountDown(_remainingTimeEyeOn2, seconds);
    }
}

bool LunarNewYearLionEye::IsEyeOpen() const
{
    auto* closed = _imgEyeOff.Get();
    return !closed || !closed->Enabled();
}

// A long look ending in one blink, or a blink and a second one right after it.
void LunarNewYearLionEye::_DrawWaits()
{
    if (engine::Random::Range(0, 100) < SINGLE_BLINK_PERCENT) {
        _remainingTimeEyeOn1 = 0;
        _remainingTimeEyeOn2 = engine::Random::Range(1.5f, 3.0f);
        return;
    }
    // With waits of 2.0 and 0.1 the eye closes after 2 seconds, stays shut for CLOSED_TIME, opens
    // for a tenth of a second and closes again.
    _remainingTimeEyeOn1 = engine::Random::Range(1.0f, 2.5f);
    _remainingTimeEyeOn2 = engine::Random::Range(0.075f, 0.2f);
}

void LunarNewYearLionEye::_CountDown(float& wait, float seconds)
{
    wait -= seconds;
    if (wait > 0)
        return;
    // The spent wait stays at or below zero, which lets Update() move on once the eye has
    // reopened.
    _remainingTimeEyeOff = CLOSED_TIME;
    _SetEyeOpen(false);
}

void LunarNewYearLionEye::_SetEyeOpen(bool isOpen)
{
    if (auto* closed = _imgEyeOff.Get())
        closed->SetEnabled(!isOpen);
}

void LunarNewYearLionEye::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "_imgEyeOff", _imgEyeOff); }

} // namespace Tandeo
