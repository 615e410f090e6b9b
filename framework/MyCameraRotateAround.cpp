#include "framework/MyCameraRotateAround.h"

#include "engine/Registry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyCameraRotateAround, "MyClasses::MyCameraRotateAround");

float MyCameraRotateAround::ClampAngle(float angle, float min, float max)
{
    if (angle < -360)
        angle += 360;
    else if (angle > 360)
        angle -= 360;
    return std::clamp(angle, min, max);
}

void MyCameraRotateAround::Setup(engine::Transform* camera, engine::Transform* target, bool isKeepCameraOffset)
{
    mCamera = camera;
    mTarget = target;
    if (!camera || !target)
        return;
    glm::vec3 euler = glm::degrees(glm::eulerAngles(camera->Rotation()));
    mCameraOriginalEulerAngles = { euler.x, euler.y };
    glm::vec3 offset = camera->Position() - target->Position();
    mCameraOriginalOffset = isKeepCameraOffset ? glm::vec2(offset.x, offset.y) : glm::vec2(0);
}

void MyCameraRotateAround::Rotate(float deltaX, float deltaY)
{
    engine::Transform* camera = mCamera.Get();
    engine::Transform* target = mTarget.Get();
    if (!camera || !target)
        return;
    glm::vec3 centre = target->Position() + glm::vec3(mCameraOriginalOffset, 0);
    float distance = glm::length(camera->Position() - centre);

    float pitch = ClampAngle(mCameraOriginalEulerAngles.x + deltaY, mLimitXAxis.x, mLimitXAxis.y);
    float yaw = ClampAngle(mCameraOriginalEulerAngles.y + deltaX, mLimitYAxis.x, mLimitYAxis.y);
    mCameraOriginalEulerAngles = { pitch, yaw };

    // Pitch about x first, then yaw about y; no roll.
    glm::quat rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    camera->SetRotation(rotation);
    camera->SetPosition(centre + rotation * glm::vec3(0, 0, -distance));
}

} // namespace MyClasses
