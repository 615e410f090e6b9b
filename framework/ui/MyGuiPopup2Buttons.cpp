/*
 * Fills a two-button dialog by reducing several SetData forms to one call of the base class's
 * _SetData. The overloads keep no state of their own and differ in what they put in place of a
 * part the caller left out: an empty title, empty captions or null actions. Each form passes the
 * left button's pair before the right one's.
 */
#include "framework/ui/MyGuiPopup2Buttons.h"

namespace MyClasses::UI {

MYGUI_REGISTER_POPUP(MyGuiPopup2Buttons, "MyClasses::UI::MyGuiPopup2Buttons");

// The order of the names fixes the indices: ButtonLeft() reads position 0 and ButtonRight()
// position 1, so swapping them here would swap the two accessors.
MyGuiPopup2Buttons::MyGuiPopup2Buttons(EPopupID id, std::string templateName, bool isFloat, bool isRepeatable)
    : MyGuiDialog("MyGuiPopup2Buttons", { "ButtonLeft", "ButtonRight" }, true, id, std::move(templateName), isFloat, isRepeatable)
{
}

void MyGuiPopup2Buttons::SetData(const std::string& title, const std::string& body, const std::string& buttonLeft, DialogAction actionLeft,
    const std::string& buttonRight, DialogAction actionRight, DialogAction actionClose, Flag isAutoHideWhenClickButton)
{
    // The actions arrive by value and are moved on, so they must not be read after this call.
    _SetData(title, body, true, std::move(actionClose), { { buttonLeft, std::move(actionLeft) }, { buttonRight, std::move(actionRight) } },
        isAutoHideWhenClickButton.Value);
}

void MyGuiPopup2Buttons::SetData(const std::string& title, const std::string& body, DialogAction actionLeft, DialogAction actionRight,
    DialogAction actionClose, Flag isAutoHideWhenClickButton)
{
    // Empty captions keep the pairs complete, so each action still goes to its own button.
    _SetData(title, body, true, std::move(actionClose), { { "", std::move(actionLeft) }, { "", std::move(actionRight) } },
        isAutoHideWhenClickButton.Value);
}

void MyGuiPopup2Buttons::SetData(const std::string& title, const std::string& body, const std::string& buttonLeft, DialogAction actionLeft,
    const std::string& buttonRight, DialogAction actionRight, Flag isAutoHideWhenClickButton)
{
    // The false leaves out the close button, so null takes the place of its action.
    _SetData(title, body, false, nullptr, { { buttonLeft, std::move(actionLeft) }, { buttonRight, std::move(actionRight) } },
        isAutoHideWhenClickButton.Value);
}

void MyGuiPopup2Buttons::SetData(const std::string& title, const std::string& body, DialogAction actionLeft, DialogAction actionRight,
    Flag isAutoHideWhenClickButton)
{
    _SetData(title, body, false, nullptr, { { "", std::move(actionLeft) }, { "", std::move(actionRight) } }, isAutoHideWhenClickButton.Value);
}

void MyGuiPopup2Buttons::SetData(const std::string& body, const std::string& buttonLeft, DialogAction actionLeft, const std::string& buttonRight,
    DialogAction actionRight, DialogAction actionClose, Flag isAutoHideWhenClickButton)
{
    _SetData("", body, true, std::move(actionClose), { { buttonLeft, std::move(actionLeft) }, { buttonRight, std::move(actionRight) } },
        isAutoHideWhenClickButton.Value);
}

void MyGuiPopup2Buttons::SetData(const std::string& body, const std::string& buttonLeft, DialogAction actionLeft, const std::string& buttonRight,
    DialogAction actionRight, Flag isAutoHideWhenClickButton)
{
    _SetData("", body, false, nullptr, { { buttonLeft, std::move(actionLeft) }, { buttonRight, std::move(actionRight) } },
        isAutoHideWhenClickButton.Value);
}

void MyGuiPopup2Buttons::SetData(const std::string& body, const std::string& buttonLeft, const std::string& buttonRight, Flag isShowCloseButton,
    Flag isAutoHideWhenClickButton)
{
    // The caller decides whether the close button shows, but its action stays null, like those of
    // both main buttons.
    _SetData("", body, isShowCloseButton.Value, nullptr, { { buttonLeft, nullptr }, { buttonRight, nullptr } }, isAutoHideWhenClickButton.Value);
}

} // namespace MyClasses::UI
