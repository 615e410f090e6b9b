#pragma once
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "framework/MyComponentSingleton.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace MyClasses::detail {

// The find-or-create access the two style managers share: one placed in a scene is kept across loads too.
template<class Manager>
Manager* StyleManagerInstance(engine::Handle<Manager>& instance, std::recursive_mutex& lock)
{
    if (Manager* live = instance.Get())
        return live;
    std::lock_guard guard(lock);
    Manager* manager = FindOrCreateComponent<Manager>(instance, lock, false);
    if (engine::Application::IsPlaying())
        engine::SceneManager::DontDestroyOnLoad(manager->GetGameObject());
    return manager;
}

// "Configs/<configName>.asset", with the manager's error line when it is missing.
template<class Config>
std::shared_ptr<Config> LoadStyleConfig(const std::string& managerName, const std::string& configName)
{
    const std::string path = "Configs/" + configName + ".asset";
    auto config = engine::Resources::Load<Config>(path);
    if (!config)
        engine::Log::Error("[" + managerName + "] LoadConfig(): Could not find file \"" + path + "\"");
    return config;
}

// The record of style `style`; none for the bounds, numbers outside the table and styles it leaves out.
template<class Info, class Style>
const Info* StyleInfoAt(const std::vector<std::optional<Info>>& infos, Style style)
{
    const int number = static_cast<int>(style);
    if (number <= static_cast<int>(Style::UNDEFINED) || number >= static_cast<int>(Style::Length) || static_cast<size_t>(number) >= infos.size())
        return nullptr;
    const auto& info = infos[static_cast<size_t>(number)];
    return info ? &*info : nullptr;
}

} // namespace MyClasses::detail
