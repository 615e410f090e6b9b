/*
 * Turns eased progress into a value and hands it to a setter. The start and end are captured once,
 * in Begin or earlier by ApplyFrom, and _captured keeps the getter from being read a second time.
 * Render then goes from one to the other or adds a path offset to the start.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tweener::Tweener(Getter get, Setter set, const glm::vec4& end, float duration)
    : _get(std::move(get))
    , _set(std::move(set))
    , _given(end)
{
    Duration = std::max(0.0f, duration);
}

void Tweener::SetRelative(bool relative)
{
    _relative = relative;
    if (_from)
        ApplyFrom();
}

void Tweener::MakeFrom()
{
    if (Started() || !Path.empty())
        return;
    _from = true;
    ApplyFrom();
}

void Tweener::ApplyFrom()
{
    // A second call must reuse _end, because the target already holds _start: with a value of 5
    // and 2 given, turning relative moves the start from 2 to 7.
    glm::vec4 current = _captured ? _end : _get();
    _end = current;
    _start = _relative ? current + _given : _given;
    if (Shorten)
        _start = Shorten(_end, _start);
    _captured = true;
    Write(_start);
}

void Tweener::Begin()
{
    if (_captured)
        return;
    _captured = true;
    _start = _get();
    if (!Path.empty()) {
        _end = _start;
        return;
    }
    _end = _relative ? _start + _given : _given;
    if (Shorten && !_relative)
        _end = Shorten(_start, _end);
}

glm::vec4 Tweener::OnPath(float eased) const
{
    if (Path.size() < 2)
        return glm::vec4(0.0f);
    // Five points at 0.6 give 2.4, so point 2 mixed 40% toward point 3. Capping i keeps i + 1 in
    // range at 1.0.
    float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(Path.size() - 1);
    size_t i = std::min(static_cast<size_t>(at), Path.size() - 2);
    return glm::mix(Path[i], Path[i + 1], at - static_cast<float>(i));
}

void Tweener::Write(glm::vec4 value) const
{
    if (Snapping)
        value = glm::round(value);
    _set(value);
}

bool Tweener::Render(float, float eased, int64_t loop, bool)
{
    if (!Path.empty()) {
        Write(_start + OnPath(eased));
        return true;
    }
    float progress = eased;
    if (Loop == LoopType::Incremental)
        progress += static_cast<float>(loop);
    Write(_start + (_end - _start) * progress);
    return true;
}

} // namespace engine
