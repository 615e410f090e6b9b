#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

// Moves a content rect inside a viewport by dragging and by the wheel. Out of bounds, the content
// either moves freely, springs back (elastic) or stops at the edge (clamped); once let go it keeps its
// speed and slows down (inertia). All of it runs in unscaled time, so it still moves while the game is
// paused. Positions are the content's anchored position; its parent is expected to be the viewport.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // Raised with the normalized position whenever the content or the viewport moved in a frame.
    Event<glm::vec2> OnValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The visible area; the scroll rect's own rect when unset.
    RectTransform* Viewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the elastic spring takes to bring the content back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The share of its speed the content keeps after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    // Units moved per wheel notch.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float value) { _scrollSensitivity = value; }

    // Units per second.
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }

    // 0 shows the left (bottom) end of the content, 1 the right (top) end.
    glm::vec2 NormalizedPosition() const { return { HorizontalNormalizedPosition(), VerticalNormalizedPosition() }; }
    void SetNormalizedPosition(const glm::vec2& value);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // An axis-aligned box in the viewport's local units.
    struct Bounds {
        glm::vec2 Min { 0.0f };
        glm::vec2 Max { 0.0f };
        glm::vec2 Size() const { return Max - Min; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    // The content's box, grown to the viewport's size where it is smaller (placed by its pivot).
    Bounds ContentBounds() const;
    // How far the content, moved by `delta`, would have to move back to sit inside the viewport.
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentPosition(glm::vec2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    void RememberFrame();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal { true };
    bool _vertical { true };
    MovementType _movementType { MovementType::Elastic };
    float _elasticity { 0.1f };
    bool _inertia { true };
    float _decelerationRate { 0.135f };
    float _scrollSensitivity { 1.0f };

    glm::vec2 _velocity { 0.0f };
    bool _dragging { false };
    bool _scrolling { false };
    glm::vec2 _dragStartCursor { 0.0f };
    glm::vec2 _dragStartContent { 0.0f };
    glm::vec2 _prevPosition { 0.0f };
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
};

} // namespace engine
