#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Invoke calls the listeners present when it
// starts, skipping any removed meanwhile; listeners added during Invoke wait for the next one. The
// event may be destroyed by one of its own listeners: the rest of that Invoke is then skipped.
template<class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { RemoveAllListeners(); }

    // Returns the id that RemoveListener takes.
    int AddListener(Listener listener)
    {
        int id = _nextId++;
        _entries.push_back(std::make_shared<Entry>(Entry { id, std::move(listener), false }));
        return id;
    }

    bool RemoveListener(int id)
    {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if ((*it)->Id == id) {
                (*it)->Removed = true;
                _entries.erase(it);
                return true;
            }
        return false;
    }

    void RemoveAllListeners()
    {
        for (auto& entry : _entries)
            entry->Removed = true;
        _entries.clear();
    }

    size_t ListenerCount() const { return _entries.size(); }

    void Invoke(Args... args)
    {
        // A copy of the list (not of `this`): listeners may change or destroy the event.
        auto snapshot = _entries;
        for (auto& entry : snapshot)
            if (!entry->Removed)
                entry->Call(args...);
    }

private:
    struct Entry {
        int Id;
        Listener Call;
        bool Removed;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    int _nextId { 1 };
};

} // namespace engine
