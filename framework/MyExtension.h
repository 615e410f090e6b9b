#pragma once
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/MyUtilities.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace MyClasses {

// Small helpers over engine types.
class MyExtension {
public:
    // The object's T, added when it has none; null for an absent argument.
    template<class T>
    static T* GetOrAddComponent(engine::GameObject* gameObject)
    {
        if (!gameObject)
            return nullptr;
        if (T* existing = gameObject->GetComponent<T>())
            return existing;
        return gameObject->AddComponent<T>();
    }

    template<class T>
    static T* GetOrAddComponent(const engine::Component* component)
    {
        return component ? GetOrAddComponent<T>(component->GetGameObject()) : nullptr;
    }

    // One log line with the bracketed text of a list or grid (strings, bools, bytes, ints, floats,
    // grids of ints or floats); "null" for an absent one.
    template<class T>
        requires requires(const T& content) { MyUtilities::ToString(content); }
    static void Log(const T& content) { engine::Log::Info(MyUtilities::ToString(content)); }
    template<class T>
        requires requires(const T& content) { MyUtilities::ToString(content); }
    static void LogWarning(const T& content) { engine::Log::Warning(MyUtilities::ToString(content)); }
    template<class T>
        requires requires(const T& content) { MyUtilities::ToString(content); }
    static void LogError(const T& content) { engine::Log::Error(MyUtilities::ToString(content)); }
    template<class T>
    static void Log(const T* content) { engine::Log::Info(_Text(content)); }
    template<class T>
    static void LogWarning(const T* content) { engine::Log::Warning(_Text(content)); }
    template<class T>
    static void LogError(const T* content) { engine::Log::Error(_Text(content)); }

    // First and last direct child; null for an absent object or one without children.
    static engine::GameObject* GetFirstChild(const engine::GameObject* gameObject);
    static engine::GameObject* GetLastChild(const engine::GameObject* gameObject);
    static engine::Transform* GetFirstChild(const engine::Transform* transform);
    static engine::Transform* GetLastChild(const engine::Transform* transform);

    // Moves the transform's world position around `pivot`; its orientation stays. Euler angles in degrees.
    static void RotateAroundPivot(engine::Transform* transform, const glm::vec3& pivot, const glm::vec3& euler);
    static void RotateAroundPivot(engine::Transform* transform, const glm::vec3& pivot, const glm::quat& angle);
    static void RotateAroundPivot(glm::vec3& point, const glm::vec3& pivot, const glm::vec3& euler);
    static void RotateAroundPivot(glm::vec3& point, const glm::vec3& pivot, const glm::quat& angle);
    // Turns the point around `centerPoint` by `angle` degrees, counter-clockwise with y up.
    static void RotatePointAroundAnother(glm::vec2& point, const glm::vec2& centerPoint, float angle);

private:
    template<class T>
    static std::string _Text(const T* content)
    {
        return content ? MyUtilities::ToString(*content) : "null";
    }
};

} // namespace MyClasses
