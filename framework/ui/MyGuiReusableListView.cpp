/*
 * Shows a long list through a small pool of items, moving those that leave one end of the view to
 * the other end and refilling them. Initialize() must succeed first: it prepares the scroll
 * content and the pool, and Reload() then lays the items out. Two pairs of indices describe the
 * band of laid-out items: head and tail as list entries, and the same ends as pool slots, which
 * wrap round. Scroll events compare the band's ends with the limits in mContentZone and shift both
 * pairs together.
 */
#include "framework/ui/MyGuiReusableListView.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "framework/MyUtilities.h"

#include <cmath>
#include <string>

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiReusableListView, "MyClasses::UI::MyGuiReusableListView");

namespace {
const char* const ERROR_PREFIX = "[MyGuiReusableListView] Initialize(): ";
}

void MyGuiReusableListView::VisitFields(engine::FieldVisitor& v)
{
    Field(v, "itemTemplate", mItemTemplate);
    Field(v, "itemSize", mItemSize);
    Field(v, "itemSpacing", mItemSpacing);
    Field(v, "itemFixedLine", mItemFixedLine);
    Field(v, "itemQuantity", mContentItemQuantity);
}

void MyGuiReusableListView::Initialize(const glm::vec2& itemSize, const glm::vec2& itemSpacing, int itemFixedLine)
{
    // Stored before the other Initialize() runs, because the pool size is computed from them.
    mItemSize = itemSize;
    mItemSpacing = itemSpacing;
    mItemFixedLine = itemFixedLine;
    Initialize();
}

void MyGuiReusableListView::Initialize()
{
    using Preset = MyUtilities::EAnchorPreset;
    using Pivot = MyUtilities::EAnchorPivot;

    // The flag is set at the very end, so a call that stopped on an error can be repeated after
    // the cause is removed.
    if (mIsInitialized)
        return;
    if (!mItemTemplate) {
        engine::Log::Error(std::string(ERROR_PREFIX) + "Please set the value for \"Item Template\".");
        return;
    }
    // Without it the grid rule would divide by zero.
    mItemFixedLine = std::max(mItemFixedLine, 1);
    mScrollRect = GetGameObject()->GetComponent<engine::ScrollRect>();
    // The second test keeps a repeated attempt from subscribing twice.
    if (mScrollRect && !mScrollListener)
        mScrollListener = mScrollRect->OnValueChanged.AddListener([this](const glm::vec2& position) { _OnScrollList(position); });
    mContent = mScrollRect ? mScrollRect->Content() : nullptr;
    if (!mContent) {
        engine::Log::Error(std::string(ERROR_PREFIX) + "Could not find the reference of the content.");
        return;
    }
    mIsHorizontalMode = mScrollRect->Horizontal();
    // With both directions enabled, vertical wins: horizontal scrolling is switched off after the
    // error is logged.
    if (mScrollRect->Horizontal() && mScrollRect->Vertical()) {
        engine::Log::Error(std::string(ERROR_PREFIX) + "This version does not support twin scroll mode.");
        mScrollRect->SetHorizontal(false);
        mIsHorizontalMode = false;
    }

    auto* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    mCanvas = canvas ? canvas->GetTransform() : nullptr;
    // The content is pinned at the edge where the list starts and stretched across the other axis,
    // so it grows along the scroll axis alone.
    if (mIsHorizontalMode)
        MyUtilities::Anchor(mContent.Get(), Preset::VerticalStretchLeft, Pivot::MiddleLeft, glm::vec2(0.0f), glm::vec2(0.0f));
    else
        MyUtilities::Anchor(mContent.Get(), Preset::HorizontalStretchTop, Pivot::TopCenter, glm::vec2(0.0f), glm::vec2(0.0f));
    engine::Transform* parent = mContent->Parent();
    mContentParent = parent ? parent->GetGameObject()->GetRectTransform() : nullptr;
    mContentLastPosition = glm::vec2(mContent->Position());
    mContentZone = glm::vec2(0.0f);

    const float ownSize = GetGameObject()->GetRectTransform()->GetRect().Size()[_Axis()];
    // Adding 0.5 before the cast rounds to the nearest whole line: a size of 440 with a pitch of
    // 100 gives 4 lines. At 2 items per line that makes 8 displayed items and, with the two spare
    // lines below, a pool of 12.
    const int lines = static_cast<int>(ownSize / _Pitch()[_Axis()] + 0.5f);
    mContentRealDisplayItemQuantity = lines * mItemFixedLine;
    mContentRealItemQuantity = (lines + 2) * mItemFixedLine;
    mContentRealHeadIndex = 0;
    mContentRealTailIndex = mContentRealItemQuantity;
    mContentHeadIndex = 0;
    mContentTailIndex = mContentRealItemQuantity;
    // Without a configured quantity, the list starts as long as the pool.
    if (mContentItemQuantity <= 0)
        mContentItemQuantity = mContentRealItemQuantity;

    mContentItems.clear();
    // The children are collected first, so the loop that destroys surplus ones does not depend on
    // the live child list.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < mContent->GetGameObject()->ChildCount(); ++i)
        children.push_back(mContent->GetGameObject()->Child(i));
    // Children already under the content become the first pool items; those beyond the pool size
    // are destroyed.
    for (size_t i = 0; i < children.size(); ++i) {
        if (static_cast<int>(i) >= mContentRealItemQuantity) {
            engine::Destroy(children[i]);
            continue;
        }
        children[i]->SetActive(false);
        children[i]->SetName(mItemTemplate->Name() + " (" + std::to_string(i) + ")");
        // A child without the component leaves an empty entry, which keeps slot numbers aligned;
        // later code has to test for it.
        mContentItems.emplace_back(children[i]->GetComponent<MyGuiReusableListItem>());
    }
    while (static_cast<int>(mContentItems.size()) < mContentRealItemQuantity) {
        engine::GameObject* copy = engine::Instantiate(mItemTemplate.Get(), mContent->GetTransform(), false);
        copy->SetActive(false);
        copy->SetName(mItemTemplate->Name() + " (" + std::to_string(mContentItems.size()) + ")");
        mContentItems.emplace_back(copy->GetComponent<MyGuiReusableListItem>());
    }
    // Checks just slot 0; the layout loops skip empty entries in the other slots.
    if (mContentItems.empty() || !mContentItems[0]) {
        engine::Log::Error(std::string(ERROR_PREFIX) + "Could not find component \"MyGuiReusableListItem\" in \"Item Template\".");
        return;
    }
    // In a pool too small for these two items both stay null, and a scroll event then moves at
    // most one line.
    const bool hasInnerLines = 2 * mItemFixedLine + 1 < mContentRealItemQuantity;
    mContentNextHeadItem = hasInnerLines ? _RectAt(mItemFixedLine) : nullptr;
    mContentPrevTailItem = hasInnerLines ? _RectAt(mContentRealItemQuantity - mItemFixedLine) : nullptr;
    mIsInitialized = true;
}

