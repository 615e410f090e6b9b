#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace MyClasses {

// A registry of listener objects; Execute<T> calls a function on every registered listener that
// implements T. Listeners are held weakly, so one that is destroyed while registered is skipped and
// dropped instead of being called. Main thread only.
class MyEventExecutor {
public:
    // The common base that lets Execute<T> ask a listener whether it implements T.
    class IListener {
    public:
        virtual ~IListener() = default;
    };

    template<class T>
    using EventFunction = std::function<void(T& listener)>;

    static MyEventExecutor& Instance();

    // Nothing when already registered; high-priority listeners go to the front.
    void Register(const std::shared_ptr<IListener>& obj, bool isHighPriority = false);
    void Unregister(const std::shared_ptr<IListener>& obj);
    void UnregisterAll() { mListObject.clear(); }
    size_t Count() const;

    // In list order. Works on the list as it was when the call started, so listeners may register
    // and unregister from inside the function.
    template<class T>
    void Execute(const EventFunction<T>& functor)
    {
        for (auto& listener : _LiveListeners())
            if (T* target = dynamic_cast<T*>(listener.get()))
                functor(*target);
    }

private:
    std::vector<std::shared_ptr<IListener>> _LiveListeners();
    std::vector<std::weak_ptr<IListener>>::iterator _Find(const IListener* obj);

    std::vector<std::weak_ptr<IListener>> mListObject;
};

} // namespace MyClasses
