/*
 * Pulses the alpha of one image: enabling it reads the image's colour and starts the timer, and
 * updates write that colour back with a new alpha.
 */
#include "game/WomenDayFlower.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(WomenDayFlower, "Tandeo::WomenDayFlower");

void WomenDayFlower::OnEnable()
{
    auto* flower = _imgFlower.Get();
    if (!flower) {
        engine::Log::Warning("[WomenDayFlower] OnEnable(): no flower image, nothing to fade");
        return;
    }
    // Red, green and blue are read once per enable, so a later tint is overwritten by the next
    // Update().
    _color = flower->GetColor();
    _timer.Start();
}

void WomenDayFlower::Update()
{
    auto* flower = _imgFlower.Get();
    if (!flower)
        return;
    _timer.Advance(engine::Time::DeltaTime());
    _color.a = _timer.Value(MIN_ALPHA, MAX_ALPHA);
    flower->SetColor(_color);
}

void WomenDayFlower::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "_imgFlower", _imgFlower); }

} // namespace Tandeo
