/*
 * Holds plain values that are read through the ILayoutElement getters. The setters go through Set,
 * which marks the layout dirty only when the value really changes. Enabling and disabling mark it
 * as well, since no setter runs then.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Sizes set by hand for the layout of this object's parent; -1 leaves a value to other elements.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    using RequiredComponents = Requires<RectTransform>;

    bool IgnoreLayout() const { return _ignoreLayout; }
    // LayoutGroup leaves out of its inputs hash which children ignore layout, so it relies on the
    // dirty mark made here.
    void SetIgnoreLayout(bool value) { Set(_ignoreLayout, value); }
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    int LayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value) { Set(_layoutPriority, value); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // T is deduced from both arguments, so the value must have exactly the field's type.
    template<class T>
    void Set(T& field, T value)
    {
        // NaN never equals itself, so setting it marks the layout dirty each time.
        if (field == value)
            return;
        // Stored before the mark, so that whatever reacts to the mark finds the new value.
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool _ignoreLayout { false };
    float _minWidth { -1.0f };
    float _minHeight { -1.0f };
    float _preferredWidth { -1.0f };
    float _preferredHeight { -1.0f };
    float _flexibleWidth { -1.0f };
    float _flexibleHeight { -1.0f };
    int _layoutPriority { 1 };
};

} // namespace engine
