/*
 * Finds the short name of a C++ type, taking the registry's name first and otherwise cutting it
 * out of the demangled type name.
 */
#include "framework/MyComponentSingleton.h"

#include "engine/Registry.h"

#include <cxxabi.h>
#include <memory>

namespace MyClasses::detail {

std::string SimpleClassName(const std::type_info& type)
{
    if (const engine::TypeInfo* info = engine::Registry::FindType(type))
        return info->SimpleName;
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it. If it fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace MyClasses::detail
