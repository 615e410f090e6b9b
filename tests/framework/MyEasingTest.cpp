/*
 * Checks Bezier points and easing values against numbers worked out by hand. The curve functions
 * take a parameter that is clamped to 0 to 1, and the easing functions build on control points in
 * a unit box. Kinds of easing without a curve of their own have fixed fallbacks, which are tested
 * beside the regular ones.
 */
#include <gtest/gtest.h>

#include "framework/MyBezier.h"
#include "framework/MyEasing.h"

#include <cmath>

using MyClasses::MyBezier;
using MyClasses::MyEasing;
using Ease = MyEasing::EEase;

namespace {
// Compares by component with a small tolerance, since equivalent formulas round differently.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}
} // namespace

TEST(MyBezierTest, CurvesClampTheirParameter)
{
    const glm::vec3 p0(0, 0, 0), p1(1, 4, 0), p2(5, 4, 2), p3(6, 0, 2);
    for (float t : { -3.0f, 0.0f })
        ExpectNear(MyBezier::GetCubicBezierPoint(p0, p1, p2, p3, t), p0);
    for (float t : { 1.0f, 7.0f })
        ExpectNear(MyBezier::GetCubicBezierPoint(p0, p1, p2, p3, t), p3);
    // At one half the cubic weights are 1/8, 3/8, 3/8 and 1/8, and the quadratic ones 1/4, 1/2 and
    // 1/4. Each set adds up to 1.
    ExpectNear(MyBezier::GetCubicBezierPoint(p0, p1, p2, p3, 0.5f), 0.125f * p0 + 0.375f * p1 + 0.375f * p2 + 0.125f * p3);
    ExpectNear(MyBezier::GetQuadraticBezierPoint(p0, p1, p2, 0.5f), 0.25f * p0 + 0.5f * p1 + 0.25f * p2);
    ExpectNear(MyBezier::GetLinearBezierPoint(p0, p3, 0.25f), glm::vec3(1.5f, 0.0f, 0.5f));
    ExpectNear(MyBezier::GetLinearBezierPoint(p0, p3, 2.0f), p3);
}

TEST(MyEasingTest, TimeByDistanceIsTheLengthOfTheCurvePoint)
{
    // The result is the distance of the curve point from the origin, not one coordinate. At the
    // end the point is (1, 1), so the value is the square root of 2, above 1. A distance of 3 is
    // clamped to that end, and -1 to the start.
    const struct {
        Ease ease;
        float distance;
        float expected;
    } cases[] = {
        { Ease::InQuad, 0.0f, 0.0f },
        { Ease::InQuad, 0.25f, 0.133f },
        { Ease::InQuad, 0.5f, 0.375f },
        { Ease::InQuad, 0.75f, 0.774f },
        { Ease::InQuad, 1.0f, std::sqrt(2.0f) },
        { Ease::InQuad, 3.0f, std::sqrt(2.0f) },
        { Ease::OutCubic, -1.0f, 0.0f },
        // Out-in kinds and unknown values pass the distance through, unclamped.
        { Ease::OutInQuad, 0.3f, 0.3f },
        { Ease::OutInQuad, 2.0f, 2.0f },
        { static_cast<Ease>(99), 0.7f, 0.7f },
    };
    for (auto& c : cases)
        EXPECT_NEAR(MyEasing::GetTimeByDistance(c.ease, c.distance), c.expected, 1e-3f)
            << static_cast<int>(c.ease) << " at " << c.distance;
}

TEST(MyEasingTest, BezierPointsScaleTheControlPointsIntoTheBox)
{
    // Unit control points are scaled by the box size: (0.65, 0) becomes (6.5, 0) and (0.35, 1)
    // becomes (3.5, 20).
    auto inOut = MyEasing::GetBezierPoints(Ease::InOutCubic, { 0, 0 }, { 10, 20 });
    EXPECT_EQ(inOut[0], glm::vec2(0, 0));
    EXPECT_NEAR(inOut[1].x, 6.5f, 1e-5f);
    EXPECT_NEAR(inOut[1].y, 0.0f, 1e-5f);
    EXPECT_NEAR(inOut[2].x, 3.5f, 1e-5f);
    EXPECT_NEAR(inOut[2].y, 20.0f, 1e-5f);
    EXPECT_EQ(inOut[3], glm::vec2(10, 20));

    auto outIn = MyEasing::GetBezierPoints(Ease::OutInCubic, { 0, 0 }, { 10, 20 });
    EXPECT_EQ(outIn[1], inOut[2]);
    EXPECT_EQ(outIn[2], inOut[1]);

    // A box away from the origin shows that its corner is added after scaling: x is 2 + 0.33 * 2 =
    // 2.66 and y is 2 + 1 * 4 = 6.
    auto shifted = MyEasing::GetBezierPoints(Ease::OutCubic, { 2, 2 }, { 4, 6 });
    EXPECT_NEAR(shifted[1].x, 2.66f, 1e-5f);
    EXPECT_NEAR(shifted[1].y, 6.0f, 1e-5f);

    // For an unknown kind the middle points stay at zero and are not moved into the box.
    auto unknown = MyEasing::GetBezierPoints(static_cast<Ease>(0), { 5, 5 }, { 6, 6 });
    EXPECT_EQ(unknown[1], glm::vec2(0, 0));
    EXPECT_EQ(unknown[2], glm::vec2(0, 0));
}
