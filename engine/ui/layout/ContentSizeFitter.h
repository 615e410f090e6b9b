#pragma once
#include "engine/ui/layout/LayoutController.h"

namespace engine {

// Sizes its own rect, per axis, to the minimum or preferred size its own layout elements report
// (a group on the same object, a text...). Unconstrained leaves that axis alone.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { Set(_fit[0], mode); }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { Set(_fit[1], mode); }

    bool ControlsOwnSize() const override { return true; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void SetLayout(int axis) override;
    // Its own size: the other axis may change what this one prefers (wrapped text), and a size set
    // by someone else along a fitted axis is put back.
    std::array<uint64_t, 2> InputsHash() const override;

private:
    FitMode _fit[2] { FitMode::Unconstrained, FitMode::Unconstrained };
};

} // namespace engine
