/*
 * A node of the scene tree that owns its components and child objects, with typed lookups over
 * both. Ownership runs downwards through unique_ptr vectors, while _parent and _scene are plain
 * back pointers. The lookups match with dynamic_cast, so asking for a base class or an interface
 * finds the types derived from it. Adding a component by type first adds the ones that type
 * requires, then hands the new one to Attach. Active state is held in two flags: the object's own
 * setting, and that setting combined with its ancestors' state.
 */
#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Transform;
class RectTransform;

class GameObject : public Object {
public:
    // New object at the end of `parent`'s children, or a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a RectTransform instead of a plain Transform.
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const;
    RectTransform* GetRectTransform() const;
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* Child(int index) const;
    int SiblingIndex() const;

    template<class T>
    T* AddComponent();
    // By registered simple or full type name; null when no such component type exists.
    Component* AddComponent(const std::string& typeName);

    template<class T>
    T* GetComponent() const;
    template<class T>
    std::vector<T*> GetComponents() const;
    template<class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template<class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template<class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class TemplateBuilder;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void AttachTransform(std::unique_ptr<Transform> transform);
    // Moves ownership into `parent`'s children (or `scene`'s roots) at `index` (-1: the end).
    static void Place(std::unique_ptr<GameObject> go, GameObject* parent, Scene* scene, int index);
    std::unique_ptr<GameObject> TakeFromOwner();
    void SetSceneRecursive(Scene* scene);
    static GameObject* CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    template<class T>
    void AddRequired();
    template<class T>
    void AddIfMissing()
    {
        if (!GetComponent<T>())
            AddComponent<T>();
    }
    // fn returns true to go on and false to end the whole walk, and the result is false when it
    // was ended early. fn must not add or remove components or children, since the walk iterates
    // the live vectors.
    template<class T, class Fn>
    bool WalkComponents(bool includeInactive, const Fn& fn) const;

    std::string _name;
    int _layer { 0 };
    bool _activeSelf { true };
    // Starts false although _activeSelf starts true, so the first Lifecycle::Refresh under an
    // active parent sees a change and wakes the components.
    bool _activeInHierarchy { false };
    bool _destroying { false };
    Scene* _scene { nullptr };
    GameObject* _parent { nullptr };
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components; // [0] is always the Transform
};

// Detects a nested RequiredComponents type. With one, the pointer overload accepts nullptr and
// wins over the ellipsis; without one, that overload drops out by substitution failure and Value
// is false.
template<class T>
struct HasRequiredComponents {
    template<class U>
    static std::true_type Test(typename U::RequiredComponents*);
    template<class U>
    static std::false_type Test(...);
    static constexpr bool Value = decltype(Test<T>(nullptr))::value;
};

template<class T>
void GameObject::AddRequired()
{
    if constexpr (HasRequiredComponents<T>::Value) {
        // The tuple's null pointers serve as type tags and are not dereferenced. The comma fold
        // runs in tuple order, and a requirement that is already present is kept.
        std::apply([this](auto*... tag) { (AddIfMissing<std::remove_pointer_t<decltype(tag)>>(), ...); },
            typename PointerTuple<typename T::RequiredComponents>::Type {});
    }
}

template<class T>
T* GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>);
    // Requirements go on before the component itself is even constructed, so it can count on them
    // from the start. The call recurses through requirements of requirements, so these must not
    // form a cycle: neither type would be attached yet when the other looks for it.
    AddRequired<T>();
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template<class T>
T* GameObject::GetComponent() const
{
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    return nullptr;
}

template<class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()))
            found.push_back(t);
    return found;
}

// Pre-order over this object and its descendants; inactive subtrees are skipped unless asked for.
template<class T, class Fn>
bool GameObject::WalkComponents(bool includeInactive, const Fn& fn) const
{
    // Returning true lets the walk go on with the siblings. Skipping the children as well loses
    // nothing, as an object under an inactive parent is inactive too.
    if (!includeInactive && !_activeInHierarchy)
        return true;
    for (auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get()))
            if (!fn(t))
                return false;
    for (auto& child : _children)
        if (!child->WalkComponents<T>(includeInactive, fn))
            return false;
    return true;
}

template<class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    T* found = nullptr;
    WalkComponents<T>(includeInactive, [&](T* t) {
        found = t;
        return false;
    });
    return found;
}

template<class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    WalkComponents<T>(includeInactive, [&](T* t) {
        found.push_back(t);
        return true;
    });
    return found;
}

template<class T>
T* GameObject::GetComponentInParent() const
{
    // The search begins with this object itself and takes no account of active state.
    for (auto* go = this; go; go = go->_parent)
        if (auto* t = go->GetComponent<T>())
            return t;
    return nullptr;
}

template<class T>
T* Component::GetComponent() const
{
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

} // namespace engine
