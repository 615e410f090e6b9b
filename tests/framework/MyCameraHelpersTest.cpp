/*
 * Steps the engine by hand to check a camera that follows a target in 2D and one that orbits a
 * target. The follower is judged by its position after a number of steps, the orbit by the camera
 * position straight after each Rotate call. The static helpers for damping and angle clamping are
 * tested directly with numbers. Results of trigonometry or gradual motion are compared with a
 * tolerance.
 */
#include "framework/MyCameraFollow2D.h"
#include "framework/MyCameraRotateAround.h"
#include "support/EngineTest.h"

#include <glm/geometric.hpp>

using namespace MyClasses;

class MyCameraHelpersTest : public EngineTest { };

TEST_F(MyCameraHelpersTest, FollowerApproachesItsTargetAndKeepsItsDepth)
{
    auto* follower = engine::GameObject::Create("Camera")->AddComponent<MyCameraFollow2D>();
    follower->GetTransform()->SetPosition({ 0, 0, -10 });
    Step(5);
    EXPECT_EQ(follower->GetTransform()->Position(), glm::vec3(0, 0, -10)); // no target: nothing moves

    auto* target = engine::GameObject::Create("Target")->GetTransform();
    target->SetPosition({ 4, -2, 3 });
    follower->SetTarget(target);
    // One step must cover part of the way, not all of it, which tells smoothing from a jump.
    Step(1);
    glm::vec3 first = follower->GetTransform()->Position();
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 4);
    EXPECT_LT(first.y, 0);
    EXPECT_GT(follower->Velocity().x, 0);
    Step(60);
    glm::vec3 settled = follower->GetTransform()->Position();
    EXPECT_NEAR(settled.x, 4, 1e-3f);
    EXPECT_NEAR(settled.y, -2, 1e-3f);
    // Compared exactly: the target's depth of 3 must not be blended into the camera's -10.
    EXPECT_EQ(settled.z, -10);
}

TEST_F(MyCameraHelpersTest, BoundFollowerStopsAtTheRectangle)
{
    auto* follower = engine::GameObject::Create("Camera")->AddComponent<MyCameraFollow2D>();
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    // The target lies far beyond the right edge at x = 10, so the follower has to rest on the edge
    // rather than reach 50.
    target->SetPosition({ 50, 0, 0 });
    follower->SetTarget(target);
    follower->SetBound(true, { -10, -5 }, { 10, 5 });
    Step(120);
    EXPECT_FLOAT_EQ(follower->GetTransform()->Position().x, 10);
}

TEST_F(MyCameraHelpersTest, SmoothDampNeverOvershoots)
{
    float velocity = 0;
    float value = 0;
    for (int i = 0; i < 200; ++i) {
        value = MyCameraFollow2D::SmoothDamp(value, 1, velocity, 0.05f, 1.0f / 3);
        // Checked after each step, because an overshoot that later settles back would escape a
        // test of the final value.
        EXPECT_LE(value, 1.0f);
    }
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(MyCameraFollow2D::SmoothDamp(2, 5, velocity, 0, 0), 2); // a paused frame moves nothing
}

TEST_F(MyCameraHelpersTest, AnglesWrapOnceThenClamp)
{
    struct Case {
        float Angle, Min, Max, Expected;
    };
    // 730 shows the single wrap: it becomes 370, which stays within 1000 but is cut to 90 by the
    // narrower limit. Wrapping fully would give 10 in both rows. NO_LIMIT on both sides leaves the
    // angle as it is.
    const Case cases[] = {
        { 370, -90, 90, 10 },
        { -370, -90, 90, -10 },
        { 730, -1000, 1000, 370 },
        { 730, -90, 90, 90 },
        { 45, -MyCameraRotateAround::NO_LIMIT, MyCameraRotateAround::NO_LIMIT, 45 },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MyCameraRotateAround::ClampAngle(c.Angle, c.Min, c.Max), c.Expected) << c.Angle;
}

TEST_F(MyCameraHelpersTest, OrbitKeepsTheDistanceToItsCentre)
{
    auto* orbit = engine::GameObject::Create("Orbit")->AddComponent<MyCameraRotateAround>();
    auto* camera = engine::GameObject::Create("Camera")->GetTransform();
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    camera->SetPosition({ 0, 0, -10 });
    target->SetPosition({ 0, 0, 0 });
    orbit->Rotate(10, 10); // before Setup: nothing
    EXPECT_EQ(camera->Position(), glm::vec3(0, 0, -10));

    orbit->Setup(camera, target, false);
    orbit->Rotate(90, 0); // a quarter turn of yaw: from behind the target to its left
    EXPECT_NEAR(camera->Position().x, -10, 1e-4f);
    EXPECT_NEAR(camera->Position().z, 0, 1e-4f);
    EXPECT_NEAR(orbit->CameraOriginalEulerAngles().y, 90, 1e-4f);

    orbit->SetVerticalAxisLimit(-30, 30);
    // The limit applies to the resulting pitch, so 80 ends at 30, and the check below shows that
    // the camera is still 10 units away.
    orbit->Rotate(0, 80);
    EXPECT_FLOAT_EQ(orbit->CameraOriginalEulerAngles().x, 30);
    EXPECT_NEAR(glm::length(camera->Position() - target->Position()), 10, 1e-4f);

    // Keeping the offset moves the centre with the camera's x-y offset from the target.
    camera->SetPosition({ 2, 1, -10 });
    // glm::quat takes w first, so this is the identity, and the second half starts from an
    // unturned camera.
    camera->SetRotation(glm::quat(1, 0, 0, 0));
    orbit->Setup(camera, target, true);
    EXPECT_EQ(orbit->CameraOriginalOffset(), glm::vec2(2, 1));
    // The centre is now (2, 1, 0). Half a turn takes z from -10 to 10 and leaves x and y alone;
    // around the target itself x would have become -2.
    orbit->Rotate(180, 0);
    EXPECT_NEAR(camera->Position().x, 2, 1e-4f);
    EXPECT_NEAR(camera->Position().y, 1, 1e-4f);
    EXPECT_NEAR(camera->Position().z, 10, 1e-4f);
}
