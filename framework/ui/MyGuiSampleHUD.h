#pragma once
#include "engine/Subscription.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiHUD.h"

namespace MyClasses::UI {

class MyGuiButton;

// How a heads-up display is written on the framework: its back button goes back.
class MyGuiSampleHUD : public MyGuiHUD {
public:
    using MyGuiHUD::MyGuiHUD;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiUpdate(float deltaTime) override { (void)deltaTime; }
    void OnGuiExit() override;
    void OnGuiSceneSwitch(MyGuiScene* scene) override { (void)scene; }

private:
    void _OnClickBack(const engine::PointerEventData& eventData);

    engine::Handle<MyGuiButton> _btnBack;
    engine::Subscription _clickListener;
};

} // namespace MyClasses::UI
