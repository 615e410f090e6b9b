/*
 * Casts a spread of rays around the object's heading and joins their ends into a triangle fan.
 * _DrawFieldOfView drives the work: _FindView casts one ray, and _FindEdge adds points between
 * neighbouring rays that disagree. Points stay in world space, in ray order, until the end, when
 * they are converted to local space and the finished mesh replaces the old one. Settings are read
 * on each rebuild, so a change shows from the next LateUpdate.
 */
#include "framework/MyFieldOfView.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyFieldOfView, "MyClasses::MyFieldOfView");

namespace {

// Below this squared length a refinement point counts as never found.
constexpr float ZERO_SQUARED_LENGTH = 9.9999994e-11f;

glm::vec2 Direction(float degrees)
{
    float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    return { std::sin(radians), std::cos(radians) };
}

// Compares squared lengths, which saves a square root; the limit matches a length of about
// 0.00001.
bool IsZero(const glm::vec3& point) { return glm::dot(point, point) < ZERO_SQUARED_LENGTH; }

} // namespace

MyFieldOfView::RayCast MyFieldOfView::CircleObstacles(std::vector<Circle> circles)
{
    // The returned function owns its list of circles, so it can outlive the caller's.
    return [circles = std::move(circles)](glm::vec2 origin, glm::vec2 direction, float maxDistance, uint32_t mask) -> std::optional<RayHit> {
        std::optional<float> nearest;
        for (const Circle& c : circles) {
            if ((c.Layers & mask) == 0)
                continue;
            // |origin + t d - centre| = r, with d of unit length.
            glm::vec2 toOrigin = origin - c.Centre;
            // This is the quadratic t*t + 2bt + c = 0 with the factor 2 cancelled. From (0, 0)
            // along (0, 1) to a circle at (0, 5) of radius 1, b is -5, disc is 25 - 24 = 1 and t
            // is 4.
            float b = glm::dot(toOrigin, direction);
            float disc = b * b - (glm::dot(toOrigin, toOrigin) - c.Radius * c.Radius);
            // A negative value means that the ray's whole line misses the circle.
            if (disc < 0)
                continue;
            float root = std::sqrt(disc);
            float t = -b - root;
            if (t < 0)
                t = -b + root; // starting inside: the ray leaves through the far side
            // A circle wholly behind the origin still has a negative t here and is dropped.
            if (t >= 0 && t <= maxDistance && (!nearest || t < *nearest))
                nearest = t;
        }
        if (!nearest)
            return std::nullopt;
        return RayHit { origin + direction * *nearest, *nearest };
    };
}

void MyFieldOfView::SetAnglePerDraw(float anglePerDraw) { _anglePerDraw = std::clamp(anglePerDraw, MIN_ANGLE_PER_DRAW, MAX_ANGLE_PER_DRAW); }

void MyFieldOfView::VisitFields(engine::FieldVisitor& v)
{
    Field(v, "angle", _angle);
    Field(v, "anglePerDraw", _anglePerDraw);
    Field(v, "radius", _radius);
    Field(v, "edgeDistanceThreshold", _edgeDistanceThreshold);
    Field(v, "cutwayDistance", _cutwayDistance);
    // The mask is visited as an int and copied back, so that a value written by the visitor takes
    // effect.
    int mask = static_cast<int>(_obstacleMask);
    Field(v, "obstacleMask", mask);
    _obstacleMask = static_cast<uint32_t>(mask);
}

float MyFieldOfView::_Heading() const
{
    glm::vec3 up = GetTransform()->Rotation() * glm::vec3(0, 1, 0);
    // Passing x before y measures clockwise from +y, the reverse of Direction: an up axis of (1,
    // 0) gives 90.
    return std::atan2(up.x, up.y) * 180.0f / static_cast<float>(M_PI);
}

