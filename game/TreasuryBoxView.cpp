/*
 * Drives the look and motion of one box through its states: closed, faded out, opened at the
 * centre, or opened in place. Two sequences carry the long animations, the opening in one and the
 * reward's bobbing in the other, while short fades, moves and scales run as separate tweens on the
 * box or its fade group. Stopping the sequences therefore does not stop those tweens, and they are
 * killed by target where a state must start afresh. The reward view is fetched on first need and
 * then reused by all ways of opening.
 */
#include "game/TreasuryBoxView.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/MyPoolManager.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiButton.h"
#include "game/AssetManager.h"
#include "game/DataManager.h"
#include "game/RewardView.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(TreasuryBoxView, "Tandeo::TreasuryBoxView");

using engine::Tweens;

namespace {

constexpr float POP_TIME = 0.2f;
constexpr float FADE_TIME = 0.1f;
constexpr float REWARD_SCALE = 0.8f;
constexpr float REWARD_RISE = 130.0f;
constexpr float REWARD_LOW = 110.0f;
constexpr float REWARD_REVEALED = 120.0f;
constexpr float BOB_TIME = 2.0f;
constexpr int BOB_CYCLES = 100;
constexpr int BOB_LOOPS = 9999;
constexpr float SETTLE_DELAY = 0.2f;

glm::vec3 Euler(float z) { return { 0.0f, 0.0f, z }; }

} // namespace

engine::Transform* TreasuryBoxView::_Self() const { return GetGameObject()->GetTransform(); }

// Converts the anchor's world position into the space of the reward view's parent. The parent is
// chosen as in _TakeRewardView, and the two choices must stay the same. Without an anchor the
// reward sits at the parent's origin.
glm::vec3 TreasuryBoxView::_RewardAnchor() const
{
    auto* group = _canvasGroup ? _canvasGroup->GetGameObject()->GetTransform() : _Self();
    return _trfReward ? group->InverseTransformPoint(_trfReward->Position()) : glm::vec3(0.0f);
}

// Resets everything an earlier use may have changed, then pops the box from nothing to
// CLOSED_SCALE. The reward view is left alone here; Hide is what deactivates it.
void TreasuryBoxView::Close()
{
    _StopSequences();
    _isOpened = false;
    if (auto* group = _canvasGroup.Get()) {
        // A fade still running would overwrite the alpha set next.
        Tweens::Kill(group);
        group->SetAlpha(1.0f);
    }
    _SetTouchable(true);
    _SetLooks(false, false);
    auto* self = _Self();
    // The move and scale started by OpenWithEffect belong to no sequence, so _StopSequences does
    // not reach them.
    Tweens::Kill(self);
    self->SetLocalScale(glm::vec3(0.0f));
    self->SetLocalEulerAngles(glm::vec3(0.0f));
    Tweens::Scale(self, CLOSED_SCALE, POP_TIME);
}

void TreasuryBoxView::_FadeTo(float alpha, float duration)
{
    auto* group = _canvasGroup.Get();
    if (!group)
        return;
    // A reveal right after a pick must not lose to the blur still fading the same box.
    Tweens::Kill(group);
    Tweens::Fade(group, alpha, duration);
}

// The box stays active at zero alpha and only stops taking touches; Close or a reveal brings the
// opacity back.
void TreasuryBoxView::Blur()
{
    _FadeTo(0.0f, POP_TIME);
    _SetTouchable(false);
}

