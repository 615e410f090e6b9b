/*
 * Records where the object has been and draws it as a fading strip. LateUpdate drops old points,
 * adds the current place and marks the mesh dirty; PopulateMesh then builds the strip from the
 * same list. The list is kept newest first, and the expiry, the width curve and the fade all count
 * on index 0 being the head.
 */
#include "game/RocketTrail.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(RocketTrail, "Tandeo::RocketTrail");

namespace {
// A trail of a fast rocket needs few points; more would only cost vertices.
constexpr size_t MAX_POINTS = 24;
constexpr float MIN_STEP = 4.0f;
} // namespace

void RocketTrail::SetWidthCurve(std::vector<float> curve)
{
    _widthCurve = std::move(curve);
    SetVerticesDirty();
}

void RocketTrail::Clear()
{
    _points.clear();
    SetVerticesDirty();
}

void RocketTrail::OnEnable()
{
    MeshGraphic::OnEnable();
    Clear();
}

void RocketTrail::LateUpdate()
{
    const double now = engine::Time::Seconds();
    // Expiry comes before the distance test, so a rocket standing still ends up with a single
    // fresh point at its place, which draws nothing.
    std::erase_if(_points, [&](const Point& p) { return now - p.Time > _time; });
    const auto* transform = GetTransform();
    const glm::vec3 head = transform->Position();
    // Measured in the trail's own units: world units may be far smaller than the design's.
    if (_points.empty() || glm::length(transform->InverseTransformPoint(_points.front().World)) >= MIN_STEP) {
        _points.insert(_points.begin(), { head, now });
        if (_points.size() > MAX_POINTS)
            _points.pop_back();
    }
    SetVerticesDirty();
}

float RocketTrail::_WidthAt(float along) const
{
    if (_widthCurve.empty())
        return 1.0f;
    if (_widthCurve.size() == 1)
        return _widthCurve.front();
    // For a curve of 1, 0.5, 0 and along 0.75, scaled is 1.5, index 1 and t 0.5, which gives 0.25.
    // At along 1 the index is held at 1 and t becomes 1, so the last width is reached without
    // reading past the end.
    const float scaled = std::clamp(along, 0.0f, 1.0f) * static_cast<float>(_widthCurve.size() - 1);
    const size_t index = std::min(static_cast<size_t>(scaled), _widthCurve.size() - 2);
    const float t = scaled - static_cast<float>(index);
    return _widthCurve[index] * (1 - t) + _widthCurve[index + 1] * t;
}

void RocketTrail::PopulateMesh(engine::MeshBuilder& mesh) const
{
    mesh.Clear();
    if (_points.size() < 2)
        return;
    const auto* transform = GetTransform();
    std::vector<glm::vec2> local;
    local.reserve(_points.size());
    // Points are kept in world space and converted at each build, so the smoke stays where it was
    // left while the object moves on.
    for (const auto& p : _points)
        local.push_back(glm::vec2(transform->InverseTransformPoint(p.World)));
    const float last = static_cast<float>(local.size() - 1);
    for (size_t i = 0; i < local.size(); ++i) {
        // The two ends have one neighbour only and stand in for the missing one themselves.
        const glm::vec2 ahead = local[i > 0 ? i - 1 : 0];
        const glm::vec2 behind = local[i + 1 < local.size() ? i + 1 : i];
        glm::vec2 along = ahead - behind;
        const float length = glm::length(along);
        // Neighbours that coincide give no direction; a fixed one avoids dividing by zero.
        along = length > 0.00001f ? along / length : glm::vec2(0, 1);
        const glm::vec2 side(-along.y, along.x);
        const float at = static_cast<float>(i) / last;
        const float half = _width * _WidthAt(at) * 0.5f;
        engine::Color colour = _color;
        colour.a *= 1.0f - at;
        mesh.AddVertex({ glm::vec3(local[i] + side * half, 0), colour, glm::vec2(0) });
        mesh.AddVertex({ glm::vec3(local[i] - side * half, 0), colour, glm::vec2(0) });
        if (i == 0)
            continue;
        // Each point adds two vertices, so base is the previous point's first. At i = 1 there are
        // four and base is 0: triangles 0, 1, 3 and 3, 2, 0 fill the quad between the two points.
        const int base = static_cast<int>(mesh.Vertices.size()) - 4;
        mesh.AddTriangle(base, base + 1, base + 3);
        mesh.AddTriangle(base + 3, base + 2, base);
    }
}

void RocketTrail::VisitFields(engine::FieldVisitor& v)
{
    MeshGraphic::VisitFields(v);
    engine::Field(v, "_widthCurve", _widthCurve);
    engine::Field(v, "_time", _time);
    engine::Field(v, "_width", _width);
}

} // namespace Tandeo
