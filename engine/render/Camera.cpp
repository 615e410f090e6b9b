/*
 * Converts between screen pixels and world units with one scale, UnitsPerPixel, around the
 * camera's position, which lies at the screen's centre. The camera's rotation plays no part.
 */
#include "engine/render/Camera.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera, "Camera");

// A size of 5 on a screen 1000 pixels high shows 10 units, or 0.01 a pixel.
float Camera::UnitsPerPixel() const { return 2.0f * _orthographicSize / static_cast<float>(Screen::Height()); }

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    glm::vec3 p = GetTransform()->Position();
    float k = UnitsPerPixel();
    return { p.x + (screen.x - Screen::Width() * 0.5f) * k, p.y + (screen.y - Screen::Height() * 0.5f) * k, p.z + screen.z };
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    glm::vec3 p = GetTransform()->Position();
    float k = UnitsPerPixel();
    return { (world.x - p.x) / k + Screen::Width() * 0.5f, (world.y - p.y) / k + Screen::Height() * 0.5f, world.z - p.z };
}

// The enabled camera with the lowest depth; on a tie the first one found stays. Null when none is
// enabled.
Camera* Camera::Main()
{
    Camera* best = nullptr;
    for (auto* c : SceneManager::FindObjectsOfType<Camera>())
        if (c->Enabled() && (!best || c->Depth() < best->Depth()))
            best = c;
    return best;
}

void Camera::VisitFields(FieldVisitor& v)
{
    Field(v, "orthographicSize", _orthographicSize);
    Field(v, "depth", _depth);
}

} // namespace engine
