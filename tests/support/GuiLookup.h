#pragma once
// What end-to-end tests look for in the interface: a popup that is up and taking taps, an element's child.
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiBase.h"
#include "framework/ui/MyGuiManager.h"

#include <string>

namespace GuiLookup {

// The popup of type T that is shown and takes taps, or null.
template<typename T> T* ShownPopup()
{
    for (auto& popup : MyClasses::UI::MyGuiManager::Instance()->ListPopup())
        if (auto* typed = dynamic_cast<T*>(popup.get()); typed && typed->State() == MyClasses::UI::EBaseState::Update)
            return typed;
    return nullptr;
}

inline engine::GameObject* ChildOf(const MyClasses::UI::MyGuiBase& element, const std::string& path)
{
    return MyClasses::MyUtilities::FindObject(element.RootObject(), path);
}

} // namespace GuiLookup
