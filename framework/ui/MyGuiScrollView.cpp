/*
 * Turns each move request into a routine that writes one axis of the scroll rect's normalized
 * position once per frame. The public moves pick a target and pass through _DoMoveX or _DoMoveY to
 * _DoMove, which does the interpolation. Awake has to run first, since it looks up the scroll
 * rect; without one a move ends with no effect.
 */
#include "framework/ui/MyGuiScrollView.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"

#include <algorithm>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiScrollView, "MyClasses::UI::MyGuiScrollView");

namespace {

constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;

float Position(const engine::ScrollRect& scroll, int axis)
{
    return axis == HORIZONTAL ? scroll.HorizontalNormalizedPosition() : scroll.VerticalNormalizedPosition();
}

void SetPosition(engine::ScrollRect& scroll, int axis, float value)
{
    if (axis == HORIZONTAL)
        scroll.SetHorizontalNormalizedPosition(value);
    else
        scroll.SetVerticalNormalizedPosition(value);
}

} // namespace

void MyGuiScrollView::Awake()
{
    mScrollRect = GetComponent<engine::ScrollRect>();
}

void MyGuiScrollView::MoveX(float targetPosition, float second) { _DoMoveX(targetPosition, second); }

// Flips the top-based target into the toolkit's bottom-based one: 0.25 from the top becomes 0.75.
void MyGuiScrollView::MoveY(float targetPosition, float second) { _DoMoveY(1 - targetPosition, second); }

void MyGuiScrollView::MoveToStart(float second)
{
    if (mScrollRect && mScrollRect->Horizontal())
        _DoMoveX(0, second);
    if (mScrollRect && mScrollRect->Vertical())
        _DoMoveY(1, second);
}

void MyGuiScrollView::MoveToMiddle(float second)
{
    if (mScrollRect && mScrollRect->Horizontal())
        _DoMoveX(0.5f, second);
    if (mScrollRect && mScrollRect->Vertical())
        _DoMoveY(0.5f, second);
}

void MyGuiScrollView::MoveToEnd(float second)
{
    if (mScrollRect && mScrollRect->Horizontal())
        _DoMoveX(1, second);
    if (mScrollRect && mScrollRect->Vertical())
        _DoMoveY(0, second);
}

void MyGuiScrollView::_DoMoveX(float targetPosition, float second) { Routines().Start(_DoMove(HORIZONTAL, targetPosition, second)); }

void MyGuiScrollView::_DoMoveY(float targetPosition, float second) { Routines().Start(_DoMove(VERTICAL, targetPosition, second)); }

// Interpolates from where the axis stands when the routine first runs. With start 0.2, target 1,
// second 0.5 and a 0.1 s frame, velocity is 2, progress 0.2 and the position written 0.36.
engine::Routine MyGuiScrollView::_DoMove(int axis, float targetPosition, float second)
{
    if (!mScrollRect)
        co_return;
    const float start = Position(*mScrollRect, axis);
    // In double so that the summed frame times land on the duration without a float's drift.
    const double velocity = second > 0 ? 1.0 / second : 0.0;
    double progress = 0;
    while (true) {
        progress = second > 0 ? progress + velocity * engine::Time::DeltaTime() : 1.0;
        // The scroll rect can go away while the routine waits for a frame, so the handle is tested
        // on every pass.
        if (!mScrollRect)
            co_return;
        // The last step can overshoot 1; the clamp keeps the glide from running past the target.
        float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
        SetPosition(*mScrollRect, axis, start + t * (targetPosition - start));
        co_await engine::NextFrame {};
        if (progress >= 1)
            co_return;
    }
}

} // namespace MyClasses::UI
