/*
 * Restarts a ping-pong timer on activation and turns its value into the object's scale every
 * frame.
 */
#include "game/ValentineHeartScale.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ValentineHeartScale, "Tandeo::ValentineHeartScale");

void ValentineHeartScale::OnEnable() { _timer.Start(); }

void ValentineHeartScale::Update()
{
    _timer.Advance(engine::Time::DeltaTime());
    // One value goes to all three axes, which keeps the proportions and replaces any scale set
    // elsewhere.
    GetTransform()->SetLocalScale(glm::vec3(_timer.Value(_minScale, _maxScale)));
}

void ValentineHeartScale::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_minScale", _minScale);
    engine::Field(v, "_maxScale", _maxScale);
}

} // namespace Tandeo
