#pragma once
#include "engine/Subscription.h"
#include "framework/ui/MyGuiPopup.h"
#include "game/GameEnums.h"
#include "game/RewardModel.h"

#include <memory>
#include <vector>

namespace engine {
class Text;
class Transform;
struct PointerEventData;
} // namespace engine

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

class TreasuryBoxView;

// The treasure popup: the player picks one of a row of closed boxes and gets its reward at once; a tap
// on the close area reveals the others, and a watched video grants one more of them. Shown as a new copy
// every time, so ad answers that come after it closed find it gone: they still credit a watched reward.
class RewardPopup : public MyClasses::UI::MyGuiPopup {
public:
    static constexpr float LOADING_INDICATOR_TIMEOUT = 3.0f;

    using MyGuiPopup::MyGuiPopup;

    // A size that is no treasure, or an empty list, is logged and closes the popup.
    void SetData(ETreasure treasure, std::vector<RewardModel> rewardModels);

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiExit() override;
    void OnGuiBackKey() override { }

    // For tests and the player's own view: the laid-out boxes, by slot.
    const std::vector<engine::Handle<TreasuryBoxView>>& Boxes() const { return _boxViews; }
    bool IsFirstRewardCollected() const { return _isFirstRewardCollected; }
    // The reward the box in `slot` holds.
    const RewardModel& RewardAt(int slot) const { return _rewardModels[static_cast<size_t>(_rewardIndexes[static_cast<size_t>(slot)])]; }

    static void Grant(const RewardModel& reward);

private:
    void _Layout();
    void _OnClickClose(const engine::PointerEventData& eventData);
    void _OnClickOpen(const engine::PointerEventData& eventData);
    void _OnClickWatch(const engine::PointerEventData& eventData);
    // Rewarded video, else an interstitial in its place, else the no-video dialog.
    void _ShowAd(int index, bool isRetry);
    void _ShowRewarded(int index);
    void _ShowInterstitial(int index);
    void _ShowNoAd();
    void _ShowSecondReward(int index);
    // Credits the second reward whatever became of the popup, and shows it while the popup is there.
    Action _SecondReward(int index);
    void _SetDescription(const char* key);
    int _SlotCount() const;

    engine::Handle<MyClasses::UI::MyGuiButton> _btnClose;
    std::vector<engine::Handle<engine::Transform>> _trfBoxPositions;
    engine::Handle<engine::Transform> _trfBoxParent;
    std::vector<engine::Handle<TreasuryBoxView>> _boxViews;
    engine::Handle<engine::Text> _txtDescription;
    std::vector<RewardModel> _rewardModels;
    std::vector<int> _rewardIndexes;
    ETreasure _treasure { ETreasure::None };
    bool _isFirstRewardCollected { false };
    std::vector<engine::Subscription> _listeners;
    std::vector<engine::Subscription> _boxListeners;
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
};

} // namespace Tandeo
