/*
 * Draws a disc or ring as a fan of quads, one for each angle step up to the arc's end. The setters
 * and VisitFields keep degrees and density in range, and PopulateMesh relies on that when it walks
 * the steps.
 */
#include "framework/ui/MyGuiCircle.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

#include <algorithm>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiCircle, "MyClasses::UI::MyGuiCircle");

void MyGuiCircle::SetThickness(float thickness)
{
    mThickness = thickness;
    Refresh();
}

void MyGuiCircle::SetDegrees(float degrees)
{
    mDegrees = std::clamp(degrees, 0.0f, MAX_ANGLE);
    Refresh();
}

// The lower bound of 1 keeps StepAngle from dividing by zero. The mesh is not marked here, so call
// Refresh to have the new density drawn.
void MyGuiCircle::SetDensity(int density) { mDensity = std::clamp(density, MIN_DENSITY, MAX_DENSITY); }

void MyGuiCircle::PopulateMesh(engine::MeshBuilder& mesh) const
{
    mesh.Clear();
    const int steps = StepCount(mDensity);
    const glm::vec3 centre { 0.0f };
    glm::vec3 previousOuter = centre;
    glm::vec3 previousInner = centre;
    // With density 1 and 360 degrees the angles are 0, 100, 200, 300 and 360, which makes five
    // quads. The first has no area, since its corners all lie on the start ray; it only sets the
    // previous edge.
    for (int i = 0;; ++i) {
        const float angle = StepAngle(i, mDensity, mDegrees);
        const glm::vec3 outer = PointAt(angle, mRadius);
        // For a disc both inner corners are the centre, so the quad narrows to a triangle.
        const glm::vec3 inner = mIsFill ? centre : PointAt(angle, mRadius - mThickness);
        const engine::UIVertex quad[4] {
            { previousOuter, _color, { 0, 1 } },
            { outer, _color, { 1, 1 } },
            { inner, _color, { 1, 0 } },
            { previousInner, _color, { 0, 0 } },
        };
        mesh.AddQuad(quad);
        // The quad is added before this test, so the arc's exact end is drawn; the step count is a
        // second bound on the loop.
        if (angle >= mDegrees || i + 1 > steps)
            return;
        previousOuter = outer;
        previousInner = inner;
    }
}

void MyGuiCircle::VisitFields(engine::FieldVisitor& v)
{
    MyGuiChartGraphic::VisitFields(v);
    engine::Field(v, "mIsFill", mIsFill);
    engine::Field(v, "mThickness", mThickness);
    engine::Field(v, "mDegrees", mDegrees);
    engine::Field(v, "mDensity", mDensity);
    if (!v.IsReading())
        return;
    SetDegrees(mDegrees);
    SetDensity(mDensity);
}

} // namespace MyClasses::UI
