/*
 * Builds tweens out of pairs of functions that read and write one property as a vec4. Bind wraps
 * such a pair in a Tweener, Turn and OnPath add the short way round or a path of offsets, and Run
 * hands the result to TweenManager. A missing target makes Bind return null, which passes through
 * these steps and comes out as an empty Tween, so the methods that take a target need no check of
 * their own. No property is read while building; that waits until the tween starts.
 */
#include "engine/anim/Tweens.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/anim/SequenceCore.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweener.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
// Unused components are zero at both ends, so they stay zero through the interpolation and the
// writers can ignore them.
glm::vec4 V(float x) { return { x, 0.0f, 0.0f, 0.0f }; }
glm::vec4 V(const glm::vec2& v) { return { v, 0.0f, 0.0f }; }
glm::vec4 V(const glm::vec3& v) { return { v, 0.0f }; }

// Plain function pointers: a lambda passed for one must capture nothing, and its caller has to
// name T, which cannot be deduced from a lambda.
template<class T>
using Read = glm::vec4 (*)(T&);
template<class T>
using Write = void (*)(T&, const glm::vec4&);

// A tween of one property of `target`, reached through a weak handle so a destroyed target is never touched.
template<class T>
std::shared_ptr<Tweener> Bind(T* target, const char* operation, Read<T> read, Write<T> write, const glm::vec4& end, float duration)
{
    if (!target || !target->IsAlive()) {
        Log::Warning(std::string("[Tweens] ") + operation + "(): no target");
        return nullptr;
    }
    Handle<T> handle(target);
    auto core = std::make_shared<Tweener>(
        [handle, read] {
            // The target may die between two steps, so the handle is resolved on each call; a dead
            // one reads as zero and ignores writes.
            T* t = handle.Get();
            return t ? read(*t) : glm::vec4(0.0f);
        },
        [handle, write](const glm::vec4& value) {
            if (T* t = handle.Get())
                write(*t, value);
        },
        end, duration);
    // Records the object as this tween's target. Tweens made by To() and ToInt() start with no
    // target, so they are not found by object.
    core->Targets.push_back(target->Link());
    return core;
}

// Add returns a weak pointer, so the Tween handed out does not keep the core alive; the manager's
// share does.
Tween Run(std::shared_ptr<Tweener> core)
{
    if (!core)
        return Tween();
    return Tween(TweenManager::Add(std::move(core)));
}

template<class T>
Tween Make(T* target, const char* operation, Read<T> read, Write<T> write, const glm::vec4& end, float duration)
{
    return Run(Bind(target, operation, read, write, end, duration));
}

// Moves the end by whole turns until it lies within 180 degrees of the start on each axis. From
// 350 to 10 the difference of -340 becomes 20, so the end is 370 and the turn goes forward through
// 360.
glm::vec4 ShortWay(const glm::vec4& from, const glm::vec4& to)
{
    glm::vec4 out = to;
    for (int i = 0; i < 3; ++i)
        out[i] = from[i] + std::remainder(to[i] - from[i], 360.0f);
    return out;
}

// FastBeyond360 leaves Shorten empty, so a turn from 0 to 720 covers both full turns.
Tween Turn(std::shared_ptr<Tweener> core, RotateMode mode)
{
    if (core && mode == RotateMode::Fast)
        core->Shorten = ShortWay;
    return Run(std::move(core));
}

// Swings or shakes for the whole duration, at least two so that even a very short one goes both
// ways: 10 a second over 0.5 s gives 5, over 0.1 s gives 2 instead of 1.
int Count(int perSecond, float duration) { return std::max(2, static_cast<int>(std::lround(static_cast<float>(perSecond) * duration))); }

// Even swings go out along `punch`, odd ones go the other way scaled by `elasticity`, and all
// shrink linearly. Four swings at elasticity 0.5 give 1, -0.375, 0.5 and -0.125 times the punch,
// between the two zeros. With elasticity 0 the value only returns to its start between outward
// swings.
std::vector<glm::vec4> PunchPath(const glm::vec3& punch, float duration, int vibrato, float elasticity)
{
    int swings = Count(vibrato, duration);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<glm::vec4> path { glm::vec4(0.0f) };
    for (int i = 0; i < swings; ++i) {
        float amplitude = static_cast<float>(swings - i) / static_cast<float>(swings);
        float side = i % 2 == 0 ? 1.0f : -elasticity;
        path.push_back(V(punch * (amplitude * side)));
    }
    // Tweener adds these offsets to the start value, so the closing zero is what brings the target
    // back to where it was.
    path.push_back(glm::vec4(0.0f));
    return path;
}

