#pragma once
#include "engine/Behaviour.h"
#include "framework/ui/MyGuiAnchorRect.h"

namespace MyClasses::UI {

// Places its object's UI rectangle by the device orientation: one rectangle for portrait, one for
// landscape. An orientation that is neither is only remembered.
class MyGuiOrientationAnchor : public engine::Behaviour {
public:
    MyGuiAnchorRect& Portrait() { return mPortrait; }
    MyGuiAnchorRect& Landscape() { return mLandscape; }
    int DeviceOrientation() const { return mDeviceOrientation; }

    void Anchor();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override { Anchor(); }
    void OnEnable() override { Anchor(); }
    void Update() override;

private:
    float mDelayAnchorTime { 0 };
    MyGuiAnchorRect mPortrait;
    MyGuiAnchorRect mLandscape;
    bool mIsCurrentAnchorLoaded { false };
    int mDeviceOrientation { 0 };
};

} // namespace MyClasses::UI
