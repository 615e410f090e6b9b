#pragma once
#include "engine/render/Texture.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Tandeo {

// A sprite named by its resource path and loaded the first time it is read, so that pictures only
// the play screen shows cost the start-up nothing. A sprite handed in directly is held as it is.
// Copies share what was loaded.
class LazySprite {
public:
    LazySprite() = default;
    // Stands in wherever a sprite is assigned.
    LazySprite(std::shared_ptr<engine::Sprite> sprite); // NOLINT(google-explicit-constructor)
    static LazySprite FromPath(std::string path);

    // Null for an empty slot or a path with no sprite behind it (logged once).
    const std::shared_ptr<engine::Sprite>& Get() const;
    operator const std::shared_ptr<engine::Sprite>&() const { return Get(); } // NOLINT(google-explicit-constructor)
    bool IsEmpty() const { return !_source; }
    // The path it was named by, or the held sprite's; nothing is loaded for it.
    std::string Path() const;

    friend bool operator==(const LazySprite& a, const std::shared_ptr<engine::Sprite>& b) { return a.Get() == b; }
    friend bool operator==(const LazySprite& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    struct Source {
        std::string Path;
        std::shared_ptr<engine::Sprite> Sprite;
        bool IsLoaded { false };
    };
    std::shared_ptr<Source> _source;
};

} // namespace Tandeo
