#include "engine/render/ImageDecoder.h"

#include "engine/ImageLibrary.h"
#include "engine/Resources.h"

#include <SDL.h>

namespace engine {

namespace {

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count)
{
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The first chunk of a PNG is its IHDR, which holds the size.
std::optional<ImageDecoder::Header> ReadPng(std::string_view bytes)
{
    constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.starts_with(SIGNATURE) || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    uint32_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
    if (width > INT32_MAX || height > INT32_MAX)
        return std::nullopt;
    return ImageDecoder::Header { ImageDecoder::Format::Png, static_cast<int>(width), static_cast<int>(height) };
}

// The PNG reader under SDL_image does not check how much its reads return, so a chunk that claims
// more bytes than the file holds makes it inflate whatever its buffer held, for up to 2 GB. Every
// chunk has to fit, up to the closing IEND.
bool PngChunksFit(std::string_view bytes)
{
    size_t at = 8;
    while (bytes.size() - at >= 12) {
        size_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12)
            return false;
        if (bytes.substr(at + 4, 4) == "IEND")
            return true;
        at += 12 + length;
    }
    return false;
}

bool IsStartOfFrame(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the first start of frame, which holds the size.
std::optional<ImageDecoder::Header> ReadJpeg(std::string_view bytes)
{
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // segments without a length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of picture or start of scan before any frame
            return std::nullopt;
        size_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2)
            return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (length < 7 || at + 9 > bytes.size())
                return std::nullopt;
            int height = static_cast<int>(BigEndian(bytes, at + 5, 2)), width = static_cast<int>(BigEndian(bytes, at + 7, 2));
            return ImageDecoder::Header { ImageDecoder::Format::Jpeg, width, height };
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<ImageDecoder::Header> ImageDecoder::ReadHeader(std::string_view bytes)
{
    if (auto png = ReadPng(bytes))
        return png;
    return ReadJpeg(bytes);
}

std::shared_ptr<Texture> ImageDecoder::Decode(std::string_view bytes, std::string& error)
{
    auto header = ReadHeader(bytes);
    if (!header) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (header->Width <= 0 || header->Height <= 0 || header->Width > MAX_SIDE || header->Height > MAX_SIDE
        || int64_t(header->Width) * header->Height > MAX_PIXELS) {
        error = "the picture is " + std::to_string(header->Width) + " x " + std::to_string(header->Height) + " pixels, over the limit of "
            + std::to_string(MAX_SIDE) + " a side and " + std::to_string(MAX_PIXELS) + " in all";
        return nullptr;
    }
    if (bytes.size() > INT32_MAX) {
        error = "the picture is too large a file";
        return nullptr;
    }
    if (header->Kind == Format::Png && !PngChunksFit(bytes)) {
        error = "the picture could not be decoded: its chunks run past the end of the file";
        return nullptr;
    }
    const ImageLibrary* image = ImageLibrary::Get();
    if (!image) {
        error = "the picture library could not be loaded";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Decoded as the format its header was read as, so that no other decoder reads the bytes.
    SDL_Surface* surface = stream ? image->LoadTyped_RW(stream, 1, header->Kind == Format::Png ? "PNG" : "JPG") : nullptr;
    if (!surface) {
        error = std::string("the picture could not be decoded: ") + SDL_GetError();
        return nullptr;
    }
    return Texture::FromSurface(surface);
}

std::shared_ptr<Texture> ImageDecoder::DecodeFile(const std::filesystem::path& file, std::string& error)
{
    auto bytes = Resources::ReadText(file);
    if (!bytes) {
        error = "the file could not be read";
        return nullptr;
    }
    return Decode(*bytes, error);
}

} // namespace engine
