#pragma once
#include <cstdint>

struct SDL_Renderer;

namespace engine {

// The SDL renderer that textures are uploaded to; the generation changes whenever it is replaced.
class RenderContext {
public:
    static SDL_Renderer* Renderer() { return sRenderer; }
    static uint64_t Generation() { return sGeneration; }
    static void Set(SDL_Renderer* renderer)
    {
        sRenderer = renderer;
        ++sGeneration;
    }

private:
    static inline SDL_Renderer* sRenderer { nullptr };
    static inline uint64_t sGeneration { 1 };
};

} // namespace engine
