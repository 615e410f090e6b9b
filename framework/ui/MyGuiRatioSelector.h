#pragma once
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>

namespace MyClasses::UI {

// What the aspect-ratio components share: the rounded long-to-short ratio of the screen, the choice of
// one of five settings (Highest, High, Default, Low, Lowest) by that ratio, the orientation filter and
// the schedule that evaluates them (once at creation or at each enabling, and again whenever the
// device turns while the component is limited to one orientation).
class MyGuiRatioSelector : public engine::Behaviour {
public:
    enum class EOrientation : int32_t { Both = 0, Portrait = 1, Landscape = 2 };
    enum class ELevel : int32_t { One = 0, Three = 1, Five = 2 };
    enum class EFrequency : int32_t { OneTimeOnly = 0, EverytimeActive = 1 };
    // The value is the number of decimal digits kept.
    enum class ERoundingRatio : int32_t { OneDigit = 1, TwoDigits = 2 };
    // Index of a setting; thresholds exist for all but Default.
    enum class ESetting { Highest = 0, High = 1, Default = 2, Low = 3, Lowest = 4 };

    ELevel Level() const { return mLevel; }
    void SetLevel(ELevel value) { mLevel = value; }
    EFrequency Frequency() const { return mFrequency; }
    void SetFrequency(EFrequency value) { mFrequency = value; }
    ERoundingRatio RoundingRatio() const { return mRoundingRatio; }
    void SetRoundingRatio(ERoundingRatio value) { mRoundingRatio = value; }
    EOrientation Orientation() const { return mOrientation; }
    void SetOrientation(EOrientation value) { mOrientation = value; }
    // The device orientation read at the last evaluation (0 before any).
    int DeviceOrientation() const { return mDeviceOrientation; }
    // The stored threshold pairs in the order Highest, High, Low, Lowest.
    std::array<glm::vec2, 4>& ThresholdRatios() { return mRatios; }

    // Longer side over shorter side in single precision, then rounded half to even in double.
    double GetRatio(const glm::vec2& resolution) const;
    double GetCurrentRatio() const;

    // The device's orientation in the platform's numbering: portrait 1, upside down 2, landscape left 3, right 4.
    static int ReadDeviceOrientation();
    static bool IsPortrait(int orientation) { return orientation == 1 || orientation == 2; }
    static bool IsLandscape(int orientation) { return orientation == 3 || orientation == 4; }

protected:
    // Thresholds in the order Highest, High, Low, Lowest.
    using Thresholds = std::array<glm::vec2, 4>;

    explicit MyGuiRatioSelector(const Thresholds& defaults) : mRatios(defaults) { }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // The component's own evaluate operation.
    virtual void _Evaluate() = 0;

    // The first step of every evaluation, so that one stopped by a filter still records it.
    void _RecordOrientation() { mDeviceOrientation = ReadDeviceOrientation(); }
    bool _PassesOrientation() const;
    // The setting the level picks for the current ratio; none for an unknown level.
    std::optional<ESetting> _Select() const;

    // Fields named "mHighestRatio", "mHighRatio", "mLowRatio", "mLowestRatio".
    void _VisitThresholds(engine::FieldVisitor& v);
    void _VisitSchedule(engine::FieldVisitor& v);
    void _VisitDeviceOrientation(engine::FieldVisitor& v) { engine::Field(v, "mDeviceOrientation", mDeviceOrientation); }

    EOrientation mOrientation { EOrientation::Both };
    ELevel mLevel { ELevel::Three };
    EFrequency mFrequency { EFrequency::OneTimeOnly };
    ERoundingRatio mRoundingRatio { ERoundingRatio::TwoDigits };
    int mDeviceOrientation { 0 };
    Thresholds mRatios;
};

} // namespace MyClasses::UI
