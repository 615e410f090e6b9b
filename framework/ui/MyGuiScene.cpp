/*
 * Gives a screen its root object and ties entering and exiting to the shared fading. Enter and
 * exit only start a fade; OnGuiVisible and OnGuiInvisible then report whether it has ended, so
 * they are meant to be asked repeatedly.
 */
#include "framework/ui/MyGuiScene.h"

#include "engine/ui/Canvas.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiSceneFading.h"

namespace MyClasses::UI {

namespace {
const char* const CLASS_NAME = "MyGuiScene";

MyGuiSceneFading* Fading()
{
    return MyGuiManager::Instance()->CurrentSceneFading();
}

// A missing fading counts as idle, otherwise a screen without one would never become visible or
// invisible.
bool IsFadingIdle()
{
    auto* fading = Fading();
    return !fading || !fading->IsFading();
}
} // namespace

MyGuiScene::MyGuiScene(ESceneID id, std::string templateName, bool isInitWhenLoadEngineScene, bool isHideHUD, float fadeInDuration,
    float fadeOutDuration)
    : MyGuiBase(std::move(templateName))
    , mID(id)
    , mIsInitWhenLoadEngineScene(isInitWhenLoadEngineScene)
    , mIsHideHUD(isHideHUD)
    , mFadeInDuration(fadeInDuration)
    , mFadeOutDuration(fadeOutDuration)
{
}

void MyGuiScene::OnGuiInit()
{
    MyGuiBase::OnGuiInit();
    engine::Canvas* canvas = MyGuiManager::Instance()->Canvas();
    engine::GameObject* layer = canvas ? canvas->GetGameObject() : nullptr;
    engine::GameObject* root = MyUtilities::FindObjectInFirstLayer(layer, mTemplateName);
    // A child already under the canvas is reused, which avoids a second copy when the screen is
    // initialised again.
    if (!root)
        root = _CopyTemplate(CLASS_NAME, MyGuiManager::SCENE_DIRECTORY, layer, mTemplateName);
    mRootObject = root;
    // The root stays hidden after init, whether it was found or copied.
    if (root)
        root->SetActive(false);
}

void MyGuiScene::OnGuiEnter()
{
    MyGuiBase::OnGuiEnter();
    if (auto* fading = Fading())
        fading->FadeIn(mFadeInDuration);
}

bool MyGuiScene::OnGuiVisible()
{
    return IsFadingIdle();
}

void MyGuiScene::OnGuiExit()
{
    if (auto* fading = Fading())
        fading->FadeOut(mFadeOutDuration);
}

bool MyGuiScene::OnGuiInvisible()
{
    return IsFadingIdle();
}

void MyGuiScene::OnGuiBackKey()
{
    MyGuiManager::Instance()->Back();
}

} // namespace MyClasses::UI
