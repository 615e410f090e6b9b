#pragma once
#include "engine/Subscription.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"
#include "engine/text/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiPopup.h"

#include <memory>
#include <vector>

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// Where a Classic or Survival game starts once the mode's level is past the first few: the previous,
// the current or the next level (which also raises the stored level), each for coins; plus a way to
// earn coins by watching a video.
class LevelPopup : public MyClasses::UI::MyGuiPopup {
public:
    using MyGuiPopup::MyGuiPopup;

    struct Prices {
        int Prev { 0 };
        int Cur { 0 };
        int Next { 0 };
    };
    // Any mode but Classic is priced as Survival.
    static Prices ComputePrices(bool isClassic, int level);

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiExit() override;

    Prices CurrentPrices() const { return { _prevPrice, _curPrice, _nextPrice }; }
    // What the extra coins popup reports once it has credited `money` coins.
    void OnAddMoney(int money);

private:
    using Button = MyClasses::UI::MyGuiButton;

    enum class EChoice { Prev, Cur, Next };

    void _OnClickClose(const engine::PointerEventData&) { Hide(); }
    void _OnClickPrev(const engine::PointerEventData&) { _Choose(EChoice::Prev); }
    void _OnClickCur(const engine::PointerEventData&) { _Choose(EChoice::Cur); }
    void _OnClickNext(const engine::PointerEventData&) { _Choose(EChoice::Next); }
    void _OnClickBuyMoney(const engine::PointerEventData&);
    void _Choose(EChoice choice);
    void _FlyExtraMoney(int money);

    engine::Handle<Button> _btnClose;
    engine::Handle<Button> _btnPrev;
    engine::Handle<engine::Text> _txtPrevPrice;
    engine::Handle<Button> _btnCur;
    engine::Handle<engine::Text> _txtCurPrice;
    engine::Handle<Button> _btnNext;
    engine::Handle<engine::Text> _txtNextPrice;
    engine::Handle<Button> _btnBuy;
    engine::Handle<engine::Text> _txtMoney;
    std::vector<engine::Handle<engine::Text>> _txtExtraMoneys;
    std::vector<engine::Sequence> _extraMoneySequences;
    engine::Handle<engine::Transform> _transformExtraMoneyStartPosition;
    engine::Handle<engine::Transform> _transformExtraMoneyEndPosition;
    std::vector<engine::Subscription> _listeners;

    int _prevPrice { 0 };
    int _curPrice { 0 };
    int _nextPrice { 0 };
    size_t _extraMoneyIndex { 0 };
    // Set by the first choice that was paid for, until the next entry: the popup lingers while the play
    // screen comes in, and a second tap must not pay again.
    bool _isChosen { false };
};

} // namespace Tandeo
