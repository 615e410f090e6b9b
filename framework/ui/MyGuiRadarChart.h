#pragma once
#include "framework/ui/MyGuiChartGraphic.h"

#include <vector>

namespace MyClasses::UI {

// A filled star polygon, one spoke per value from the start angle; a value of 1 reaches half of Radius.
// Spokes are spaced by whole degrees, so with counts that do not divide 360 the last gap is wider.
class MyGuiRadarChart : public MyGuiChartGraphic {
public:
    // For changing the values in place; Refresh() then shows the change.
    std::vector<float>& Verticles() { return mListVerticle; }

    void PopulateMesh(engine::MeshBuilder& mesh) const override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::vector<float> mListVerticle { 1, 1, 1, 1, 1, 1 };
};

} // namespace MyClasses::UI
