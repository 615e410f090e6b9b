/*
 * Builds the chart's mesh as a fan: one outer vertex per value, then a centre vertex whose index
 * equals the number of values. Neighbouring outer vertices are joined to the centre, wrapping
 * round at the ends.
 */
#include "framework/ui/MyGuiRadarChart.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiRadarChart, "MyClasses::UI::MyGuiRadarChart");

void MyGuiRadarChart::PopulateMesh(engine::MeshBuilder& mesh) const
{
    mesh.Clear();
    const int count = static_cast<int>(mListVerticle.size());
    // Integer division: 7 values give steps of 51 degrees, leaving 54 for the last gap. No values
    // give 0 instead of dividing by zero.
    const int step = count > 0 ? static_cast<int>(MAX_ANGLE) / count : 0;
    for (int j = 0; j < count; ++j)
        mesh.AddVertex({ PointAt(static_cast<float>(j * step), mRadius / 2 * mListVerticle[j]), _color, glm::vec2(0.0f) });
    const int centre = mesh.AddVertex({ glm::vec3(0.0f), _color, glm::vec2(0.0f) });
    // Each wedge goes in once in each winding, so it shows whichever way it faces.
    for (int j = 0; j < count; ++j) {
        mesh.AddTriangle(centre, j, (j + count - 1) % count);
        mesh.AddTriangle(centre, j, (j + 1) % count);
    }
}

void MyGuiRadarChart::VisitFields(engine::FieldVisitor& v)
{
    MyGuiChartGraphic::VisitFields(v);
    engine::Field(v, "mListVerticle", mListVerticle);
}

} // namespace MyClasses::UI
