#include "framework/ui/MyGuiDropdown.h"

#include "engine/GameObject.h"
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
    // A list removed while the dropdown is being deactivated was already marked inactive by that walk,
    // so destroying it would skip its components' OnDisable and leave its canvas registered after it
    // is freed. Disable them first.
    if (dropdownList && !dropdownList->ActiveInHierarchy())
        for (auto* behaviour : dropdownList->GetComponentsInChildren<engine::Behaviour>(true))
            if (behaviour->IsActiveAndEnabled())
                behaviour->SetEnabled(false);
    Dropdown::DestroyDropdownList(dropdownList);
    mOnClose.Invoke();
}

} // namespace MyClasses::UI