// x and y follow one random walk of directions, z another, so a z-only strength (a 2D turn) shakes too.
std::vector<glm::vec4> ShakePath(const glm::vec3& strength, float duration, int vibrato, float randomness, bool fadeOut)
{
    int shakes = Count(vibrato, duration);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // Random first headings keep two shakes with the same settings from looking alike.
    float planar = Random::Range(0.0f, 360.0f);
    float depth = Random::Range(0.0f, 360.0f);
    std::vector<glm::vec4> path { glm::vec4(0.0f) };
    for (int i = 0; i < shakes; ++i) {
        // Four fading shakes have amplitudes 1, 0.75, 0.5 and 0.25; without fading, the last one
        // is at full strength and the closing zero alone ends the motion.
        float amplitude = fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        float a = glm::radians(planar);
        float b = glm::radians(depth);
        path.push_back(V(glm::vec3(std::cos(a) * strength.x, std::sin(a) * strength.y, std::cos(b) * strength.z) * amplitude));
        // Half a turn plus a random part sends each shake roughly back across the start. At
        // randomness 0 the shakes swing along a single line; at 90 the heading changes by 90 to
        // 270 degrees; at 180 any direction can follow.
        planar += 180.0f + Random::Range(-randomness, randomness);
        depth += 180.0f + Random::Range(-randomness, randomness);
    }
    path.push_back(glm::vec4(0.0f));
    return path;
}

// A path tween has no use for an end value, which is why its callers bind with zero. The path is
// built before the null check, so a shake on a missing target still draws random numbers.
Tween OnPath(std::shared_ptr<Tweener> core, std::vector<glm::vec4> path, bool snapping)
{
    if (!core)
        return Tween();
    core->Path = std::move(path);
    core->Snapping = snapping;
    return Run(std::move(core));
}

glm::vec4 ReadPosition(Transform& t) { return V(t.Position()); }
void WritePosition(Transform& t, const glm::vec4& v) { t.SetPosition(glm::vec3(v)); }
glm::vec4 ReadLocalPosition(Transform& t) { return V(t.LocalPosition()); }
void WriteLocalPosition(Transform& t, const glm::vec4& v) { t.SetLocalPosition(glm::vec3(v)); }
glm::vec4 ReadScale(Transform& t) { return V(t.LocalScale()); }
void WriteScale(Transform& t, const glm::vec4& v) { t.SetLocalScale(glm::vec3(v)); }
// Angles worked out from a quaternion need not be the ones last written: 270 about x reads back as
// -90. Both describe the same rotation, and ShortWay evens out such whole turns.
glm::vec4 ReadEuler(Transform& t) { return V(glm::degrees(glm::eulerAngles(t.Rotation()))); }
// The quaternion is built from radians, while tweens carry degrees throughout.
void WriteEuler(Transform& t, const glm::vec4& v) { t.SetRotation(glm::quat(glm::radians(glm::vec3(v)))); }
glm::vec4 ReadLocalEuler(Transform& t) { return V(t.LocalEulerAngles()); }
void WriteLocalEuler(Transform& t, const glm::vec4& v) { t.SetLocalEulerAngles(glm::vec3(v)); }
glm::vec4 ReadAnchored(RectTransform& t) { return V(t.AnchoredPosition()); }
void WriteAnchored(RectTransform& t, const glm::vec4& v) { t.SetAnchoredPosition(glm::vec2(v)); }

// One axis of a vector property; the other axes stay free for other tweens.
template<class T, glm::vec4 (*R)(T&), void (*W)(T&, const glm::vec4&), int AXIS>
struct Axis {
    // The chosen axis travels in x whatever AXIS is, so a single-axis tween looks like any other
    // one-number tween.
    static glm::vec4 Get(T& t) { return V(R(t)[AXIS]); }
    static void Set(T& t, const glm::vec4& v)
    {
        // The whole vector is read again at each write, so MoveX and MoveY tweens running together
        // each keep the other's latest value.
        glm::vec4 all = R(t);
        all[AXIS] = v.x;
        W(t, all);
    }
};
} // namespace

