/*
 * Takes the image's colour when enabled, then writes it back every frame with an alpha from the
 * ping-pong timer; without an image it warns and does nothing.
 */
#include "game/ValentineHeartAlpha.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(ValentineHeartAlpha, "Tandeo::ValentineHeartAlpha");

void ValentineHeartAlpha::OnEnable()
{
    auto* heart = _imgHeart.Get();
    if (!heart) {
        engine::Log::Warning("[ValentineHeartAlpha] OnEnable(): no heart image, nothing to fade");
        return;
    }
    // Red, green and blue are read only here, so a tint applied later is overwritten by the next
    // Update.
    _color = heart->GetColor();
    _timer.Start();
}

void ValentineHeartAlpha::Update()
{
    auto* heart = _imgHeart.Get();
    if (!heart)
        return;
    _timer.Advance(engine::Time::DeltaTime());
    _color.a = _timer.Value(_minAlpha, _maxAlpha);
    heart->SetColor(_color);
}

void ValentineHeartAlpha::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_imgHeart", _imgHeart);
    engine::Field(v, "_minAlpha", _minAlpha);
    engine::Field(v, "_maxAlpha", _maxAlpha);
}

} // namespace Tandeo
