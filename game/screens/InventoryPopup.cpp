/*
 * Runs the shop popup where items are bought with the player's money. Objects looked up once at
 * init are held in handles, and entering subscribes the buttons and refreshes the rows, the
 * balance and the tutorial pointers. Purchases and the balance go through ProfileManager, so the
 * displayed money is re-read from there after a change instead of being kept here. A tutorial step
 * stored in the profile decides whether becoming visible also starts a timed scroll to the end of
 * the list, followed by a pointer.
 */
#include "game/screens/InventoryPopup.h"

#include "engine/Time.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiScrollView.h"
#include "game/ProfileManager.h"
#include "game/TextFormat.h"
#include "game/screens/ExtraMoneyPopup.h"
#include "game/screens/GameSceneParts.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"

namespace Tandeo {

using GameSceneParts::Find;
using MyClasses::UI::MyGuiButton;
using MyClasses::UI::MyGuiManager;

MYGUI_REGISTER_POPUP(InventoryPopup, "Tandeo::InventoryPopup");

namespace {
// Values of the profile's TutorialBuyStopwatch: the scroll and pointer sequence runs only while it
// is 2, and the sequence itself writes 0.
constexpr int TUTORIAL_STEP_POINTER = 2;
constexpr int TUTORIAL_STEP_DONE = 0;

std::string Localized(const std::string& key) { return MyClasses::MyLocalizationManager::Instance()->LoadKey(key); }

// Accepts null, so callers can pass a handle's Get() without checking whether the object was found
// or still exists.
void SetActive(engine::GameObject* go, bool isActive)
{
    if (go)
        go->SetActive(isActive);
}
} // namespace

// A path that finds nothing leaves its handle empty or its list short instead of failing, which is
// why the other methods test handles before use. The paths must match the popup's object tree.
void InventoryPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    auto* tutorialScrollDown = MyClasses::MyUtilities::FindObject(root, "Container/TutorialScrollDown");
    auto* tutorialClickStopwatch = MyClasses::MyUtilities::FindObject(root, "Container/TutorialClickStopwatch");
    _goTutorialScrollDown = tutorialScrollDown;
    _goTutorialClickStopwatch = tutorialClickStopwatch;
    _scrollView = Find<MyClasses::UI::MyGuiScrollView>(root, "Container/Items");
    _btnClose = Find<MyGuiButton>(root, "Container/ButtonClose");
    _btnMoney = Find<MyGuiButton>(root, "Container/Money/Button");
    _txtMoney = Find<engine::Text>(root, "Container/Money/TextMoney");
    if (auto* content = MyClasses::MyUtilities::FindObject(root, "Container/Items/Viewport/Content"))
        for (auto* view : MyClasses::MyUtilities::FindChildObjects<InventoryItemView>(content->GetTransform()))
            _itemViews.emplace_back(view);
    if (auto* labels = MyClasses::MyUtilities::FindObject(root, "Container/Money/ExtraMoneys"))
        for (auto* text : MyClasses::MyUtilities::FindChildObjects<engine::Text>(labels->GetTransform()))
            _txtExtraMoneys.emplace_back(text);
    if (auto* start = MyClasses::MyUtilities::FindObject(root, "Container/Money/ExtraMoneyStartPosition"))
        _tfExtraMoneyStartPosition = start->GetTransform();
    if (auto* end = MyClasses::MyUtilities::FindObject(root, "Container/Money/ExtraMoneyEndPosition"))
        _tfExtraMoneyEndPosition = end->GetTransform();
}

void InventoryPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    // Emptied before subscribing, so entries from an earlier showing do not pile up beside the new
    // ones.
    _listeners.clear();
    auto listen = [this](MyGuiButton* button, void (InventoryPopup::*handler)(const engine::PointerEventData&)) {
        if (button)
            _listeners.push_back(button->OnEventPointerClick().AddListener([this, handler](const engine::PointerEventData& data) { (this->*handler)(data); }));
    };
    listen(_btnClose.Get(), &InventoryPopup::_OnClickClose);
    listen(_btnMoney.Get(), &InventoryPopup::_OnClickMoney);
    for (auto& view : _itemViews) {
        if (!view)
            continue;
        listen(view->ButtonBuy(), &InventoryPopup::_OnClickBuy);
        view->Refresh();
    }
    for (auto& label : _txtExtraMoneys)
        if (label)
            label->GetGameObject()->SetActive(false);
    _ShowMoney();
    _HideTutorialPointers();
    // Puts the list at its start, so that the later tutorial scroll has the whole way to travel.
    if (ProfileManager::Instance().TutorialBuyStopwatch() == TUTORIAL_STEP_POINTER && _scrollView)
        _scrollView->MoveToStart(0);
}

bool InventoryPopup::OnGuiVisible()
{
    const bool isVisible = MyGuiPopup::OnGuiVisible();
    // Waits until the base class reports the popup visible; the result is passed on unchanged.
    if (isVisible && ProfileManager::Instance().TutorialBuyStopwatch() == TUTORIAL_STEP_POINTER)
        _StartTutorialScroll();
    return isVisible;
}

void InventoryPopup::_StartTutorialScroll()
{
    CloudManager::LogTutorialBuyStopwatch(TUTORIAL_STEP_POINTER);
    SetActive(_goTutorialScrollDown.Get(), true);
    // The steps belong to the tutorial, not to this showing: they finish even when the shop has closed.
    auto scrollView = _scrollView;
    // The delayed steps capture copies of the handles and not this, so they stay valid without the
    // popup, and each handle is tested when its step runs.
    auto scrollDown = _goTutorialScrollDown;
    auto clickStopwatch = _goTutorialClickStopwatch;
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(TUTORIAL_SCROLL_DELAY, [scrollView, scrollDown, clickStopwatch] {
        if (scrollView)
            scrollView->MoveToEnd(TUTORIAL_SCROLL_TIME);
        // This delay counts from the start of the scroll, not from its end, so it has to cover
        // TUTORIAL_SCROLL_TIME if the pointer is to appear on a resting list.
        MyClasses::MyCoroutiner::ExcuteAfterDelayTime(TUTORIAL_POINTER_DELAY, [scrollDown, clickStopwatch] {
            ProfileManager::Instance().SetTutorialBuyStopwatch(TUTORIAL_STEP_DONE);
            SetActive(scrollDown.Get(), false);
            SetActive(clickStopwatch.Get(), true);
        });
    });
}

void InventoryPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
}

void InventoryPopup::OnGuiBackKey()
{
    MyGuiManager::Instance()->Back();
}

void InventoryPopup::_OnClickClose(const engine::PointerEventData&)
{
    Hide();
}

void InventoryPopup::_OnClickMoney(const engine::PointerEventData&)
{
    CloudManager::LogClickExtraMoney();
    auto popup = std::dynamic_pointer_cast<ExtraMoneyPopup>(MyGuiManager::Instance()->ShowPopup(MyClasses::UI::EPopupID::ExtraMoneyPopup));
    if (!popup)
        return;
    // The other popup keeps this callback and may call it after this object is gone; the expired
    // token then stops it before this is touched.
    std::weak_ptr<bool> alive = _alive;
    popup->SetData([this, alive](int money) {
        if (!alive.expired())
            _OnAddMoney(money);
    });
}

