#include "framework/MyBezier.h"

#include <algorithm>

namespace MyClasses {

glm::vec3 MyBezier::GetLinearBezierPoint(const glm::vec3& p0, const glm::vec3& p1, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return p0 + (p1 - p0) * t;
}

glm::vec3 MyBezier::GetQuadraticBezierPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1.0f - t;
    return p2 * (t * t) + (p0 * (u * u) + p1 * (2.0f * u * t));
}

glm::vec3 MyBezier::GetCubicBezierPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1.0f - t;
    return p3 * (t * t * t) + (p2 * (3.0f * u * t * t) + (p0 * (u * u * u) + p1 * (3.0f * u * u * t)));
}

} // namespace MyClasses
