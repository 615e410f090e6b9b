#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Asset;
class Component;
class GameObject;

// A field that points at an object or component; Accept picks what the field can hold on an object.
struct ReferenceSlot {
    std::function<Object*()> Get;
    std::function<void(Object*)> Set;
    // Given the referenced object and a component index (-1: none given), the target the field takes.
    std::function<Object*(GameObject*, int)> Accept;
};

// A field that holds a loaded resource (sprite, font, clip, controller...).
struct AssetSlot {
    std::function<std::shared_ptr<Asset>()> Get;
    std::function<void(std::shared_ptr<Asset>)> Set;
    std::function<std::shared_ptr<Asset>(const std::string& path)> Load;
};

// Walks a component's serialized fields; the same walk reads templates and copies live objects.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual bool IsReading() const = 0;
    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, glm::vec2& value) = 0;
    virtual void Visit(std::string_view name, glm::vec3& value) = 0;
    virtual void Visit(std::string_view name, glm::vec4& value) = 0;
    virtual void Visit(std::string_view name, glm::quat& value) = 0;
    virtual void Visit(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void Visit(std::string_view name, std::vector<float>& value) = 0;
    // Structured data (records, lists of records) kept as JSON by the component.
    virtual void Visit(std::string_view name, nlohmann::json& value) = 0;
    virtual void VisitReference(std::string_view name, const ReferenceSlot& slot) = 0;
    // A reader calls resize(n) first, then element(i) for each i; a writer reads size() and element(i).
    virtual void VisitReferenceList(std::string_view name, const std::function<size_t()>& size, const std::function<void(size_t)>& resize,
        const std::function<ReferenceSlot(size_t)>& element)
        = 0;
    virtual void VisitAsset(std::string_view name, const AssetSlot& slot) = 0;
};

template<class T>
class Handle;

namespace detail {
template<class T>
ReferenceSlot MakeSlot(Handle<T>& handle)
{
    return ReferenceSlot {
        [&handle]() -> Object* { return handle.Get(); },
        [&handle](Object* target) { handle = dynamic_cast<T*>(target); },
        [](GameObject* go, int index) -> Object* {
            if constexpr (std::is_same_v<T, GameObject>) {
                (void)index;
                return go;
            } else {
                auto all = go->template GetComponents<T>();
                if (all.empty())
                    return nullptr;
                return all[index > 0 && static_cast<size_t>(index) < all.size() ? index : 0];
            }
        },
    };
}
} // namespace detail

// Typed helpers: what components call from VisitFields.
template<class T>
    requires std::is_enum_v<T>
void Field(FieldVisitor& v, std::string_view name, T& value)
{
    int raw = static_cast<int>(value);
    v.Visit(name, raw);
    value = static_cast<T>(raw);
}

template<class T>
    requires(!std::is_enum_v<T>)
void Field(FieldVisitor& v, std::string_view name, T& value)
{
    v.Visit(name, value);
}

template<class T>
void Field(FieldVisitor& v, std::string_view name, Handle<T>& handle)
{
    v.VisitReference(name, detail::MakeSlot(handle));
}

template<class T>
void Field(FieldVisitor& v, std::string_view name, std::vector<Handle<T>>& handles)
{
    v.VisitReferenceList(
        name, [&handles] { return handles.size(); }, [&handles](size_t n) { handles.resize(n); },
        [&handles](size_t i) { return detail::MakeSlot(handles[i]); });
}

template<class A>
    requires std::is_base_of_v<Asset, A>
void Field(FieldVisitor& v, std::string_view name, std::shared_ptr<A>& asset);

} // namespace engine
