#pragma once
#include "framework/ui/MyGuiDialog.h"

namespace MyClasses::UI {

// A dialog with a title, a body text, a left and a right button ("ButtonLeft", "ButtonRight") and an
// optional close button. The forms without captions empty both buttons' labels.
class MyGuiPopup2Buttons : public MyGuiDialog {
public:
    MyGuiPopup2Buttons(EPopupID id, std::string templateName, bool isFloat = false, bool isRepeatable = false);

    MyGuiButton* ButtonLeft() const { return _ActionButton(0); }
    MyGuiButton* ButtonRight() const { return _ActionButton(1); }

    // With the close button.
    void SetData(const std::string& title, const std::string& body, const std::string& buttonLeft, DialogAction actionLeft,
        const std::string& buttonRight, DialogAction actionRight, DialogAction actionClose, Flag isAutoHideWhenClickButton = true);
    void SetData(const std::string& title, const std::string& body, DialogAction actionLeft, DialogAction actionRight, DialogAction actionClose,
        Flag isAutoHideWhenClickButton = true);
    // Without the close button.
    void SetData(const std::string& title, const std::string& body, const std::string& buttonLeft, DialogAction actionLeft,
        const std::string& buttonRight, DialogAction actionRight, Flag isAutoHideWhenClickButton = true);
    void SetData(const std::string& title, const std::string& body, DialogAction actionLeft, DialogAction actionRight,
        Flag isAutoHideWhenClickButton = true);
    // No title, with the close button.
    void SetData(const std::string& body, const std::string& buttonLeft, DialogAction actionLeft, const std::string& buttonRight,
        DialogAction actionRight, DialogAction actionClose, Flag isAutoHideWhenClickButton = true);
    // No title, without the close button.
    void SetData(const std::string& body, const std::string& buttonLeft, DialogAction actionLeft, const std::string& buttonRight,
        DialogAction actionRight, Flag isAutoHideWhenClickButton = true);
    // No title and no actions.
    void SetData(const std::string& body, const std::string& buttonLeft, const std::string& buttonRight, Flag isShowCloseButton = false,
        Flag isAutoHideWhenClickButton = true);
};

} // namespace MyClasses::UI
