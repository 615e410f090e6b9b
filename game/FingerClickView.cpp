/*
 * Runs the tap animation as one endlessly repeating sequence between two markers. Start and later
 * activations build it through _Play, and deactivation kills it and puts the finger back at its
 * start.
 */
#include "game/FingerClickView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(FingerClickView, "Tandeo::FingerClickView");

void FingerClickView::Start()
{
    _isStarted = true;
    _Play();
}

// The first activation comes before Start, which builds the loop itself.
void FingerClickView::OnEnable()
{
    if (_isStarted)
        _Play();
}

void FingerClickView::OnDisable()
{
    if (_sequence.IsActive())
        _sequence.Kill();
    _PlaceAtStart();
}

// Without a start marker the position stays as it is, but the scale is still reset.
void FingerClickView::_PlaceAtStart()
{
    auto* transform = GetTransform();
    if (auto* start = _trfStart.Get())
        transform->SetPosition(start->Position());
    transform->SetLocalScale({ 1, 1, 1 });
}

void FingerClickView::_Play()
{
    // The old loop must go first, or two would drive the same transform.
    _sequence.Kill();
    auto* start = _trfStart.Get();
    auto* end = _trfEnd.Get();
    if (!start || !end)
        return;
    auto* transform = GetTransform();
    _sequence = engine::Tweens::NewSequence();
    // Runs at the head of each pass and reads the marker afresh, whereas the heights below are
    // fixed when the sequence is built. One pass lasts 0.4 + 0.25 + 0.8 + 0.5 = 1.95 seconds.
    _sequence.AppendCallback([this] { _PlaceAtStart(); });
    _sequence.Append(engine::Tweens::MoveY(transform, end->Position().y, 0.4f));
    _sequence.Join(engine::Tweens::Scale(transform, 0.8f, 0.4f));
    _sequence.AppendInterval(0.25f);
    _sequence.Append(engine::Tweens::MoveY(transform, start->Position().y, 0.8f));
    _sequence.Join(engine::Tweens::Scale(transform, 1.0f, 0.8f));
    _sequence.AppendInterval(0.5f);
    // Its steps call back into this component: the loop must end with the object.
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(GetGameObject());
}

void FingerClickView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_trfStart", _trfStart);
    engine::Field(v, "_trfEnd", _trfEnd);
}

} // namespace Tandeo
