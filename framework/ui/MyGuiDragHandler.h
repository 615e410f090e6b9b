#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Canvas;
class CanvasGroup;
class CanvasScaler;
} // namespace engine

namespace MyClasses::UI {

// Makes its UI object follow the finger while dragged, optionally inside a boundary and under another
// parent, and puts it back at the end unless a drop slot took it. The object needs a canvas group (so
// that slots beneath it can be hit while it is carried) and a canvas above it.
class MyGuiDragHandler : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    using MyPointerEvent = engine::Event<const engine::PointerEventData&>;

    // The object being dragged; none between drags. One drag at a time.
    static engine::GameObject* Item() { return sItem.Get(); }

    engine::RectTransform* Boundary() const { return mBoundary.Get(); }
    void SetBoundary(engine::RectTransform* boundary) { mBoundary = boundary; }
    engine::Transform* ParentOjectWhenDragging() const { return mParentObjectForDragging.Get(); }
    void SetParentOjectWhenDragging(engine::Transform* parent) { mParentObjectForDragging = parent; }
    bool IsApplyTouchOffset() const { return mIsApplyTouchOffset; }
    void SetIsApplyTouchOffset(bool value) { mIsApplyTouchOffset = value; }
    bool IsResetPositionAfterDragging() const { return mIsResetPositionAfterDragging; }
    void SetIsResetPositionAfterDragging(bool value) { mIsResetPositionAfterDragging = value; }
    bool IsAlwaysRefindCanvas() const { return mIsAlwaysRefindCanvas; }
    void SetIsAlwaysRefindCanvas(bool value) { mIsAlwaysRefindCanvas = value; }
    bool IsDragging() const { return mIsDragging; }
    void SetIsDragging(bool value) { mIsDragging = value; }
    engine::RectTransform* LayoutRect();

    // Made on first read; an event never read is never raised.
    MyPointerEvent& OnEventPointerBeginDrag();
    MyPointerEvent& OnEventPointerEndDrag();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    // Puts this object back at once when it is the one being dragged; the end of the drag still follows.
    void Cancel();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void _FindCanvas();
    engine::CanvasGroup* _CanvasGroup();
    glm::vec3 _TouchPoint(const glm::vec2& screen) const;
    void _ClampInsideBoundary(glm::vec3& position);
    // Whether no slot took the object: it is still under the parent it had or the drag parent.
    bool _IsUntaken() const;
    void _PutBack();

    static inline engine::Handle<engine::GameObject> sItem;

    engine::Handle<engine::RectTransform> mBoundary;
    engine::Handle<engine::Transform> mParentObjectForDragging;
    bool mIsApplyTouchOffset { true };
    bool mIsResetPositionAfterDragging { false };
    bool mIsAlwaysRefindCanvas { false };
    engine::Handle<engine::Canvas> mCanvas;
    engine::Handle<engine::CanvasScaler> mCanvasScaler;
    engine::Handle<engine::CanvasGroup> mCanvasGroup;
    engine::Handle<engine::RectTransform> mLayoutRect;
    engine::Handle<engine::Transform> mOriginalParent;
    glm::vec3 mOriginalPosition { 0.0f };
    glm::vec3 mOriginalScale { 0.0f };
    glm::vec2 mOriginalSizeDelta { 0.0f };
    glm::vec3 mTouchOffsetDistance { 0.0f };
    glm::vec2 mScreenCanvasRatio { 0.0f };
    bool mIsDragging { false };
    int mOriginalIndex { 0 };
    std::unique_ptr<MyPointerEvent> mOnEventPointerBeginDrag;
    std::unique_ptr<MyPointerEvent> mOnEventPointerEndDrag;
};

} // namespace MyClasses::UI
