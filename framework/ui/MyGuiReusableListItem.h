#pragma once
#include "engine/Behaviour.h"

namespace MyClasses::UI {

// One pooled item of a MyGuiReusableListView: shown again for another list entry, it is given the
// entry's index and fills itself.
class MyGuiReusableListItem : public engine::Behaviour {
public:
    int Index() const { return mIndex; }
    void SetIndex(int index) { mIndex = index; }

    // Fills the item for its current Index.
    virtual void OnReload() = 0;

private:
    int mIndex { 0 };
};

} // namespace MyClasses::UI
