/*
 * Builds the pop-up animation of the start icon as a single tween sequence: rise from below, hold
 * while the face changes, then drop back. The start pose is written straight to the transform,
 * mouth and cheeks while building, and the tweens then run from there. The step lengths must add
 * up to what Duration() returns.
 */
#include "game/ValentineStartIconView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ValentineStartIconView, "Tandeo::ValentineStartIconView");

namespace {
constexpr glm::vec3 ICON_SCALE { 1.1f, 1.1f, 1.1f };
}

engine::Sequence ValentineStartIconView::_Build()
{
    auto* transform = GetTransform();
    auto position = transform->LocalPosition();
    // Just y moves; x and z keep the values the icon had.
    transform->SetLocalPosition({ position.x, HIDDEN_Y, position.z });
    transform->SetLocalScale(ICON_SCALE);
    for (auto* blush : { _imgBlushLeft.Get(), _imgBlushRight.Get() })
        if (blush)
            blush->SetColor({ 1, 1, 1, 0.3f });
    if (auto* mouth = _trfMouth.Get())
        mouth->SetLocalScale({ 1.4f, 0.7f, 1 });

    auto sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalMoveY(transform, 0, 0.3f).SetEase(engine::Ease::OutCubic));
    sequence.AppendInterval(0.2f);
    // A missing part only drops its own tween; the icon still pops up and down on time.
    sequence.Append(engine::Tweens::Scale(transform, glm::vec3 { 1.0f, 1.2f, 1.1f }, 0.3f));
    // This empty pause holds the step at 0.5 s when the mouth and both cheeks are absent; the
    // stretch alone would end it after 0.3 s.
    sequence.Join(engine::Tweens::NewSequence().AppendInterval(0.5f));
    if (auto* mouth = _trfMouth.Get())
        sequence.Join(engine::Tweens::Scale(mouth, glm::vec3 { 1, 1, 1 }, 0.5f));
    for (auto* blush : { _imgBlushLeft.Get(), _imgBlushRight.Get() })
        if (blush)
            sequence.Join(engine::Tweens::Fade(blush, 1, 0.5f));
    sequence.AppendInterval(0.2f);
    sequence.Append(engine::Tweens::LocalMoveY(transform, HIDDEN_Y, 0.15f));
    // Runs alongside the drop and ends within its 0.15 s, so the total is 0.3 + 0.2 + 0.5 + 0.2 +
    // 0.15 = 1.35 s.
    sequence.Join(engine::Tweens::Scale(transform, ICON_SCALE, 0.1f));
    return sequence;
}

void ValentineStartIconView::VisitFields(engine::FieldVisitor& v)
{
    StartIconView::VisitFields(v);
    engine::Field(v, "_imgBlushLeft", _imgBlushLeft);
    engine::Field(v, "_imgBlushRight", _imgBlushRight);
    engine::Field(v, "_trfMouth", _trfMouth);
}

} // namespace Tandeo
