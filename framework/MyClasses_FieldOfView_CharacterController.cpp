/*
 * Turns its object to face the mouse pointer and moves it from the keyboard, once per Update. The
 * position is read once at the start and serves both steps: first as the origin of the aim, then
 * as the base of the move. The velocity is computed afresh on each Update and kept for Velocity()
 * to report.
 */
#include "framework/MyClasses_FieldOfView_CharacterController.h"

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace MyClasses {

ENGINE_REGISTER_COMPONENT(MyClasses_FieldOfView_CharacterController, "MyClasses::MyClasses_FieldOfView_CharacterController");

namespace {

// Two keys for one direction count once and opposite directions cancel: D with RightArrow gives 1,
// D with A gives 0.
float Axis(engine::KeyCode positive, engine::KeyCode positiveAlt, engine::KeyCode negative, engine::KeyCode negativeAlt)
{
    using engine::Input;
    float value = 0;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt))
        value += 1;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt))
        value -= 1;
    return value;
}

} // namespace

void MyClasses_FieldOfView_CharacterController::VisitFields(engine::FieldVisitor& v) { Field(v, "moveSpeed", _moveSpeed); }

void MyClasses_FieldOfView_CharacterController::Update()
{
    using engine::KeyCode;
    engine::Transform* transform = GetTransform();
    glm::vec3 position = transform->Position();

    // Without a main camera the rotation stays as it was, but the movement below still runs.
    if (engine::Camera* camera = engine::Camera::Main()) {
        glm::vec2 pointer = engine::Input::MousePosition();
        glm::vec3 world = camera->ScreenToWorldPoint({ pointer.x, pointer.y, 0 });
        // For an offset of (1, 0) the angle below is atan2(-1, 0), or -90 degrees, which swings
        // the up axis onto +x. A zero offset has no direction, so it leaves the rotation alone.
        glm::vec2 toPointer(world.x - position.x, world.y - position.y);
        // Turned about z so that the local up axis points at the pointer.
        if (glm::dot(toPointer, toPointer) > 0)
            transform->SetRotation(glm::angleAxis(std::atan2(-toPointer.x, toPointer.y), glm::vec3(0, 0, 1)));
    }

    glm::vec2 input(Axis(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A), Axis(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S));
    float length = glm::length(input);
    // Dividing by the length keeps diagonals no faster than straight moves: (1, 1) at speed 5
    // gives about (3.54, 3.54), whose length is 5. The dead zone prevents a division by zero when
    // no key is held.
    _velocity = length > DEAD_ZONE ? input / length * _moveSpeed : glm::vec2(0);
    transform->SetPosition(position + glm::vec3(_velocity * engine::Time::DeltaTime(), 0));
}

} // namespace MyClasses
