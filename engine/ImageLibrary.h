#pragma once
#include <SDL_image.h>

namespace engine {

// SDL_image, loaded when the first picture is decoded or written rather than by the loader at start:
// it brings the JPEG, TIFF and WebP decoders and their own dependencies, a dozen libraries the loader
// would otherwise map and relocate before the game's first line runs. Only the functions the engine calls.
struct ImageLibrary {
    decltype(&IMG_LoadTyped_RW) LoadTyped_RW { nullptr };
    decltype(&IMG_SavePNG_RW) SavePNG_RW { nullptr };

    // Loads the library on the first call (from any thread); null, after one log line, when it cannot be.
    static const ImageLibrary* Get();
    // Starts loading it on a background thread, so that the first picture does not wait for it.
    static void LoadInBackground();
};

} // namespace engine
