#pragma once
#include "engine/Object.h"

#include <tuple>

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;

// A component type lists the components it needs beside it with
// `using RequiredComponents = engine::Requires<A, B>;`; AddComponent adds missing ones first.
template<class... Ts>
using Requires = std::tuple<Ts...>;

template<class Tuple>
struct PointerTuple;
template<class... Ts>
struct PointerTuple<std::tuple<Ts...>> {
    using Type = std::tuple<Ts*...>;
};

class Component : public Object {
public:
    ~Component() override;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    template<class T>
    T* GetComponent() const;

    // Name the type is registered under ("Image", "MyClasses::UI::MyGuiButton"); empty if unregistered.
    const std::string& TypeName() const;

    // Serialized fields, read from templates and copied by Instantiate.
    virtual void VisitFields(FieldVisitor&) { }

protected:
    Component() = default;
    virtual void Awake() { }
    virtual void OnDestroy() { }

private:
    friend class GameObject;
    friend class Lifecycle;
    GameObject* _gameObject { nullptr };
    bool _awoken { false };
    bool _destroyCalled { false };
    bool _destroying { false };
};

} // namespace engine
