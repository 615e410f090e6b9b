/*
 * Works out world position, rotation and scale by walking up the parents on each call; nothing is
 * cached here, so a parent's change shows at once in its children. World setters convert through
 * the parent and store local values. The tree belongs to the GameObjects: reparenting and
 * reordering take the object from its owner and place it again.
 */
#include "engine/Transform.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Registry.h"
#include "engine/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

ENGINE_REGISTER_COMPONENT(Transform, "Transform");

void Transform::SetLocalPosition(const glm::vec3& position)
{
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation)
{
    _localRotation = rotation;
    MarkChanged();
}

// The y angle comes back within -90 to 90 degrees, so angles that were set can read back as other
// numbers for the same rotation.
glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

void Transform::SetLocalScale(const glm::vec3& scale)
{
    _localScale = scale;
    MarkChanged();
}

glm::mat4 Transform::LocalMatrix() const
{
    // Applied to a point, the scale acts first, then the rotation, then the translation.
    // LocalPosition() is virtual, so a subclass's own position counts here, not the raw field.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), LocalPosition());
    m *= glm::toMat4(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const
{
    auto* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const
{
    auto* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(const glm::vec3& position)
{
    auto* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const
{
    auto* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation)
{
    auto* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const
{
    auto* parent = Parent();
    // Multiplied axis by axis, so under a rotated parent with unequal scales this only
    // approximates the true world scale.
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}

Transform* Transform::Parent() const
{
    auto* parent = GetGameObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject* go = GetGameObject();
    if (parent == Parent() || go->_destroying)
        return;
    for (auto* p = parent; p; p = p->Parent())
        if (p == this)
            return; // would make a cycle
    // Read while the old parent still applies; after the move these would give values under the
    // new one.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    glm::vec3 worldScale = LossyScale();

    Scene* scene = parent ? parent->GetGameObject()->GetScene() : go->GetScene();
    auto owned = go->TakeFromOwner();
    if (!owned)
        return;
    GameObject::Place(std::move(owned), parent ? parent->GetGameObject() : nullptr, scene, -1);

    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        SetRotation(worldRotation);
        // World scale 2 under a parent scale of 4 gives 0.5; an axis the parent flattens to 0 gets
        // 0 instead of a division by zero.
        _localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        SetPosition(worldPosition);
    }
    // Needed even without worldPositionStays: no setter has run then, yet the new parent can move
    // the object in the world.
    MarkChanged();
    Lifecycle::Refresh(go);
}

int Transform::ChildCount() const { return GetGameObject()->ChildCount(); }

Transform* Transform::GetChild(int index) const
{
    auto* child = GetGameObject()->Child(index);
    return child ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (current) {
        // For "a/b" the first round looks for a, the second for b. The first child with a matching
        // name is taken with no going back, so a later sibling of the same name is not searched.
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->GetGameObject()->_children)
            if (child->Name() == name) {
                next = child->GetTransform();
                break;
            }
        if (slash == std::string_view::npos)
            return const_cast<Transform*>(next);
        current = next;
        path = path.substr(slash + 1);
    }
    return nullptr;
}

Transform* Transform::Root() const
{
    const Transform* t = this;
    while (auto* p = t->Parent())
        t = p;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    // Starts at this transform, so it counts as a child of itself; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const { return GetGameObject()->SiblingIndex(); }

void Transform::SetSiblingIndex(int index)
{
    GameObject* go = GetGameObject();
    GameObject* parent = go->Parent();
    Scene* scene = go->GetScene();
    auto owned = go->TakeFromOwner();
    if (!owned)
        return;
    // A negative index becomes 0, so it cannot be taken for the -1 that SetParent passes to Place.
    GameObject::Place(std::move(owned), parent, scene, std::max(index, 0));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::VisitFields(FieldVisitor& v)
{
    Field(v, "localPosition", _localPosition);
    Field(v, "localRotation", _localRotation);
    glm::vec3 euler = LocalEulerAngles();
    // The angles start from the rotation just read and replace it only if the field changes them,
    // so they win when both are given and differ. Writing leaves them out, as localRotation
    // already holds the rotation.
    if (v.IsReading()) {
        glm::vec3 before = euler;
        Field(v, "localEulerAngles", euler);
        if (euler != before)
            _localRotation = glm::quat(glm::radians(euler));
    }
    Field(v, "localScale", _localScale);
    if (v.IsReading())
        MarkChanged();
}

} // namespace engine
