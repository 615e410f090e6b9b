#include "engine/Transform.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "framework/MyClasses_FieldOfView_CharacterController.h"
#include "framework/MyFieldOfView.h"
#include "support/EngineTest.h"

#include <cmath>
#include <glm/geometric.hpp>

using namespace MyClasses;

class MyFieldOfViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        View = engine::GameObject::Create("Eye")->AddComponent<MyFieldOfView>();
        View->SetCutwayDistance(0);
    }

    // A world where rays at angles above `edge` hit at `far`, the others at `near` (or miss).
    void SplitWorld(float edge, std::optional<float> near, std::optional<float> far)
    {
        View->SetRayCast([edge, near, far](glm::vec2 origin, glm::vec2 dir, float, uint32_t) -> std::optional<MyFieldOfView::RayHit> {
            float angle = std::atan2(dir.x, dir.y) * 180.0f / static_cast<float>(M_PI);
            std::optional<float> d = angle > edge ? far : near;
            if (!d)
                return std::nullopt;
            return MyFieldOfView::RayHit { origin + dir * *d, *d };
        });
    }

    MyFieldOfView* View {};
};

TEST_F(MyFieldOfViewTest, OpenSpaceGivesAPlainSector)
{
    View->GetTransform()->SetPosition({ 3, 4, 0 });
    Step(1);
    const auto& mesh = View->Mesh();
    ASSERT_EQ(mesh.Vertices.size(), 62u); // 61 rays plus the centre
    EXPECT_EQ(mesh.Triangles.size(), 60u * 3);
    EXPECT_EQ(mesh.Vertices[0], glm::vec3(0));
    for (size_t i = 1; i < mesh.Vertices.size(); ++i)
        EXPECT_NEAR(glm::length(mesh.Vertices[i]), 5.0f, 1e-4f);
    // Heading up: the first ray is 60 degrees to the left of it, the last one step short of 60 right.
    EXPECT_NEAR(mesh.Vertices[1].x, 5 * std::sin(glm::radians(-60.0f)), 1e-4f);
    EXPECT_NEAR(mesh.Vertices.back().x, 5 * std::sin(glm::radians(-60.0f + 120.0f / 61 * 60)), 1e-4f);

    View->SetAngle(0);
    Step(1);
    EXPECT_EQ(View->Mesh().Vertices.size(), 2u);
    EXPECT_TRUE(View->Mesh().Triangles.empty());
}

TEST_F(MyFieldOfViewTest, FanTurnsWithTheObject)
{
    View->SetAngle(10);
    View->GetTransform()->SetLocalEulerAngles({ 0, 0, -90 }); // turned clockwise: now heading right
    SplitWorld(80, 2.0f, 2.0f);
    Step(1);
    for (size_t i = 1; i < View->Mesh().Vertices.size(); ++i)
        EXPECT_NEAR(glm::length(View->Mesh().Vertices[i]), 2.0f, 1e-4f); // every ray hit: it looks right
}

TEST_F(MyFieldOfViewTest, EdgesAreRefinedOnlyWhereRaysDisagree)
{
    struct Case {
        std::optional<float> Near, Far;
        size_t Vertices;
    };
    // 10 rays 1.8 degrees apart from -9 to 7.2; the edge lies between the rays at -1.8 and 0.
    const Case cases[] = {
        { 2.0f, 2.9f, 11 }, // hits that close make no edge
        { 2.0f, 3.1f, 13 }, // four bisection rounds find a point on either side
        { std::nullopt, 2.0f, 13 }, // miss to hit
        { 2.0f, 2.0f, 11 },
    };
    View->SetAngle(18);
    for (const Case& c : cases) {
        SplitWorld(-1, c.Near, c.Far);
        Step(1);
        EXPECT_EQ(View->Mesh().Vertices.size(), c.Vertices);
    }
    // The refinement points come in order: the previous ray's side, then the current ray's.
    SplitWorld(-1, 2.0f, 4.0f);
    Step(1);
    const auto& v = View->Mesh().Vertices;
    ASSERT_EQ(v.size(), 13u);
    EXPECT_NEAR(glm::length(v[5]), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::length(v[6]), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::length(v[7]), 4.0f, 1e-4f);
    EXPECT_NEAR(glm::length(v[8]), 4.0f, 1e-4f);
}

TEST_F(MyFieldOfViewTest, RefinementPointAtTheOriginIsDropped)
{
    View->SetAngle(18);
    // A wall right on the object beyond the edge: the bisection's hits lie at the world origin.
    SplitWorld(-1, std::nullopt, 0.0f);
    Step(1);
    EXPECT_EQ(View->Mesh().Vertices.size(), 12u); // only the miss-side point is kept
}

TEST_F(MyFieldOfViewTest, CirclesStopRaysOnTheirLayers)
{
    View->SetAngle(0);
    View->SetRayCast(MyFieldOfView::CircleObstacles({ { { 0, 3 }, 1, 2 } }));
    View->SetObstacleMask(1);
    Step(1);
    EXPECT_NEAR(View->Mesh().Vertices[1].y, 5.0f, 1e-4f);
    View->SetObstacleMask(3);
    Step(1);
    EXPECT_NEAR(View->Mesh().Vertices[1].y, 2.0f, 1e-4f);
}

TEST_F(MyFieldOfViewTest, AnglePerDrawIsClamped)
{
    View->SetAnglePerDraw(0);
    EXPECT_FLOAT_EQ(View->AnglePerDraw(), 0.1f);
    View->SetAnglePerDraw(10);
    EXPECT_FLOAT_EQ(View->AnglePerDraw(), 3.0f);
}

TEST_F(MyFieldOfViewTest, DemoBodyFacesThePointerAndMovesByTheKeys)
{
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* body = engine::GameObject::Create("Body")->AddComponent<MyClasses_FieldOfView_CharacterController>();
    body->GetGameObject()->AddComponent<MyFieldOfView>();
    glm::vec3 screen = camera->WorldToScreenPoint({ 3, 0, 0 }); // right of the body
    engine::Input::InjectPointerMove({ screen.x, screen.y });
    engine::Input::InjectKeyDown(engine::KeyCode::D);
    engine::Input::InjectKeyDown(engine::KeyCode::UpArrow);
    Step(1);
    glm::vec3 up = body->GetTransform()->Rotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(up.x, 1, 1e-3f);
    EXPECT_NEAR(up.y, 0, 1e-3f);
    EXPECT_NEAR(glm::length(body->Velocity()), 5, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, body->Velocity().y, 1e-4f);
    EXPECT_GT(body->GetTransform()->Position().x, 0);

    engine::Input::InjectKeyUp(engine::KeyCode::D);
    engine::Input::InjectKeyUp(engine::KeyCode::UpArrow);
    Step(1);
    EXPECT_EQ(body->Velocity(), glm::vec2(0));
}
