#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Tandeo {

// The festive piece face: it smiles, blinks and blushes in three passes with fresh random timings, one
// of which ends in a long, deep blush with the eyes closed; the passes repeat while the face is shown.
class ValentinePieceImageView : public engine::Behaviour {
public:
    bool IsAnimating() const { return _sequence.IsPlaying(); }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _AppendPass(engine::Sequence& sequence, bool isDeepBlush);
    void _AppendEyes(engine::Sequence& sequence, bool isOpen);
    // `count` closings of the eyes, each for `blink` seconds, `blink` seconds apart.
    void _AppendBlinks(engine::Sequence& sequence, int count, float blink);
    // The first tween after what came before, the others with it.
    static void _AppendTogether(engine::Sequence& sequence, const std::vector<engine::Tween>& tweens, float duration);
    std::vector<engine::Tween> _MouthTo(const glm::vec3& scale, float duration);
    std::vector<engine::Tween> _BlushTo(float alpha, float duration);
    void _SetEyes(bool isOpen);
    void _ResetFace();

    engine::Handle<engine::GameObject> _trfEyeOpen;
    engine::Handle<engine::GameObject> _trfEyeClose;
    engine::Handle<engine::Image> _imgBlushLeft;
    engine::Handle<engine::Image> _imgBlushRight;
    engine::Handle<engine::Transform> _trfMouth;
    engine::Sequence _sequence;
};

} // namespace Tandeo
