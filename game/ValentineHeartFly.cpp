/*
 * Describes a set of random flights on each activation and hands it to RisingSequence, which
 * returns the running animation. That sequence is kept so that disabling or enabling again can
 * kill it.
 */
#include "game/ValentineHeartFly.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/RisingSequence.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ValentineHeartFly, "Tandeo::ValentineHeartFly");

void ValentineHeartFly::OnEnable()
{
    // Comes before the image check, so no earlier flight goes on even if the image is gone.
    _sequence.Kill();
    auto* heart = _imgHeart.Get();
    if (!heart) {
        engine::Log::Warning("[ValentineHeartFly] OnEnable(): no heart image, nothing to fly");
        return;
    }
    RisingSequence::Flights flights;
    flights.Count = 5;
    flights.FirstWait = RisingSequence::Span { 0, 4 };
    flights.Window = { 0, 6 };
    flights.Narrowing = 0.5f;
    flights.BottomX = { -40, 40 };
    flights.BottomY = { -50, -20 };
    flights.Turn = RisingSequence::Span { -5, 5 };
    flights.RiseX = { -15, 15 };
    flights.RiseY = { 50, 100 };
    flights.RiseTime = { 2, 3 };
    flights.Scale = { 0.5f, 1.5f };
    flights.ScaleTime = { 0.3f, 1 };
    // An offset of 0 gives 0.2 to 0.25, and 0.3 gives 0.5 to 0.55.
    flights.Alpha = { _offsetAlpha + 0.2f, _offsetAlpha + 0.25f };
    _sequence = RisingSequence::Start(flights, heart, GetGameObject());
}

void ValentineHeartFly::OnDisable() { _sequence.Kill(); }

void ValentineHeartFly::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_imgHeart", _imgHeart);
    engine::Field(v, "_offsetAlpha", _offsetAlpha);
}

} // namespace Tandeo
