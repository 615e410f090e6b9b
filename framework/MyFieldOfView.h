#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace MyClasses {

// What an object sees: a fan of triangles in the world's x-y plane around it, spanning Angle degrees
// centred on its heading and reaching out to Radius, cut short where rays hit an obstacle. Where two
// neighbouring rays disagree (a hit and a miss, or hits at very different distances) the boundary is
// refined by bisection, so that the fan follows obstacle edges. Rebuilt late in every frame.
//
// Ray angles are degrees clockwise from the world's up axis: angle a points along (sin a, cos a), so
// 0 is up (+y) and 90 is right (+x). The heading is where the object's own up axis points. The engine
// has no physics, so rays are cast by a function the owner supplies (CircleObstacles makes one for
// round obstacles); without one every ray runs its full length.
class MyFieldOfView : public engine::Behaviour {
public:
    struct RayHit {
        glm::vec2 Point;
        float Distance;
    };
    // (origin, unit direction, max distance, layer mask) -> the nearest hit within reach.
    using RayCast = std::function<std::optional<RayHit>(glm::vec2, glm::vec2, float, uint32_t)>;

    struct Circle {
        glm::vec2 Centre;
        float Radius;
        uint32_t Layers { 1 };
    };

    struct ViewInfo {
        glm::vec3 Point {}; // world space: where the ray ended
        float Distance { 0 };
        float Angle { 0 };
        bool IsHit { false };
    };

    struct EdgeInfo {
        glm::vec3 PointA {}; // last end found on the first ray's side; zero when none
        glm::vec3 PointB {}; // last end found on the second ray's side; zero when none
    };

    // The fan in the object's local space: vertex 0 is the object, triangles are index triples.
    struct FanMesh {
        std::vector<glm::vec3> Vertices;
        std::vector<int> Triangles;
    };

    static constexpr float MIN_ANGLE_PER_DRAW = 0.1f;
    static constexpr float MAX_ANGLE_PER_DRAW = 3.0f;

    static RayCast CircleObstacles(std::vector<Circle> circles);

    float Angle() const { return _angle; }
    void SetAngle(float angle) { _angle = angle; }
    float AnglePerDraw() const { return _anglePerDraw; }
    void SetAnglePerDraw(float anglePerDraw);
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float EdgeDistanceThreshold() const { return _edgeDistanceThreshold; }
    void SetEdgeDistanceThreshold(float threshold) { _edgeDistanceThreshold = threshold; }
    float CutwayDistance() const { return _cutwayDistance; }
    void SetCutwayDistance(float distance) { _cutwayDistance = distance; }
    uint32_t ObstacleMask() const { return _obstacleMask; }
    void SetObstacleMask(uint32_t mask) { _obstacleMask = mask; }
    void SetRayCast(RayCast rayCast) { _rayCast = std::move(rayCast); }

    const FanMesh& Mesh() const { return _mesh; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void LateUpdate() override { _DrawFieldOfView(); }

private:
    void _DrawFieldOfView();
    ViewInfo _FindView(float angle) const;
    EdgeInfo _FindEdge(const ViewInfo& minViewInfo, const ViewInfo& maxViewInfo) const;
    float _Heading() const;

    float _angle { 120 };
    float _anglePerDraw { 2 };
    float _radius { 5 };
    float _edgeDistanceThreshold { 1 };
    float _cutwayDistance { 0.1f };
    uint32_t _obstacleMask { 0 };
    RayCast _rayCast;
    FanMesh _mesh;
};

} // namespace MyClasses
