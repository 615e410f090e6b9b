#pragma once
#include "framework/ui/MyGuiChartGraphic.h"

namespace MyClasses::UI {

// A disc or a ring around the pivot, whole or as an arc from the start angle, in the graphic's colour.
class MyGuiCircle : public MyGuiChartGraphic {
public:
    bool IsFill() const { return mIsFill; }
    void SetIsFill(bool value) { mIsFill = value; }
    float Thickness() const { return mThickness; }
    void SetThickness(float thickness);
    float Degrees() const { return mDegrees; }
    void SetDegrees(float degrees);
    int Density() const { return mDensity; }
    void SetDensity(int density);

    void PopulateMesh(engine::MeshBuilder& mesh) const override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool mIsFill { true };
    float mThickness { 3 };
    float mDegrees { 360 };
    int mDensity { 100 };
};

} // namespace MyClasses::UI
