#pragma once
#include "framework/ui/MyGuiDialog.h"

namespace MyClasses::UI {

// A dialog with a title, a body text and an optional close button. Without the close button it closes
// only by the back key or by code.
class MyGuiPopup0Button : public MyGuiDialog {
public:
    MyGuiPopup0Button(EPopupID id, std::string templateName, bool isFloat = false, bool isRepeatable = false);

    // With the close button.
    void SetData(const std::string& title, const std::string& body, DialogAction actionClose);
    // Without the close button.
    void SetData(const std::string& title, const std::string& body);
    // No title, with the close button.
    void SetData(const std::string& body, DialogAction actionClose);
    void SetData(const std::string& body, Flag isShowCloseButton = false);
};

} // namespace MyClasses::UI
