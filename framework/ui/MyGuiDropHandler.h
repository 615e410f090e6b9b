#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/events/EventHandlers.h"

#include <memory>

namespace MyClasses::UI {

// A slot for dragged objects: a free, enabled slot adopts the object released over it, centres it and,
// by choice, fits it to the slot's size. It holds one object at a time.
class MyGuiDropHandler : public engine::Behaviour, public engine::IDropHandler {
public:
    using MyPointerEvent = engine::Event<const engine::PointerEventData&>;

    // The held object; one that has meanwhile moved under another parent is forgotten.
    engine::GameObject* Item();
    bool IsEnable() const { return mIsEnable; }
    void SetIsEnable(bool value) { mIsEnable = value; }
    bool IsAutoFitSize() const { return mIsAutoFitSize; }
    void SetIsAutoFitSize(bool value) { mIsAutoFitSize = value; }

    // Made on first read; raised on every drop that finds the slot free, taken or not.
    MyPointerEvent& OnEventPointerDrop();

    void OnDrop(engine::PointerEventData& e) override;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void _Take(engine::GameObject* item);

    bool mIsEnable { true };
    bool mIsAutoFitSize { true };
    engine::Handle<engine::GameObject> mItem;
    std::unique_ptr<MyPointerEvent> mOnEventPointerDrop;
};

} // namespace MyClasses::UI