MyFieldOfView::ViewInfo MyFieldOfView::_FindView(float angle) const
{
    glm::vec3 position = GetTransform()->Position();
    glm::vec2 origin(position.x, position.y);
    glm::vec2 direction = Direction(angle);
    if (_rayCast)
        if (auto hit = _rayCast(origin, direction, _radius, _obstacleMask))
            return { glm::vec3(hit->Point, position.z), hit->Distance, angle, true };
    // A miss reports the full radius as its distance, and the end keeps the object's own z.
    return { glm::vec3(origin + direction * _radius, position.z), _radius, angle, false };
}

MyFieldOfView::EdgeInfo MyFieldOfView::_FindEdge(const ViewInfo& minViewInfo, const ViewInfo& maxViewInfo) const
{
    float minAngle = minViewInfo.Angle;
    float maxAngle = maxViewInfo.Angle;
    EdgeInfo edge;
    // Each round halves the gap, so four rounds cut a 2 degree step to 0.125 degrees. A side on
    // which no ray ended keeps its zero point, which the caller skips.
    for (int round = 0; round < 4; ++round) {
        float mid = (minAngle + maxAngle) * 0.5f;
        ViewInfo view = _FindView(mid);
        // Always against the first ray, never against a ray found during the bisection.
        bool differs = std::fabs(minViewInfo.Distance - view.Distance) > _edgeDistanceThreshold || view.IsHit != minViewInfo.IsHit;
        if (differs) {
            maxAngle = mid;
            edge.PointB = view.Point;
        } else {
            minAngle = mid;
            edge.PointA = view.Point;
        }
    }
    return edge;
}

void MyFieldOfView::_DrawFieldOfView()
{
    // A negative angle or step set through templates would make no sense of the fan; draw none.
    if (!(_angle >= 0) || !(_anglePerDraw > 0)) {
        // The negated comparisons above also catch NaN. Clearing the mesh keeps the previous fan
        // from lingering.
        _mesh = {};
        return;
    }
    // Adding one keeps the count above zero and the step no wider than asked: 120 degrees at 2 per
    // draw gives 61 rays about 1.97 degrees apart.
    int count = static_cast<int>(_angle / _anglePerDraw) + 1;
    float step = _angle / static_cast<float>(count);
    float first = _Heading() - _angle * 0.5f;

    std::vector<glm::vec3> points;
    ViewInfo previous;
    for (int i = 0; i < count; ++i) {
        // The angle is computed from the index rather than summed, so rounding errors do not build
        // up across the fan.
        ViewInfo view = _FindView(first + step * static_cast<float>(i));
        if (i > 0) {
            bool hitChanged = previous.IsHit != view.IsHit;
            // Two misses both end at the full radius, so there is no edge between them to refine.
            bool farApart = previous.IsHit && view.IsHit && std::fabs(previous.Distance - view.Distance) > _edgeDistanceThreshold;
            if (hitChanged || farApart) {
                EdgeInfo edge = _FindEdge(previous, view);
                // The first ray's side goes in before the second's, and both before the current
                // ray's end. The triangles join neighbours in the list, so this order must hold.
                if (!IsZero(edge.PointA))
                    points.push_back(edge.PointA);
                if (!IsZero(edge.PointB))
                    points.push_back(edge.PointB);
            }
        }
        points.push_back(view.Point);
        previous = view;
    }

    const engine::Transform* transform = GetTransform();
    FanMesh mesh;
    mesh.Vertices.reserve(points.size() + 1);
    // Vertex 0 is the object itself, the local origin, and does not get the cutway offset.
    mesh.Vertices.emplace_back(0.0f);
    // The offset is added after the conversion, so it pushes the rim along the object's own up
    // axis.
    for (const glm::vec3& point : points)
        mesh.Vertices.push_back(transform->InverseTransformPoint(point) + glm::vec3(0, _cutwayDistance, 0));
    // Three points give vertices 0 to 3 and the triangles (0, 1, 2) and (0, 2, 3). A single point
    // gives no triangle.
    for (int k = 0; k + 1 < static_cast<int>(points.size()); ++k)
        mesh.Triangles.insert(mesh.Triangles.end(), { 0, k + 1, k + 2 });
    _mesh = std::move(mesh);
}

} // namespace MyClasses
