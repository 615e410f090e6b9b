/*
 * Turns drags, wheel notches and leftover speed into the content's anchored position. The pointer
 * handlers move the content at once; LateUpdate does the timed part: it springs or glides the
 * content while no drag is on, measures the speed of a drag for the glide after it, and raises
 * OnValueChanged. The limits come from two boxes in the viewport's local space, ViewBounds and
 * ContentBounds, recomputed at each use, so a resized rect needs no notice. CalculateOffset turns
 * them into a correction, NormalizedOn into a fraction. `_velocity`, `_dragging` and `_scrolling`
 * carry state from the handlers to LateUpdate.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/events/Raycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect, "ScrollRect");

namespace {
// A critically damped spring towards `target` that arrives in about `smoothTime` seconds and never
// overshoots; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // Keeps the division below finite when the smooth time is zero, as with an elasticity of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive `dt`, so a long frame cannot
    // make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step went past the target: from 0 towards 10, a result of 10.5 makes both
    // sides true, so it lands on 10 with no speed left.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// How far the content goes when pulled `overStretch` units past the edge of a view of `viewSize`.
float RubberDelta(float overStretch, float viewSize)
{
    // Grows ever more slowly and stays below `viewSize`: in a view of 100, a pull of 100 gives 1 -
    // 1/1.55, about 35 units.
    float pulled = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}
} // namespace

RectTransform* ScrollRect::ViewRect() const
{
    if (RectTransform* viewport = _viewport.Get())
        return viewport;
    return GetGameObject()->GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    RectTransform* view = ViewRect();
    if (!view)
        return {};
    Rect r = view->GetRect();
    return { r.Min(), r.Max() };
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    RectTransform* content = _content.Get();
    RectTransform* view = ViewRect();
    if (!content || !view)
        return {};
    glm::vec3 corners[4];
    // Going through world space measures the content in the viewport's units even when it is
    // scaled; for rotated content this yields the enclosing upright box.
    content->GetWorldCorners(corners);
    glm::vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (auto& corner : corners) {
        glm::vec2 p(view->InverseTransformPoint(corner));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    glm::vec2 viewSize = ViewBounds().Size();
    glm::vec2 size = max - min;
    glm::vec2 centre = (min + max) * 0.5f;
    for (int a = 0; a < 2; ++a) {
        float excess = viewSize[a] - size[a];
        if (excess > 0.0f) {
            // Grows the box away from the pivot. With a view of 100, content from 40 to 100 and
            // pivot 1, the centre goes from 70 to 50 and the box becomes 0 to 100. Small content
            // resting at its pivot's edge thus counts as in bounds.
            centre[a] -= excess * (content->Pivot()[a] - 0.5f);
            size[a] = viewSize[a];
        }
    }
    return { centre - size * 0.5f, centre + size * 0.5f };
}

glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const
{
    glm::vec2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted)
        return offset;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if (!Scrolls(a))
            continue;
        // View 0 to 100, content 0 to 300: a delta of 20 leaves a gap at the low end and gives
        // -20, a delta of -220 leaves one at the high end and gives +20. The 0.001 tolerance keeps
        // rounding errors from starting the spring.
        float toMin = view.Min[a] - (content.Min[a] + delta[a]);
        float toMax = view.Max[a] - (content.Max[a] + delta[a]);
        if (toMin < -0.001f)
            offset[a] = toMin;
        else if (toMax > 0.001f)
            offset[a] = toMax;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    glm::vec2 current = content->AnchoredPosition();
    // A locked axis keeps its present position, so callers may compute both axes without checking
    // the flags.
    if (!_horizontal)
        position.x = current.x;
    if (!_vertical)
        position.y = current.y;
    if (position != current)
        content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOn(int axis) const
{
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    float hidden = content.Size()[axis] - view.Size()[axis];
    // Nothing is hidden, so there is no range to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0.0f)
        return view.Min[axis] > content.Min[axis] ? 1.0f : 0.0f;
    // With 300 units of content in a view of 100, 200 are hidden; content starting 50 below the
    // view's minimum gives 0.25. The result is not clamped, so content pulled past an edge reads
    // below 0 or above 1.
    return (view.Min[axis] - content.Min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value)
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The distance from where the content's low edge is to where `value` wants it: with 200 hidden
    // units, 0.25 puts it 50 below the view's minimum.
    float shift = view.Min[axis] - value * hidden - bounds.Min[axis];
    if (std::fabs(shift) <= 0.01f)
        return;
    glm::vec2 position = content->AnchoredPosition();
    position[axis] += shift;
    // Written directly rather than through SetContentPosition, so code can also move an axis that
    // is locked for the user.
    content->SetAnchoredPosition(position);
    _velocity[axis] = 0.0f;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& value)
{
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data)
{
    // Pressing on gliding content halts it, before it is known whether a drag follows.
    if (data.Button == InputButton::Left)
        _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    if (data.Button != InputButton::Left || !_content || !view)
        return;
    // From the press on, so that what was under the finger stays under it.
    auto cursor = Raycaster::ScreenToLocal(*view, data.PressPosition);
    if (!cursor)
        return;
    _dragStartCursor = *cursor;
    _dragStartContent = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    RectTransform* view = ViewRect();
    if (!_dragging || data.Button != InputButton::Left || !_content || !view)
        return;
    auto cursor = Raycaster::ScreenToLocal(*view, data.Position);
    if (!cursor)
        return;
    // Measured from the start of the drag, not from the last event, so errors don't add up. The
    // cursor is taken in the view's space because the content's own space moves along with it.
    glm::vec2 position = _dragStartContent + (*cursor - _dragStartCursor);
    glm::vec2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // Puts the position back on the edge; elastic content then gets a damped part of the pull
    // returned. Pulled 100 past the edge of a view of 200, `offset` is -100 and the content ends
    // about 43 units out.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        glm::vec2 viewSize = ViewBounds().Size();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f)
                position[a] -= RubberDelta(offset[a], viewSize[a]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data)
{
    if (data.Button == InputButton::Left)
        _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!_content)
        return;
    glm::vec2 delta = data.ScrollDelta;
    delta.y = -delta.y; // a notch away from the user shows what lies above
    // A wheel that turns only one way still scrolls a view that moves only the other way.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content is let past the edge here; LateUpdate springs it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentPosition(position);
    _scrolling = true;
}

// Takes the present layout as the baseline, so changes made while disabled raise no event in the
// first LateUpdate.
void ScrollRect::OnEnable() { RememberFrame(); }

void ScrollRect::OnDisable()
{
    _dragging = false;
    _scrolling = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::RememberFrame()
{
    if (RectTransform* content = _content.Get())
        _prevPosition = content->AnchoredPosition();
    _prevViewBounds = ViewBounds();
    _prevContentBounds = ContentBounds();
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (!content)
        return;
    float dt = Time::UnscaledDeltaTime();
    // A frame without time would divide by zero in the speed measurement below.
    if (dt > 0.0f) {
        glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
        if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
            glm::vec2 position = content->AnchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (_movementType == MovementType::Elastic && offset[a] != 0.0f) {
                    float speed = _velocity[a];
                    // The spring is softer in a frame with wheel input, so it doesn't fight the
                    // wheel as hard.
                    float smoothTime = _scrolling ? _elasticity * 3.0f : _elasticity;
                    // `offset` is recomputed each frame, so the target remains the edge itself
                    // while the content approaches it.
                    position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, smoothTime, dt);
                    _velocity[a] = std::fabs(speed) < 1.0f ? 0.0f : speed;
                } else if (_inertia) {
                    // Raising the rate to `dt` makes the slowdown independent of the frame rate:
                    // 0.135 keeps about 97% over 1/60 s and 13.5% over a full second. Below one
                    // unit per second the glide ends.
                    _velocity[a] *= std::pow(_decelerationRate, dt);
                    if (std::fabs(_velocity[a]) < 1.0f)
                        _velocity[a] = 0.0f;
                    position[a] += _velocity[a] * dt;
                } else {
                    _velocity[a] = 0.0f;
                }
            }
            if (_movementType == MovementType::Clamped)
                position += CalculateOffset(position - content->AnchoredPosition());
            SetContentPosition(position);
        }
        if (_dragging && _inertia) {
            glm::vec2 frameVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
            // Blends towards the newest speed, by a sixth at 60 frames per second and fully from
            // 0.1 s on. Holding still before letting go therefore lets the speed die away.
            _velocity += (frameVelocity - _velocity) * std::min(1.0f, dt * 10.0f);
        }
    }
    _scrolling = false;
    if (content->AnchoredPosition() != _prevPosition || ViewBounds() != _prevViewBounds || ContentBounds() != _prevContentBounds) {
        // Must come before the event: if a listener moves the content, the next LateUpdate then
        // sees a difference and reports it.
        RememberFrame();
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::VisitFields(FieldVisitor& v)
{
    // Settings only; speed, drag state and the remembered frame are runtime state and are not
    // visited.
    Field(v, "content", _content);
    Field(v, "viewport", _viewport);
    Field(v, "horizontal", _horizontal);
    Field(v, "vertical", _vertical);
    Field(v, "movementType", _movementType);
    Field(v, "elasticity", _elasticity);
    Field(v, "inertia", _inertia);
    Field(v, "decelerationRate", _decelerationRate);
    Field(v, "scrollSensitivity", _scrollSensitivity);
}

} // namespace engine
