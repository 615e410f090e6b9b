/*
 * Keeps a value, the anchors of the fill and handle, and the pointer in step. Value changes from
 * code, from new bounds and from the pointer all go through Set, which clamps, drops repeats,
 * moves the rects and then notifies. A press fixes `_grip`, and FollowPointer subtracts it during
 * the drag that follows.
 */
#include "engine/ui/Slider.h"

#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/ui/events/Raycaster.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider, "Slider");

float Slider::Clamped(float value) const
{
    // std::clamp needs its low bound first, so swapped bounds are sorted here: with a minimum of
    // 10 and a maximum of 0, 12 becomes 10.
    value = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    value = Clamped(value);
    // Compared after clamping, so pushing further against a bound raises no event.
    if (value == _value)
        return;
    _value = value;
    // Done before notifying, so listeners find the rects already at the new value.
    UpdateVisuals();
    if (notify)
        OnValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const
{
    if (_minValue == _maxValue)
        return 0.0f;
    // Also works with swapped bounds: 7.5 between 10 and 0 is -2.5 / -10, or 0.25.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * value); }

void Slider::SetMinValue(float value)
{
    _minValue = value;
    Set(_value, true);
    // Set returns early if the value still fits, yet its fraction has changed: 5 in 0 to 10 sits
    // at 0.5, but in 4 to 10 at about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handleRect = rect;
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& data) const
{
    // Checked on each drag event too, so a slider disabled in mid-drag stops following.
    return IsActiveAndEnabled() && IsInteractable() && data.Button == InputButton::Left;
}

void Slider::OnPointerDown(PointerEventData& data)
{
    if (!MayDrag(data))
        return;
    // The base class changes the selection, which may destroy this slider.
    Handle<Slider> self(this);
    Selectable::OnPointerDown(data);
    if (!self)
        return;
    _grip = glm::vec2(0.0f);
    RectTransform* handle = _handleRect.Get();
    RectTransform* track = TrackRect();
    if (handle && track) {
        auto onHandle = Raycaster::ScreenToLocal(*handle, data.Position);
        auto onTrack = Raycaster::ScreenToLocal(*track, data.Position);
        if (onHandle && onTrack && handle->GetRect().Contains(*onHandle)) {
            // Brings the handle's centre into the track's space, where the pointer is measured. A
            // press at 53 on a handle centred at 50 gives a grip of 3 and leaves the value alone;
            // a press elsewhere has no grip and brings the handle to the pointer.
            glm::vec2 centre = track->InverseTransformPoint(handle->TransformPoint(glm::vec3(handle->GetRect().Center(), 0.0f)));
            _grip = *onTrack - centre;
            return;
        }
    }
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data)
{
    if (MayDrag(data))
        FollowPointer(data);
}

// The value follows from the first movement, not only once a drag threshold is passed.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.UseDragThreshold = false; }

RectTransform* Slider::TrackRect() const
{
    // Anchors are fractions of the parent's rect, so a pointer measured in that rect maps straight
    // onto what UpdateVisuals writes.
    for (RectTransform* rt : { _handleRect.Get(), _fillRect.Get() })
        if (rt && rt->GetGameObject()->Parent())
            if (auto* parent = rt->GetGameObject()->Parent()->GetRectTransform())
                return parent;
    return nullptr;
}

void Slider::FollowPointer(const PointerEventData& data)
{
    RectTransform* track = TrackRect();
    if (!track)
        return;
    auto local = Raycaster::ScreenToLocal(*track, data.Position);
    Rect r = track->GetRect();
    int a = Axis();
    if (!local || r.Size()[a] <= 0.0f)
        return;
    // On a track from -100 to 100, a pointer at 53 with a grip of 3 gives 150 / 200 = 0.75, or
    // 0.25 when reversed.
    float t = std::clamp(((*local)[a] - _grip[a] - r.Min()[a]) / r.Size()[a], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::UpdateVisuals()
{
    int a = Axis();
    float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // A reversed fill grows from the far end: 0.25 spans 0.75 to 1. The anchors of the other
        // axis stay as they are.
        min[a] = Reversed() ? 1.0f - t : 0.0f;
        max[a] = Reversed() ? 1.0f : t;
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[a] = max[a] = Reversed() ? 1.0f - t : t;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Places the rects for a value that was read in, as VisitFields doesn't move them.
    UpdateVisuals();
}

void Slider::VisitFields(FieldVisitor& v)
{
    Selectable::VisitFields(v);
    Field(v, "fillRect", _fillRect);
    Field(v, "handleRect", _handleRect);
    Field(v, "direction", _direction);
    Field(v, "minValue", _minValue);
    Field(v, "maxValue", _maxValue);
    Field(v, "wholeNumbers", _wholeNumbers);
    Field(v, "value", _value);
    // Runs once the bounds and the whole-number flag are read, since clamping depends on them.
    // Assigning directly raises no event.
    if (v.IsReading())
        _value = Clamped(_value);
}

} // namespace engine
