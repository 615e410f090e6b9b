#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

// A file mapped read-only into memory: pages are read only when touched, and a large file shared by
// many readers (a font opened at several sizes) is not copied for each.
class MappedFile {
public:
    // Null when the file cannot be opened or mapped, or is empty or larger than `maxBytes`.
    static std::shared_ptr<MappedFile> Map(const std::filesystem::path& file, size_t maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Data() const { return _data; }
    size_t Size() const { return _size; }
    std::string_view Bytes() const { return { static_cast<const char*>(_data), _size }; }

private:
    MappedFile(void* data, size_t size) : _data(data), _size(size) { }
    void* _data;
    size_t _size;
};

} // namespace engine
