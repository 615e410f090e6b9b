/*
 * Keeps an engine scene's screens in the order they were added; since AddScene drops null,
 * FindScene can read each entry's id without a check.
 */
#include "framework/ui/MyGuiEngineScene.h"

namespace MyClasses::UI {

MyGuiEngineScene::MyGuiEngineScene(EEngineSceneID sceneID, std::string engineSceneName)
    : mID(sceneID)
    , mName(std::move(engineSceneName))
{
}

void MyGuiEngineScene::AddScene(std::unique_ptr<MyGuiScene> scene)
{
    if (scene)
        mListScene.push_back(std::move(scene));
}

MyGuiScene* MyGuiEngineScene::FindScene(ESceneID sceneID) const
{
    for (const auto& scene : mListScene)
        if (scene->ID() == sceneID)
            return scene.get();
    return nullptr;
}

} // namespace MyClasses::UI
