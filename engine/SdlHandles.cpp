#include "engine/SdlHandles.h"

#include "engine/audio/MixerLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// Fonts still held when the process ends are left to it once SDL_ttf has shut down.
void SdlDeleter::operator()(_TTF_Font* font) const
{
    if (TTF_WasInit())
        TTF_CloseFont(font);
}

// Chunks and music exist only once the mixer library has been loaded.
void SdlDeleter::operator()(Mix_Chunk* chunk) const
{
    if (auto* mixer = MixerLibrary::IfLoaded())
        mixer->FreeChunk(chunk);
}

void SdlDeleter::operator()(_Mix_Music* music) const
{
    if (auto* mixer = MixerLibrary::IfLoaded())
        mixer->FreeMusic(music);
}

} // namespace engine
