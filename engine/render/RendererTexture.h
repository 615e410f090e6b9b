#pragma once
#include "engine/SdlHandles.h"
#include "engine/render/RenderContext.h"

#include <cstdint>

namespace engine {

// A texture made on the current renderer. A renderer frees its textures when it goes, so one made on a
// renderer that has since been replaced is let go of rather than freed a second time.
class RendererTexture {
public:
    RendererTexture() = default;
    explicit RendererTexture(SDL_Texture* texture) : _texture(texture), _generation(RenderContext::Generation()) { }
    RendererTexture(RendererTexture&&) noexcept = default;
    RendererTexture& operator=(RendererTexture&& other) noexcept
    {
        Reset();
        _texture = std::move(other._texture);
        _generation = other._generation;
        return *this;
    }
    ~RendererTexture() { Reset(); }

    // Null once its renderer is gone.
    SDL_Texture* Get() const { return Live() ? _texture.get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        if (!Live())
            (void)_texture.release();
        _texture.reset();
    }

private:
    bool Live() const { return _texture && _generation == RenderContext::Generation(); }

    TexturePtr _texture;
    uint64_t _generation { 0 };
};

} // namespace engine
