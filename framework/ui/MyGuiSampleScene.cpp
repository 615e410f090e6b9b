/*
 * Finds the test button on init, listens to it from enter until exit, and has the manager show the
 * sample popup on a click. The back key asks the manager to go back.
 */
#include "framework/ui/MyGuiSampleScene.h"

#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiSamplePopup.h"

namespace MyClasses::UI {

MYGUI_REGISTER_SCENE(MyGuiSampleScene, "MyClasses::UI::MyGuiSampleScene");

void MyGuiSampleScene::OnGuiInit()
{
    // Must run first: the base finds or copies the root object that the lookup below searches.
    MyGuiScene::OnGuiInit();
    if (auto* go = MyUtilities::FindObject(mRootObject.Get(), "Something/ButtonTest"))
        _btnTest = go->GetComponent<MyGuiButton>();
}

void MyGuiSampleScene::OnGuiEnter()
{
    MyGuiScene::OnGuiEnter();
    if (_btnTest)
        _clickListener = _btnTest->OnEventPointerClick().AddListener([this](const engine::PointerEventData& data) { _OnClickTest(data); });
}

void MyGuiSampleScene::OnGuiExit()
{
    MyGuiScene::OnGuiExit();
    if (_btnTest)
        _btnTest->OnEventPointerClick().RemoveAllListeners();
}

void MyGuiSampleScene::OnGuiBackKey()
{
    MyGuiManager::Instance()->Back();
}

void MyGuiSampleScene::_OnClickTest(const engine::PointerEventData&)
{
    MyGuiManager::Instance()->ShowPopup(MyGuiSamplePopup::ID_SAMPLE);
}

} // namespace MyClasses::UI
