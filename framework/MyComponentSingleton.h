#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

#include <mutex>
#include <string>
#include <typeinfo>

namespace MyClasses {

namespace detail {
// "AssetManager" for MyClasses::AssetManager: the registered simple name, else the C++ name without namespaces.
std::string SimpleClassName(const std::type_info& type);

// The find-or-create access shared by the framework's scene managers: the stored component while it
// lives; else an active one among the loaded objects; else a new persistent object named after T.
// The lock admits its holder again, since T's Awake may ask for the instance while it is being added.
template<class T>
T* FindOrCreateComponent(engine::Handle<T>& instance, std::recursive_mutex& lock, bool reportDuplicates)
{
    if (T* live = instance.Get())
        return live;
    std::lock_guard guard(lock);
    instance = engine::SceneManager::FindObjectOfType<T>();
    if (!instance) {
        auto* go = engine::GameObject::Create(SimpleClassName(typeid(T)));
        instance = go->AddComponent<T>();
        engine::SceneManager::DontDestroyOnLoad(go);
    } else if (reportDuplicates && engine::SceneManager::FindObjectsOfType<T>().size() > 1) {
        engine::Log::Error("[" + SimpleClassName(typeid(T)) + "] There is more than one instance of this class.");
    }
    return instance.Get();
}
} // namespace detail

// Base of singleton scene components: `class AssetManager : public MyComponentSingleton<AssetManager>`.
// One placed in a scene is found; otherwise the first access creates a persistent object named after T.
template<class T>
class MyComponentSingleton : public engine::Behaviour {
public:
    static T* Instance() { return detail::FindOrCreateComponent<T>(mInstance, mSingletonLock, true); }

private:
    static inline std::recursive_mutex mSingletonLock;
    static inline engine::Handle<T> mInstance;
};

} // namespace MyClasses
