/*
 * Holds the data of a rocket's flight and switches its smoke object on and off; nothing here
 * advances the flight.
 */
#include "game/RocketView.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "game/RocketTrail.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(RocketView, "Tandeo::RocketView");

void RocketView::SetMovePathData(PieceView* pieceView, std::function<void(RocketView*)> onComplete, const glm::vec3& bezierPoint1,
    const glm::vec3& bezierPoint2, const glm::vec3& bezierPoint3, const glm::vec3& bezierPoint4, float duration, float delayTime)
{
    // Replaces the whole previous path, its callback included. The delay is stored as negative
    // time: a delay of 0.5 starts MoveTime at -0.5, and the curve begins at 0.
    _movePathData = MovePathData { bezierPoint1, bezierPoint2, bezierPoint3, bezierPoint4, duration, -delayTime, std::move(onComplete), pieceView };
}

void RocketView::ActiveTrail()
{
    if (!_trail)
        return;
    _trail->GetGameObject()->SetActive(true);
    // This view's curve overrides whatever widths the trail held, at each activation.
    _trail->SetWidthCurve(_widthCurve);
}

void RocketView::DeactiveTrail()
{
    if (_trail)
        _trail->GetGameObject()->SetActive(false);
}

bool RocketView::IsTrailActive() const { return _trail && _trail->GetGameObject()->ActiveSelf(); }

void RocketView::VisitFields(engine::FieldVisitor& v)
{
    engine::Field(v, "_trail", _trail);
    engine::Field(v, "_widthCurve", _widthCurve);
}

} // namespace Tandeo
