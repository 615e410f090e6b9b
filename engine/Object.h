#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every handle to it; the object clears it when it is destroyed,
// so handles read as null afterwards without the object's memory being touched.
struct ObjectLink {
    Object* Target { nullptr };
};

// Base of everything that lives in a scene (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return _instanceId; }
    // False once destruction has been asked for (Destroy) even before the memory is freed.
    bool IsAlive() const { return _link->Target != nullptr; }
    const std::shared_ptr<ObjectLink>& Link() const { return _link; }

protected:
    friend class Lifecycle;
    // Cuts every handle; called when destruction is requested.
    void Unlink() { _link->Target = nullptr; }

private:
    uint64_t _instanceId;
    std::shared_ptr<ObjectLink> _link;
};

// Weak reference to a scene object or component: null once the target is destroyed.
template<class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) { }
    Handle(T* target)
    {
        if (target && target->IsAlive())
            _link = target->Link();
    }
    template<class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) { }

    T* Get() const { return _link && _link->Target ? static_cast<T*>(_link->Target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { _link.reset(); }

private:
    std::shared_ptr<ObjectLink> _link;
};

// Detaches the object (a game object with its children and components) at once and frees it at the end
// of the frame; handles read as null from now on.
void Destroy(Object* object);
// The same, freed now.
void DestroyImmediate(Object* object);

} // namespace engine
