/*
 * Animates a face by building one long looping sequence out of three passes each time the object
 * is enabled. The append helpers add steps to the timeline, the two tween makers return lists that
 * may be empty, and the callbacks switch the eyes and reset the face as the timeline plays. Any
 * part of the face may be absent.
 */
#include "game/ValentinePieceImageView.h"

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/anim/Tweens.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ValentinePieceImageView, "Tandeo::ValentinePieceImageView");

namespace {
constexpr int PASSES = 3;
constexpr float REST_BLUSH = 0.3f;
constexpr int SECOND_BLINK_PERCENT = 30;

float Draw(float min, float max) { return engine::Random::Range(min, max); }
} // namespace

void ValentinePieceImageView::OnEnable()
{
    _sequence.Kill();
    // Drawn once per activation, like the timings, so every loop replays the same passes until the
    // object is enabled again.
    const int deepBlushPass = engine::Random::Range(0, PASSES);
    _sequence = engine::Tweens::NewSequence();
    for (int i = 0; i < PASSES; ++i)
        _AppendPass(_sequence, i == deepBlushPass);
    // Its steps call back into this component: the loop must end with the object.
    _sequence.SetLoops(-1, engine::LoopType::Restart).SetTarget(GetGameObject());
}

void ValentinePieceImageView::OnDisable() { _sequence.Kill(); }

void ValentinePieceImageView::_AppendPass(engine::Sequence& sequence, bool isDeepBlush)
{
    const float blink = Draw(0.15f, 0.25f);
    const float relax = Draw(0.2f, 0.25f);
    // The deep-blush pass ends with the eyes closed; this step opens them for the next pass or
    // loop.
    sequence.AppendCallback([this] { _ResetFace(); });
    sequence.AppendInterval(Draw(0.5f, 2.0f));
    const float smile = Draw(0.15f, 0.2f);
    // The smile stretches the mouth to 1.4 times its width and flattens it to 0.8 of its height.
    _AppendTogether(sequence, _MouthTo(glm::vec3 { 1.4f, 0.8f, 1 }, smile), smile);
    sequence.AppendInterval(Draw(0.25f, 0.5f));
    // A blink, a pause, then a double blink.
    _AppendBlinks(sequence, 1, blink);
    sequence.AppendInterval(Draw(0.75f, 1.25f));
    _AppendBlinks(sequence, 2, blink);
    sequence.AppendInterval(Draw(0.75f, 1.25f));
    // The mouth returns to normal while the cheeks redden, all in the same stretch of time.
    auto relaxing = _MouthTo(glm::vec3 { 1, 1, 1 }, relax);
    for (auto& fade : _BlushTo(0.7f, relax))
        relaxing.push_back(fade);
    _AppendTogether(sequence, relaxing, relax);
    if (isDeepBlush) {
        // Nothing in this pass opens the eyes again, so they stay shut through the hold and the
        // fade that follow.
        _AppendEyes(sequence, false);
        _AppendTogether(sequence, _BlushTo(1.0f, relax - 0.05f), relax - 0.05f);
    } else {
        sequence.AppendInterval(Draw(0.75f, 1.25f));
        _AppendBlinks(sequence, engine::Random::Range(0, 100) < SECOND_BLINK_PERCENT ? 2 : 1, blink);
    }
    sequence.AppendInterval(Draw(1.5f, 2.5f));
    // Fading to the resting blush lets the reset of the next pass happen without a visible jump.
    _AppendTogether(sequence, _BlushTo(REST_BLUSH, 0.5f), 0.5f);
}

void ValentinePieceImageView::_AppendEyes(engine::Sequence& sequence, bool isOpen)
{
    sequence.AppendCallback([this, isOpen] { _SetEyes(isOpen); });
}

// Pauses fall only between blinks, so two blinks of 0.2 seconds take 0.6: closed, open, closed.
void ValentinePieceImageView::_AppendBlinks(engine::Sequence& sequence, int count, float blink)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            sequence.AppendInterval(blink);
        _AppendEyes(sequence, false);
        sequence.AppendInterval(blink);
        _AppendEyes(sequence, true);
    }
}

// A face without some part still keeps its timing: the step then lasts as long as a pause.
void ValentinePieceImageView::_AppendTogether(engine::Sequence& sequence, const std::vector<engine::Tween>& tweens, float duration)
{
    // An empty list has no front element to append, so this case must leave first.
    if (tweens.empty()) {
        sequence.AppendInterval(duration);
        return;
    }
    sequence.Append(tweens.front());
    for (size_t i = 1; i < tweens.size(); ++i)
        sequence.Join(tweens[i]);
}

std::vector<engine::Tween> ValentinePieceImageView::_MouthTo(const glm::vec3& scale, float duration)
{
    if (auto* mouth = _trfMouth.Get())
        return { engine::Tweens::Scale(mouth, scale, duration) };
    return {};
}

// Returns one fade for each cheek present, so the list holds two, one or none.
std::vector<engine::Tween> ValentinePieceImageView::_BlushTo(float alpha, float duration)
{
    std::vector<engine::Tween> fades;
    for (auto* blush : { _imgBlushLeft.Get(), _imgBlushRight.Get() })
        if (blush)
            fades.push_back(engine::Tweens::Fade(blush, alpha, duration));
    return fades;
}

void ValentinePieceImageView::_SetEyes(bool isOpen)
{
    if (auto* open = _trfEyeOpen.Get())
        open->SetActive(isOpen);
    if (auto* closed = _trfEyeClose.Get())
        closed->SetActive(!isOpen);
}

// Puts back everything the passes change, and also makes the mouth visible and the cheek tint
// plain white.
void ValentinePieceImageView::_ResetFace()
{
    _SetEyes(true);
    for (auto* blush : { _imgBlushLeft.Get(), _imgBlushRight.Get() })
        if (blush)
            blush->SetColor({ 1, 1, 1, REST_BLUSH });
    if (auto* mouth = _trfMouth.Get()) {
        mouth->GetGameObject()->SetActive(true);
        mouth->SetLocalScale({ 1, 1, 1 });
    }
}

void ValentinePieceImageView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_trfEyeOpen", _trfEyeOpen);
    engine::Field(v, "_trfEyeClose", _trfEyeClose);
    engine::Field(v, "_imgBlushLeft", _imgBlushLeft);
    engine::Field(v, "_imgBlushRight", _imgBlushRight);
    engine::Field(v, "_trfMouth", _trfMouth);
}

} // namespace Tandeo
