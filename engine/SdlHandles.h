#pragma once
#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;
struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// One deleter for everything SDL and its libraries hand out, so that each holder owns its handles
// through the aliases below and is move-only by construction.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(_TTF_Font* font) const;
    void operator()(Mix_Chunk* chunk) const;
    void operator()(_Mix_Music* music) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
// A texture goes with the renderer that made it: holders release theirs, rather than reset them, once
// that renderer is gone.
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using FontPtr = std::unique_ptr<_TTF_Font, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using MusicPtr = std::unique_ptr<_Mix_Music, SdlDeleter>;

} // namespace engine
