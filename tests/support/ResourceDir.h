#pragma once
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>

// Points the resource folder at a temporary folder for one test, with files written by the test.
class ResourceDir {
public:
    explicit ResourceDir(std::filesystem::path root) : _root(std::move(root)), _previous(engine::Resources::Root())
    {
        std::filesystem::create_directories(_root);
        engine::Resources::SetRoot(_root);
    }
    ~ResourceDir() { engine::Resources::SetRoot(_previous); }

    void Write(const std::string& relative, const std::string& text) const
    {
        auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
    std::filesystem::path _previous;
};