// The amount only fills the flying label; nothing is credited to the profile here. Labels are used
// in turn, so quick rewards can overlap: with three labels the indexes run 0, 1, 2, 0.
void InventoryPopup::_OnAddMoney(int money)
{
    _ShowMoney();
    if (_txtExtraMoneys.empty())
        return;
    _extraMoneyIndex %= _txtExtraMoneys.size();
    engine::Text* label = _txtExtraMoneys[_extraMoneyIndex].Get();
    // Advances before the checks below, so an empty handle costs one flight and does not block the
    // labels after it.
    _extraMoneyIndex = (_extraMoneyIndex + 1) % _txtExtraMoneys.size();
    if (!label || !_tfExtraMoneyStartPosition || !_tfExtraMoneyEndPosition)
        return;
    engine::GameObject* go = label->GetGameObject();
    engine::Transform* transform = go->GetTransform();
    auto* group = go->GetComponent<engine::CanvasGroup>() ? go->GetComponent<engine::CanvasGroup>() : go->AddComponent<engine::CanvasGroup>();
    // A label still flying restarts from the start point.
    engine::Tweens::Kill(transform);
    engine::Tweens::Kill(group);
    go->SetActive(true);
    label->SetText("+" + std::to_string(money));
    transform->SetLocalPosition(_tfExtraMoneyStartPosition->LocalPosition());
    group->SetAlpha(1.0f);
    engine::Handle<engine::GameObject> handle(go);
    // Only the end marker's height is used; x stays at the start marker's. The fade is joined with
    // the same duration, so the label is fully transparent when it is deactivated.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalMoveY(transform, _tfExtraMoneyEndPosition->LocalPosition().y + EXTRA_MONEY_FLY_RISE, EXTRA_MONEY_FLY_TIME)
                .SetEase(engine::Ease::OutCubic))
        .Join(engine::Tweens::Fade(group, 0.0f, EXTRA_MONEY_FLY_TIME))
        .OnComplete([handle] {
            if (handle)
                handle->SetActive(false);
        });
}

// One handler serves all rows and finds its row from the pressed object: the InventoryItemView
// must sit exactly two parents above it. With another nesting the press is silently ignored.
void InventoryPopup::_OnClickBuy(const engine::PointerEventData& eventData)
{
    engine::GameObject* pressed = eventData.PointerPress.Get();
    engine::Transform* parent = pressed ? pressed->GetTransform()->Parent() : nullptr;
    engine::Transform* row = parent ? parent->Parent() : nullptr;
    auto* view = row ? row->GetGameObject()->GetComponent<InventoryItemView>() : nullptr;
    if (!view)
        return;
    const int64_t frame = engine::Time::FrameCount();
    // Blocks a second purchase in the same or the next frame: after one in frame 100, presses in
    // 100 and 101 are dropped and 102 is accepted.
    if (frame <= _lastBuyFrame + 1)
        return;
    _HideTutorialPointers();
    // Without its own level in the table, or at its highest level, the row sells nothing.
    if (!view->Model() || !view->HasNextLevel())
        return;
    auto& profile = ProfileManager::Instance();
    // An exact balance is enough: 50 money buys a price of 50 and leaves 0.
    if (profile.Money() < view->Price()) {
        MyGuiManager::Instance()->ShowFlyingMessage(Localized("INVENTORY_POPUP_TOAST_NOT_ENOUGH_MONEY"));
        return;
    }
    // Set only once a purchase goes ahead, so a refused press does not hold up the next one.
    _lastBuyFrame = frame;
    const EItemId id = view->Model()->Id;
    profile.AddMoney(-view->Price());
    profile.AddItem(id, 1);
    GameServicesManager::PostAchievementBuyItem(static_cast<int>(id));
    view->Refresh();
    _ShowMoney();
    // Read again because Refresh may have changed the row's model. The id used for the profile and
    // the achievement was taken before that.
    const ItemModel* model = view->Model();
    if (!model)
        return;
    CloudManager::LogBuyItem(static_cast<int>(model->Id));
    MyGuiManager::Instance()->ShowFlyingMessage(FormatText(Localized("INVENTORY_POPUP_TOAST_SUCCESSFULLY_PURCHASE"), { model->GetName() }));
}

void InventoryPopup::_ShowMoney()
{
    if (_txtMoney)
        _txtMoney->SetText(std::to_string(ProfileManager::Instance().Money()));
}

void InventoryPopup::_HideTutorialPointers()
{
    SetActive(_goTutorialScrollDown.Get(), false);
    SetActive(_goTutorialClickStopwatch.Get(), false);
}

} // namespace Tandeo
