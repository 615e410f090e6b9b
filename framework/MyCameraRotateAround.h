#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <glm/vec2.hpp>

namespace MyClasses {

// Turns a camera around a target by pitch and yaw steps that a caller supplies (for example from a
// drag), within optional angle limits, keeping the camera's distance to the centre of the orbit.
class MyCameraRotateAround : public engine::Behaviour {
public:
    static constexpr float NO_LIMIT = 2147483648.0f;

    engine::Transform* Camera() const { return mCamera.Get(); }
    engine::Transform* Target() const { return mTarget.Get(); }
    glm::vec2 LimitXAxis() const { return mLimitXAxis; }
    glm::vec2 LimitYAxis() const { return mLimitYAxis; }
    glm::vec2 CameraOriginalEulerAngles() const { return mCameraOriginalEulerAngles; }
    glm::vec2 CameraOriginalOffset() const { return mCameraOriginalOffset; }

    // Takes the camera's pitch and yaw; with isKeepCameraOffset the orbit's centre is the target
    // moved by the camera's current x-y offset from it, otherwise the target itself.
    void Setup(engine::Transform* camera, engine::Transform* target, bool isKeepCameraOffset = true);
    void SetVerticalAxisLimit(float min, float max) { mLimitXAxis = { min, max }; }
    void SetHorizontalAxisLimit(float min, float max) { mLimitYAxis = { min, max }; }
    // deltaX turns the yaw, deltaY the pitch. Nothing before Setup, or once either transform is gone.
    void Rotate(float deltaX, float deltaY);

    // One wrap by 360 towards zero for angles beyond a full turn, then the limits.
    static float ClampAngle(float angle, float min, float max);

private:
    engine::Handle<engine::Transform> mCamera;
    engine::Handle<engine::Transform> mTarget;
    glm::vec2 mLimitXAxis { -NO_LIMIT, NO_LIMIT };
    glm::vec2 mLimitYAxis { -NO_LIMIT, NO_LIMIT };
    glm::vec2 mCameraOriginalEulerAngles { 0, 0 };
    glm::vec2 mCameraOriginalOffset { 0, 0 };
};

} // namespace MyClasses
