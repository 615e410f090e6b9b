/*
 * Swings a row of lanterns in step. Enabling stops old tweens, sets the lanterns upright and leans
 * them to one side; when the first lantern's lean completes, _StartSwinging() builds one looping
 * sequence that drives them all. _lean and _sequence hold these two stages, and _Stop() ends both
 * on enable and on disable.
 */
#include "game/LunarNewYearLenterns.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(LunarNewYearLenterns, "Tandeo::LunarNewYearLenterns");

namespace {

float DrawAngle() { return engine::Random::Range(4.0f, 5.0f); }
float DrawSpeed() { return engine::Random::Range(6.0f, 7.0f); }
// Faster swings rest a little longer at their ends.
float Rest(float speed) { return speed * speed * speed / 6000.0f; }

engine::Tween TurnTo(engine::Transform* lantern, float angle, float duration, engine::Ease ease)
{
    return engine::Tweens::LocalRotate(lantern, { 0, 0, angle }, duration).SetEase(ease);
}

} // namespace

void LunarNewYearLenterns::OnEnable()
{
    _Stop();
    const auto lanterns = _Lanterns();
    if (lanterns.empty()) {
        engine::Log::Warning("[LunarNewYearLenterns] OnEnable(): no lanterns, nothing to swing");
        return;
    }
    for (auto* lantern : lanterns)
        lantern->SetLocalEulerAngles(glm::vec3(0));
    const float angle = DrawAngle();
    const float speed = DrawSpeed();
    for (auto* lantern : lanterns) {
        auto lean = TurnTo(lantern, -angle, angle / speed, engine::Ease::OutSine).SetTarget(GetGameObject());
        // One callback on one lantern starts the swinging once; a callback on each would build a
        // sequence per lantern.
        if (lantern == lanterns.front())
            _lean = lean.OnComplete([this, speed] { _StartSwinging(speed); });
    }
}

void LunarNewYearLenterns::OnDisable() { _Stop(); }

std::vector<engine::Transform*> LunarNewYearLenterns::_Lanterns() const
{
    std::vector<engine::Transform*> lanterns;
    for (const auto& handle : _trfLenterns)
        if (auto* lantern = handle.Get())
            lanterns.push_back(lantern);
    return lanterns;
}

// Every lantern's own tweens go too, not only the first lantern's, so that none keeps leaning on its own.
void LunarNewYearLenterns::_Stop()
{
    _sequence.Kill();
    _lean.Kill();
    for (auto* lantern : _Lanterns())
        engine::Tweens::Kill(lantern);
}

void LunarNewYearLenterns::_StartSwinging(float speed)
{
    // Handles are resolved again here, since a lantern may have gone during the lean.
    const auto lanterns = _Lanterns();
    if (lanterns.empty())
        return;
    _sequence = engine::Tweens::NewSequence();
    // At speed 6 the rest is 216 / 6000 = 0.036 seconds, at speed 7 it is 343 / 6000, about 0.057.
    _sequence.AppendInterval(Rest(speed));
    for (int i = 0; i < SWINGS; ++i) {
        const float angle = DrawAngle();
        const float swingSpeed = DrawSpeed();
        // Time for one of the four turns: angle 4.5 at speed 6.5 gives about 0.69 seconds, so a
        // swing with its two rests lasts about 2.86.
        const float duration = angle / swingSpeed;
        _AppendTurn(_sequence, lanterns, 0, duration, engine::Ease::InSine);
        _AppendTurn(_sequence, lanterns, angle, duration, engine::Ease::OutQuad);
        _sequence.AppendInterval(Rest(swingSpeed));
        _AppendTurn(_sequence, lanterns, 0, duration, engine::Ease::InSine);
        _AppendTurn(_sequence, lanterns, -angle, duration, engine::Ease::OutQuad);
        _sequence.AppendInterval(Rest(swingSpeed));
    }
    // The draws happen while the sequence is built, so each loop repeats the same eight swings.
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(GetGameObject());
}

void LunarNewYearLenterns::_AppendTurn(engine::Sequence& sequence, const std::vector<engine::Transform*>& lanterns, float angle, float duration, engine::Ease ease)
{
    // Needs a non-empty list; Append opens the step and Join runs the other lanterns alongside it.
    sequence.Append(TurnTo(lanterns.front(), angle, duration, ease));
    for (size_t i = 1; i < lanterns.size(); ++i)
        sequence.Join(TurnTo(lanterns[i], angle, duration, ease));
}

void LunarNewYearLenterns::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "_trfLenterns", _trfLenterns); }

} // namespace Tandeo
