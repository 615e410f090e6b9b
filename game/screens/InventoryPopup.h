#pragma once
#include "engine/Subscription.h"
#include "engine/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiPopup.h"
#include "game/InventoryItemView.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
class MyGuiScrollView;
} // namespace MyClasses::UI

namespace Tandeo {

// The upgrade shop: a scrolling list of item rows, each selling the next level of its item for coins, a
// coins button that opens the extra coins popup, and the last step of the stopwatch tutorial.
class InventoryPopup : public MyClasses::UI::MyGuiPopup {
public:
    static constexpr float TUTORIAL_SCROLL_DELAY = 0.8f;
    static constexpr float TUTORIAL_SCROLL_TIME = 0.8f;
    static constexpr float TUTORIAL_POINTER_DELAY = 1.2f;
    static constexpr float EXTRA_MONEY_FLY_TIME = 2.0f;
    static constexpr float EXTRA_MONEY_FLY_RISE = 70.0f;

    using MyGuiPopup::MyGuiPopup;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiExit() override;
    void OnGuiBackKey() override;

    const std::vector<engine::Handle<InventoryItemView>>& ItemViews() const { return _itemViews; }

private:
    void _OnClickClose(const engine::PointerEventData& eventData);
    void _OnClickMoney(const engine::PointerEventData& eventData);
    void _OnClickBuy(const engine::PointerEventData& eventData);
    // The coins the extra coins popup credited: the coin label follows and a "+n" label flies up.
    void _OnAddMoney(int money);
    void _ShowMoney();
    void _HideTutorialPointers();
    void _StartTutorialScroll();

    engine::Handle<engine::GameObject> _goTutorialScrollDown;
    engine::Handle<engine::GameObject> _goTutorialClickStopwatch;
    engine::Handle<MyClasses::UI::MyGuiScrollView> _scrollView;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnClose;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnMoney;
    std::vector<engine::Handle<InventoryItemView>> _itemViews;
    engine::Handle<engine::Text> _txtMoney;
    std::vector<engine::Handle<engine::Text>> _txtExtraMoneys;
    engine::Handle<engine::Transform> _tfExtraMoneyStartPosition;
    engine::Handle<engine::Transform> _tfExtraMoneyEndPosition;
    size_t _extraMoneyIndex { 0 };
    std::vector<engine::Subscription> _listeners;
    // A purchase takes one tap: another buy in the same frame or the next is the same tap again.
    int64_t _lastBuyFrame { -2 };
    // Lets callbacks handed to other popups find out whether this one is still there.
    std::shared_ptr<bool> _alive { std::make_shared<bool>(true) };
};

} // namespace Tandeo
