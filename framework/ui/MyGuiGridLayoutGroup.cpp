/*
 * Applies one of five stored sets of cell size, spacing and constraint to the grid layout on the
 * same object, leaving the orientation check and the choice of set to the base class.
 * VisitFields() passes the sets through under flat names, built from one prefix per set.
 */
#include "framework/ui/MyGuiGridLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiGridLayoutGroup, "MyClasses::UI::MyGuiGridLayoutGroup");

namespace {

// Same order as mSettings and THRESHOLD_OF; moving an entry would tie saved fields to another
// setting.
constexpr const char* SETTING_PREFIXES[] = { "mHighest", "mHigh", "mDefault", "mLow", "mLowest" };

} // namespace

MyGuiGridLayoutGroup::MyGuiGridLayoutGroup()
    : MyGuiRatioSelector({ glm::vec2 { 19, 9 }, glm::vec2 { 18, 9 }, glm::vec2 { 16, 10 }, glm::vec2 { 4.2f, 3 } })
{
}

void MyGuiGridLayoutGroup::Layout()
{
    _RecordOrientation();
    if (!_PassesOrientation())
        return;
    auto setting = _Select();
    auto* grid = GetComponent<engine::GridLayoutGroup>();
    if (!setting || !grid)
        return;
    const GridSetting& chosen = Setting(*setting);
    grid->SetCellSize(chosen.CellSize);
    grid->SetSpacing(chosen.Spacing);
    grid->SetConstraint(chosen.Constraint);
    grid->SetConstraintCount(chosen.ConstraintCount);
}

void MyGuiGridLayoutGroup::VisitFields(engine::FieldVisitor& v)
{
    _VisitSchedule(v);
    // Four ratios divide five settings, so the default has none and is marked -1. For i = 3 the
    // entry 2 ties "mLowRatio" to mRatios[2]; for i = 2 no ratio field is visited.
    static constexpr int THRESHOLD_OF[] = { 0, 1, -1, 2, 3 };
    for (size_t i = 0; i < mSettings.size(); ++i) {
        std::string prefix = SETTING_PREFIXES[i];
        if (THRESHOLD_OF[i] >= 0)
            engine::Field(v, prefix + "Ratio", mRatios[static_cast<size_t>(THRESHOLD_OF[i])]);
        engine::Field(v, prefix + "CellSize", mSettings[i].CellSize);
        engine::Field(v, prefix + "Spacing", mSettings[i].Spacing);
        engine::Field(v, prefix + "Constraint", mSettings[i].Constraint);
        engine::Field(v, prefix + "ConstraintCount", mSettings[i].ConstraintCount);
    }
    _VisitDeviceOrientation(v);
    engine::Field(v, "mIsCurrentRefreshLoaded", mIsCurrentRefreshLoaded);
}

} // namespace MyClasses::UI
