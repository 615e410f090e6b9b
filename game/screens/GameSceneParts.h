#pragma once
// Small helpers shared by the play screen's source files (GameScene*.cpp); not for other users.
#include "engine/GameObject.h"
#include "framework/MySoundManager.h"
#include "framework/MyUtilities.h"

#include <string_view>

namespace Tandeo::GameSceneParts {

inline void PlaySound(const char* path) { MyClasses::MySoundManager::Instance()->PlaySFX(path, 0, 1.0f); }

template <typename T> engine::Handle<T> Find(engine::GameObject* root, std::string_view path)
{
    auto* go = MyClasses::MyUtilities::FindObject(root, path);
    return go ? engine::Handle<T>(go->GetComponent<T>()) : engine::Handle<T>();
}

} // namespace Tandeo::GameSceneParts
