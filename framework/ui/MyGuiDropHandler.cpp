/*
 * Adopts the object that MyGuiDragHandler reports as dragged when it is dropped here. Making it a
 * child of the slot is what tells the drag handler not to put it back, and the same parent link
 * later tells the slot whether it still holds the object.
 */
#include "framework/ui/MyGuiDropHandler.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "framework/ui/MyGuiDragHandler.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiDropHandler, "MyClasses::UI::MyGuiDropHandler");

engine::GameObject* MyGuiDropHandler::Item()
{
    // The slot gets no notice when its object leaves, so the parent is compared on each read, and
    // a slot that was emptied becomes free at that moment.
    if (auto* item = mItem.Get(); item && item->Parent() != GetGameObject())
        mItem = nullptr;
    return mItem.Get();
}

MyGuiDropHandler::MyPointerEvent& MyGuiDropHandler::OnEventPointerDrop()
{
    if (!mOnEventPointerDrop)
        mOnEventPointerDrop = std::make_unique<MyPointerEvent>();
    return *mOnEventPointerDrop;
}

void MyGuiDropHandler::OnDrop(engine::PointerEventData& e)
{
    // An occupied slot neither takes the object nor raises the event.
    if (Item())
        return;
    if (auto* dragged = MyGuiDragHandler::Item(); mIsEnable && dragged)
        _Take(dragged);
    if (mOnEventPointerDrop)
        mOnEventPointerDrop->Invoke(e);
}

void MyGuiDropHandler::_Take(engine::GameObject* item)
{
    auto* transform = item->GetTransform();
    transform->SetParent(GetGameObject()->GetTransform(), true);
    transform->SetLocalPosition(glm::vec3(0.0f));
    mItem = item;
    auto* itemRect = item->GetRectTransform();
    auto* ownRect = GetGameObject()->GetRectTransform();
    // Adds the difference in size rather than setting the size, since a size delta equals the size
    // only when the anchors coincide: a delta of -20 on a rectangle 100 wide becomes 30 in a slot
    // 150 wide. It follows the reparenting because stretched anchors make the size depend on the
    // parent.
    if (mIsAutoFitSize && itemRect && ownRect)
        itemRect->SetSizeDelta(itemRect->SizeDelta() + ownRect->GetRect().Size() - itemRect->GetRect().Size());
}

void MyGuiDropHandler::VisitFields(engine::FieldVisitor& v)
{
    engine::Behaviour::VisitFields(v);
    engine::Field(v, "mIsEnable", mIsEnable);
    engine::Field(v, "mIsAutoFitSize", mIsAutoFitSize);
}

} // namespace MyClasses::UI