void TreasuryBoxView::OpenAtCenter(const RewardModel& reward)
{
    _isOpened = true;
    auto* self = _Self();
    self->SetAsLastSibling();
    RewardView* view = _TakeRewardView();
    engine::Transform* viewTransform = view ? view->GetGameObject()->GetTransform() : nullptr;
    if (view) {
        view->SetModel(reward);
        // The view is active from the start but has zero scale, so it stays unseen until the end
        // of the sequence makes it grow.
        viewTransform->SetLocalPosition(_RewardAnchor());
        viewTransform->SetLocalScale(glm::vec3(0.0f));
        view->GetGameObject()->SetActive(true);
    }
    // A world position, as Move and MoveY need; the parent's own position serves as the centre,
    // and a box without a parent opens where it stands.
    const glm::vec3 centre = self->Parent() ? self->Parent()->Position() : self->Position();
    _StopSequences();
    _sequence = Tweens::NewSequence();
    // Join runs a tween alongside the one just appended, so the move and the growth share the same
    // half second.
    _sequence.Append(Tweens::Move(self, centre, 0.5f)).Join(Tweens::Scale(self, 1.0f, 0.5f));
    _AppendShake(_sequence, centre.y, false);
    _AppendShake(_sequence, centre.y, false);
    _AppendShake(_sequence, centre.y, true);
    _sequence.AppendInterval(0.2f);
    // The box shrinks and dips before the open look appears, and the step after the callback
    // springs it back to full size.
    _sequence.Append(Tweens::Scale(self, REWARD_SCALE, 0.1f)).Join(Tweens::LocalMoveY(self, -40.0f, 0.15f));
    _sequence.AppendInterval(0.2f);
    // The look and the sound change inside the timeline, so killing the sequence before this point
    // leaves the box looking closed.
    _sequence.AppendCallback([this] {
        _SetLooks(true, true);
        MyClasses::MySoundManager::Instance()->PlaySFX(DataManager::SFX_WHOOSH);
    });
    _sequence.Append(Tweens::Scale(self, 1.0f, 0.1f)).Join(Tweens::LocalMoveY(self, 0.0f, 0.15f));
    if (viewTransform) {
        _sequence.Append(Tweens::LocalMoveY(viewTransform, REWARD_RISE, 0.5f)).Join(Tweens::Scale(viewTransform, REWARD_SCALE, 0.4f));
        // The bobbing needs its own sequence because it loops while the opening plays once.
        // Without a reward view neither the rise nor the bobbing is added.
        _sequence.OnComplete([this, viewTransform] {
            _sequence2 = Tweens::NewSequence();
            _sequence2.Append(Tweens::LocalMoveY(viewTransform, REWARD_LOW, BOB_TIME)).Append(Tweens::LocalMoveY(viewTransform, REWARD_RISE, BOB_TIME));
            // One loop lasts 4 seconds, 2 down and 2 up, so 9999 loops make about 11 hours.
            _sequence2.SetLoops(BOB_LOOPS);
        });
    }
    _SetTouchable(false);
}

// Appends a pause, a hop and a rocking motion that ends upright at centreY, a world height. The
// random pauses and hop heights are drawn while the sequence is built, not while it plays. After
// the pause a normal shake takes 0.625 seconds; the last one has more and quicker swings in 0.595.
void TreasuryBoxView::_AppendShake(engine::Sequence& sequence, float centreY, bool isLast)
{
    auto* self = _Self();
    sequence.AppendInterval(isLast ? engine::Random::Range(0.75f, 1.5f) : engine::Random::Range(0.5f, 1.0f));
    sequence.Append(Tweens::MoveY(self, centreY + engine::Random::Range(50.0f, 60.0f), 0.1f)).Join(Tweens::LocalRotate(self, Euler(-5), 0.075f));
    sequence.Append(Tweens::LocalRotate(self, Euler(5), 0.075f));
    if (!isLast) {
        sequence.Append(Tweens::LocalRotate(self, Euler(-7), 0.075f));
        sequence.Append(Tweens::LocalRotate(self, Euler(3), 0.075f));
        sequence.Append(Tweens::LocalRotate(self, Euler(0), 0.1f));
        sequence.Append(Tweens::MoveY(self, centreY, 0.2f));
        return;
    }
    sequence.Append(Tweens::LocalRotate(self, Euler(-7), 0.06f));
    sequence.Append(Tweens::LocalRotate(self, Euler(7), 0.06f));
    sequence.Append(Tweens::LocalRotate(self, Euler(-7), 0.05f));
    sequence.Append(Tweens::LocalRotate(self, Euler(3), 0.05f));
    // The last landing overlaps the final turn, while the other shakes straighten up first and
    // then come down.
    sequence.Append(Tweens::LocalRotate(self, Euler(0), 0.05f)).Join(Tweens::MoveY(self, centreY, 0.2f));
}

// Sets no model, so the reward view keeps the one it already has. A box opened at the centre flies
// back from there to its original place, which must be set beforehand as a world position.
void TreasuryBoxView::OpenWithEffect()
{
    _isOpened = true;
    _SetLooks(true, true);
    RewardView* view = _TakeRewardView();
    if (view)
        view->GetGameObject()->SetActive(true);
    // The opening sequence moves the same transforms, so it has to end before the new tweens
    // start.
    _StopSequences();
    auto* self = _Self();
    // A shake cut short leaves the box tilted.
    self->SetLocalEulerAngles(glm::vec3(0.0f));
    Tweens::Move(self, _originalPosition, POP_TIME);
    Tweens::Scale(self, CLOSED_SCALE, POP_TIME);
    if (view) {
        auto* viewTransform = view->GetGameObject()->GetTransform();
        const glm::vec3 anchor = _RewardAnchor();
        viewTransform->SetLocalPosition(anchor + glm::vec3(0.0f, REWARD_RISE, 0.0f));
        viewTransform->SetLocalScale(glm::vec3(REWARD_SCALE));
        // The wait before the bobbing is part of the sequence, so that Hide stops it with the rest.
        _sequence2 = Tweens::NewSequence();
        _sequence2.AppendInterval(SETTLE_DELAY);
        // The cycles are laid out in advance instead of looped, so that some can differ: in every
        // five, the second sinks and the third rises at a random, slower pace. All 100 take 400 to
        // 420 seconds, after which the reward rests at its upper height.
        for (int cycle = 0; cycle < BOB_CYCLES; ++cycle) {
            const float down = cycle % 5 == 1 ? engine::Random::Range(2.0f, 2.5f) : BOB_TIME;
            const float up = cycle % 5 == 2 ? engine::Random::Range(2.0f, 2.5f) : BOB_TIME;
            _sequence2.Append(Tweens::LocalMoveY(viewTransform, anchor.y + REWARD_LOW, down));
            _sequence2.Append(Tweens::LocalMoveY(viewTransform, anchor.y + REWARD_RISE, up));
        }
    }
    _FadeTo(1.0f, FADE_TIME);
    _SetTouchable(false);
}

