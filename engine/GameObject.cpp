/*
 * Builds the tree of game objects and manages each one's components. A parent's child list or a
 * scene's root list owns the object, and Place and TakeFromOwner move that ownership while keeping
 * the parent pointer in step. The first component slot holds the transform: CreateWith fills it
 * before placing the object, and the transform getters and Attach rely on it. Lifecycle hears of
 * new objects, changes of the active flag and added components other than transforms.
 */
#include "engine/GameObject.h"

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) { }

GameObject::~GameObject()
{
    // Children first, then our own components, so that no child outlives the transform it hangs from.
    _children.clear();
    // Popping from the back destroys the transform in slot 0 last, so the other components'
    // destructors can still reach it; clear() promises no such order.
    while (!_components.empty())
        _components.pop_back();
}

GameObject* GameObject::CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent)
{
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->AttachTransform(std::move(transform));
    // A parent decides the scene. Without one there must be an active scene, because Place goes
    // straight to its root list.
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : SceneManager::ActiveScene();
    GameObject::Place(std::move(owned), parent ? parent->GetGameObject() : nullptr, scene, -1);
    // Comes last so that Lifecycle sees an object that already has its transform, parent and
    // scene.
    Lifecycle::Refresh(go);
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return CreateWith(std::make_unique<Transform>(), std::move(name), parent);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent)
{
    return CreateWith(std::make_unique<RectTransform>(), std::move(name), parent);
}

void GameObject::AttachTransform(std::unique_ptr<Transform> transform)
{
    transform->_gameObject = this;
    _components.insert(_components.begin(), std::move(transform));
}

void GameObject::Place(std::unique_ptr<GameObject> go, GameObject* parent, Scene* scene, int index)
{
    auto& list = parent ? parent->_children : scene->_roots;
    go->_parent = parent;
    go->SetSceneRecursive(scene);
    // With three entries, index 1 lands before the present second entry, while -1 or 5 gives 3 and
    // appends.
    size_t at = index < 0 || static_cast<size_t>(index) > list.size() ? list.size() : static_cast<size_t>(index);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(go));
    Transform::MarkChanged();
}

std::unique_ptr<GameObject> GameObject::TakeFromOwner()
{
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end())
        return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    // The scene pointer keeps its old value until Place sets a new one. The caller now owns the
    // object, and dropping the result destroys it.
    _parent = nullptr;
    Transform::MarkChanged();
    return owned;
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    Transform::MarkChanged();
    Lifecycle::Refresh(this);
}

Transform* GameObject::GetTransform() const { return static_cast<Transform*>(_components.front().get()); }

RectTransform* GameObject::GetRectTransform() const
{
    // Asked of every object on screen many times a frame, up the parents for each rect: the exact type
    // is matched first, which costs far less than the cast's walk of the class tree.
    Component* transform = _components.front().get();
    if (typeid(*transform) == typeid(RectTransform))
        return static_cast<RectTransform*>(transform);
    return dynamic_cast<RectTransform*>(transform);
}

GameObject* GameObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return _children[static_cast<size_t>(index)].get();
}

int GameObject::SiblingIndex() const
{
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
    component->_gameObject = this;
    Component* raw = component.get();
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        // A second transform replaces the first (a RectTransform taking over a plain Transform), keeping its values.
        auto* old = GetTransform();
        // Copied before the slot is overwritten, since that assignment destroys the old transform
        // and invalidates pointers to it.
        transform->_localPosition = old->_localPosition;
        transform->_localRotation = old->_localRotation;
        transform->_localScale = old->_localScale;
        _components.front() = std::move(component);
        Transform::MarkChanged();
        return raw;
    }
    // Stored before Lifecycle hears of it, so the component is already in the object's list by
    // then.
    _components.push_back(std::move(component));
    Lifecycle::Attached(raw);
    return raw;
}

Component* GameObject::AddComponent(const std::string& typeName)
{
    auto* info = Registry::FindComponentType(typeName);
    if (!info) {
        Log::Error("[GameObject] AddComponent(): unknown component type \"" + typeName + "\"");
        return nullptr;
    }
    return info->AddTo(*this);
}

} // namespace engine
