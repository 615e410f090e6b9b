#pragma once
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// Named easing curves: f(0) = 0 and f(1) = 1; Back and Elastic leave [0, 1] on the way.
class Easing {
public:
    // The one ease a tween gets when it names none.
    static constexpr Ease DEFAULT = Ease::OutQuad;

    // `t` is clamped to [0, 1] first.
    static float Evaluate(Ease ease, float t);
    // By the enumerator's name ("OutQuad"); none for an unknown name.
    static std::optional<Ease> FromName(std::string_view name);
};

} // namespace engine