// The index must lie within the pool, as it is not checked; an empty entry gives null.
engine::RectTransform* MyGuiReusableListView::_RectAt(int realIndex) const
{
    const auto& item = mContentItems[realIndex];
    return item ? item->GetGameObject()->GetRectTransform() : nullptr;
}

// ---- Layout -----------------------------------------------------------------------------------------

float MyGuiReusableListView::_ContentSize(int itemQuantity) const
{
    // Rounds up, so a partly filled line counts: 10 items at 3 per line need 4 lines.
    const int lines = (itemQuantity + mItemFixedLine - 1) / mItemFixedLine;
    const int axis = _Axis();
    // No spacing follows the last line: 4 lines with a pitch of 100 and a spacing of 10 need 390.
    const float needed = _Pitch()[axis] * static_cast<float>(lines) - mItemSpacing[axis];
    // The parent's size is the lower bound, which also covers an empty list, where the needed size
    // is zero or less.
    const float parentSize = mContentParent ? mContentParent->GetRect().Size()[axis] : 0.0f;
    return std::max(parentSize, needed);
}

// Also rewinds the content to its start, so callers that want another scroll position must set it
// afterwards.
void MyGuiReusableListView::_SizeContent(float contentSize)
{
    const int axis = _Axis();
    glm::vec2 size = mContent->SizeDelta();
    size[axis] = contentSize;
    mContent->SetSizeDelta(size);
    glm::vec2 position = mContent->AnchoredPosition();
    position[axis] = 0;
    mContent->SetAnchoredPosition(position);
}

void MyGuiReusableListView::_PlaceItem(engine::RectTransform* item, int listIndex)
{
    const int line = listIndex / mItemFixedLine;
    const int slot = listIndex % mItemFixedLine;
    const int column = mIsHorizontalMode ? line : slot;
    const int row = mIsHorizontalMode ? slot : line;
    const glm::vec2 pitch = _Pitch();
    MyUtilities::Anchor(item, MyUtilities::EAnchorPreset::TopLeft, MyUtilities::EAnchorPivot::TopLeft, mItemSize.x, mItemSize.y,
        static_cast<float>(column) * pitch.x, -static_cast<float>(row) * pitch.y);
}

