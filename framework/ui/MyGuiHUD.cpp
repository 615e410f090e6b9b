/*
 * Takes an existing child of the HUD layer as the root object, or copies a template there, and
 * leaves it switched off until something activates it.
 */
#include "framework/ui/MyGuiHUD.h"

#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"

namespace MyClasses::UI {

MyGuiHUD::MyGuiHUD(std::string templateName)
    : MyGuiBase(std::move(templateName))
{
}

void MyGuiHUD::OnGuiInit()
{
    MyGuiBase::OnGuiInit();
    engine::GameObject* layer = MyGuiManager::Instance()->CanvasOnTopHUD();
    engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(layer, mTemplateName);
    if (!root)
        root = _CopyTemplate("MyGuiHUD", MyGuiManager::HUD_DIRECTORY, layer, mTemplateName);
    mRootObject = root;
    if (root)
        root->SetActive(false);
}

bool MyGuiHUD::OnGuiInvisible()
{
    if (mRootObject)
        mRootObject->SetActive(false);
    // True without a root object too, as there is then nothing to hide.
    return true;
}

} // namespace MyClasses::UI
