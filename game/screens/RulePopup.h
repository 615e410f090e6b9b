#pragma once
#include "engine/Subscription.h"
#include "framework/ui/MyGuiPopup.h"

#include <vector>

namespace engine {
class Text;
struct PointerEventData;
} // namespace engine

namespace MyClasses::UI {
class MyGuiButton;
}

namespace Tandeo {

// The rules as a row of pages leafed through with previous and next; one class behind both the general
// rules and the rules of locked pieces, each with its own template. Every opening starts on page 1.
class RulePopup : public MyClasses::UI::MyGuiPopup {
public:
    using MyGuiPopup::MyGuiPopup;

    // Runs once, after the popup has closed, and is then dropped: a later opening that sets none runs none.
    void SetCallback(Action onClickCloseCallback) { _onClickCloseCallback = std::move(onClickCloseCallback); }

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    void OnGuiBackKey() override { Hide(); }

    int Index() const { return _index; }
    int PageCount() const { return static_cast<int>(_goRules.size()); }

private:
    void _SetIndex(int index);
    void _OnClickClose(const engine::PointerEventData& eventData);
    void _OnClickPrevious(const engine::PointerEventData& eventData);
    void _OnClickNext(const engine::PointerEventData& eventData);

    engine::Handle<MyClasses::UI::MyGuiButton> _btnClose;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnPrevious;
    engine::Handle<MyClasses::UI::MyGuiButton> _btnNext;
    engine::Handle<engine::Text> _txtIndex;
    std::vector<engine::Handle<engine::GameObject>> _goRules;
    int _index { 0 };
    Action _onClickCloseCallback;
    std::vector<engine::Subscription> _listeners;
};

} // namespace Tandeo
