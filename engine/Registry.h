#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Arguments handed to a constructor looked up by name.
using ArgList = std::vector<std::any>;

struct TypeInfo {
    std::string FullName; // "MyClasses::UI::MyGuiButton"
    std::string SimpleName; // "MyGuiButton"
    std::type_index Type { typeid(void) };
    // Components only: adds one to an object (with its required siblings).
    std::function<Component*(GameObject&)> AddTo;
    // Plain classes: builds one from arguments; the pointer is to `BaseType`.
    std::function<void*(const ArgList&)> Construct;
    std::type_index BaseType { typeid(void) };
    bool IsComponent() const { return static_cast<bool>(AddTo); }
};

// Classes known by name: component types for templates and plain classes built by name.
class Registry {
public:
    template<class T>
    static void RegisterComponent(std::string fullName);
    // `Base` is what the created object is handed out as; Args are the constructor's parameter types.
    template<class T, class Base, class... Args>
    static void RegisterClass(std::string fullName);

    static const TypeInfo* FindType(std::type_index type);
    // By full name, else by the first registered type with that simple name.
    static const TypeInfo* FindComponentType(std::string_view name);
    // Every type with that simple name, in registration order.
    static std::vector<const TypeInfo*> FindTypesByName(std::string_view simpleName);
    static const TypeInfo* FindTypeByFullName(std::string_view fullName);

    // Builds a registered plain class by name; null when unknown, of another base, or the arguments don't fit.
    template<class Base>
    static std::unique_ptr<Base> Create(std::string_view name, const ArgList& args = {});

private:
    static void Add(TypeInfo info);
};

namespace detail {
std::string SimpleNameOf(const std::string& fullName);

template<class T, class G>
Component* AddTo(G& go)
{
    return go.template AddComponent<T>();
}

template<class T, class Base, class... Args, size_t... I>
void* ConstructFrom(const ArgList& args, std::index_sequence<I...>)
{
    if (args.size() != sizeof...(Args))
        return nullptr;
    try {
        return static_cast<Base*>(new T(std::any_cast<Args>(args[I])...));
    } catch (const std::bad_any_cast&) {
        return nullptr;
    }
}
} // namespace detail

template<class T>
void Registry::RegisterComponent(std::string fullName)
{
    TypeInfo info;
    info.SimpleName = detail::SimpleNameOf(fullName);
    info.FullName = std::move(fullName);
    info.Type = typeid(T);
    info.AddTo = [](GameObject& go) -> Component* { return detail::AddTo<T>(go); };
    Add(std::move(info));
}

template<class T, class Base, class... Args>
void Registry::RegisterClass(std::string fullName)
{
    TypeInfo info;
    info.SimpleName = detail::SimpleNameOf(fullName);
    info.FullName = std::move(fullName);
    info.Type = typeid(T);
    info.BaseType = typeid(Base);
    info.Construct = [](const ArgList& args) { return detail::ConstructFrom<T, Base, Args...>(args, std::index_sequence_for<Args...> {}); };
    Add(std::move(info));
}

template<class Base>
std::unique_ptr<Base> Registry::Create(std::string_view name, const ArgList& args)
{
    const TypeInfo* info = FindTypeByFullName(name);
    if (!info) {
        auto all = FindTypesByName(name);
        info = all.empty() ? nullptr : all.front();
    }
    if (!info || !info->Construct || info->BaseType != std::type_index(typeid(Base)))
        return nullptr;
    return std::unique_ptr<Base>(static_cast<Base*>(info->Construct(args)));
}

} // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// At namespace scope in the component's .cpp: makes the type known to templates by name.
#define ENGINE_REGISTER_COMPONENT(Type, FullName) \
    static const bool ENGINE_CONCAT(sRegistered_, __LINE__) = [] { ::engine::Registry::RegisterComponent<Type>(FullName); return true; }()
