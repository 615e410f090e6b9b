#pragma once
#include "engine/Subscription.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/ui/MyGuiPopup.h"

namespace MyClasses::UI {

class MyGuiButton;

// How a popup is written on the framework: its close button hides it.
class MyGuiSamplePopup : public MyGuiPopup {
public:
    // The sample's own entry in the popup table, apart from the game's ids.
    static constexpr EPopupID ID_SAMPLE = static_cast<EPopupID>(100);

    using MyGuiPopup::MyGuiPopup;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override { return MyGuiPopup::OnGuiVisible(); }
    void OnGuiUpdate(float deltaTime) override { (void)deltaTime; }
    void OnGuiExit() override;
    bool OnGuiInvisible() override { return MyGuiPopup::OnGuiInvisible(); }
    void OnGuiBackKey() override;

private:
    void _OnClickClose(const engine::PointerEventData& eventData);

    engine::Handle<MyGuiButton> _btnClose;
    engine::Subscription _clickListener;
};

} // namespace MyClasses::UI
