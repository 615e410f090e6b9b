#pragma once
#include "engine/render/Texture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Named sprites cut from one texture. Loaded from "<name>.atlas.json":
//   { "texture": "Sprites/Pieces", "pixelsPerUnit": 100,
//     "sprites": [ { "name": "p01", "rect": [x, y, w, h], "border": [l, b, r, t], "pivot": [0.5, 0.5] } ] }
// "texture" is a resource path; rects are in pixels with the origin at the top left.
class SpriteAtlas : public Asset {
public:
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return _sprites; }
    const std::shared_ptr<engine::Texture>& Texture() const { return _texture; }

    void SetTexture(std::shared_ptr<engine::Texture> texture) { _texture = std::move(texture); }
    void Add(std::shared_ptr<Sprite> sprite) { _sprites.push_back(std::move(sprite)); }

private:
    std::shared_ptr<engine::Texture> _texture;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

} // namespace engine
