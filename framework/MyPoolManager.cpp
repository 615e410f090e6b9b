/*
 * Routes requests to one MyPool per key, building the pool and its holder objects on first use.
 * Return needs no key, because it reads the one that MyPool::Create left on the instance's
 * MyPooledObject. Resource paths and template names share one dictionary, so equal strings mean
 * the same pool.
 */
#include "framework/MyPoolManager.h"

#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MyPooledObject.h"
#include "framework/MyUtilities.h"

namespace MyClasses {

using engine::GameObject;

ENGINE_REGISTER_COMPONENT(MyPoolManager, "MyClasses::MyPoolManager");

namespace {
GameObject* FindOrMakeChild(GameObject* parent, const std::string& name)
{
    // Existing children are reused, so holders already placed under the manager aren't doubled.
    if (GameObject* found = MyUtilities::FindObjectInFirstLayer(parent, name))
        return found;
    return GameObject::Create(name, parent->GetTransform());
}

// A template's object name: its root's "name", else the last segment of its path.
std::string TemplateName(const engine::Template& source)
{
    if (auto name = source.Root.find("name"); name != source.Root.end() && name->is_string())
        return name->get<std::string>();
    const std::string& path = source.Path();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

MyPoolManager* MyPoolManager::Instance() { return detail::FindOrCreateComponent<MyPoolManager>(mInstance, mSingletonLock, false); }

MyPool& MyPoolManager::_MakePool(const std::string& key)
{
    // The key "UI/Toast" makes a single child with that whole name, slash included, not a nested
    // pair.
    GameObject* holder = FindOrMakeChild(GetGameObject(), key);
    auto pool = std::make_unique<MyPool>(key, FindOrMakeChild(holder, GROUP_FREE), FindOrMakeChild(holder, GROUP_OCCUPIED));
    // The dictionary owns the pool through a pointer, so the returned reference stays valid as
    // other pools are added.
    return *(mDictPooler[key] = std::move(pool));
}

GameObject* MyPoolManager::Use(const std::string& path, bool isForceCreate)
{
    auto found = mDictPooler.find(path);
    MyPool& pool = found != mDictPooler.end() ? *found->second : _MakePool(path);
    return isForceCreate ? pool.Create() : pool.Use();
}

GameObject* MyPoolManager::Use(const std::shared_ptr<engine::Template>& source)
{
    if (!source)
        return nullptr;
    std::string key = TemplateName(*source);
    auto found = mDictPooler.find(key);
    MyPool& pool = found != mDictPooler.end() ? *found->second : _MakePool(key);
    // Set on each call, before Use, since a new pool would otherwise try to load the name as a
    // resource path. Instances already parked are still handed out first.
    pool.SetTemplate(source);
    return pool.Use();
}

void MyPoolManager::Return(GameObject* obj)
{
    if (!obj || !obj->IsAlive())
        return;
    auto* tag = obj->GetComponent<MyPooledObject>();
    // Objects without the tag were not made by a pool and are left untouched.
    if (!tag)
        return;
    if (auto found = mDictPooler.find(tag->Pool()); found != mDictPooler.end())
        found->second->Return(obj);
}

} // namespace MyClasses
