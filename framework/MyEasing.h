#pragma once
#include <array>
#include <glm/glm.hpp>

namespace MyClasses {

// The classic easing curves as the two inner control points of a cubic Bezier curve from (0, 0) to (1, 1).
class MyEasing {
public:
    // Tens digit: the curve family; units digit: 1 in, 2 out, 3 in-out, 4 out-in.
    enum class EEase {
        InSine = 11, OutSine = 12, InOutSine = 13, OutInSine = 14,
        InQuad = 21, OutQuad = 22, InOutQuad = 23, OutInQuad = 24,
        InCubic = 31, OutCubic = 32, InOutCubic = 33, OutInCubic = 34,
        InQuart = 41, OutQuart = 42, InOutQuart = 43, OutInQuart = 44,
        InQuint = 51, OutQuint = 52, InOutQuint = 53, OutInQuint = 54,
        InExpo = 61, OutExpo = 62, InOutExpo = 63, OutInExpo = 64,
        InCirc = 71, OutCirc = 72, InOutCirc = 73, OutInCirc = 74,
        InBack = 81, OutBack = 82, InOutBack = 83, OutInBack = 84,
    };

    using ControlPoints = std::array<glm::vec2, 2>;

    static inline const ControlPoints IN_SINE { glm::vec2(0.12f, 0.0f), glm::vec2(0.39f, 0.0f) };
    static inline const ControlPoints OUT_SINE { glm::vec2(0.61f, 1.0f), glm::vec2(0.88f, 1.0f) };
    static inline const ControlPoints IN_OUT_SINE { glm::vec2(0.37f, 0.0f), glm::vec2(0.63f, 1.0f) };
    static inline const ControlPoints IN_QUAD { glm::vec2(0.11f, 0.0f), glm::vec2(0.5f, 0.0f) };
    static inline const ControlPoints OUT_QUAD { glm::vec2(0.5f, 1.0f), glm::vec2(0.89f, 1.0f) };
    static inline const ControlPoints IN_OUT_QUAD { glm::vec2(0.45f, 0.0f), glm::vec2(0.55f, 1.0f) };
    static inline const ControlPoints IN_CUBIC { glm::vec2(0.32f, 0.0f), glm::vec2(0.67f, 0.0f) };
    static inline const ControlPoints OUT_CUBIC { glm::vec2(0.33f, 1.0f), glm::vec2(0.68f, 1.0f) };
    static inline const ControlPoints IN_OUT_CUBIC { glm::vec2(0.65f, 0.0f), glm::vec2(0.35f, 1.0f) };
    static inline const ControlPoints IN_QUART { glm::vec2(0.5f, 0.0f), glm::vec2(0.75f, 0.0f) };
    static inline const ControlPoints OUT_QUART { glm::vec2(0.25f, 1.0f), glm::vec2(0.5f, 1.0f) };
    static inline const ControlPoints IN_OUT_QUART { glm::vec2(0.76f, 0.0f), glm::vec2(0.24f, 1.0f) };
    static inline const ControlPoints IN_QUINT { glm::vec2(0.64f, 0.0f), glm::vec2(0.78f, 0.0f) };
    static inline const ControlPoints OUT_QUINT { glm::vec2(0.22f, 1.0f), glm::vec2(0.36f, 1.0f) };
    static inline const ControlPoints IN_OUT_QUINT { glm::vec2(0.83f, 0.0f), glm::vec2(0.17f, 1.0f) };
    static inline const ControlPoints IN_EXPO { glm::vec2(0.7f, 0.0f), glm::vec2(0.84f, 0.0f) };
    static inline const ControlPoints OUT_EXPO { glm::vec2(0.16f, 1.0f), glm::vec2(0.3f, 1.0f) };
    static inline const ControlPoints IN_OUT_EXPO { glm::vec2(0.87f, 0.0f), glm::vec2(0.13f, 1.0f) };
    static inline const ControlPoints IN_CIRC { glm::vec2(0.55f, 0.0f), glm::vec2(1.0f, 0.45f) };
    static inline const ControlPoints OUT_CIRC { glm::vec2(0.0f, 0.55f), glm::vec2(0.45f, 1.0f) };
    static inline const ControlPoints IN_OUT_CIRC { glm::vec2(0.85f, 0.0f), glm::vec2(0.15f, 1.0f) };
    static inline const ControlPoints IN_BACK { glm::vec2(0.36f, 0.0f), glm::vec2(0.66f, -0.56f) };
    static inline const ControlPoints OUT_BACK { glm::vec2(0.34f, 1.56f), glm::vec2(0.64f, 1.0f) };
    static inline const ControlPoints IN_OUT_BACK { glm::vec2(0.68f, -0.6f), glm::vec2(0.32f, 1.6f) };

    // from, the two control points scaled into the box from..to, to. An out-in ease uses its
    // family's in-out points swapped; a value outside EEase gives (0, 0) for both middle points.
    static std::array<glm::vec2, 4> GetBezierPoints(EEase ease, const glm::vec2& fromPoint, const glm::vec2& toPoint);
    // The distance from the origin of the ease curve's point at `distance` (clamped): 0 at 0, sqrt(2)
    // at 1. Out-in eases and values outside EEase give `distance` back unchanged.
    static float GetTimeByDistance(EEase ease, float distance);

private:
    static const ControlPoints* _Find(EEase ease);
};

} // namespace MyClasses
