/*
 * Maintains an ordered list of weak listener references and hands Execute a list of strong ones.
 * Expired entries are purged on Register and before each Execute, so the stored list may hold dead
 * entries in between.
 */
#include "framework/MyEventExecutor.h"

#include <algorithm>

namespace MyClasses {

MyEventExecutor& MyEventExecutor::Instance()
{
    static MyEventExecutor instance;
    return instance;
}

std::vector<std::weak_ptr<MyEventExecutor::IListener>>::iterator MyEventExecutor::_Find(const IListener* obj)
{
    // An expired entry locks to null and would match a null argument, so callers rule out null
    // first.
    return std::find_if(mListObject.begin(), mListObject.end(), [obj](const std::weak_ptr<IListener>& entry) { return entry.lock().get() == obj; });
}

void MyEventExecutor::Register(const std::shared_ptr<IListener>& obj, bool isHighPriority)
{
    std::erase_if(mListObject, [](const std::weak_ptr<IListener>& entry) { return entry.expired(); });
    if (!obj || _Find(obj.get()) != mListObject.end())
        return;
    // A later high-priority listener goes ahead of earlier ones: registering A then B this way
    // gives B, A.
    if (isHighPriority)
        mListObject.insert(mListObject.begin(), obj);
    else
        mListObject.push_back(obj);
}

void MyEventExecutor::Unregister(const std::shared_ptr<IListener>& obj)
{
    if (!obj)
        return;
    auto found = _Find(obj.get());
    if (found != mListObject.end())
        mListObject.erase(found);
}

size_t MyEventExecutor::Count() const
{
    // Being const, this counts past expired entries instead of removing them.
    return static_cast<size_t>(std::count_if(mListObject.begin(), mListObject.end(), [](const std::weak_ptr<IListener>& entry) { return !entry.expired(); }));
}

std::vector<std::shared_ptr<MyEventExecutor::IListener>> MyEventExecutor::_LiveListeners()
{
    std::erase_if(mListObject, [](const std::weak_ptr<IListener>& entry) { return entry.expired(); });
    // The strong references keep each listener alive until Execute has finished, even if a
    // callback unregisters it or drops its last other owner.
    std::vector<std::shared_ptr<IListener>> live;
    for (auto& entry : mListObject)
        if (auto listener = entry.lock())
            live.push_back(std::move(listener));
    return live;
}

} // namespace MyClasses
