#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <array>
#include <cstdint>

namespace engine {

// A component that sets rectangles during a layout rebuild: a group places its children, a size
// fitter sizes its own rect. Axis 0 is horizontal, 1 vertical; a rebuild runs SetLayout(0) on the
// whole tree before SetLayout(1), each time after the layout inputs of that axis were computed.
//
// The engine tells nothing about children coming and going or rectangles being resized, so each
// controller hashes what its layout read (its own size, its children...) when it ran, and the
// rebuilder compares that once a frame: a change marks the layout dirty.
class LayoutController : public Behaviour {
public:
    using RequiredComponents = Requires<RectTransform>;
    ~LayoutController() override;

    // Lays out along `axis` and remembers what that read.
    void ApplyLayout(int axis)
    {
        SetLayout(axis);
        _inputs[axis] = InputsHash()[axis];
    }
    // Controllers of their own size run before the other controllers on the same object.
    virtual bool ControlsOwnSize() const { return false; }
    // True when what the last SetLayout read has changed since.
    bool InputsChanged() const;

    RectTransform* GetRectTransform() const { return GetGameObject()->GetRectTransform(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetDirty();
    template<class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
    virtual void SetLayout(int axis) = 0;
    // Per axis, a hash of everything SetLayout(axis) depends on besides the layout inputs and settings,
    // which mark dirty themselves. Both axes in one go: this runs for every controller every frame.
    virtual std::array<uint64_t, 2> InputsHash() const = 0;

    static uint64_t Combine(uint64_t hash, uint64_t value);
    static uint64_t Combine(uint64_t hash, float value);

private:
    std::array<uint64_t, 2> _inputs { 0, 0 };
};

} // namespace engine
