// Pictures from files and downloads: the header read and, within the limits, the decode.
// Seeds: data/Resources/*.png
#include "support/FuzzWorld.h"

#include "engine/render/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    engine::ImageDecoder::Decode(fuzz::Text(data, size), error);
    return 0;
}
