/*
 * Compares the screen's aspect ratio with four threshold ratios and picks a setting, leaving what
 * is done with it to the derived class's _Evaluate(). Awake(), OnEnable() and Update() decide when
 * that runs. Screen and thresholds go through the same GetRatio(), so they are rounded alike and
 * can be compared for equality.
 */
#include "framework/ui/MyGuiRatioSelector.h"

#include "engine/Application.h"

#include <algorithm>
#include <cmath>

namespace MyClasses::UI {

double MyGuiRatioSelector::GetRatio(const glm::vec2& resolution) const
{
    // Dividing the longer side by the shorter makes 1920x1080 and 1080x1920 both about 1.7778,
    // which two digits turn into 1.78.
    float ratio = resolution.x > resolution.y ? resolution.x / resolution.y : resolution.y / resolution.x;
    double scale = std::pow(10.0, static_cast<int>(mRoundingRatio));
    // nearbyint follows the default rounding mode, which sends a tie to the even neighbour.
    return std::nearbyint(static_cast<double>(ratio) * scale) / scale;
}

double MyGuiRatioSelector::GetCurrentRatio() const
{
    return GetRatio({ static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()) });
}

int MyGuiRatioSelector::ReadDeviceOrientation()
{
    return static_cast<int>(engine::Screen::Orientation());
}

void MyGuiRatioSelector::Awake()
{
    if (mFrequency == EFrequency::OneTimeOnly)
        _Evaluate();
}

void MyGuiRatioSelector::OnEnable()
{
    if (mFrequency == EFrequency::EverytimeActive)
        _Evaluate();
}

void MyGuiRatioSelector::Update()
{
    // An evaluation must record the new orientation, or this test would stay true and evaluate
    // again every frame.
    if (mOrientation != EOrientation::Both && ReadDeviceOrientation() != mDeviceOrientation)
        _Evaluate();
}

bool MyGuiRatioSelector::_PassesOrientation() const
{
    switch (mOrientation) {
    // Testing for the opposite lets a value that is neither portrait nor landscape, such as 0,
    // pass both filters.
    case EOrientation::Portrait: return !IsLandscape(mDeviceOrientation);
    case EOrientation::Landscape: return !IsPortrait(mDeviceOrientation);
    default: return true;
    }
}

std::optional<MyGuiRatioSelector::ESetting> MyGuiRatioSelector::_Select() const
{
    double current = GetCurrentRatio();
    double highest = GetRatio(mRatios[0]);
    double high = GetRatio(mRatios[1]);
    // The thresholds have no entry for Default, so Low is at 2 here although ESetting::Low is 3.
    double low = GetRatio(mRatios[2]);
    double lowest = GetRatio(mRatios[3]);
    switch (mLevel) {
    case ELevel::One: return ESetting::Default;
    case ELevel::Three:
        // Three levels use strict comparisons: a ratio equal to a threshold stays Default.
        if (current > highest)
            return ESetting::Highest;
        if (current < lowest)
            return ESetting::Lowest;
        return ESetting::Default;
    case ELevel::Five:
        // Five levels include equality and test the outer threshold first; otherwise a ratio above
        // both would stop at High.
        if (current >= highest)
            return ESetting::Highest;
        if (current >= high)
            return ESetting::High;
        if (current <= lowest)
            return ESetting::Lowest;
        if (current <= low)
            return ESetting::Low;
        return ESetting::Default;
    }
    return std::nullopt;
}

void MyGuiRatioSelector::_VisitThresholds(engine::FieldVisitor& v)
{
    engine::Field(v, "mHighestRatio", mRatios[0]);
    engine::Field(v, "mHighRatio", mRatios[1]);
    engine::Field(v, "mLowRatio", mRatios[2]);
    engine::Field(v, "mLowestRatio", mRatios[3]);
}

void MyGuiRatioSelector::_VisitSchedule(engine::FieldVisitor& v)
{
    engine::Field(v, "mOrientation", mOrientation);
    engine::Field(v, "mLevel", mLevel);
    engine::Field(v, "mFrequency", mFrequency);
    engine::Field(v, "mRoundingRatio", mRoundingRatio);
}

} // namespace MyClasses::UI
