#pragma once
#include <glm/glm.hpp>

namespace MyClasses {

// Points on Bezier curves; `t` is clamped to [0, 1] first, so a curve never overshoots its end points.
class MyBezier {
public:
    static glm::vec3 GetLinearBezierPoint(const glm::vec3& p0, const glm::vec3& p1, float t);
    static glm::vec3 GetQuadraticBezierPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    static glm::vec3 GetCubicBezierPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);
};

} // namespace MyClasses
