#pragma once
#include <cstdint>

namespace engine {

class LayoutController;
class RectTransform;

// Keeps the layout up to date once a frame, in the layout phase. A dirty rect rebuilds from its
// layout root: the topmost ancestor reached through parents that carry an enabled layout group.
// Nothing is rebuilt in a frame where nothing was marked and no controller saw its inputs change.
class LayoutRebuilder {
public:
    static void MarkDirty(RectTransform* rect);
    // The frame's layout step: finds changed controllers, then rebuilds each dirty root once.
    static void Update();
    // Rebuilds done so far (one per root per frame).
    static uint64_t RebuildCount();

private:
    friend class LayoutController;
    static void Register(LayoutController* controller);
    static void Unregister(LayoutController* controller);
};

} // namespace engine
