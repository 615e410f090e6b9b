#pragma once
#include "engine/Registry.h"
#include "framework/ui/MyGuiBase.h"

namespace MyClasses::UI {

class MyGuiScene;

// Base of an engine scene's optional heads-up display, shown above the screens while the current screen
// allows it.
class MyGuiHUD : public MyGuiBase {
public:
    explicit MyGuiHUD(std::string templateName);

    // The child of the HUD layer named after the template, else a copy of the template; ends inactive.
    void OnGuiInit() override;
    void OnGuiEnter() override { MyGuiBase::OnGuiEnter(); }
    bool OnGuiVisible() override { return true; }
    void OnGuiUpdate(float deltaTime) override { (void)deltaTime; }
    void OnGuiExit() override { }
    // Deactivates the root object.
    bool OnGuiInvisible() override;
    void OnGuiDestroy() override { MyGuiBase::OnGuiDestroy(); }
    // Told of each new current screen while the HUD stays shown.
    virtual void OnGuiSceneSwitch(MyGuiScene* scene) { (void)scene; }
};

} // namespace MyClasses::UI

// At namespace scope in the class's .cpp: lets the configuration name the class, simply or in full.
#define MYGUI_REGISTER_HUD(Type, FullName) \
    static const bool ENGINE_CONCAT(sRegisteredMyGuiHUD_, __LINE__) = [] { \
        ::engine::Registry::RegisterClass<Type, ::MyClasses::UI::MyGuiHUD, std::string>(FullName); \
        return true; \
    }()
