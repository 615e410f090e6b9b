/*
 * Builds one looping tween sequence on enable, which moves a hand and swaps open and closed eye
 * objects, and kills it on disable. Which passes blink or wink, and the pauses and angles, are
 * drawn while building, so the loop repeats the same draws until the next enable.
 */
#include "game/WomenDayGirl.h"

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/anim/Tweens.h"

#include <utility>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(WomenDayGirl, "Tandeo::WomenDayGirl");

namespace {
float Draw(float min, float max) { return engine::Random::Range(min, max); }
int DrawPass() { return engine::Random::Range(0, WomenDayGirl::PASSES); }
} // namespace

void WomenDayGirl::OnEnable()
{
    // An earlier sequence left running would drive the same hand and eyes as the new one.
    _sequence.Kill();
    if (auto* hand = _trfHand.Get())
        hand->SetLocalEulerAngles({ 0, 0, REST_ANGLE });
    // The two blink draws may coincide, which leaves one blinking pass.
    const int blinkA = DrawPass();
    const int blinkB = DrawPass();
    const int winkA = DrawPass();
    // If both wink draws are 5, this one becomes (5 + 1) % 6 = 0, which is still a valid pass.
    int winkB = DrawPass();
    // Two winks always: a second draw that repeats the first moves on to the next pass.
    if (winkB == winkA)
        winkB = (winkA + 1) % PASSES;
    _sequence = engine::Tweens::NewSequence();
    for (int i = 0; i < PASSES; ++i)
        _AppendPass(_sequence, i == blinkA || i == blinkB, i == winkA || i == winkB);
    // Its steps call back into this component: the loop must end with the object.
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(GetGameObject());
}

void WomenDayGirl::OnDisable() { _sequence.Kill(); }

void WomenDayGirl::_AppendPass(engine::Sequence& sequence, bool isBlink, bool isWink)
{
    _AppendEyes(sequence, true, true);
    // A blinking pass waits 1.1 to 2.1 s before the wave, the other kind 1.5 to 2 s.
    if (isBlink) {
        sequence.AppendInterval(Draw(0.5f, 1.0f));
        _AppendEyes(sequence, false, false);
        sequence.AppendInterval(0.1f);
        _AppendEyes(sequence, true, true);
        sequence.AppendInterval(Draw(0.5f, 1.0f));
    } else {
        sequence.AppendInterval(Draw(1.5f, 2.0f));
    }
    _AppendWave(sequence, Draw(20.0f, 25.0f), 0.2f, engine::Ease::OutSine);
    if (isWink) {
        sequence.AppendInterval(Draw(0.5f, 1.0f));
        _AppendEyes(sequence, false, true);
        sequence.AppendInterval(Draw(0.3f, 0.6f));
        _AppendEyes(sequence, true, true);
        sequence.AppendInterval(Draw(0.2f, 0.4f));
    } else {
        sequence.AppendInterval(Draw(1.0f, 2.0f));
    }
    // Ends within 2 degrees of REST_ANGLE, so the hand rests slightly differently from pass to
    // pass.
    _AppendWave(sequence, Draw(-11.0f, -7.0f), 0.3f, engine::Ease::InSine);
}

void WomenDayGirl::_AppendEyes(engine::Sequence& sequence, bool isLeftOpen, bool isRightOpen)
{
    // The eyes must change when the sequence reaches this point, not while it is built, hence a
    // callback that carries copies of both flags.
    sequence.AppendCallback([this, isLeftOpen, isRightOpen] { _SetEyes(isLeftOpen, isRightOpen); });
}

void WomenDayGirl::_AppendWave(engine::Sequence& sequence, float angle, float duration, engine::Ease ease)
{
    auto* hand = _trfHand.Get();
    if (!hand) {
        sequence.AppendInterval(duration);
        return;
    }
    sequence.Append(engine::Tweens::LocalRotate(hand, { 0, 0, angle }, duration).SetEase(ease));
}

void WomenDayGirl::_SetEyes(bool isLeftOpen, bool isRightOpen)
{
    // An eye is a pair of objects with opposite states, so one flag switches both; absent objects
    // are skipped.
    const std::pair<engine::GameObject*, bool> states[] = {
        { _goLeftEyeOpen.Get(), isLeftOpen },
        { _goLeftEyeClose.Get(), !isLeftOpen },
        { _goRightEyeOpen.Get(), isRightOpen },
        { _goRightEyeClose.Get(), !isRightOpen },
    };
    for (const auto& [eye, isShown] : states)
        if (eye)
            eye->SetActive(isShown);
}

void WomenDayGirl::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_goLeftEyeOpen", _goLeftEyeOpen);
    engine::Field(v, "_goLeftEyeClose", _goLeftEyeClose);
    engine::Field(v, "_goRightEyeOpen", _goRightEyeOpen);
    engine::Field(v, "_goRightEyeClose", _goRightEyeClose);
    engine::Field(v, "_trfHand", _trfHand);
}

} // namespace Tandeo