// Canvas space keeps item positions in the same units as the pitch they are combined with in
// mContentZone. Without a canvas, world positions are used.
glm::vec3 MyGuiReusableListView::_CanvasPoint(const engine::RectTransform* item) const
{
    return mCanvas ? mCanvas->InverseTransformPoint(item->Position()) : item->Position();
}

// Tests a single point, the item's position, against the viewport's world rectangle; an item whose
// point is outside counts as outside even if part of it still shows.
bool MyGuiReusableListView::_IsInViewport(const engine::RectTransform* item) const
{
    engine::RectTransform* viewport = mScrollRect->Viewport() ? mScrollRect->Viewport() : GetGameObject()->GetRectTransform();
    glm::vec3 corners[4];
    viewport->GetWorldCorners(corners);
    const glm::vec3 point = item->Position();
    return point.x >= corners[0].x && point.x <= corners[2].x && point.y >= corners[0].y && point.y <= corners[2].y;
}

void MyGuiReusableListView::_ReloadItem(MyGuiReusableListItem* item, int realIndex)
{
    if (!item)
        return;
    // The value is a list index, not a pool slot. A negative one keeps the item's present index
    // and just refills it.
    if (realIndex >= 0)
        item->SetIndex(realIndex);
    item->OnReload();
}

// ---- Reload -----------------------------------------------------------------------------------------

void MyGuiReusableListView::Reload(int itemQuantity, bool isTryToKeepItemsPosition)
{
    if (!mContent || !mIsInitialized)
        return;
    // With an unchanged quantity nothing needs to move, so the active items are refilled where
    // they are.
    if (isTryToKeepItemsPosition && mContentHeadItem && mContentTailItem && itemQuantity == mContentItemQuantity) {
        _KeepPositionAndReload();
        return;
    }
    const float contentSize = _ContentSize(itemQuantity);
    // Position can be kept only if both the old and the new list are longer than the displayed
    // part.
    const bool isKept = isTryToKeepItemsPosition && mContentRealDisplayItemQuantity < itemQuantity
        && mContentRealDisplayItemQuantity < mContentItemQuantity;
    // With the band's tail at entry 14, a new quantity of 15 or more keeps the position, 14 goes
    // to the end, and 13 or less returns to the top.
    if (isKept && mContentTailIndex < itemQuantity)
        _KeepPositionAndReload(itemQuantity, contentSize);
    else if (isKept && mContentTailIndex == itemQuantity)
        _MoveToBotAndReload(itemQuantity, contentSize);
    else
        _MoveToTopAndReload(itemQuantity, contentSize);
    // Stored last, since the choice above still needs the old quantity.
    mContentItemQuantity = itemQuantity;
}

void MyGuiReusableListView::_KeepPositionAndReload()
{
    for (auto& item : mContentItems)
        if (item && item->GetGameObject()->ActiveSelf())
            _ReloadItem(item.Get(), -1);
}

void MyGuiReusableListView::_KeepPositionAndReload(int itemQuantity, float contentSize)
{
    // World positions are saved because resizing the content rewinds it and may carry its children
    // along. The content is put back first and the items after it, as moving the parent would
    // shift them again.
    const glm::vec3 contentPosition = mContent->Position();
    std::vector<glm::vec3> positions;
    // An empty slot gets a dummy position so that both lists keep the same indices.
    for (auto& item : mContentItems)
        positions.push_back(item ? item->GetTransform()->Position() : glm::vec3(0.0f));
    _SizeContent(contentSize);
    mContent->SetPosition(contentPosition);
    for (size_t i = 0; i < mContentItems.size(); ++i) {
        MyGuiReusableListItem* item = mContentItems[i].Get();
        if (!item)
            continue;
        item->GetTransform()->SetPosition(positions[i]);
        // Entries beyond the new end are hidden, and slots whose entry now exists are shown again.
        const bool isShown = item->Index() < itemQuantity;
        item->GetGameObject()->SetActive(isShown);
        if (isShown)
            _ReloadItem(item, -1);
    }
}

