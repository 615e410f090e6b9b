/*
 * Picks a scale by aspect ratio and applies it to the object's transform, leaving the choice and
 * its conditions to the base class.
 */
#include "framework/ui/MyGuiScaler.h"

#include "engine/Registry.h"
#include "engine/Transform.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiScaler, "MyClasses::UI::MyGuiScaler");

// Four ratios, from about 2.21 down to 1.525, divide the screens among five scales.
MyGuiScaler::MyGuiScaler()
    : MyGuiRatioSelector({ glm::vec2 { 19.9f, 9 }, glm::vec2 { 17.9f, 9 }, glm::vec2 { 16.1f, 10 }, glm::vec2 { 3.05f, 2 } })
{
}

void MyGuiScaler::Scale()
{
    // Recorded before the test, so it happens even when no scale is applied.
    _RecordOrientation();
    if (!_PassesOrientation())
        return;
    // With no selection the current scale stays.
    if (auto setting = _Select())
        GetTransform()->SetLocalScale(Setting(*setting));
}

void MyGuiScaler::VisitFields(engine::FieldVisitor& v)
{
    _VisitSchedule(v);
    _VisitThresholds(v);
    engine::Field(v, "mHighestScale", mScales[0]);
    engine::Field(v, "mHighScale", mScales[1]);
    engine::Field(v, "mDefaultScale", mScales[2]);
    engine::Field(v, "mLowScale", mScales[3]);
    engine::Field(v, "mLowestScale", mScales[4]);
    _VisitDeviceOrientation(v);
    engine::Field(v, "mIsCurrentAnchorLoaded", mIsCurrentAnchorLoaded);
}

} // namespace MyClasses::UI
