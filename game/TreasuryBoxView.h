#pragma once
#include "engine/Behaviour.h"
#include "engine/anim/Sequence.h"
#include "framework/ui/MyGuiButton.h"
#include "game/RewardModel.h"
#include "game/RewardView.h"

#include <glm/glm.hpp>

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

namespace Tandeo {


// One treasure box of the treasure popup: pops in closed, fades out when another is picked, opens at the
// centre with three shakes, or opens in place at full or reduced opacity with its reward floating above.
// Boxes are pooled: Hide parks one with nothing left running, so that the next Close starts clean.
class TreasuryBoxView : public engine::Behaviour {
public:
    static constexpr float CLOSED_SCALE = 0.75f;
    static constexpr float REVEALED_ALPHA = 0.6f;

    MyClasses::UI::MyGuiButton* ButtonWatch() const { return _btnWatch.Get(); }
    MyClasses::UI::MyGuiButton* ButtonOpen() const { return _btnOpen.Get(); }
    const glm::vec3& OriginalPosition() const { return _originalPosition; }
    void SetOriginalPosition(const glm::vec3& position) { _originalPosition = position; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool isOpened) { _isOpened = isOpened; }
    RewardView* GetRewardView() const { return _rewardView.Get(); }
    // The opening or bobbing runs.
    bool IsAnimating() const { return _sequence.IsActive() || _sequence2.IsActive(); }

    void Close();
    void Blur();
    void OpenAtCenter(const RewardModel& reward);
    void OpenWithEffect();
    void OpenWithoutEffect(const RewardModel& reward);
    void Hide();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The box's own reward view, taken from the pool the first time and kept for the box's life.
    RewardView* _TakeRewardView();
    void _StopSequences();
    void _FadeTo(float alpha, float duration);
    void _SetLooks(bool isOpen, bool isEffect);
    void _SetTouchable(bool isTouchable);
    engine::Transform* _Self() const;
    // The reward anchor's place in the fade group's space, where the reward view lives.
    glm::vec3 _RewardAnchor() const;
    void _AppendShake(engine::Sequence& sequence, float centreY, bool isLast);

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnWatch;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnOpen;
    engine::Handle<engine::GameObject> _goClose;
    engine::Handle<engine::GameObject> _goOpen;
    engine::Handle<engine::GameObject> _goOpenEffect;
    engine::Handle<engine::Transform> _trfReward;
    engine::Handle<RewardView> _rewardView;
    glm::vec3 _originalPosition { 0.0f };
    int _index { 0 };
    bool _isOpened { false };
    engine::Sequence _sequence;
    engine::Sequence _sequence2;
};

} // namespace Tandeo
