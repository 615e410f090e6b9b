/*
 * Each enable starts a fresh RisingSequence run on the blossom image, and disable kills it;
 * _sequence holds the current run, which IsAnimating() reads. Without an image, enabling only logs
 * a warning.
 */
#include "game/LunarNewYearApricot.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "game/RisingSequence.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(LunarNewYearApricot, "Tandeo::LunarNewYearApricot");

void LunarNewYearApricot::OnEnable()
{
    // Comes before the image check so that a run left from an earlier enable ends even when the
    // method returns early.
    _sequence.Kill();
    auto* apricot = _imgApricot.Get();
    if (!apricot) {
        engine::Log::Warning("[LunarNewYearApricot] OnEnable(): no blossom image, nothing to fly");
        return;
    }
    RisingSequence::Flights flights;
    flights.Count = 4;
    flights.Window = { 0, 6 };
    flights.Narrowing = 2;
    flights.BottomX = { -40, 40 };
    flights.BottomY = { -30, -15 };
    flights.RiseX = { -10, 10 };
    flights.RiseY = { 45, 60 };
    flights.RiseTime = { 2, 4 };
    flights.Scale = { 0.4f, 0.8f };
    flights.ScaleTime = { 0.1f, 0.5f };
    flights.Alpha = { 0.6f, 0.8f };
    _sequence = RisingSequence::Start(flights, apricot, GetGameObject());
}

void LunarNewYearApricot::OnDisable() { _sequence.Kill(); }

void LunarNewYearApricot::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "_imgApricot", _imgApricot); }

} // namespace Tandeo
