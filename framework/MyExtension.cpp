/*
 * Finds first and last children and rotates positions around a pivot. The GameObject lookups go
 * through the Transform ones and convert the result back, and the rotations leave the arithmetic
 * to MyUtilities.
 */
#include "framework/MyExtension.h"

namespace MyClasses {

engine::GameObject* MyExtension::GetFirstChild(const engine::GameObject* gameObject)
{
    // A null object skips the transform lookup and falls through to the null result below.
    engine::Transform* child = gameObject ? GetFirstChild(gameObject->GetTransform()) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

engine::GameObject* MyExtension::GetLastChild(const engine::GameObject* gameObject)
{
    engine::Transform* child = gameObject ? GetLastChild(gameObject->GetTransform()) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

engine::Transform* MyExtension::GetFirstChild(const engine::Transform* transform)
{
    return transform && transform->ChildCount() > 0 ? transform->GetChild(0) : nullptr;
}

engine::Transform* MyExtension::GetLastChild(const engine::Transform* transform)
{
    // The count is tested first because an empty transform would give index -1; with three
    // children the index is 2.
    return transform && transform->ChildCount() > 0 ? transform->GetChild(transform->ChildCount() - 1) : nullptr;
}

void MyExtension::RotateAroundPivot(engine::Transform* transform, const glm::vec3& pivot, const glm::vec3& euler)
{
    // Only the position is written back, which is why the orientation stays. The transform must
    // not be null, as it is used without a check.
    transform->SetPosition(MyUtilities::RotatePointAroundPivot(transform->Position(), pivot, euler));
}

void MyExtension::RotateAroundPivot(engine::Transform* transform, const glm::vec3& pivot, const glm::quat& angle)
{
    transform->SetPosition(MyUtilities::RotatePointAroundPivot(transform->Position(), pivot, angle));
}

void MyExtension::RotateAroundPivot(glm::vec3& point, const glm::vec3& pivot, const glm::vec3& euler)
{
    // The caller's point is overwritten with the result, unlike the MyUtilities function, whose
    // result is returned.
    point = MyUtilities::RotatePointAroundPivot(point, pivot, euler);
}

void MyExtension::RotateAroundPivot(glm::vec3& point, const glm::vec3& pivot, const glm::quat& angle)
{
    point = MyUtilities::RotatePointAroundPivot(point, pivot, angle);
}

void MyExtension::RotatePointAroundAnother(glm::vec2& point, const glm::vec2& centerPoint, float angle)
{
    // The point is lifted into the z = 0 plane and turned about z, so z can be dropped afterwards.
    // Turning (2, 1) around (1, 1) by 90 degrees gives (1, 2).
    const glm::vec3 turned = MyUtilities::RotatePointAroundPivot(glm::vec3(point, 0.0f), glm::vec3(centerPoint, 0.0f), glm::vec3(0.0f, 0.0f, angle));
    point = glm::vec2(turned);
}

} // namespace MyClasses
