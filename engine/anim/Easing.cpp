/*
 * Turns a progress fraction into an eased one with closed-form curves, and finds an ease by its
 * name. Evaluate clamps its input once, so the formulas behind it may count on t lying in [0, 1].
 * In and in-out forms are mostly mirrored or halved versions of one basic curve, which is why the
 * power and bounce helpers are shared. Nothing here keeps state.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float BACK = 1.70158f;
// About 2.595. InOutBack uses it on both halves in place of BACK.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// The order must match the values of Ease, because FromName casts the index: "OutQuad" sits at
// index 5 and Ease::OutQuad is 5.
constexpr std::array<std::string_view, 31> NAMES = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. At t = 1/d the first gives 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Polynomial families: in = t^p, out mirrors it, in-out joins the two halves.
float PowIn(float t, float p) { return std::pow(t, p); }
float PowOut(float t, float p) { return 1.0f - std::pow(1.0f - t, p); }
// With p = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875; the
// halves meet at 0.5.
float PowInOut(float t, float p)
{
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(-2.0f * t + 2.0f, p) / 2.0f;
}
} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    // Beyond this range the Circ curves would take the root of a negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return PowIn(t, 2);
    case Ease::OutQuad:
        return PowOut(t, 2);
    case Ease::InOutQuad:
        return PowInOut(t, 2);
    case Ease::InCubic:
        return PowIn(t, 3);
    case Ease::OutCubic:
        return PowOut(t, 3);
    case Ease::InOutCubic:
        return PowInOut(t, 3);
    case Ease::InQuart:
        return PowIn(t, 4);
    case Ease::OutQuart:
        return PowOut(t, 4);
    case Ease::InOutQuart:
        return PowInOut(t, 4);
    case Ease::InQuint:
        return PowIn(t, 5);
    case Ease::OutQuint:
        return PowOut(t, 5);
    case Ease::InOutQuint:
        return PowInOut(t, 5);
    case Ease::InExpo:
        // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
        // exactly 0.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        return (BACK + 1.0f) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
        float u = 2.0f * t;
        if (t < 0.5f)
            return u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT) / 2.0f;
        // Shifts u from [1, 2] to [-1, 0], so the second half mirrors the first; both give 0.5 at
        // the middle.
        u -= 2.0f;
        return (u * u * ((BACK_IN_OUT + 1.0f) * u + BACK_IN_OUT) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
        // The ends are returned as they are: at t = 0 the formula would leave about -0.0005.
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * PI / 3.0f));
    case Ease::OutElastic:
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * PI / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
        if (t <= 0.0f || t >= 1.0f)
            return t;
        float s = std::sin((20.0f * t - 11.125f) * (2.0f * PI / 4.5f));
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
    }
    case Ease::InBounce:
        // The out curve turned round in both time and value.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is no enumerator, which then acts as linear.
    return t;
}

// The match is exact, case included: "outQuad" finds nothing.
std::optional<Ease> Easing::FromName(std::string_view name)
{
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace engine
