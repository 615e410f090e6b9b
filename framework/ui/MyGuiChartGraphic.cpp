/*
 * Holds the radius and start angle that a round graphic is drawn with and turns angle and distance
 * into mesh points. Changing either one marks the mesh for a rebuild, during which derived classes
 * walk an arc with the step helpers and PointAt.
 */
#include "framework/ui/MyGuiChartGraphic.h"

#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace MyClasses::UI {

void MyGuiChartGraphic::SetRadius(float radius)
{
    mRadius = radius;
    Refresh();
}

void MyGuiChartGraphic::SetRotation(float rotation)
{
    mRotation = std::clamp(rotation, 0.0f, MAX_ANGLE);
    Refresh();
}

void MyGuiChartGraphic::Start()
{
    // Replaces a radius set or read before the start.
    const engine::Rect rect = GetRectTransform()->GetRect();
    mRadius = std::min(rect.Width, rect.Height);
    Refresh();
}

glm::vec3 MyGuiChartGraphic::PointAt(float degrees, float distance) const
{
    // Sine gives x and cosine y, so 0 degrees points up and 90 to the right.
    const float radians = glm::radians(degrees + mRotation);
    return { distance * std::sin(radians), distance * std::cos(radians), 0.0f };
}

// Truncation plus one rounds up: density 1 gives 3 + 1 = 4 steps, at 100, 200, 300 and 400, the
// last clamped to 360 by StepAngle.
int MyGuiChartGraphic::StepCount(int density) { return static_cast<int>(static_cast<float>(density) * 3.6f) + 1; }

float MyGuiChartGraphic::StepAngle(int step, int density, float last)
{
    return std::clamp(static_cast<float>(step) * 100.0f / static_cast<float>(density), 0.0f, last);
}

void MyGuiChartGraphic::VisitFields(engine::FieldVisitor& v)
{
    engine::MeshGraphic::VisitFields(v);
    engine::Field(v, "mRadius", mRadius);
    engine::Field(v, "mRotation", mRotation);
    // The setter clamps the value just read and marks the mesh for a rebuild.
    if (v.IsReading())
        SetRotation(mRotation);
}

} // namespace MyClasses::UI
