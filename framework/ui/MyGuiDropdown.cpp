#include "framework/ui/MyGuiDropdown.h"

#include "engine/Registry.h"

namespace MyClasses::UI {

ENGINE_REGISTER_COMPONENT(MyGuiDropdown, "MyClasses::UI::MyGuiDropdown");

engine::GameObject* MyGuiDropdown::CreateDropdownList(engine::GameObject* listTemplate)
{
    engine::GameObject* list = Dropdown::CreateDropdownList(listTemplate);
    mOnOpen.Invoke();
    return list;
}

void MyGuiDropdown::DestroyDropdownList(engine::GameObject* dropdownList)
{
    Dropdown::DestroyDropdownList(dropdownList);
    mOnClose.Invoke();
}

} // namespace MyClasses::UI
