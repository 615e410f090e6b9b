#pragma once
#include "framework/ui/MyGuiDialog.h"

namespace MyClasses::UI {

// A dialog with a title, a body text, a main button ("ButtonMain") and an optional close button.
class MyGuiPopup1Button : public MyGuiDialog {
public:
    MyGuiPopup1Button(EPopupID id, std::string templateName, bool isFloat = false, bool isRepeatable = false);

    MyGuiButton* ButtonMain() const { return _ActionButton(0); }

    // With the close button.
    void SetData(const std::string& title, const std::string& content, const std::string& mainButton, DialogAction actionMain,
        DialogAction actionClose, Flag isAutoHideWhenClickButton = true);
    // Without the close button.
    void SetData(const std::string& title, const std::string& content, const std::string& mainButton, DialogAction actionMain = nullptr,
        Flag isAutoHideWhenClickButton = true);
    // No title, with the close button.
    void SetData(const std::string& content, const std::string& mainButton, DialogAction actionMain, DialogAction actionClose,
        Flag isAutoHideWhenClickButton = true);
    // No title, without the close button.
    void SetData(const std::string& content, const std::string& buttonMain, DialogAction actionMain, Flag isAutoHideWhenClickButton = true);
    // No title and no action.
    void SetData(const std::string& content, const std::string& buttonMain, Flag isShowCloseButton = false, Flag isAutoHideWhenClickButton = true);
};

} // namespace MyClasses::UI
