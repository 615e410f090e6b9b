/*
 * Carries a UI object along with the pointer and restores it if no slot adopted it. OnBeginDrag
 * records parent, sibling index, position, scale and size, then OnDrag moves the object, and
 * OnEndDrag decides by the current parent whether to restore that record. The static sItem is the
 * link to the drop slots, which read it to learn what is being dropped. A slot therefore has to
 * reparent the object before OnEndDrag runs, as that call clears sItem and looks at the parent.
 */
#include "framework/ui/MyGuiDragHandler.h"

#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiDragHandler, "MyClasses::UI::MyGuiDragHandler");

namespace {
MyGuiDragHandler::MyPointerEvent& MadeOnFirstRead(std::unique_ptr<MyGuiDragHandler::MyPointerEvent>& event)
{
    if (!event)
        event = std::make_unique<MyGuiDragHandler::MyPointerEvent>();
    return *event;
}

void Raise(const std::unique_ptr<MyGuiDragHandler::MyPointerEvent>& event, const engine::PointerEventData& e)
{
    if (event)
        event->Invoke(e);
}

// Unlike a plain clamp, a range turned over (the object wider than its boundary) settles on its low end.
float KeepWithin(float value, float low, float high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}
} // namespace

engine::RectTransform* MyGuiDragHandler::LayoutRect()
{
    if (!mLayoutRect)
        mLayoutRect = GetGameObject()->GetRectTransform();
    return mLayoutRect.Get();
}

MyGuiDragHandler::MyPointerEvent& MyGuiDragHandler::OnEventPointerBeginDrag() { return MadeOnFirstRead(mOnEventPointerBeginDrag); }

MyGuiDragHandler::MyPointerEvent& MyGuiDragHandler::OnEventPointerEndDrag() { return MadeOnFirstRead(mOnEventPointerEndDrag); }

void MyGuiDragHandler::OnBeginDrag(engine::PointerEventData& e)
{
    sItem = GetGameObject();
    // Canvas and scaler are kept from one drag to the next. An object that moves between canvases
    // needs mIsAlwaysRefindCanvas, or it goes on using the first one.
    if (!mCanvas || !mCanvasScaler || mIsAlwaysRefindCanvas)
        _FindCanvas();

    // Converts layout units to screen pixels: a 1920x1080 screen with a 1280x720 reference gives
    // 1.5 on both axes. It starts from 1 so that no ratio of an earlier drag remains, and a
    // reference that is not positive is skipped to avoid dividing by zero.
    mScreenCanvasRatio = glm::vec2(1.0f);
    if (auto* scaler = mCanvasScaler.Get(); scaler && scaler->UiScaleMode() == engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        const glm::vec2 reference = scaler->ReferenceResolution();
        if (reference.x > 0 && reference.y > 0)
            mScreenCanvasRatio = glm::vec2(engine::Screen::Width(), engine::Screen::Height()) / reference;
    }

    if (auto* group = _CanvasGroup())
        group->SetBlocksRaycasts(false);
    // Raised before the original state is recorded, so whatever a listener changes on the object
    // here becomes part of the state that is restored later.
    Raise(mOnEventPointerBeginDrag, e);

    auto* transform = GetGameObject()->GetTransform();
    mOriginalParent = transform->Parent();
    mOriginalPosition = transform->Position();
    mOriginalScale = transform->LocalScale();
    mOriginalSizeDelta = LayoutRect()->SizeDelta();
    mOriginalIndex = transform->GetSiblingIndex();

    // Keeps the object from jumping to the finger: an object at (500, 300) touched at (480, 310)
    // gives an offset of (20, -10), which OnDrag adds to every later touch point.
    mTouchOffsetDistance = mOriginalPosition - _TouchPoint(e.Position);
    mTouchOffsetDistance.z = 0;

    // Comes after the recording above, because the new parent would otherwise be stored as the
    // original one.
    if (auto* dragParent = mParentObjectForDragging.Get())
        transform->SetParent(dragParent, true);
}

void MyGuiDragHandler::OnDrag(engine::PointerEventData& e)
{
    mIsDragging = true;
    glm::vec3 position = _TouchPoint(e.Position);
    position.z = 0;
    if (mIsApplyTouchOffset)
        position += mTouchOffsetDistance;
    // The limit is applied after the touch offset, so it holds for the final position and not just
    // for the finger.
    _ClampInsideBoundary(position);
    GetGameObject()->GetTransform()->SetPosition(position);
}

