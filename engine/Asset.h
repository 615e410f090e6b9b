#pragma once
#include <string>

namespace engine {

// Anything loaded by resource path; the path is how templates and copies refer to it.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

} // namespace engine
