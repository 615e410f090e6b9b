#pragma once
#include "engine/Event.h"
#include "engine/ui/Dropdown.h"

namespace MyClasses::UI {

// The toolkit dropdown, telling when its option list has opened and when it is gone: OnClose follows
// the list's fade-out (or its removal when the dropdown is deactivated), not the tap on an option.
class MyGuiDropdown : public engine::Dropdown {
public:
    engine::Event<>& OnOpen() { return mOnOpen; }
    engine::Event<>& OnClose() { return mOnClose; }

protected:
    engine::GameObject* CreateDropdownList(engine::GameObject* listTemplate) override;
    void DestroyDropdownList(engine::GameObject* dropdownList) override;

private:
    engine::Event<> mOnOpen;
    engine::Event<> mOnClose;
};

} // namespace MyClasses::UI
