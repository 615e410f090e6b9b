#pragma once

namespace engine {

class RectTransform;

// What a component reports about its size to layout groups and size fitters (an image's sprite size,
// a text's measured size, a layout element's settings). -1 means "no opinion" for preferred and flexible.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() { }
    virtual void CalculateLayoutInputVertical() { }
    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority that has an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

// Call when something that feeds the layout changed (text, sprite, child set, settings).
void MarkLayoutDirty(RectTransform* rect);

} // namespace engine
