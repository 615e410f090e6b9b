#pragma once
// Small helpers shared by the rules, pause and treasure popups; not for other users.
#include "engine/GameObject.h"
#include "engine/Subscription.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tandeo::PopupParts {

template <typename T> engine::Handle<T> Find(engine::GameObject* root, std::string_view path)
{
    auto* go = MyClasses::MyUtilities::FindObject(root, path);
    return go ? engine::Handle<T>(go->GetComponent<T>()) : engine::Handle<T>();
}

// The listener lasts as long as its entry in `listeners`; a missing button gets none.
template <typename F>
void Listen(std::vector<engine::Subscription>& listeners, const engine::Handle<MyClasses::UI::MyGuiButton>& button, F&& listener)
{
    if (auto* b = button.Get())
        listeners.push_back(b->OnEventPointerClick().AddListener(std::forward<F>(listener)));
}

inline std::string LoadKey(const std::string& key)
{
    auto* localization = MyClasses::MyLocalizationManager::Instance();
    return localization ? localization->LoadKey(key) : key;
}

} // namespace Tandeo::PopupParts