void MyGuiDragHandler::OnEndDrag(engine::PointerEventData& e)
{
    sItem = nullptr;
    mIsDragging = false;
    if (auto* group = _CanvasGroup())
        group->SetBlocksRaycasts(true);
    if (_IsUntaken())
        _PutBack();
    // Raised last, so listeners see the object where it ended up, in a slot or back in its old
    // place.
    Raise(mOnEventPointerEndDrag, e);
}

void MyGuiDragHandler::Cancel()
{
    // Outside its own drag the recorded state is old or was never filled, and restoring it would
    // misplace the object. sItem stays set here; OnEndDrag clears it.
    if (Item() != GetGameObject())
        return;
    if (auto* group = _CanvasGroup())
        group->SetBlocksRaycasts(true);
    if (_IsUntaken())
        _PutBack();
}

void MyGuiDragHandler::_FindCanvas()
{
    mCanvas = nullptr;
    mCanvasScaler = nullptr;
    // Starts at the parent, so a canvas on the object itself does not count. The scaler is
    // overwritten at each step, which leaves the one on the same object as the nearest canvas, or
    // null if that object has none.
    for (auto* ancestor = GetGameObject()->Parent(); ancestor; ancestor = ancestor->Parent()) {
        mCanvas = ancestor->GetComponent<engine::Canvas>();
        mCanvasScaler = ancestor->GetComponent<engine::CanvasScaler>();
        if (mCanvas)
            return;
    }
}

engine::CanvasGroup* MyGuiDragHandler::_CanvasGroup()
{
    // A missing group is searched for again on each call, so one added later is still picked up.
    if (!mCanvasGroup)
        mCanvasGroup = GetGameObject()->GetComponent<engine::CanvasGroup>();
    return mCanvasGroup.Get();
}

// Without a canvas above, world units are taken to be screen pixels, as on an overlay canvas.
glm::vec3 MyGuiDragHandler::_TouchPoint(const glm::vec2& screen) const
{
    if (auto* canvas = mCanvas.Get())
        return canvas->ScreenToWorldPoint(screen);
    return { screen, 0.0f };
}

void MyGuiDragHandler::_ClampInsideBoundary(glm::vec3& position)
{
    auto* boundary = mBoundary.Get();
    if (!boundary)
        return;
    // Takes both positions as the middle of their rectangles. With ratio 1.5, a boundary 400 wide
    // centred at 500 and an object 100 wide, the halves are 300 and 75, so x stays between 275 and
    // 725.
    const glm::vec2 half = LayoutRect()->GetRect().Size() * mScreenCanvasRatio / 2.0f;
    const glm::vec2 boundaryHalf = boundary->GetRect().Size() * mScreenCanvasRatio / 2.0f;
    const glm::vec3 centre = boundary->Position();
    position.x = KeepWithin(position.x, centre.x - boundaryHalf.x + half.x, centre.x + boundaryHalf.x - half.x);
    position.y = KeepWithin(position.y, centre.y - boundaryHalf.y + half.y, centre.y + boundaryHalf.y - half.y);
}

bool MyGuiDragHandler::_IsUntaken() const
{
    auto* parent = GetGameObject()->GetTransform()->Parent();
    // An object without a parent counts as taken and is not put back; the first test also keeps a
    // null parent from matching an empty handle.
    return parent && (parent == mOriginalParent.Get() || parent == mParentObjectForDragging.Get());
}

// A parent destroyed meanwhile leaves the object where it is.
void MyGuiDragHandler::_PutBack()
{
    if (!mOriginalParent)
        return;
    auto* transform = GetGameObject()->GetTransform();
    // The parent has to be set first: the sibling index counts among that parent's children, and
    // the local scale is relative to it.
    transform->SetParent(mOriginalParent.Get(), false);
    transform->SetSiblingIndex(mOriginalIndex);
    // Without this switch the object returns to its parent, index, scale and size, but its
    // recorded position is not restored.
    if (mIsResetPositionAfterDragging)
        transform->SetPosition(mOriginalPosition);
    transform->SetLocalScale(mOriginalScale);
    LayoutRect()->SetSizeDelta(mOriginalSizeDelta);
}

void MyGuiDragHandler::VisitFields(engine::FieldVisitor& v)
{
    engine::Behaviour::VisitFields(v);
    engine::Field(v, "mBoundary", mBoundary);
    engine::Field(v, "mParentObjectForDragging", mParentObjectForDragging);
    engine::Field(v, "mIsApplyTouchOffset", mIsApplyTouchOffset);
    engine::Field(v, "mIsResetPositionAfterDragging", mIsResetPositionAfterDragging);
    engine::Field(v, "mIsAlwaysRefindCanvas", mIsAlwaysRefindCanvas);
}

} // namespace MyClasses::UI
