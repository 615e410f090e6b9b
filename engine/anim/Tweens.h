#pragma once
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"

#include <functional>
#include <glm/glm.hpp>

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

// Fast turns the short way round (each axis by at most 180 degrees); FastBeyond360 turns by the full
// difference of the angles.
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

// Makes tweens. Each runs on its own from the next frame, owned by the tween manager and targeting the
// object it animates; a null target gives a dead handle and a warning. Unless set otherwise a tween eases
// with Easing::DEFAULT, plays once, and runs on scaled time. Every value is read back from the target when
// the tween starts (after its delay), so a later tween continues from where an earlier one left off.
class Tweens {
public:
    // World position.
    static Tween Move(Transform* target, const glm::vec3& end, float duration);
    static Tween MoveX(Transform* target, float end, float duration);
    static Tween MoveY(Transform* target, float end, float duration);
    static Tween LocalMove(Transform* target, const glm::vec3& end, float duration);
    static Tween LocalMoveX(Transform* target, float end, float duration);
    static Tween LocalMoveY(Transform* target, float end, float duration);
    static Tween AnchorMove(RectTransform* target, const glm::vec2& end, float duration);
    static Tween AnchorMoveX(RectTransform* target, float end, float duration);
    static Tween AnchorMoveY(RectTransform* target, float end, float duration);
    static Tween Scale(Transform* target, const glm::vec3& end, float duration);
    static Tween Scale(Transform* target, float end, float duration);
    // Euler angles in degrees, world or local.
    static Tween Rotate(Transform* target, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* target, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
    // Alpha of the graphic's colour, or of the group.
    static Tween Fade(Graphic* target, float end, float duration);
    static Tween Fade(CanvasGroup* target, float end, float duration);
    static Tween Color(Graphic* target, const glm::vec4& end, float duration);

    // A value reached through a getter and a setter; no target unless SetTarget gives one.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    // Whole numbers: each step writes the nearest one.
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    // Counts from `from` to `to`, handing every step's value to `onValue`.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween ValueInt(int from, int to, float duration, std::function<void(int)> onValue);

    // Swings the local position, scale or euler angles out by `punch` and back, `vibrato` swings a second,
    // each swing back reaching `elasticity` (0 to 1) of the one before it in the other direction.
    static Tween PunchPosition(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
    static Tween PunchScale(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform* target, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Shakes the local position, scale or euler angles by up to `strength` per axis, `vibrato` shakes a
    // second; each shake turns from the last by 180 degrees give or take up to `randomness` degrees
    // (drawn from engine::Random). With `fadeOut` the shakes die down toward the end. Ends where it began.
    static Tween ShakePosition(Transform* target, float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform* target, float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // An empty sequence, eased linearly; it runs from the next frame like any tween.
    static Sequence NewSequence();

    // Kills every tween targeting `target` (sequences holding one included); the number killed.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Whether a live tween (paused ones included) targets `target`.
    static bool IsTweening(Object* target);
};

} // namespace engine
