#pragma once
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/ui/MyGuiRatioSelector.h"

#include <array>
#include <glm/glm.hpp>
#include <string>

namespace MyClasses::UI {

// Sets the grid layout on its object by the screen's aspect ratio, picking one of up to five settings.
class MyGuiGridLayoutGroup : public MyGuiRatioSelector {
public:
    struct GridSetting {
        glm::vec2 CellSize { 0.0f };
        glm::vec2 Spacing { 0.0f };
        engine::GridLayoutGroup::Constraint Constraint { engine::GridLayoutGroup::Constraint::Flexible };
        int ConstraintCount { 0 };
    };

    MyGuiGridLayoutGroup();

    GridSetting& Setting(ESetting setting) { return mSettings[static_cast<size_t>(setting)]; }

    // An object without a grid layout is left alone.
    void Layout();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void _Evaluate() override { Layout(); }

private:
    std::array<GridSetting, 5> mSettings;
    bool mIsCurrentRefreshLoaded { false };
};

} // namespace MyClasses::UI