// Shows the reward at once and at rest, 120 units above the anchor, with no glow and no sequence;
// only the opacity is animated.
void TreasuryBoxView::OpenWithoutEffect(const RewardModel& reward)
{
    _isOpened = true;
    _SetLooks(true, false);
    if (RewardView* view = _TakeRewardView()) {
        view->SetModel(reward);
        auto* viewTransform = view->GetGameObject()->GetTransform();
        viewTransform->SetLocalPosition(_RewardAnchor() + glm::vec3(0.0f, REWARD_REVEALED, 0.0f));
        viewTransform->SetLocalScale(glm::vec3(REWARD_SCALE));
        view->GetGameObject()->SetActive(true);
    }
    _FadeTo(REVEALED_ALPHA, FADE_TIME);
    _SetTouchable(false);
}

// Ends both sequences and the loose tweens, then switches off the looks and the reward. Scale,
// alpha and the opened flag stay as they are until Close resets them.
void TreasuryBoxView::Hide()
{
    _StopSequences();
    auto* self = _Self();
    Tweens::Kill(self);
    self->SetLocalEulerAngles(glm::vec3(0.0f));
    if (auto* group = _canvasGroup.Get())
        Tweens::Kill(group);
    if (auto* view = _rewardView.Get())
        view->GetGameObject()->SetActive(false);
    if (auto* go = _goClose.Get())
        go->SetActive(false);
    if (auto* go = _goOpen.Get())
        go->SetActive(false);
    // A parked box must not come back from the pool still glowing.
    if (auto* go = _goOpenEffect.Get())
        go->SetActive(false);
}

// Returns null when there is no asset manager, no template or no pooled object; the callers then
// open the box without a reward. The view hangs under the fade group, so it fades with the box.
RewardView* TreasuryBoxView::_TakeRewardView()
{
    if (_rewardView)
        return _rewardView.Get();
    auto* assets = AssetManager::Instance();
    auto* go = assets && assets->TemplateRewardView ? MyClasses::MyPoolManager::Instance()->Use(assets->TemplateRewardView) : nullptr;
    if (!go)
        return nullptr;
    auto* parent = _canvasGroup ? _canvasGroup->GetGameObject()->GetTransform() : _Self();
    go->GetTransform()->SetParent(parent, false);
    _rewardView = go->GetComponent<RewardView>();
    return _rewardView.Get();
}

// Besides killing them, drops both sequences so that neither keeps referring to a finished
// animation.
void TreasuryBoxView::_StopSequences()
{
    _sequence.Kill();
    _sequence2.Kill();
    _sequence = {};
    _sequence2 = {};
}

// The closed and open looks exclude each other, while the glow is set independently.
void TreasuryBoxView::_SetLooks(bool isOpen, bool isEffect)
{
    if (auto* go = _goClose.Get())
        go->SetActive(!isOpen);
    if (auto* go = _goOpen.Get())
        go->SetActive(isOpen);
    if (auto* go = _goOpenEffect.Get())
        go->SetActive(isEffect);
}

void TreasuryBoxView::_SetTouchable(bool isTouchable)
{
    if (auto* group = _canvasGroup.Get())
        group->SetBlocksRaycasts(isTouchable);
}

// The reward view, index, original position and opened flag are set at run time and are not
// visited.
void TreasuryBoxView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_canvasGroup", _canvasGroup);
    engine::Field(v, "_btnWatch", _btnWatch);
    engine::Field(v, "_btnOpen", _btnOpen);
    engine::Field(v, "_goClose", _goClose);
    engine::Field(v, "_goOpen", _goOpen);
    engine::Field(v, "_goOpenEffect", _goOpenEffect);
    engine::Field(v, "_trfReward", _trfReward);
}

} // namespace Tandeo
