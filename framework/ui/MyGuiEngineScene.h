#pragma once
#include "framework/ui/MyGuiHUD.h"
#include "framework/ui/MyGuiIds.h"
#include "framework/ui/MyGuiScene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MyClasses::UI {

enum class EEngineSceneState : int32_t {
    Idle = 0,
    Unload = 1,
    Unloading = 2,
    Load = 3,
    Loading = 4,
    PosLoad = 5,
    Update = 6,
};

// The run-time record of one configured engine scene: its state in the manager's engine-scene machine,
// its HUD and its screens, which it owns for the manager's whole life.
class MyGuiEngineScene {
public:
    MyGuiEngineScene(EEngineSceneID sceneID, std::string engineSceneName);

    EEngineSceneID ID() const { return mID; }
    EEngineSceneState State() const { return mState; }
    void SetState(EEngineSceneState state) { mState = state; }
    MyGuiHUD* HUD() const { return mHUD.get(); }
    void SetHUD(std::unique_ptr<MyGuiHUD> hud) { mHUD = std::move(hud); }
    const std::vector<std::unique_ptr<MyGuiScene>>& ListScene() const { return mListScene; }
    const std::string& Name() const { return mName; }

    // Null is ignored.
    void AddScene(std::unique_ptr<MyGuiScene> scene);
    // The first screen with that id, or null.
    MyGuiScene* FindScene(ESceneID sceneID) const;

private:
    EEngineSceneID mID;
    EEngineSceneState mState { EEngineSceneState::Idle };
    std::unique_ptr<MyGuiHUD> mHUD;
    std::vector<std::unique_ptr<MyGuiScene>> mListScene;
    std::string mName;
};

} // namespace MyClasses::UI
