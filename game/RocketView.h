#pragma once
#include "engine/Behaviour.h"
#include "game/PieceView.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace Tandeo {

class RocketTrail;

// A pooled rocket the play screen fires at pieces: its smoke trail and, for a group rocket, the curve it
// flies along. The flight itself is the play screen's.
class RocketView : public engine::Behaviour {
public:
    struct MovePathData {
        glm::vec3 BezierPoint1 { 0.0f };
        glm::vec3 BezierPoint2 { 0.0f };
        glm::vec3 BezierPoint3 { 0.0f };
        glm::vec3 BezierPoint4 { 0.0f };
        float Duration { 0 };
        // Negative while the rocket still waits to leave.
        float MoveTime { 0 };
        std::function<void(RocketView*)> OnComplete;
        engine::Handle<Tandeo::PieceView> PieceView;
    };

    void SetMovePathData(PieceView* pieceView, std::function<void(RocketView*)> onComplete, const glm::vec3& bezierPoint1,
        const glm::vec3& bezierPoint2, const glm::vec3& bezierPoint3, const glm::vec3& bezierPoint4, float duration, float delayTime);
    // Null before the first path is set.
    MovePathData* MovePath() { return _movePathData ? &*_movePathData : nullptr; }
    // Forgets the path, so that a rocket back in its pool holds no action of a finished level.
    void ClearMovePath() { _movePathData.reset(); }
    void ActiveTrail();
    void DeactiveTrail();
    bool IsTrailActive() const;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Handle<RocketTrail> _trail;
    std::vector<float> _widthCurve { 1.0f, 0.0f };
    std::optional<MovePathData> _movePathData;
};

} // namespace Tandeo
