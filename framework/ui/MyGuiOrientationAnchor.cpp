/*
 * Keeps a UI rectangle matched to the device orientation. Anchor reads the orientation and applies
 * the matching rectangle; Update compares a fresh reading with the remembered one every frame and
 * calls Anchor only on a change.
 */
#include "framework/ui/MyGuiOrientationAnchor.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "framework/ui/MyGuiRatioSelector.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiOrientationAnchor, "MyClasses::UI::MyGuiOrientationAnchor");

void MyGuiOrientationAnchor::Anchor()
{
    // Remembered before the early return, so an object without a rect, or an orientation without a
    // rectangle, does not make Update call Anchor again every frame.
    mDeviceOrientation = MyGuiRatioSelector::ReadDeviceOrientation();
    auto* rect = GetGameObject()->GetRectTransform();
    if (!rect)
        return;
    if (MyGuiRatioSelector::IsPortrait(mDeviceOrientation))
        mPortrait.ApplyTo(*rect);
    else if (MyGuiRatioSelector::IsLandscape(mDeviceOrientation))
        mLandscape.ApplyTo(*rect);
}

void MyGuiOrientationAnchor::Update()
{
    if (MyGuiRatioSelector::ReadDeviceOrientation() != mDeviceOrientation)
        Anchor();
}

void MyGuiOrientationAnchor::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "mDelayAnchorTime", mDelayAnchorTime);
    mPortrait.VisitFields(v, "mPortrait");
    mLandscape.VisitFields(v, "mLandscape");
    engine::Field(v, "mIsCurrentAnchorLoaded", mIsCurrentAnchorLoaded);
    engine::Field(v, "mDeviceOrientation", mDeviceOrientation);
}

} // namespace MyClasses::UI
