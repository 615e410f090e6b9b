/*
 * Keeps a table of callable component methods and runs the calls a PersistentEvent holds against
 * it. Registration fills the table under a pair of type name and method name. Invoke resolves each
 * call's target, type and method afresh, so a call can be loaded before its method is registered.
 * Visit moves the same calls between the event and scene data, in two steps that must agree on the
 * number of calls.
 */
#include "engine/PersistentEvent.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"

#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Built on first use, so static initialisers in other source files can register methods whatever
// order they run in.
std::map<std::pair<std::string, std::string>, MethodInvoker>& Methods()
{
    static std::map<std::pair<std::string, std::string>, MethodInvoker> methods;
    return methods;
}
} // namespace

void RegisterMethod(const std::string& componentType, const std::string& method, MethodInvoker invoker)
{
    // A second registration of the same pair replaces the first.
    Methods()[{ componentType, method }] = std::move(invoker);
}

const MethodInvoker* FindMethod(const std::string& componentType, const std::string& method)
{
    auto it = Methods().find({ componentType, method });
    return it == Methods().end() ? nullptr : &it->second;
}

void PersistentEvent::Invoke(const std::any& argument) const
{
    // Copies: a handler may change this event (or destroy its owner) while it runs.
    auto calls = _calls;
    for (auto& call : calls) {
        GameObject* go = call.Target.Get();
        // The scene may give a short type name, while methods are looked up by the full one, so
        // the type is resolved first.
        const TypeInfo* info = Registry::FindComponentType(call.Type);
        const MethodInvoker* invoke = info ? FindMethod(info->FullName, call.Method) : nullptr;
        Component* target = nullptr;
        if (go && info)
            for (auto& c : go->Components())
                if (std::type_index(typeid(*c)) == info->Type) {
                    // The match is on the exact type, so a component of a derived class is not
                    // taken. The invoker casts to the registered type without a check and relies
                    // on this. With several components of the type, the first gets the call.
                    target = c.get();
                    break;
                }
        if (!target || !invoke) {
            Log::Warning("[PersistentEvent] Invoke(): no " + call.Type + "." + call.Method + " to call" + (go ? " on \"" + go->Name() + "\"" : std::string()));
            continue;
        }
        (*invoke)(target, argument);
    }
}

void PersistentEvent::Visit(FieldVisitor& v, std::string_view name)
{
    // Targets go through the reference machinery (resolved later, so they bind to the calls themselves);
    // type and method names ride along as plain data.
    std::string namesKey = std::string(name) + ".calls";
    nlohmann::json names = nlohmann::json::array();
    if (v.IsReading()) {
        v.Visit(namesKey, names);
        // With no separate list of names, the entries under the event's own key are tried, where
        // reference, type and method sit together.
        if (names.empty())
            v.Visit(name, names);
        if (!names.is_array() || names.empty())
            return;
        // Reached only with a non-empty array, so absent data leaves the existing calls as they
        // are.
        _calls.clear();
        for (const auto& entry : names)
            _calls.push_back({ {}, JsonString(entry, "type"), JsonString(entry, "method") });
    } else {
        for (auto& call : _calls)
            names.push_back({ { "type", call.Type }, { "method", call.Method } });
        v.Visit(namesKey, names);
    }
    // Runs after the calls are rebuilt, because the slots are taken from their targets by index.
    v.VisitReferenceList(
        name, [this] { return _calls.size(); }, [this](size_t n) { _calls.resize(n); },
        [this](size_t i) { return detail::MakeSlot(_calls[i].Target); });
}

} // namespace engine
