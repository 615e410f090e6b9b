#pragma once
#include "engine/Registry.h"
#include "framework/ui/MyGuiBase.h"
#include "framework/ui/MyGuiIds.h"

namespace MyClasses::UI {

// Base of the game's full screens; one is current at a time. Entering fades in from black, exiting
// fades out to black, and the manager waits for each fade.
class MyGuiScene : public MyGuiBase {
public:
    MyGuiScene(ESceneID id, std::string templateName, bool isInitWhenLoadEngineScene, bool isHideHUD, float fadeInDuration,
        float fadeOutDuration);

    ESceneID ID() const { return mID; }
    EEngineSceneID EngineSceneID() const { return mEngineSceneID; }
    void SetEngineSceneID(EEngineSceneID id) { mEngineSceneID = id; }
    bool IsInitWhenLoadEngineScene() const { return mIsInitWhenLoadEngineScene; }
    bool IsHideHUD() const { return mIsHideHUD; }
    float FadeInDuration() const { return mFadeInDuration; }
    float FadeOutDuration() const { return mFadeOutDuration; }

    // The child of the main canvas named after the template, else a copy of the template; ends inactive.
    void OnGuiInit() override;
    void OnGuiEnter() override;
    // Both true once the screen fading is idle.
    bool OnGuiVisible() override;
    void OnGuiUpdate(float deltaTime) override { (void)deltaTime; }
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    void OnGuiDestroy() override { MyGuiBase::OnGuiDestroy(); }
    // The device's back key, while the screen is in Update and no popup is up: goes back.
    virtual void OnGuiBackKey();

protected:
    ESceneID mID;
    EEngineSceneID mEngineSceneID { EEngineSceneID::MainEngineScene };
    bool mIsInitWhenLoadEngineScene;
    bool mIsHideHUD;
    float mFadeInDuration;
    float mFadeOutDuration;
};

} // namespace MyClasses::UI

// At namespace scope in the class's .cpp: lets the configuration name the class, simply or in full.
#define MYGUI_REGISTER_SCENE(Type, FullName) \
    static const bool ENGINE_CONCAT(sRegisteredMyGuiScene_, __LINE__) = [] { \
        ::engine::Registry::RegisterClass<Type, ::MyClasses::UI::MyGuiScene, ::MyClasses::UI::ESceneID, std::string, bool, bool, float, float>(FullName); \
        return true; \
    }()
