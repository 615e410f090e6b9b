#include "framework/MyCameraFollow2D.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyCameraFollow2D, "MyClasses::MyCameraFollow2D");

float MyCameraFollow2D::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    if (deltaTime <= 0)
        return current;
    // A critically damped spring, integrated exactly for a constant target and approximated by a
    // short series; a smoothing time of 0 would divide by zero, so it is kept just above.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Past the target: stop on it.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

void MyCameraFollow2D::VisitFields(engine::FieldVisitor& v)
{
    Field(v, "target", mTarget);
    Field(v, "smoothTimeX", mSmoothTimeX);
    Field(v, "smoothTimeY", mSmoothTimeY);
    Field(v, "isBound", mIsBound);
    Field(v, "minPosition", mMinPosition);
    Field(v, "maxPosition", mMaxPosition);
}

void MyCameraFollow2D::LateUpdate()
{
    engine::Transform* target = mTarget.Get();
    if (!target)
        return;
    engine::Transform* self = GetTransform();
    glm::vec3 position = self->Position();
    glm::vec3 goal = target->Position();
    float dt = engine::Time::DeltaTime();
    float x = SmoothDamp(position.x, goal.x, mVelocity.x, mSmoothTimeX, dt);
    float y = SmoothDamp(position.y, goal.y, mVelocity.y, mSmoothTimeY, dt);
    if (mIsBound) {
        x = std::clamp(x, mMinPosition.x, mMaxPosition.x);
        y = std::clamp(y, mMinPosition.y, mMaxPosition.y);
    }
    self->SetPosition({ x, y, position.z });
}

} // namespace MyClasses
