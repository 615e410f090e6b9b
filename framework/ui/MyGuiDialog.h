#pragma once
#include "engine/text/Text.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiPopup.h"

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace MyClasses::UI {

// What the generic dialogs share: a title, a body text, an optional close button and a row of action
// buttons, all direct children of the template's "Container". The caller fills a dialog with one SetData
// right after showing it; each action gets the popup's attached data. A tap on the close button calls
// its action and hides the dialog; a tap on an action button calls its action and hides the dialog when
// auto-hide is on. Listeners live from enter to exit, and the actions are dropped on exit.
//
// A template without "Container" or without one of the dialog's buttons is a configuration error: the
// missing parts are built in code after an error line, so that the player can still answer and close.
class MyGuiDialog : public MyGuiPopup {
public:
    using DialogAction = std::function<void(const std::any& attachedData)>;

    // A yes/no argument that takes a real bool only. The SetData overloads mix texts, actions and
    // switches; a text or an action passed where a switch is expected must not compile into true.
    struct Flag {
        template<std::same_as<bool> T>
        Flag(T value) : Value(value)
        {
        }
        bool Value;
    };

    static constexpr const char* CONTAINER_NAME = "Container";


    engine::Text* Title() const { return mTitle.Get(); }
    engine::Text* Body() const { return mBody.Get(); }
    MyGuiButton* ButtonClose() const { return mButtonClose.Get(); }
    bool IsAutoHideWhenClickButton() const { return mIsAutoHideWhenClickButton; }

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiExit() override;

protected:
    struct Choice {
        std::string Caption;
        DialogAction Action;
    };

    // `buttonNames` are the action buttons under "Container", in the order their choices are given.
    MyGuiDialog(const char* className, std::vector<const char*> buttonNames, bool isAutoHideWhenClickButton, EPopupID id,
        std::string templateName, bool isFloat, bool isRepeatable);

    // Every SetData of the three dialogs ends here; it may run again on a shown dialog and replaces all.
    void _SetData(const std::string& title, const std::string& body, bool isShowCloseButton, DialogAction actionClose,
        std::vector<Choice> choices, bool isAutoHideWhenClickButton);
    MyGuiButton* _ActionButton(size_t index) const;

private:
    struct ActionButton {
        const char* Name;
        engine::Handle<MyGuiButton> Button;
        DialogAction Action;
        engine::Subscription Listener;
    };

    engine::GameObject* _BuildContainer();
    MyGuiButton* _BuildButton(engine::GameObject* container, const char* name, size_t index, size_t count);
    void _AttachListeners();
    void _DetachListeners();
    void _OnClickClose();
    void _OnClickButton(size_t index);

    const char* _className;
    engine::Handle<engine::Text> mTitle;
    engine::Handle<engine::Text> mBody;
    engine::Handle<MyGuiButton> mButtonClose;
    DialogAction mActionClose;
    engine::Subscription _closeListener;
    std::vector<ActionButton> _buttons;
    bool mIsAutoHideWhenClickButton;
};

} // namespace MyClasses::UI
