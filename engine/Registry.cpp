/*
 * Keeps the list of known types and finds them by C++ type, full name or simple name. Entries are
 * added and never removed, so the pointers handed out stay valid for as long as the registry
 * exists.
 */
#include "engine/Registry.h"

#include <unordered_map>

namespace engine {

namespace {
struct RegistryState {
    // Each entry has its own allocation, so the pointers in ByType and those held by callers
    // survive the vector's growth.
    std::vector<std::unique_ptr<TypeInfo>> Types;
    std::unordered_map<std::type_index, const TypeInfo*> ByType;
};

RegistryState& State()
{
    static RegistryState state;
    return state;
}
} // namespace

std::string detail::SimpleNameOf(const std::string& fullName)
{
    size_t colon = fullName.rfind("::");
    size_t dot = fullName.rfind('.');
    size_t cut = std::string::npos;
    if (colon != std::string::npos)
        cut = colon + 2;
    // The separator further right wins: "a::b.C" cuts after the dot and "a.b::C" after the colons,
    // both giving "C". A name without either is returned whole.
    if (dot != std::string::npos && (cut == std::string::npos || dot + 1 > cut))
        cut = dot + 1;
    return cut == std::string::npos ? fullName : fullName.substr(cut);
}

void Registry::Add(TypeInfo info)
{
    auto& s = State();
    // The first registration of a full name stays; later ones are ignored.
    if (FindTypeByFullName(info.FullName))
        return;
    s.Types.push_back(std::make_unique<TypeInfo>(std::move(info)));
    // Read from the stored entry, since info has been moved from.
    s.ByType.emplace(s.Types.back()->Type, s.Types.back().get());
}

const TypeInfo* Registry::FindType(std::type_index type)
{
    auto& s = State();
    auto it = s.ByType.find(type);
    return it == s.ByType.end() ? nullptr : it->second;
}

const TypeInfo* Registry::FindTypeByFullName(std::string_view fullName)
{
    for (auto& t : State().Types)
        if (t->FullName == fullName)
            return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> Registry::FindTypesByName(std::string_view simpleName)
{
    std::vector<const TypeInfo*> found;
    for (auto& t : State().Types)
        if (t->SimpleName == simpleName)
            found.push_back(t.get());
    return found;
}

// An exact full name comes first. Otherwise the simple name decides, and among components sharing
// it the earliest registered is taken.
const TypeInfo* Registry::FindComponentType(std::string_view name)
{
    if (auto* info = FindTypeByFullName(name); info && info->IsComponent())
        return info;
    for (auto* info : FindTypesByName(name))
        if (info->IsComponent())
            return info;
    return nullptr;
}

} // namespace engine
