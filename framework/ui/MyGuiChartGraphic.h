#pragma once
#include "engine/ui/MeshGraphic.h"

#include <glm/glm.hpp>

namespace MyClasses::UI {

// What the circle and the charts share: a radius taken from the rect at the start, a start angle, and
// points placed by angle in degrees clockwise from the top.
class MyGuiChartGraphic : public engine::MeshGraphic {
public:
    static constexpr float MAX_ANGLE = 360.0f;
    static constexpr int MIN_DENSITY = 1;
    static constexpr int MAX_DENSITY = 200;

    float Radius() const { return mRadius; }
    void SetRadius(float radius);
    float Rotation() const { return mRotation; }
    void SetRotation(float rotation);
    // Marks the mesh for a rebuild; needed after settings that do not redraw by themselves.
    void Refresh() { SetVerticesDirty(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The rect's smaller side becomes the radius.
    void Start() override;

    glm::vec3 PointAt(float degrees, float distance) const;
    // Steps of an arc drawn `density` steps per 100 degrees.
    static int StepCount(int density);
    static float StepAngle(int step, int density, float last);

    float mRadius { 100 };
    float mRotation { 0 };
};

} // namespace MyClasses::UI
