#pragma once
#include "engine/Resources.h"
#include "engine/anim/Easing.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatedProperty {
    LocalPosition = 0,
    AnchoredPosition = 1,
    LocalScale = 2,
    LocalEulerAngles = 3,
    // Of the object's Graphic.
    Color = 4,
    Alpha = 5,
    // Of the object's CanvasGroup.
    CanvasGroupAlpha = 6,
    // The object's own active flag; steps from key to key.
    Active = 7,
};

struct AnimationKey {
    float Time { 0 };
    glm::vec4 Value { 0.0f };
    // Shapes the way from the key before to this one.
    Ease EaseIn { Ease::Linear };
};

struct AnimationTrack {
    // From the animator's object: "" for itself, "Container/Title" for a child by names.
    std::string Path;
    AnimatedProperty Property { AnimatedProperty::LocalPosition };
    // By time; never empty.
    std::vector<AnimationKey> Keys;

    // Before the first key the first value, after the last key the last one.
    glm::vec4 Sample(float time) const;
};

struct AnimatorState {
    std::string Name;
    float Duration { 0 };
    bool Loop { false };
    float Speed { 1 };
    std::vector<AnimationTrack> Tracks;
};

// Named states of keyframed tracks, loaded from JSON by resource path ("Animations/PopupShow"):
//
//   { "defaultState": "Show",                      (optional; else the first state)
//     "states": [
//       { "name": "Show",
//         "duration": 0.3,                         (seconds; optional, else the last key's time)
//         "loop": false, "speed": 1,               (optional)
//         "tracks": [
//           { "path": "Container/Title",           (optional; "" is the animator's own object)
//             "property": "localScale",
//             "keys": [ { "t": 0, "value": [0, 0, 1] },
//                       { "t": 0.3, "value": 1, "ease": "OutBack" } ] } ] } ] }
//
// Keys are {t in seconds, value} and interpolate linearly unless a key names the ease (see Easing) of the
// way into it. Values by property: localPosition, localScale, localEulerAngles [x, y, z] (or [x, y] with
// z 0, 1 for scale); localScale also a number for all axes; localEulerAngles also a number for z;
// anchoredPosition [x, y]; color [r, g, b] or [r, g, b, a] in 0..1; alpha, canvasGroupAlpha a number;
// active true/false. A broken state, track or key is left out with a warning.
class AnimatorController : public Asset {
public:
    // Null, with an error line naming `path`, when the document is not a controller at all.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& data, const std::string& path);

    const AnimatorState* FindState(std::string_view name) const;
    // Empty when there are no states.
    const std::string& DefaultState() const { return _defaultState; }
    const std::vector<AnimatorState>& States() const { return _states; }

private:
    std::vector<AnimatorState> _states;
    std::string _defaultState;
};

} // namespace engine
