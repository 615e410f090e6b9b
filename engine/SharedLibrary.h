#pragma once
#include <string>

namespace engine {

// A shared library opened when first needed instead of by the loader at start: for dependencies with
// large trees of their own (downloads, audio decoders) that nothing uses before the first frame.
// The library stays loaded for the rest of the process.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // False, with the loader's message in Error(), when the library or a bound symbol is missing.
    bool IsOpen() const { return _handle != nullptr && _error.empty(); }
    const std::string& Error() const { return _error; }

    // Points `fn` at the library's function of that name; a missing one leaves it null and sets Error().
    template<class Fn>
    void Bind(Fn*& fn, const char* name)
    {
        fn = reinterpret_cast<Fn*>(Symbol(name));
    }

private:
    void* Symbol(const char* name);

    void* _handle { nullptr };
    std::string _error;
};

} // namespace engine
