#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

#include <glm/vec2.hpp>

namespace MyClasses {

// A demonstration body for MyFieldOfView: turns its up axis towards the pointer and moves by the
// arrow or WASD keys. The engine has no physics bodies, so the velocity moves the transform directly.
class MyClasses_FieldOfView_CharacterController : public engine::Behaviour {
public:
    static constexpr float DEAD_ZONE = 0.00001f;

    glm::vec2 Velocity() const { return _velocity; }
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    float _moveSpeed { 5 };
    glm::vec2 _velocity { 0, 0 };
};

} // namespace MyClasses
