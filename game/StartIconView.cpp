/*
 * Slides the object up, holds it and drops it again on every activation, through a timeline that
 * is rebuilt each time and killed when the object is disabled.
 */
#include "game/StartIconView.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(StartIconView, "Tandeo::StartIconView");

void StartIconView::Awake() { GetGameObject()->SetActive(false); }

void StartIconView::OnEnable()
{
    _sequence.Kill();
    _sequence = _Build();
}

void StartIconView::OnDisable()
{
    if (_sequence.IsPlaying())
        _sequence.Kill();
}

engine::Sequence StartIconView::_Build()
{
    auto* transform = GetTransform();
    auto position = transform->LocalPosition();
    // Only Y is driven; X and Z keep their current values.
    transform->SetLocalPosition({ position.x, HIDDEN_Y, position.z });
    auto sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalMoveY(transform, 0, 0.3f).SetEase(engine::Ease::OutCubic));
    sequence.AppendInterval(0.6f);
    sequence.Append(engine::Tweens::LocalMoveY(transform, HIDDEN_Y, 0.15f));
    // The steps add up to 0.3 + 0.6 + 0.15 = 1.05 seconds, the value Duration() returns, so the
    // two must change together.
    return sequence;
}

} // namespace Tandeo
