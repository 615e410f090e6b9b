#pragma once
#include "engine/Subscription.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiScene.h"

namespace MyClasses::UI {

class MyGuiButton;

// How a screen is written on the framework: its button is found once, listened to while the screen is
// entered. The test button opens the sample popup.
class MyGuiSampleScene : public MyGuiScene {
public:
    using MyGuiScene::MyGuiScene;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override { return MyGuiScene::OnGuiVisible(); }
    void OnGuiUpdate(float deltaTime) override { (void)deltaTime; }
    void OnGuiExit() override;
    bool OnGuiInvisible() override { return MyGuiScene::OnGuiInvisible(); }
    void OnGuiBackKey() override;

private:
    void _OnClickTest(const engine::PointerEventData& eventData);

    engine::Handle<MyGuiButton> _btnTest;
    engine::Subscription _clickListener;
};

} // namespace MyClasses::UI
