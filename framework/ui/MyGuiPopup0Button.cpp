/*
 * Provides a dialog without main buttons. Each SetData overload fills in what its caller left out
 * and passes on to _SetData with an empty button list and automatic hiding off.
 */
#include "framework/ui/MyGuiPopup0Button.h"

namespace MyClasses::UI {

MYGUI_REGISTER_POPUP(MyGuiPopup0Button, "MyClasses::UI::MyGuiPopup0Button");

MyGuiPopup0Button::MyGuiPopup0Button(EPopupID id, std::string templateName, bool isFloat, bool isRepeatable)
    : MyGuiDialog("MyGuiPopup0Button", {}, false, id, std::move(templateName), isFloat, isRepeatable)
{
}

void MyGuiPopup0Button::SetData(const std::string& title, const std::string& body, DialogAction actionClose)
{
    _SetData(title, body, true, std::move(actionClose), {}, false);
}

void MyGuiPopup0Button::SetData(const std::string& title, const std::string& body) { _SetData(title, body, false, nullptr, {}, false); }

void MyGuiPopup0Button::SetData(const std::string& body, DialogAction actionClose) { _SetData("", body, true, std::move(actionClose), {}, false); }

// The caller chooses whether the close button shows, but no close action goes with it.
void MyGuiPopup0Button::SetData(const std::string& body, Flag isShowCloseButton) { _SetData("", body, isShowCloseButton.Value, nullptr, {}, false); }

} // namespace MyClasses::UI
