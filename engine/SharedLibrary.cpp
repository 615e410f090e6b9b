/*
 * Loads a library with dlopen and looks up its functions by name, turning failures into an error
 * text.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname)
{
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* message = dlerror();
        _error = message ? message : std::string("cannot open ") + soname;
    }
}

void* SharedLibrary::Symbol(const char* name)
{
    if (!_handle)
        return nullptr;
    dlerror();
    void* symbol = dlsym(_handle, name);
    // Keeps the first missing name; later ones don't replace it.
    if (!symbol && _error.empty())
        _error = std::string("missing ") + name;
    return symbol;
}

} // namespace engine
