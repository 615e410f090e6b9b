/*
 * Finds the close button on init and listens to its clicks from enter until exit. The two ways out
 * differ: a click hides this popup directly, while the back key goes through the manager.
 */
#include "framework/ui/MyGuiSamplePopup.h"

#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"

namespace MyClasses::UI {

MYGUI_REGISTER_POPUP(MyGuiSamplePopup, "MyClasses::UI::MyGuiSamplePopup");

void MyGuiSamplePopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    if (auto* go = MyUtilities::FindObject(mRootObject.Get(), "Container/ButtonClose"))
        _btnClose = go->GetComponent<MyGuiButton>();
}

void MyGuiSamplePopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    if (_btnClose)
        _clickListener = _btnClose->OnEventPointerClick().AddListener([this](const engine::PointerEventData& data) { _OnClickClose(data); });
}

void MyGuiSamplePopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    // Drops all click listeners of the button, so the next enter starts with just its own.
    if (_btnClose)
        _btnClose->OnEventPointerClick().RemoveAllListeners();
}

void MyGuiSamplePopup::OnGuiBackKey()
{
    MyGuiManager::Instance()->Back();
}

void MyGuiSamplePopup::_OnClickClose(const engine::PointerEventData&)
{
    Hide();
}

} // namespace MyClasses::UI
