/*
 * Runs the press-and-drag animation as one endlessly repeating sequence over three markers. Start
 * and later activations build it through _Play; deactivation only kills it, and the next build's
 * first step puts the finger back.
 */
#include "game/FingerSwipeView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(FingerSwipeView, "Tandeo::FingerSwipeView");

void FingerSwipeView::Start()
{
    _isStarted = true;
    _Play();
}

// The first activation comes before Start, which builds the loop itself.
void FingerSwipeView::OnEnable()
{
    if (_isStarted)
        _Play();
}

void FingerSwipeView::OnDisable()
{
    if (_sequence.IsActive())
        _sequence.Kill();
}

void FingerSwipeView::_Play()
{
    _sequence.Kill();
    auto* start = _trfStart.Get();
    auto* mid = _trfMid.Get();
    auto* end = _trfEnd.Get();
    // With a marker missing no loop is built and the finger stays still.
    if (!start || !mid || !end)
        return;
    auto* transform = GetTransform();
    // Positions are copied in local space, so the markers match the finger only if they share its
    // parent's frame.
    auto placeAtStart = [this] {
        if (auto* marker = _trfStart.Get())
            GetTransform()->SetLocalPosition(marker->LocalPosition());
        GetTransform()->SetLocalScale({ 1, 1, 1 });
    };
    _sequence = engine::Tweens::NewSequence();
    _sequence.AppendCallback(placeAtStart);
    _sequence.Append(engine::Tweens::LocalMoveY(transform, mid->LocalPosition().y, 0.4f));
    _sequence.Join(engine::Tweens::Scale(transform, 0.8f, 0.4f));
    _sequence.AppendInterval(0.25f);
    // Moves on all axes and leaves the scale at 0.8, so the finger looks pressed for the whole
    // drag.
    _sequence.Append(engine::Tweens::LocalMove(transform, end->LocalPosition(), 1.2f));
    _sequence.AppendInterval(0.5f);
    // Returning here lets the finger rest at the start for half a second before the next pass.
    _sequence.AppendCallback(placeAtStart);
    _sequence.AppendInterval(0.5f);
    // Its steps call back into this component: the loop must end with the object.
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(GetGameObject());
}

void FingerSwipeView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_trfStart", _trfStart);
    engine::Field(v, "_trfMid", _trfMid);
    engine::Field(v, "_trfEnd", _trfEnd);
}

} // namespace Tandeo
