/*
 * Drives the circle, pie and radar widgets and checks the vertices, colours and indices they put
 * in their meshes. A test builds a widget on a rect that already has its size, steps one frame so
 * that start-up can derive the radius from that rect, changes settings and then reads Mesh().
 * Custom radii are set after that step, since start-up assigns the radius itself.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/ui/MyGuiCircle.h"
#include "framework/ui/MyGuiPieChart.h"
#include "framework/ui/MyGuiRadarChart.h"

#include <cmath>
#include <vector>

using MyClasses::UI::MyGuiCircle;
using MyClasses::UI::MyGuiPieChart;
using MyClasses::UI::MyGuiRadarChart;

namespace {

class ChartTest : public EngineTest {
protected:
    template<class T>
    T* Make(glm::vec2 size = { 100, 100 })
    {
        auto* go = engine::GameObject::CreateUI("Chart");
        go->GetRectTransform()->SetSizeDelta(size);
        return go->AddComponent<T>();
    }
};

// Angle of a point, clockwise from the top, in 0..360.
float AngleOf(const glm::vec3& p)
{
    // Passing x before y measures from the +y axis and turns clockwise: (1, 0) gives 90. The left
    // half comes out negative, so (-1, 0) gives -90 and is lifted to 270.
    float degrees = glm::degrees(std::atan2(p.x, p.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

TEST_F(ChartTest, StartTakesTheRectsSmallerSideAsRadius)
{
    auto* circle = Make<MyGuiCircle>({ 300, 80 });
    auto* radar = Make<MyGuiRadarChart>({ 50, 120 });
    Step(1);
    EXPECT_FLOAT_EQ(circle->Radius(), 80);
    EXPECT_FLOAT_EQ(radar->Radius(), 50);
}

TEST_F(ChartTest, SettersClampAndOnlySomeRedraw)
{
    auto* circle = Make<MyGuiCircle>();
    Step(1);
    // The mesh is read first so that the widget is not dirty when the setters run; without that
    // starting point the check after SetIsFill would prove nothing.
    circle->Mesh();
    ASSERT_FALSE(circle->VerticesDirty());

    circle->SetDensity(0);
    EXPECT_EQ(circle->Density(), 1);
    circle->SetDensity(500);
    EXPECT_EQ(circle->Density(), 200);
    circle->SetIsFill(false);
    EXPECT_FALSE(circle->VerticesDirty()) << "density and fill wait for Refresh";

    // An angle out of range is clamped, not wrapped: 400 becomes 360 rather than 40. Rotation
    // marks the mesh dirty without a Refresh.
    circle->SetRotation(400);
    EXPECT_FLOAT_EQ(circle->Rotation(), 360);
    EXPECT_TRUE(circle->VerticesDirty());
    circle->SetDegrees(-5);
    EXPECT_FLOAT_EQ(circle->Degrees(), 0);

    auto* pie = Make<MyGuiPieChart>();
    pie->SetFill(120);
    EXPECT_FLOAT_EQ(pie->Fill(), 100);
}

TEST_F(ChartTest, CircleDrawsOneQuadPerStepAlongItsArc)
{
    auto* circle = Make<MyGuiCircle>();
    Step(1);
    // Both ends of the arc get a step, so 360 degrees take 361 quads and the 90-degree arc below
    // takes 91.
    EXPECT_EQ(circle->Mesh().Vertices.size(), 361u * 4u) << "defaults: whole disc in 1-degree steps";

    circle->SetRadius(100);
    circle->SetDegrees(90);
    const auto& mesh = circle->Mesh();
    ASSERT_EQ(mesh.Vertices.size(), 91u * 4u);
    EXPECT_EQ(mesh.Indices.size(), 91u * 6u);
    // Vertex 1 is the rim point at the quad's own angle, and from the second quad on vertex 0
    // repeats the rim point of the quad before. Quad 90 has its rim point at index 361, a quarter
    // turn from the top.
    const auto& first = mesh.Vertices[1].Position;
    const auto& last = mesh.Vertices[90 * 4 + 1].Position;
    EXPECT_NEAR(first.x, 0, 1e-3f);
    EXPECT_NEAR(first.y, 100, 1e-3f);
    EXPECT_NEAR(last.x, 100, 1e-3f);
    EXPECT_NEAR(last.y, 0, 1e-3f);
    EXPECT_NEAR(AngleOf(mesh.Vertices[45 * 4 + 1].Position), 45, 1e-3f);
    for (int q = 1; q < 91; ++q)
        EXPECT_EQ(mesh.Vertices[q * 4].Position, mesh.Vertices[(q - 1) * 4 + 1].Position) << "quads join at " << q;
}

TEST_F(ChartTest, RingKeepsItsInnerEdgeAtRadiusMinusThickness)
{
    auto* circle = Make<MyGuiCircle>();
    Step(1);
    circle->SetIsFill(false);
    circle->SetThickness(10);
    circle->SetRadius(50);
    circle->SetRotation(90);
    const auto& mesh = circle->Mesh();
    // Vertex 2 lies on the inner edge, 50 - 10 = 40 from the centre. Quad 100 is checked by
    // distance alone, so its angle plays no part.
    const auto& inner = mesh.Vertices[2].Position;
    EXPECT_NEAR(inner.x, 40, 1e-3f) << "rotation 90 starts at 3 o'clock";
    EXPECT_NEAR(inner.y, 0, 1e-3f);
    EXPECT_NEAR(glm::length(mesh.Vertices[100 * 4 + 2].Position), 40, 1e-3f);
}

TEST_F(ChartTest, PieColoursEachWedgeByThePieceItFallsIn)
{
    auto* pie = Make<MyGuiPieChart>();
    Step(1);
    pie->SetFill(50);
    const auto& mesh = pie->Mesh();
    const engine::Color red { 1, 0, 0, 1 }, green { 0, 1, 0, 1 }, blue { 0, 0, 1, 1 };
    size_t reds = 0, greens = 0;
    float lastAngle = 0;
    for (size_t q = 0; q < mesh.Vertices.size(); q += 4) {
        const auto& rim = mesh.Vertices[q + 1];
        const float angle = AngleOf(rim.Position);
        EXPECT_NEAR(glm::length(rim.Position), 50, 1e-3f) << "drawn radius is half of Radius";
        EXPECT_NE(rim.VertexColor, blue);
        if (rim.VertexColor == red) {
            ++reds;
            // Both branches allow a hair around 108, so a wedge exactly on the border may take
            // either colour.
            EXPECT_LE(angle, 108 + 1e-3f);
        } else {
            ++greens;
            EXPECT_EQ(rim.VertexColor, green);
            EXPECT_GE(angle, 108 - 1e-3f);
        }
        EXPECT_EQ(mesh.Vertices[q + 2].VertexColor, rim.VertexColor) << "opaque centre";
        EXPECT_EQ(mesh.Vertices[q + 3].VertexColor, engine::Color(0.0f));
        lastAngle = angle;
    }
    // The counts keep the loop from passing on an empty or one-coloured mesh. The last angle shows
    // that a fill of 50 ends the sweep at half a turn.
    EXPECT_GT(reds, 100u);
    EXPECT_GT(greens, 70u);
    EXPECT_NEAR(lastAngle, 180, 1e-3f);
}

TEST_F(ChartTest, TransparentPieFadesEveryWedgeToAClearCentre)
{
    auto* pie = Make<MyGuiPieChart>();
    Step(1);
    pie->SetIsTransparency(true);
    pie->Refresh();
    const auto& mesh = pie->Mesh();
    ASSERT_FALSE(mesh.Vertices.empty());
    for (size_t q = 0; q < mesh.Vertices.size(); q += 4) {
        EXPECT_EQ(mesh.Vertices[q + 1].VertexColor.a, 1);
        // The rim stays opaque while the centre is clear, so interpolation across the wedge makes
        // the fade.
        EXPECT_EQ(mesh.Vertices[q + 2].VertexColor, engine::Color(0.0f));
        EXPECT_EQ(mesh.Vertices[q + 2].Position, glm::vec3(0.0f));
    }
}

TEST_F(ChartTest, RadarPlacesSpokesByValueAndCoversEachWedgeBothWays)
{
    auto* radar = Make<MyGuiRadarChart>();
    Step(1);
    radar->SetRadius(100);
    radar->Verticles() = { 1, 0.5f, 1, 0.5f };
    radar->Refresh();
    const auto& mesh = radar->Mesh();
    // Four values stand 360 / 4 = 90 degrees apart, clockwise from the top. Value 1 reaches 50,
    // half the radius of 100, and 0.5 reaches 25. The centre comes last, at index 4.
    const std::vector<glm::vec2> spokes { { 0, 50 }, { 25, 0 }, { 0, -50 }, { -25, 0 }, { 0, 0 } };
    ASSERT_EQ(mesh.Vertices.size(), spokes.size());
    for (size_t i = 0; i < spokes.size(); ++i) {
        EXPECT_NEAR(mesh.Vertices[i].Position.x, spokes[i].x, 1e-3f) << i;
        EXPECT_NEAR(mesh.Vertices[i].Position.y, spokes[i].y, 1e-3f) << i;
    }
    // Each spoke gives two triangles, one to its previous neighbour and one to its next. The wedge
    // between spokes 0 and 3 thus appears as 4, 0, 3 and as 4, 3, 0, once in each winding.
    EXPECT_EQ(mesh.Indices, (std::vector<int> { 4, 0, 3, 4, 0, 1, 4, 1, 0, 4, 1, 2, 4, 2, 1, 4, 2, 3, 4, 3, 2, 4, 3, 0 }));

    radar->Verticles() = std::vector<float>(7, 1.0f);
    radar->Refresh();
    // 360 / 7 is cut to 51, so spoke 6 stands at 6 x 51 = 306 instead of about 308.6, and the
    // closing wedge is 54 degrees wide.
    EXPECT_NEAR(AngleOf(radar->Mesh().Vertices[6].Position), 306, 1e-3f) << "whole-degree step of 51";

    radar->Verticles().clear();
    radar->Refresh();
    EXPECT_EQ(radar->Mesh().Vertices.size(), 1u);
    EXPECT_TRUE(radar->Mesh().Indices.empty());
}
