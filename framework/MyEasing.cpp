/*
 * Looks up easing curves by the two digits of their enum value and turns them into Bezier control
 * points or a distance along the curve. The table holds only in, out and in-out curves;
 * GetBezierPoints derives out-in from the in-out entry, while GetTimeByDistance treats it as
 * having no curve.
 */
#include "framework/MyEasing.h"

#include "framework/MyBezier.h"

namespace MyClasses {

namespace {
constexpr int KIND_IN = 1;
constexpr int KIND_OUT = 2;
constexpr int KIND_IN_OUT = 3;
constexpr int KIND_OUT_IN = 4;
constexpr int FIRST_FAMILY = 1;
constexpr int LAST_FAMILY = 8;

bool IsOutIn(MyEasing::EEase ease)
{
    // The family range is checked here as well, so a true result guarantees that the family's
    // in-out entry exists.
    int value = static_cast<int>(ease);
    return value % 10 == KIND_OUT_IN && value / 10 >= FIRST_FAMILY && value / 10 <= LAST_FAMILY;
}
} // namespace

const MyEasing::ControlPoints* MyEasing::_Find(EEase ease)
{
    // Families in EEase order (tens digit 1..8); each with its in, out and in-out points.
    static const ControlPoints* const TABLE[][3] = {
        { &IN_SINE, &OUT_SINE, &IN_OUT_SINE },
        { &IN_QUAD, &OUT_QUAD, &IN_OUT_QUAD },
        { &IN_CUBIC, &OUT_CUBIC, &IN_OUT_CUBIC },
        { &IN_QUART, &OUT_QUART, &IN_OUT_QUART },
        { &IN_QUINT, &OUT_QUINT, &IN_OUT_QUINT },
        { &IN_EXPO, &OUT_EXPO, &IN_OUT_EXPO },
        { &IN_CIRC, &OUT_CIRC, &IN_OUT_CIRC },
        { &IN_BACK, &OUT_BACK, &IN_OUT_BACK },
    };
    int value = static_cast<int>(ease);
    int family = value / 10;
    int kind = value % 10;
    // Both digits are checked before they become indexes. 33 reads TABLE[2][2], while 30 and 34
    // fail on the units digit and return null.
    if (value < 0 || family < FIRST_FAMILY || family > LAST_FAMILY || kind < KIND_IN || kind > KIND_IN_OUT)
        return nullptr;
    return TABLE[family - FIRST_FAMILY][kind - KIND_IN];
}

std::array<glm::vec2, 4> MyEasing::GetBezierPoints(EEase ease, const glm::vec2& fromPoint, const glm::vec2& toPoint)
{
    glm::vec2 c1(0.0f), c2(0.0f);
    glm::vec2 span = toPoint - fromPoint;
    if (IsOutIn(ease)) {
        // Swaps the units digit 4 for 3, so 24 looks up 23. The result can be dereferenced
        // unchecked because IsOutIn has already accepted the family.
        const ControlPoints& inOut = *_Find(static_cast<EEase>(static_cast<int>(ease) - KIND_OUT_IN + KIND_IN_OUT));
        c1 = fromPoint + span * inOut[1];
        c2 = fromPoint + span * inOut[0];
    } else if (const ControlPoints* points = _Find(ease)) {
        c1 = fromPoint + span * (*points)[0];
        c2 = fromPoint + span * (*points)[1];
    }
    return { fromPoint, c1, c2, toPoint };
}

float MyEasing::GetTimeByDistance(EEase ease, float distance)
{
    const ControlPoints* points = _Find(ease);
    if (!points)
        return distance;
    // The distance serves as the curve parameter, not as an x coordinate. InSine at 0.5 lands near
    // (0.316, 0.125), so the result is about 0.34.
    glm::vec3 point = MyBezier::GetCubicBezierPoint(glm::vec3(0.0f), glm::vec3((*points)[0], 0.0f), glm::vec3((*points)[1], 0.0f),
        glm::vec3(1.0f, 1.0f, 0.0f), distance);
    return glm::length(point);
}

} // namespace MyClasses
