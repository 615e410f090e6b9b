#pragma once
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between two bounds, set by pressing or dragging along the slider. The fill rect stretches
// from the start to the value, the handle stands at the value; both are anchored inside their parents.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped to the bounds (and rounded with whole numbers); OnValueChanged hears real changes only.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    int Axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    bool MayDrag(const PointerEventData& data) const;
    // The rect that presses map onto: the handle's parent, else the fill's.
    RectTransform* TrackRect() const;
    void FollowPointer(const PointerEventData& data);
    void UpdateVisuals();

    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    Direction _direction { Direction::LeftToRight };
    float _minValue { 0.0f };
    float _maxValue { 1.0f };
    bool _wholeNumbers { false };
    float _value { 0.0f };
    // Where on the handle it was gripped, so that it does not jump to the pointer.
    glm::vec2 _grip { 0.0f };
};

} // namespace engine
