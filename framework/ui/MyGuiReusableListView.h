#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/MyGuiReusableListItem.h"

#include <glm/glm.hpp>
#include <vector>

namespace MyClasses::UI {

// A long list or grid inside the scroll view of its object, shown with a small fixed pool of items:
// the visible lines plus two. As the content scrolls, whole lines that leave the visible band at one
// end move to the other end and refill themselves for their new entries. It scrolls one way only; the
// fixed line is the number of items across the scroll direction.
class MyGuiReusableListView : public engine::Behaviour {
public:
    // The object copied for each pooled item; it carries a MyGuiReusableListItem.
    void SetItemTemplate(engine::GameObject* itemTemplate) { mItemTemplate = itemTemplate; }
    void Initialize(const glm::vec2& itemSize, const glm::vec2& itemSpacing, int itemFixedLine);
    // One-time set-up; nothing once it has succeeded. No item shows before Reload.
    void Initialize();
    // Lays the pool out for `itemQuantity` entries; `isTryToKeepItemsPosition` keeps the scroll place
    // where it can.
    void Reload(int itemQuantity, bool isTryToKeepItemsPosition);

    const std::vector<engine::Handle<MyGuiReusableListItem>>& Items() const { return mContentItems; }
    bool IsInitialized() const { return mIsInitialized; }
    bool IsHorizontalMode() const { return mIsHorizontalMode; }
    int DisplayQuantity() const { return mContentRealDisplayItemQuantity; }
    int PoolSize() const { return mContentRealItemQuantity; }
    int HeadIndex() const { return mContentHeadIndex; }
    int TailIndex() const { return mContentTailIndex; }
    engine::RectTransform* Content() const { return mContent.Get(); }

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:

private:
    void _OnScrollList(const glm::vec2& position);
    void _ProcessHorizontalScrolling();
    void _ProcessVerticalScrolling();
    // One pass of recycling along the axis; true when any line moved.
    bool _RecycleTowardLater();
    bool _RecycleTowardEarlier();
    void _KeepPositionAndReload();
    void _KeepPositionAndReload(int itemQuantity, float contentSize);
    void _MoveToTopAndReload(int itemQuantity, float contentSize);
    void _MoveToBotAndReload(int itemQuantity, float contentSize);
    void _ReloadItem(MyGuiReusableListItem* item, int realIndex);

    float _ContentSize(int itemQuantity) const;
    // Sizes the content along the scroll axis from its start edge and brings it to its start.
    void _SizeContent(float contentSize);
    void _PlaceItem(engine::RectTransform* item, int listIndex);
    glm::vec3 _CanvasPoint(const engine::RectTransform* item) const;
    // The item's world position read as a screen point, inside the scroll view's viewport.
    bool _IsInViewport(const engine::RectTransform* item) const;
    engine::RectTransform* _RectAt(int realIndex) const;
    glm::vec2 _Pitch() const { return mItemSize + mItemSpacing; }
    int _Axis() const { return mIsHorizontalMode ? 0 : 1; }

    engine::Handle<engine::GameObject> mItemTemplate;
    glm::vec2 mItemSize { 100.0f, 100.0f };
    glm::vec2 mItemSpacing { 0.0f, 0.0f };
    int mItemFixedLine { 1 };
    int mContentRealDisplayItemQuantity { 0 };
    int mContentRealItemQuantity { 0 };
    int mContentRealHeadIndex { 0 };
    int mContentRealTailIndex { 0 };
    int mContentItemQuantity { 0 };
    int mContentHeadIndex { 0 };
    int mContentTailIndex { 0 };
    engine::Handle<engine::Transform> mCanvas;
    engine::Handle<engine::ScrollRect> mScrollRect;
    engine::Handle<engine::RectTransform> mContentParent;
    engine::Handle<engine::RectTransform> mContent;
    engine::Handle<engine::RectTransform> mContentHeadItem;
    engine::Handle<engine::RectTransform> mContentNextHeadItem;
    engine::Handle<engine::RectTransform> mContentPrevTailItem;
    engine::Handle<engine::RectTransform> mContentTailItem;
    glm::vec2 mContentLastPosition { 0.0f, 0.0f };
    glm::vec2 mContentZone { 0.0f, 0.0f };
    std::vector<engine::Handle<MyGuiReusableListItem>> mContentItems;
    bool mIsHorizontalMode { false };
    bool mIsInitialized { false };
    engine::Subscription mScrollListener;
};

} // namespace MyClasses::UI