void MyGuiReusableListView::_MoveToTopAndReload(int itemQuantity, float contentSize)
{
    // Remaining scroll momentum would otherwise carry the list away from the top.
    mScrollRect->StopMovement();
    _SizeContent(contentSize);
    // With 8 displayed and a pool of 10, 5 entries lay out 5 slots, but 9 entries count all 10,
    // the last one hidden. Zero entries give a tail of -1 and no head or tail item, which stops
    // recycling.
    const int laid = itemQuantity < mContentRealDisplayItemQuantity ? itemQuantity : mContentRealItemQuantity;
    mContentRealHeadIndex = 0;
    mContentRealTailIndex = laid - 1;
    mContentHeadIndex = 0;
    mContentTailIndex = laid - 1;
    for (int i = 0; i < mContentRealItemQuantity; ++i) {
        MyGuiReusableListItem* item = mContentItems[i].Get();
        if (!item)
            continue;
        // Hidden slots are placed and indexed too, so a later reload that keeps the position needs
        // only to activate and fill them.
        _PlaceItem(_RectAt(i), i);
        item->SetIndex(i);
        item->GetGameObject()->SetActive(i < itemQuantity);
        if (i < itemQuantity)
            _ReloadItem(item, i);
    }
    mContentHeadItem = laid > 0 ? _RectAt(0) : nullptr;
    mContentTailItem = laid > 0 ? _RectAt(laid - 1) : nullptr;
    if (!mContentHeadItem || !mContentTailItem)
        return;
    const glm::vec3 head = _CanvasPoint(mContentHeadItem.Get());
    const glm::vec3 tail = _CanvasPoint(mContentTailItem.Get());
    const glm::vec2 pitch = _Pitch();
    // Measured while the content is at its start. In a vertical list with the head at 0, the tail
    // at -500 and a pitch of 100, the limits are 150 and -500: the head is recycled once it is
    // above 150, the tail once it is below -500.
    mContentZone = mIsHorizontalMode ? glm::vec2(head.x - 1.5f * pitch.x, tail.x) : glm::vec2(head.y + 1.5f * pitch.y, tail.y);
}

void MyGuiReusableListView::_MoveToBotAndReload(int itemQuantity, float contentSize)
{
    _SizeContent(contentSize);
    const int axis = _Axis();
    const float parentSize = mContentParent ? mContentParent->GetRect().Size()[axis] : 0.0f;
    // The content's end shows: a vertical content moves up, a horizontal one left.
    glm::vec2 position = mContent->AnchoredPosition();
    // A content of 1390 in a parent of 400 is shifted by 990, which lines up the two far edges.
    position[axis] = (mIsHorizontalMode ? -1.0f : 1.0f) * (contentSize - parentSize);
    mContent->SetAnchoredPosition(position);
    // Keeps this jump from being taken for scrolling when the next event works out its direction.
    mContentLastPosition = glm::vec2(mContent->Position());

    const int pool = mContentRealItemQuantity;
    int listIndex = mContentTailIndex;
    // Walks backwards from the tail, pairing falling list indices with falling slots. With a pool
    // of 6, tail slot 1 and tail entry 14, slots 1, 0, 5, 4, 3, 2 receive entries 14 down to 9.
    for (int i = 0; i < pool; ++i, --listIndex) {
        if (listIndex < 0)
            listIndex = pool - 1;
        // The remainder of a negative number is negative in C++, so the pool size is added before
        // the second remainder: -2 becomes slot 4 of 6.
        const int realIndex = ((mContentRealTailIndex - i) % pool + pool) % pool;
        MyGuiReusableListItem* item = mContentItems[realIndex].Get();
        if (!item)
            continue;
        item->SetIndex(listIndex);
        _PlaceItem(_RectAt(realIndex), listIndex);
        // The tail entry equals the new quantity when Reload() comes here, so the first slot
        // visited is one past the end and gets hidden.
        item->GetGameObject()->SetActive(listIndex < itemQuantity);
        if (listIndex < itemQuantity)
            _ReloadItem(item, listIndex);
        mContentHeadIndex = listIndex;
    }
    mContentHeadItem = _RectAt(mContentRealHeadIndex);
    mContentTailItem = _RectAt(mContentRealTailIndex);
}

// ---- Scrolling --------------------------------------------------------------------------------------

void MyGuiReusableListView::_OnScrollList(const glm::vec2&)
{
    if (!mIsInitialized)
        return;
    if (mIsHorizontalMode)
        _ProcessHorizontalScrolling();
    else
        _ProcessVerticalScrolling();
    // Updated after the passes, because repeated ones read the old position to keep their
    // direction.
    mContentLastPosition = glm::vec2(mContent->Position());
}