Tween Tweens::Move(Transform* target, const glm::vec3& end, float duration)
{
    return Make<Transform>(target, "Move", ReadPosition, WritePosition, V(end), duration);
}

Tween Tweens::MoveX(Transform* target, float end, float duration)
{
    using A = Axis<Transform, ReadPosition, WritePosition, 0>;
    return Make<Transform>(target, "MoveX", A::Get, A::Set, V(end), duration);
}

Tween Tweens::MoveY(Transform* target, float end, float duration)
{
    using A = Axis<Transform, ReadPosition, WritePosition, 1>;
    return Make<Transform>(target, "MoveY", A::Get, A::Set, V(end), duration);
}

Tween Tweens::LocalMove(Transform* target, const glm::vec3& end, float duration)
{
    return Make<Transform>(target, "LocalMove", ReadLocalPosition, WriteLocalPosition, V(end), duration);
}

Tween Tweens::LocalMoveX(Transform* target, float end, float duration)
{
    using A = Axis<Transform, ReadLocalPosition, WriteLocalPosition, 0>;
    return Make<Transform>(target, "LocalMoveX", A::Get, A::Set, V(end), duration);
}

Tween Tweens::LocalMoveY(Transform* target, float end, float duration)
{
    using A = Axis<Transform, ReadLocalPosition, WriteLocalPosition, 1>;
    return Make<Transform>(target, "LocalMoveY", A::Get, A::Set, V(end), duration);
}

Tween Tweens::AnchorMove(RectTransform* target, const glm::vec2& end, float duration)
{
    return Make<RectTransform>(target, "AnchorMove", ReadAnchored, WriteAnchored, V(end), duration);
}

Tween Tweens::AnchorMoveX(RectTransform* target, float end, float duration)
{
    using A = Axis<RectTransform, ReadAnchored, WriteAnchored, 0>;
    return Make<RectTransform>(target, "AnchorMoveX", A::Get, A::Set, V(end), duration);
}

Tween Tweens::AnchorMoveY(RectTransform* target, float end, float duration)
{
    using A = Axis<RectTransform, ReadAnchored, WriteAnchored, 1>;
    return Make<RectTransform>(target, "AnchorMoveY", A::Get, A::Set, V(end), duration);
}

Tween Tweens::Scale(Transform* target, const glm::vec3& end, float duration)
{
    return Make<Transform>(target, "Scale", ReadScale, WriteScale, V(end), duration);
}

// Sets all three axes to the same end, so a target with uneven scale becomes uniform by the end.
Tween Tweens::Scale(Transform* target, float end, float duration) { return Scale(target, glm::vec3(end), duration); }

Tween Tweens::Rotate(Transform* target, const glm::vec3& end, float duration, RotateMode mode)
{
    return Turn(Bind<Transform>(target, "Rotate", ReadEuler, WriteEuler, V(end), duration), mode);
}

Tween Tweens::LocalRotate(Transform* target, const glm::vec3& end, float duration, RotateMode mode)
{
    return Turn(Bind<Transform>(target, "LocalRotate", ReadLocalEuler, WriteLocalEuler, V(end), duration), mode);
}

Tween Tweens::Fade(Graphic* target, float end, float duration)
{
    return Make<Graphic>(
        target, "Fade", [](Graphic& g) { return V(g.Alpha()); }, [](Graphic& g, const glm::vec4& v) { g.SetAlpha(v.x); }, V(end), duration);
}

Tween Tweens::Fade(CanvasGroup* target, float end, float duration)
{
    return Make<CanvasGroup>(
        target, "Fade", [](CanvasGroup& g) { return V(g.Alpha()); }, [](CanvasGroup& g, const glm::vec4& v) { g.SetAlpha(v.x); }, V(end), duration);
}

