/*
 * Applies one of five stored rectangles to the object's RectTransform when the device and
 * orientation filters pass. Anchor records the orientation, checks both filters, asks the
 * inherited ratio selector for a level and hands that level's rectangle to the transform. When the
 * selector picks nothing, the transform stays as it was.
 */
#include "framework/ui/MyGuiAnchor.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "framework/MyUtilities.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiAnchor, "MyClasses::UI::MyGuiAnchor");

namespace {

// In step with mSettings, which VisitFields walks by the same index: entry 0 gets names such as
// mHighestPivot.
constexpr const char* SETTING_PREFIXES[] = { "mHighest", "mHigh", "mDefault", "mLow", "mLowest" };

} // namespace

MyGuiAnchor::MyGuiAnchor()
    : MyGuiRatioSelector({ glm::vec2 { 19.9f, 9 }, glm::vec2 { 17.9f, 9 }, glm::vec2 { 16.1f, 10 }, glm::vec2 { 3.05f, 2 } })
{
}

void MyGuiAnchor::Anchor()
{
    _RecordOrientation();
    if (!_PassesOS() || !_PassesOrientation())
        return;
    auto setting = _Select();
    auto* rect = GetGameObject()->GetRectTransform();
    if (setting && rect)
        Setting(*setting).ApplyTo(*rect);
}

bool MyGuiAnchor::_PassesOS() const
{
    switch (mOS) {
    case EOS::All: return true;
    // The game ships for one system, which answers to Mobile and Android alike.
    case EOS::Mobile:
    case EOS::Android: return MyUtilities::IsDeviceNotch() == (mDeviceType == EDeviceType::Notch);
    // Web, Standalone and iOS never match, so an anchor limited to one of them is never applied.
    default: return false;
    }
}

void MyGuiAnchor::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "mOS", mOS);
    engine::Field(v, "mDeviceType", mDeviceType);
    engine::Field(v, "mOrientation", mOrientation);
    engine::Field(v, "mLevel", mLevel);
    engine::Field(v, "mRoundingRatio", mRoundingRatio);
    engine::Field(v, "mFrequency", mFrequency);
    _VisitThresholds(v);
    for (size_t i = 0; i < mSettings.size(); ++i)
        mSettings[i].VisitFields(v, SETTING_PREFIXES[i]);
    _VisitDeviceOrientation(v);
    engine::Field(v, "mIsCurrentAnchorLoaded", mIsCurrentAnchorLoaded);
}

} // namespace MyClasses::UI
