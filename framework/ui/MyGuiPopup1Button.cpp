/*
 * Provides a dialog with one main button and an optional close button. The SetData overloads
 * differ only in which of title, actions and close button the caller gives; all end in one
 * _SetData call whose button list holds a single pair of caption and action.
 */
#include "framework/ui/MyGuiPopup1Button.h"

namespace MyClasses::UI {

// Registration expects a constructor taking id, template name and the two flags in this order, so
// a change to its parameters must suit the macro as well.
MYGUI_REGISTER_POPUP(MyGuiPopup1Button, "MyClasses::UI::MyGuiPopup1Button");

MyGuiPopup1Button::MyGuiPopup1Button(EPopupID id, std::string templateName, bool isFloat, bool isRepeatable)
    : MyGuiDialog("MyGuiPopup1Button", { "ButtonMain" }, false, id, std::move(templateName), isFloat, isRepeatable)
{
}

void MyGuiPopup1Button::SetData(const std::string& title, const std::string& content, const std::string& mainButton, DialogAction actionMain,
    DialogAction actionClose, Flag isAutoHideWhenClickButton)
{
    // The single entry here matches the single button name given to the constructor.
    _SetData(title, content, true, std::move(actionClose), { { mainButton, std::move(actionMain) } }, isAutoHideWhenClickButton.Value);
}

void MyGuiPopup1Button::SetData(const std::string& title, const std::string& content, const std::string& mainButton, DialogAction actionMain,
    Flag isAutoHideWhenClickButton)
{
    _SetData(title, content, false, nullptr, { { mainButton, std::move(actionMain) } }, isAutoHideWhenClickButton.Value);
}

void MyGuiPopup1Button::SetData(const std::string& content, const std::string& mainButton, DialogAction actionMain, DialogAction actionClose,
    Flag isAutoHideWhenClickButton)
{
    _SetData("", content, true, std::move(actionClose), { { mainButton, std::move(actionMain) } }, isAutoHideWhenClickButton.Value);
}

void MyGuiPopup1Button::SetData(const std::string& content, const std::string& buttonMain, DialogAction actionMain, Flag isAutoHideWhenClickButton)
{
    _SetData("", content, false, nullptr, { { buttonMain, std::move(actionMain) } }, isAutoHideWhenClickButton.Value);
}

void MyGuiPopup1Button::SetData(const std::string& content, const std::string& buttonMain, Flag isShowCloseButton, Flag isAutoHideWhenClickButton)
{
    // The main button has a caption but a null action, and the close button, if shown, has none
    // either.
    _SetData("", content, isShowCloseButton.Value, nullptr, { { buttonMain, nullptr } }, isAutoHideWhenClickButton.Value);
}

} // namespace MyClasses::UI
