#pragma once
#include "engine/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Each listener stays until the subscription
// `AddListener` hands back is dropped or reset, or until `RemoveAllListeners`. Invoke calls the listeners
// present when it starts, skipping any removed meanwhile; listeners added during Invoke wait for the
// next one. The event may be destroyed by one of its own listeners: the rest of that Invoke is then
// skipped.
template<class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { RemoveAllListeners(); }

    Subscription AddListener(Listener listener)
    {
        auto entry = std::make_shared<Entry>(Entry { std::move(listener), false });
        _entries->push_back(entry);
        return Subscription([list = std::weak_ptr<List>(_entries), weak = std::weak_ptr<Entry>(entry)] {
            auto entries = list.lock();
            auto removed = weak.lock();
            if (!entries || !removed)
                return;
            removed->Removed = true;
            std::erase(*entries, removed);
        });
    }

    void RemoveAllListeners()
    {
        for (auto& entry : *_entries)
            entry->Removed = true;
        _entries->clear();
    }

    size_t ListenerCount() const { return _entries->size(); }

    void Invoke(Args... args)
    {
        // A copy of the list (not of `this`): listeners may change or destroy the event.
        auto snapshot = *_entries;
        for (auto& entry : snapshot)
            if (!entry->Removed)
                entry->Call(args...);
    }

private:
    struct Entry {
        Listener Call;
        bool Removed;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    // Shared so that a subscription can tell whether the event is still there.
    std::shared_ptr<List> _entries { std::make_shared<List>() };
};

} // namespace engine
