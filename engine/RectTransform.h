#pragma once
#include "engine/Transform.h"

namespace engine {

// Axis-aligned rectangle in a transform's local units, origin at the bottom left.
struct Rect {
    float X { 0 }, Y { 0 }, Width { 0 }, Height { 0 };

    float XMin() const { return X; }
    float YMin() const { return Y; }
    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    glm::vec2 Min() const { return { X, Y }; }
    glm::vec2 Max() const { return { X + Width, Y + Height }; }
    glm::vec2 Size() const { return { Width, Height }; }
    glm::vec2 Center() const { return { X + Width * 0.5f, Y + Height * 0.5f }; }
    bool Contains(const glm::vec2& p) const { return p.x >= X && p.y >= Y && p.x <= XMax() && p.y <= YMax(); }
    bool operator==(const Rect&) const = default;
};

// A layout rectangle placed by anchors (fractions of the parent's rectangle), pivot and size,
// the way the usual UI toolkits do: the local position is derived from the anchored position.
class RectTransform : public Transform {
public:
    RectTransform() = default;

    const glm::vec2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(const glm::vec2& value);
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(const glm::vec2& value);
    const glm::vec2& Pivot() const { return _pivot; }
    void SetPivot(const glm::vec2& value);
    const glm::vec2& AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& value);
    const glm::vec2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(const glm::vec2& value);
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(const glm::vec2& value);
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMax(const glm::vec2& value);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    Rect GetRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world units.
    void GetWorldCorners(glm::vec3 corners[4]) const;

    glm::vec3 LocalPosition() const override;
    void SetLocalPosition(const glm::vec3& position) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    RectTransform* ParentRect() const;
    glm::vec2 AnchorReference() const;

    glm::vec2 _anchorMin { 0.5f };
    glm::vec2 _anchorMax { 0.5f };
    glm::vec2 _pivot { 0.5f };
    glm::vec2 _anchoredPosition { 0.0f };
    glm::vec2 _sizeDelta { 100.0f };
};

} // namespace engine