Tween Tweens::Color(Graphic* target, const glm::vec4& end, float duration)
{
    return Make<Graphic>(
        target, "Color", [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, const glm::vec4& v) { g.SetColor(v); }, end, duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    // Calling an empty std::function throws, so both are checked here rather than in the middle of
    // a step.
    if (!getter || !setter) {
        Log::Warning("[Tweens] To(): a getter and a setter are needed");
        return Tween();
    }
    return Run(std::make_shared<Tweener>(
        [getter = std::move(getter)] { return V(getter()); }, [setter = std::move(setter)](const glm::vec4& v) { setter(v.x); }, V(end), duration));
}

Tween Tweens::ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration)
{
    if (!getter || !setter) {
        Log::Warning("[Tweens] ToInt(): a getter and a setter are needed");
        return Tween();
    }
    // The tween runs in floats and rounds only on writing, halves away from zero: 2.5 is written
    // as 3 and -2.5 as -3.
    return Run(std::make_shared<Tweener>(
        [getter = std::move(getter)] { return V(static_cast<float>(getter())); },
        [setter = std::move(setter)](const glm::vec4& v) { setter(static_cast<int>(std::lround(v.x))); }, V(static_cast<float>(end)), duration));
}

// The constant getter makes `from` the start whenever the tween begins, whatever the caller's own
// value is by then. An empty `onValue` is caught in To(), so the warning names To().
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue)
{
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::ValueInt(int from, int to, float duration, std::function<void(int)> onValue)
{
    return ToInt([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::PunchPosition(Transform* target, const glm::vec3& punch, float duration, int vibrato, float elasticity, bool snapping)
{
    return OnPath(Bind<Transform>(target, "PunchPosition", ReadLocalPosition, WriteLocalPosition, glm::vec4(0.0f), duration),
        PunchPath(punch, duration, vibrato, elasticity), snapping);
}

Tween Tweens::PunchScale(Transform* target, const glm::vec3& punch, float duration, int vibrato, float elasticity)
{
    // The punch is added to the scale, not multiplied: a scale of 1 punched by 0.5 peaks at 1.5.
    return OnPath(Bind<Transform>(target, "PunchScale", ReadScale, WriteScale, glm::vec4(0.0f), duration), PunchPath(punch, duration, vibrato, elasticity), false);
}

Tween Tweens::PunchRotation(Transform* target, const glm::vec3& punch, float duration, int vibrato, float elasticity)
{
    // Binds without Shorten, as the path holds offsets in degrees that are applied as they are,
    // even beyond 180.
    return OnPath(Bind<Transform>(target, "PunchRotation", ReadLocalEuler, WriteLocalEuler, glm::vec4(0.0f), duration),
        PunchPath(punch, duration, vibrato, elasticity), false);
}

Tween Tweens::ShakePosition(Transform* target, float duration, const glm::vec3& strength, int vibrato, float randomness, bool snapping, bool fadeOut)
{
    // Snapping rounds the final position, start included, not the offset, so a target resting at
    // 0.4 ends the shake at 0.
    return OnPath(Bind<Transform>(target, "ShakePosition", ReadLocalPosition, WriteLocalPosition, glm::vec4(0.0f), duration),
        ShakePath(strength, duration, vibrato, randomness, fadeOut), snapping);
}

Tween Tweens::ShakeScale(Transform* target, float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut)
{
    return OnPath(Bind<Transform>(target, "ShakeScale", ReadScale, WriteScale, glm::vec4(0.0f), duration),
        ShakePath(strength, duration, vibrato, randomness, fadeOut), false);
}

Tween Tweens::ShakeRotation(Transform* target, float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut)
{
    return OnPath(Bind<Transform>(target, "ShakeRotation", ReadLocalEuler, WriteLocalEuler, glm::vec4(0.0f), duration),
        ShakePath(strength, duration, vibrato, randomness, fadeOut), false);
}

// A sequence goes through the same Add as a single tween, so the manager owns and steps it in the
// same way.
Sequence Tweens::NewSequence() { return Sequence(TweenManager::Add(std::make_shared<SequenceCore>())); }

int Tweens::Kill(Object* target, bool complete) { return TweenManager::KillTarget(target, complete); }

int Tweens::KillAll(bool complete) { return TweenManager::KillAll(complete); }

bool Tweens::IsTweening(Object* target) { return TweenManager::IsTweening(target); }

} // namespace engine