// Each pass moves whole lines; while the band is still behind the scroll position it runs again. Only
// a pass that moved something repeats, so a band that cannot move further ends the handling.
void MyGuiReusableListView::_ProcessVerticalScrolling()
{
    // A rising vertical content brings later entries into view, so items move from head to tail.
    if (mContent->Position().y > mContentLastPosition.y) {
        if (_RecycleTowardLater() && mContentNextHeadItem && !_IsInViewport(mContentNextHeadItem.Get()))
            _ProcessVerticalScrolling();
        return;
    }
    if (_RecycleTowardEarlier() && mContentPrevTailItem && !_IsInViewport(mContentPrevTailItem.Get()))
        _ProcessVerticalScrolling();
}

void MyGuiReusableListView::_ProcessHorizontalScrolling()
{
    // The sign is reversed here: content moving right uncovers earlier entries.
    if (mContent->Position().x > mContentLastPosition.x) {
        if (_RecycleTowardEarlier() && mContentPrevTailItem && !_IsInViewport(mContentPrevTailItem.Get()))
            _ProcessHorizontalScrolling();
        return;
    }
    if (_RecycleTowardLater() && mContentNextHeadItem && !_IsInViewport(mContentNextHeadItem.Get()))
        _ProcessHorizontalScrolling();
}

bool MyGuiReusableListView::_RecycleTowardLater()
{
    // Stops when the tail has reached the last entry.
    if (mContentTailIndex >= mContentItemQuantity - 1 || !mContentHeadItem)
        return false;
    const glm::vec3 head = _CanvasPoint(mContentHeadItem.Get());
    // Tested once, for the head item, and then applied to a whole line.
    const bool isBehind = mIsHorizontalMode ? head.x < mContentZone.x : head.y > mContentZone.x;
    if (!isBehind)
        return false;
    bool isMoved = false;
    for (int slot = 0; slot < mItemFixedLine; ++slot) {
        // The last line may be partly filled: with 10 entries, 3 per line and the tail at 8, only
        // entry 9 is moved.
        if (mContentTailIndex + 1 >= mContentItemQuantity)
            break;
        engine::RectTransform* moved = mContentHeadItem.Get();
        _PlaceItem(moved, mContentTailIndex + 1);
        mContentTailItem = moved;
        ++mContentHeadIndex;
        ++mContentTailIndex;
        // The freed head slot becomes the tail and must be copied before the head advances: in a
        // pool of 6 with the head at slot 5, the tail becomes 5 and the head wraps to 0.
        mContentRealTailIndex = mContentRealHeadIndex;
        mContentRealHeadIndex = (mContentRealHeadIndex + 1) % mContentRealItemQuantity;
        mContentHeadItem = _RectAt(mContentRealHeadIndex);
        auto* item = moved->GetGameObject()->GetComponent<MyGuiReusableListItem>();
        // The slot may have been hidden by a reload, so it is activated before being filled.
        moved->GetGameObject()->SetActive(true);
        _ReloadItem(item, mContentTailIndex);
        isMoved = true;
        if (!mContentHeadItem)
            break;
    }
    return isMoved;
}

bool MyGuiReusableListView::_RecycleTowardEarlier()
{
    // A tail at or below the last pool index means the band already starts at entry 0.
    if (mContentTailIndex <= mContentRealItemQuantity - 1 || !mContentTailItem)
        return false;
    const glm::vec3 tail = _CanvasPoint(mContentTailItem.Get());
    const bool isBehind = mIsHorizontalMode ? tail.x > mContentZone.y : tail.y < mContentZone.y;
    if (!isBehind)
        return false;
    bool isMoved = false;
    for (int slot = 0; slot < mItemFixedLine; ++slot) {
        // Near the start fewer than a full line may remain, and entry 0 ends the pass.
        if (mContentHeadIndex - 1 < 0)
            break;
        engine::RectTransform* moved = mContentTailItem.Get();
        _PlaceItem(moved, mContentHeadIndex - 1);
        mContentHeadItem = moved;
        --mContentHeadIndex;
        --mContentTailIndex;
        mContentRealHeadIndex = mContentRealTailIndex;
        // Adding the pool size first makes the step back from slot 0 wrap to the last slot instead
        // of -1.
        mContentRealTailIndex = (mContentRealTailIndex - 1 + mContentRealItemQuantity) % mContentRealItemQuantity;
        mContentTailItem = _RectAt(mContentRealTailIndex);
        auto* item = moved->GetGameObject()->GetComponent<MyGuiReusableListItem>();
        moved->GetGameObject()->SetActive(true);
        // Equals the new head entry: with a pool of 12 and the tail going from 14 to 13, the moved
        // item shows entry 2.
        _ReloadItem(item, mContentTailIndex - mContentRealItemQuantity + 1);
        isMoved = true;
        if (!mContentTailItem)
            break;
    }
    return isMoved;
}

} // namespace MyClasses::UI
