#pragma once
#include "engine/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {

// An orthographic camera looking down +z; `OrthographicSize` is half the view's height in world units.
class Camera : public Behaviour {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    // Screen pixels (origin bottom-left, z = distance in front) to world units, and back.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    static Camera* Main();

    void VisitFields(FieldVisitor& visitor) override;

private:
    float _orthographicSize { 5.0f };
    int _depth { 0 };
};

} // namespace engine
