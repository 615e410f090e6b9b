#pragma once
#include "engine/anim/TweenCore.h"

#include <glm/glm.hpp>

namespace engine {

// Drives one value (up to four components) from its start to its end. The start is read from the getter
// when the tween starts (after its delay), so tweens laid one after another in a sequence chain up.
class Tweener : public TweenCore {
public:
    using Getter = std::function<glm::vec4()>;
    using Setter = std::function<void(const glm::vec4&)>;
    // Gives the end to use from the start so that the way between them is the short one (rotations).
    using Shortener = std::function<glm::vec4(const glm::vec4& from, const glm::vec4& to)>;

    Tweener(Getter get, Setter set, const glm::vec4& end, float duration);

    bool Snapping { false };
    Shortener Shorten;
    // Offsets from the start at evenly spaced fractions of a loop, first and last zero (punch, shake):
    // the value follows them and comes back to its start.
    std::vector<glm::vec4> Path;

    bool Relative() const { return _relative; }
    void SetRelative(bool relative);
    // The target takes the given value now and the tween plays back to the value it had.
    void MakeFrom();

protected:
    void Begin() override;
    bool Render(float time, float eased, int64_t loop, bool fire) override;

private:
    void ApplyFrom();
    glm::vec4 OnPath(float eased) const;
    void Write(glm::vec4 value) const;

    Getter _get;
    Setter _set;
    glm::vec4 _given;
    glm::vec4 _start { 0.0f };
    glm::vec4 _end { 0.0f };
    bool _relative { false };
    bool _from { false };
    bool _captured { false };
};

} // namespace engine
