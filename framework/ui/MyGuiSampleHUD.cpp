/*
 * Finds the back button once on init, listens to its clicks between enter and exit, and passes
 * each click to the manager as a step back. If the button is not found, the handle stays null and
 * enter and exit skip it.
 */
#include "framework/ui/MyGuiSampleHUD.h"

#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"

namespace MyClasses::UI {

MYGUI_REGISTER_HUD(MyGuiSampleHUD, "MyClasses::UI::MyGuiSampleHUD");

void MyGuiSampleHUD::OnGuiInit()
{
    MyGuiHUD::OnGuiInit();
    if (auto* go = MyUtilities::FindObject(mRootObject.Get(), "Something/ButtonBack"))
        _btnBack = go->GetComponent<MyGuiButton>();
}

void MyGuiSampleHUD::OnGuiEnter()
{
    MyGuiHUD::OnGuiEnter();
    if (_btnBack)
        _clickListener = _btnBack->OnEventPointerClick().AddListener([this](const engine::PointerEventData& data) { _OnClickBack(data); });
}

void MyGuiSampleHUD::OnGuiExit()
{
    MyGuiHUD::OnGuiExit();
    // Clears the button's whole click event, including listeners added elsewhere.
    if (_btnBack)
        _btnBack->OnEventPointerClick().RemoveAllListeners();
}

void MyGuiSampleHUD::_OnClickBack(const engine::PointerEventData&)
{
    MyGuiManager::Instance()->Back();
}

} // namespace MyClasses::UI
