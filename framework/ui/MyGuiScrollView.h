#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace MyClasses::UI {

// Glides the scroll view on its object to a normalized position, linearly in game time (so a pause
// holds it). Moves do not stop one another nor the user's dragging: each overwrites the position every
// frame until it ends; deactivating the object stops them where they stand.
class MyGuiScrollView : public engine::Behaviour {
public:
    using RequiredComponents = engine::Requires<engine::ScrollRect>;

    // The toolkit's horizontal position: 0 the left end, 1 the right end.
    void MoveX(float targetPosition, float second);
    // Measured from the top: 0 the top, 1 the bottom.
    void MoveY(float targetPosition, float second);
    // Each of these moves only the directions the view scrolls in.
    void MoveToStart(float second);
    void MoveToMiddle(float second);
    void MoveToEnd(float second);

protected:
    void Awake() override;

private:
    // A duration of 0 or less reaches the target at the first step.
    engine::Routine _DoMove(int axis, float targetPosition, float second);
    void _DoMoveX(float targetPosition, float second);
    // The toolkit's vertical position: 1 the top, 0 the bottom.
    void _DoMoveY(float targetPosition, float second);

    engine::Handle<engine::ScrollRect> mScrollRect;
};

} // namespace MyClasses::UI
