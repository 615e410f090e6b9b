/*
 * Opens the picture library once and binds two of its functions. Get keeps the outcome in a
 * function-local static, so threads that arrive together wait for a single Load, and a failure
 * stays null without another attempt.
 */
#include "engine/ImageLibrary.h"

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/SharedLibrary.h"

namespace engine {

namespace {
const ImageLibrary* Load()
{
    static SharedLibrary library(TANDEO_IMAGE_LIBRARY);
    static ImageLibrary image;
    library.Bind(image.LoadTyped_RW, "IMG_LoadTyped_RW");
    library.Bind(image.SavePNG_RW, "IMG_SavePNG_RW");
    if (!library.IsOpen()) {
        Log::Error("[Image] The picture library could not be loaded, pictures are not drawn: " + library.Error());
        return nullptr;
    }
    return &image;
}
} // namespace

const ImageLibrary* ImageLibrary::Get()
{
    static const ImageLibrary* image = Load();
    return image;
}

void ImageLibrary::LoadInBackground(std::function<void()> then)
{
    BackgroundJobs::Run("ImageLibrary_Load", [then = std::move(then)] {
        // The result is not checked: `then` runs after a failed load too.
        Get();
        if (then)
            then();
    });
}

} // namespace engine
