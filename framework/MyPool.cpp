/*
 * Recycles instances of one template by moving them between a free and an occupied list, each
 * matched by a parent object. Use takes a parked instance or falls back to Create, and Return
 * parks it again. The lists hold handles, so instances destroyed elsewhere turn null and are
 * erased before the lists are searched or extended.
 */
#include "framework/MyPool.h"

#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/MyExtension.h"
#include "framework/MyPooledObject.h"

#include <algorithm>

namespace MyClasses {

using engine::GameObject;
using engine::Handle;

namespace {
bool Holds(const std::vector<Handle<GameObject>>& list, const GameObject* obj)
{
    return std::find(list.begin(), list.end(), obj) != list.end();
}

void MoveUnder(GameObject* obj, const Handle<GameObject>& parent)
{
    obj->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr, false);
}
} // namespace

MyPool::MyPool(std::string path, GameObject* rootFree, GameObject* rootOccupied)
    : mPath(std::move(path))
    , mFree(rootFree)
    , mOccupied(rootOccupied)
{
    // "UI/Popups/Toast" gives "Toast"; a key without a slash is used whole.
    size_t slash = mPath.rfind('/');
    mObjectName = slash == std::string::npos ? mPath : mPath.substr(slash + 1);
}

GameObject* MyPool::Use()
{
    // Entries destroyed elsewhere are dropped on the way.
    std::erase(mListFreeObject, nullptr);
    // An entry that was activated while parked is skipped and stays in the list.
    auto parked = std::find_if(mListFreeObject.begin(), mListFreeObject.end(), [](auto& h) { return !h->ActiveInHierarchy(); });
    if (parked == mListFreeObject.end())
        return Create();
    // The pointer is taken first because the erase invalidates `parked`.
    GameObject* obj = parked->Get();
    mListFreeObject.erase(parked);
    MoveUnder(obj, mOccupied);
    obj->SetActive(true);
    if (!Holds(mListOccupiedObject, obj))
        mListOccupiedObject.emplace_back(obj);
    return obj;
}

GameObject* MyPool::Create()
{
    // Loaded on first need and then kept; a failed load is tried again on the next call.
    if (!mTemplate)
        mTemplate = engine::Resources::Load<engine::Template>(mPath);
    if (!mTemplate) {
        engine::Log::Error("[MyPool] Create(): Could not find file \"" + mPath + "\"");
        return nullptr;
    }
    GameObject* obj = engine::Instantiate(mTemplate, mOccupied ? mOccupied->GetTransform() : nullptr);
    if (!obj)
        return nullptr;
    obj->SetActive(true);
    obj->SetName(mObjectName);
    // The full key, not the short object name: MyPoolManager::Return looks the pool up by it.
    MyExtension::GetOrAddComponent<MyPooledObject>(obj)->SetPool(mPath);
    std::erase(mListOccupiedObject, nullptr);
    mListOccupiedObject.emplace_back(obj);
    return obj;
}

void MyPool::Return(GameObject* obj)
{
    if (!obj || !obj->IsAlive())
        return;
    MoveUnder(obj, mFree);
    obj->SetActive(false);
    if (!Holds(mListFreeObject, obj))
        mListFreeObject.emplace_back(obj);
    std::erase(mListOccupiedObject, obj);
}

} // namespace MyClasses
