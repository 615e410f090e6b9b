#pragma once

namespace engine {

class RectTransform;

// What a rect asks of a layout along one axis.
struct LayoutSizes {
    float Min { 0 };
    float Preferred { 0 }; // never below Min
    float Flexible { 0 };
};

// What a rectangle asks of its layout, from the ILayoutElement components on its object: per value,
// the enabled element with the highest priority that has an opinion wins (the largest value on a tie);
// without any opinion a value is 0. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static LayoutSizes GetSizes(const RectTransform* rect, int axis);
    static float GetMinSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).Min; }
    static float GetPreferredSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).Preferred; }
    static float GetFlexibleSize(const RectTransform* rect, int axis) { return GetSizes(rect, axis).Flexible; }
    // Whether an enabled LayoutElement on the object asks its parent's layout to leave it alone.
    static bool IgnoresLayout(const RectTransform* rect);
};

} // namespace engine
