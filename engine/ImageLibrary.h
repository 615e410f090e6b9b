#pragma once
#include <SDL_image.h>
#include <functional>

namespace engine {

// SDL_image, loaded when the first picture is decoded or written rather than by the loader at start:
// it brings the JPEG, TIFF and WebP decoders and their own dependencies, a dozen libraries the loader
// would otherwise map and relocate before the game's first line runs. Only the functions the engine calls.
struct ImageLibrary {
    decltype(&IMG_LoadTyped_RW) LoadTyped_RW { nullptr };
    decltype(&IMG_SavePNG_RW) SavePNG_RW { nullptr };

    // Loads the library on the first call (from any thread); null, after one log line, when it cannot be.
    static const ImageLibrary* Get();
    // Starts loading it on a background thread, so that the first picture does not wait for it, and
    // then runs `then` on that thread: the loader opens one library at a time, so a library wanted
    // later is best opened after this one rather than alongside it.
    static void LoadInBackground(std::function<void()> then = {});
};

} // namespace engine
