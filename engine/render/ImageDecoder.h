#pragma once
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Pictures from outside (resource files, downloads, screenshots read back). The size comes from the
// format's header and a picture over the limits is refused before a pixel is decoded: a decoder
// allocates the whole picture from what the header claims. PNG and JPEG only, the formats whose
// header gives the size that is decoded.
class ImageDecoder {
public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr int64_t MAX_PIXELS = int64_t(4096) * 4096;

    enum class Format { Png = 0, Jpeg = 1 };
    struct Header {
        Format Kind;
        int Width;
        int Height;
    };

    // None when the bytes do not start like a PNG or JPEG picture with a size.
    static std::optional<Header> ReadHeader(std::string_view bytes);
    // Null with the reason in `error`.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string& error);
    static std::shared_ptr<Texture> DecodeFile(const std::filesystem::path& file, std::string& error);
};

} // namespace engine
