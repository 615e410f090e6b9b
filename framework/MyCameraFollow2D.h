#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <glm/vec2.hpp>

namespace MyClasses {

// Makes its object (a camera) follow a target in the x-y plane with critically damped smoothing per
// axis, optionally kept inside a rectangle. The object's z stays as it is. Runs late in the frame.
class MyCameraFollow2D : public engine::Behaviour {
public:
    engine::Transform* Target() const { return mTarget.Get(); }
    void SetTarget(engine::Transform* target) { mTarget = target; }
    void SetSmoothTime(float x, float y) { mSmoothTimeX = x, mSmoothTimeY = y; }
    void SetBound(bool isBound, glm::vec2 minPosition, glm::vec2 maxPosition)
    {
        mIsBound = isBound, mMinPosition = minPosition, mMaxPosition = maxPosition;
    }
    glm::vec2 Velocity() const { return mVelocity; }

    // Moves `current` towards `target`, updating `velocity`; never overshoots.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::Transform> mTarget;
    float mSmoothTimeX { 0.05f };
    float mSmoothTimeY { 0.05f };
    bool mIsBound { false };
    glm::vec2 mMinPosition { -10, -5 };
    glm::vec2 mMaxPosition { 10, 5 };
    glm::vec2 mVelocity { 0, 0 };
};

} // namespace MyClasses
