#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

// Position, rotation and scale relative to the parent; the hierarchy itself is the GameObject's.
class Transform : public Component {
public:
    Transform() = default;

    virtual glm::vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;

    Transform* Parent() const;
    // Without keeping the world position the local values stay as they are, as a freshly parented copy expects.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // Child by name, or by a "a/b/c" path of names; inactive children included.
    Transform* Find(std::string_view path) const;
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Bumped by any change that can move a rectangle on screen; the layout and renderer compare it.
    static uint64_t ChangeVersion() { return sChangeVersion; }
    static void MarkChanged() { ++sChangeVersion; }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    glm::vec3 _localPosition { 0.0f };
    glm::quat _localRotation { 1.0f, 0.0f, 0.0f, 0.0f };
    glm::vec3 _localScale { 1.0f };

private:
    friend class GameObject;
    static inline uint64_t sChangeVersion { 1 };
};

} // namespace engine
