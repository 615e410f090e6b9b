#pragma once
#include "engine/FieldVisitor.h"
#include "engine/Registry.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// An event whose handlers are set in scene data: each call names a target object, a component type on
// it and one of that type's registered methods (ENGINE_REGISTER_METHOD). Listeners added in code belong
// on an Event beside it, which hands back their subscriptions.
//   "onPostLoad": [ { "ref": "Booter", "type": "Booter", "method": "OnPostLoad" } ]
class PersistentEvent {
public:
    struct Call {
        Handle<GameObject> Target;
        std::string Type;
        std::string Method;
    };

    // Runs every call in order; a call whose target, component or method is missing logs and is skipped.
    void Invoke(const std::any& argument = {}) const;
    bool Empty() const { return _calls.empty(); }
    size_t CallCount() const { return _calls.size(); }
    void AddCall(Call call) { _calls.push_back(std::move(call)); }
    void Clear() { _calls.clear(); }

    void Visit(FieldVisitor& v, std::string_view name);

private:
    std::vector<Call> _calls;
};

inline void Field(FieldVisitor& v, std::string_view name, PersistentEvent& event) { event.Visit(v, name); }

using MethodInvoker = std::function<void(Component*, const std::any&)>;
void RegisterMethod(const std::string& componentType, const std::string& method, MethodInvoker invoker);
const MethodInvoker* FindMethod(const std::string& componentType, const std::string& method);

namespace detail {
template<class M>
struct MethodArgs;
template<class C, class R, class A>
struct MethodArgs<R (C::*)(A)> {
    using Type = std::tuple<A>;
};

template<class T, class M>
MethodInvoker MakeInvoker(M method)
{
    return [method](Component* c, const std::any& arg) {
        auto* target = static_cast<T*>(c);
        if constexpr (std::is_invocable_v<M, T*>) {
            (void)arg;
            (target->*method)();
        } else {
            using Arg = std::decay_t<typename std::tuple_element_t<0, typename MethodArgs<M>::Type>>;
            if (auto* value = std::any_cast<Arg>(&arg))
                (target->*method)(*value);
        }
    };
}
} // namespace detail

} // namespace engine

// At namespace scope in the component's .cpp, after its ENGINE_REGISTER_COMPONENT: makes a method callable
// from scene data. The method takes nothing or one argument (handed in through Invoke).
#define ENGINE_REGISTER_METHOD(Type, FullName, Method) \
    static const bool ENGINE_CONCAT(sMethod_, __LINE__) = [] { ::engine::RegisterMethod(FullName, #Method, ::engine::detail::MakeInvoker<Type>(&Type::Method)); return true; }()
