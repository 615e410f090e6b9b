#include "game/screens/LevelPopup.h"

#include "engine/GameObject.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/TextFormat.h"
#include "game/BoardView.h"
#include "game/screens/GameScene.h"
#include "game/screens/GameSceneParts.h"
#include "services/CloudManager.h"

#include <algorithm>

namespace Tandeo {

using MyClasses::UI::EPopupID;
using MyClasses::UI::MyGuiManager;

MYGUI_REGISTER_POPUP(LevelPopup, "Tandeo::LevelPopup");

namespace {

constexpr int PRICE_LEVEL_CAP = 200;
constexpr float EXTRA_MONEY_RISE = 70;
constexpr float EXTRA_MONEY_TIME = 2.0f;

std::string LoadKey(const std::string& key)
{
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    return localization ? localization->LoadKey(key) : key;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (auto* label = text.Get())
        label->SetText(value);
}

void LogAccept(bool isClassic, int choice)
{
    static constexpr void (*EVENTS[2][3])() = {
        { CloudManager::LogOfferContinueSurvivalPrevAccept, CloudManager::LogOfferContinueSurvivalCurAccept,
            CloudManager::LogOfferContinueSurvivalNextAccept },
        { CloudManager::LogOfferContinueClassicPrevAccept, CloudManager::LogOfferContinueClassicCurAccept,
            CloudManager::LogOfferContinueClassicNextAccept },
    };
    EVENTS[isClassic ? 1 : 0][choice]();
}

} // namespace

LevelPopup::Prices LevelPopup::ComputePrices(bool isClassic, int level)
{
    const int capped = std::min(level, PRICE_LEVEL_CAP);
    const int decade = std::min(level - level % 10, PRICE_LEVEL_CAP);
    return { 1, (isClassic ? 2 : 3) * capped, (isClassic ? 20 : 15) * decade + 1000 };
}

void LevelPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    auto* root = mRootObject.Get();
    using GameSceneParts::Find;
    _btnClose = Find<Button>(root, "Container/Close/ButtonClose");
    _btnPrev = Find<Button>(root, "Container/ButtonPrev");
    _txtPrevPrice = Find<engine::Text>(root, "Container/ButtonPrev/Money");
    _btnCur = Find<Button>(root, "Container/ButtonCur");
    _txtCurPrice = Find<engine::Text>(root, "Container/ButtonCur/Money");
    _btnNext = Find<Button>(root, "Container/ButtonNext");
    _txtNextPrice = Find<engine::Text>(root, "Container/ButtonNext/Money");
    _btnBuy = Find<Button>(root, "Container/Money/Button");
    _txtMoney = Find<engine::Text>(root, "Container/Money/TextMoney");
    _txtExtraMoneys.clear();
    if (auto* labels = MyClasses::MyUtilities::FindObject(root, "Container/Money/ExtraMoneys")) {
        auto* parent = labels->GetTransform();
        for (int i = 0; i < parent->ChildCount(); ++i)
            _txtExtraMoneys.emplace_back(parent->GetChild(i)->GetGameObject()->GetComponent<engine::Text>());
    }
    _extraMoneySequences.assign(_txtExtraMoneys.size(), {});
    _transformExtraMoneyStartPosition = Find<engine::Transform>(root, "Container/Money/ExtraMoneyStartPosition");
    _transformExtraMoneyEndPosition = Find<engine::Transform>(root, "Container/Money/ExtraMoneyEndPosition");
}

void LevelPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    _isChosen = false;
    auto attach = [this](const engine::Handle<Button>& button, void (LevelPopup::*click)(const engine::PointerEventData&)) {
        if (button)
            _listeners.push_back(button->OnEventPointerClick().AddListener([this, click](const engine::PointerEventData& data) { (this->*click)(data); }));
    };
    attach(_btnClose, &LevelPopup::_OnClickClose);
    attach(_btnPrev, &LevelPopup::_OnClickPrev);
    attach(_btnCur, &LevelPopup::_OnClickCur);
    attach(_btnNext, &LevelPopup::_OnClickNext);
    attach(_btnBuy, &LevelPopup::_OnClickBuyMoney);

    auto& profile = ProfileManager::Instance();
    const bool isClassic = DataManager::Instance().GameMode == EGameMode::Classic;
    const int level = isClassic ? profile.ClassicLevel() : profile.SurvivalLevel();
    const auto prices = ComputePrices(isClassic, level);
    _prevPrice = prices.Prev;
    _curPrice = prices.Cur;
    _nextPrice = prices.Next;
    const std::string caption = LoadKey("LEVEL_POPUP_LEVEL");
    const std::pair<const engine::Handle<Button>*, int> captions[] = { { &_btnPrev, level - 1 }, { &_btnCur, level }, { &_btnNext, level + 1 } };
    for (const auto& [button, shown] : captions)
        if (auto* target = button->Get())
            target->SetText(FormatText(caption, { std::to_string(shown) }));
    SetText(_txtPrevPrice, std::to_string(_prevPrice));
    SetText(_txtCurPrice, std::to_string(_curPrice));
    SetText(_txtNextPrice, std::to_string(_nextPrice));
    SetText(_txtMoney, std::to_string(profile.Money()));
    for (size_t i = 0; i < _txtExtraMoneys.size(); ++i) {
        _extraMoneySequences[i].Kill();
        if (auto* label = _txtExtraMoneys[i].Get())
            label->GetGameObject()->SetActive(false);
    }
}

void LevelPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    _listeners.clear();
}

void LevelPopup::_Choose(EChoice choice)
{
    if (_isChosen)
        return;
    auto& profile = ProfileManager::Instance();
    auto& data = DataManager::Instance();
    const bool isClassic = data.GameMode == EGameMode::Classic;
    const int price = choice == EChoice::Prev ? _prevPrice : choice == EChoice::Cur ? _curPrice : _nextPrice;
    if (profile.Money() < price) {
        MyGuiManager::Instance()->ShowFlyingMessage(LoadKey("CONTINUE_POPUP_TOAST_NOT_ENOUGH_MONEY"));
        return;
    }
    _isChosen = true;
    profile.AddMoney(-price);
    LogAccept(isClassic, static_cast<int>(choice));
    profile.SaveGame(data.GameMode, std::nullopt);
    int level = isClassic ? profile.ClassicLevel() : profile.SurvivalLevel();
    if (choice == EChoice::Prev)
        --level;
    if (choice == EChoice::Next) {
        isClassic ? profile.SetClassicLevel(level + 1) : profile.SetSurvivalLevel(level + 1);
        level = isClassic ? profile.ClassicLevel() : profile.SurvivalLevel();
    }
    (isClassic ? GameScene::ClassicStartLevel : GameScene::SurvivalStartLevel) = level;
    MyGuiManager::Instance()->ShowScene(MyClasses::UI::ESceneID::GameScene, false, true);
}

void LevelPopup::_OnClickBuyMoney(const engine::PointerEventData&)
{
    CloudManager::LogClickExtraMoney();
    _FillExtraMoneyPopup(MyGuiManager::Instance()->ShowPopup(EPopupID::ExtraMoneyPopup));
}

// The extra coins popup calls back with the coins it credited; until its class is in the build the
// popup opens without the callback.
void LevelPopup::_FillExtraMoneyPopup(const std::shared_ptr<MyClasses::UI::MyGuiPopup>& popup) { (void)popup; }

void LevelPopup::OnAddMoney(int money)
{
    SetText(_txtMoney, std::to_string(ProfileManager::Instance().Money()));
    _FlyExtraMoney(money);
}

void LevelPopup::_FlyExtraMoney(int money)
{
    // A template without labels has nothing to fly; the coin label has already changed.
    if (_txtExtraMoneys.empty())
        return;
    const size_t index = _extraMoneyIndex % _txtExtraMoneys.size();
    _extraMoneyIndex = (index + 1) % _txtExtraMoneys.size();
    auto* label = _txtExtraMoneys[index].Get();
    auto* start = _transformExtraMoneyStartPosition.Get();
    auto* end = _transformExtraMoneyEndPosition.Get();
    if (!label || !start || !end)
        return;
    // A label still flying from the last reward starts over from the bottom.
    _extraMoneySequences[index].Kill();
    auto* go = label->GetGameObject();
    go->SetActive(true);
    label->SetText("+" + std::to_string(money));
    auto* transform = label->GetTransform();
    transform->SetLocalPosition(start->LocalPosition());
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (group)
        group->SetAlpha(1);
    auto sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::LocalMoveY(transform, end->LocalPosition().y + EXTRA_MONEY_RISE, EXTRA_MONEY_TIME).SetEase(engine::Ease::OutCubic));
    if (group)
        sequence.Join(engine::Tweens::Fade(group, 0, EXTRA_MONEY_TIME));
    engine::Handle<engine::GameObject> labelObject(go);
    sequence.OnComplete([labelObject] {
        if (auto* object = labelObject.Get())
            object->SetActive(false);
    });
    _extraMoneySequences[index] = sequence;
}

} // namespace Tandeo
