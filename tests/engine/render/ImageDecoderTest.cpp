#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

using engine::ImageDecoder;

namespace {

// 69 bytes whose header claims 30000 x 30000 RGBA pixels (3.6 GB decoded); the chunks' checksums are right.
const std::string HUGE_PNG("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x75\x30\x00\x00\x75\x30\x08\x06\x00\x00\x00\x66\x27\xf8\xba"
                           "\x00\x00\x00\x0cIDAT\x78\x9c\x63\x60\xa0\x0c\x00\x00\x00\x40\x00\x01\xb7\x34\x7c\xef"
                           "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    69);

class ImageDecoderTest : public EngineTest {
protected:
    // A 6 x 4 picture written by SDL_image in the given format.
    std::string Encoded(bool jpeg) const
    {
        auto picture = engine::Texture::Solid(6, 4, { 1, 0, 0, 1 });
        auto file = DataDir / (jpeg ? "red.jpg" : "red.png");
        EXPECT_EQ(jpeg ? IMG_SaveJPG(picture->Surface(), file.c_str(), 90) : IMG_SavePNG(picture->Surface(), file.c_str()), 0);
        return *engine::Resources::ReadText(file);
    }
};

} // namespace

TEST_F(ImageDecoderTest, TheSizeComesFromTheHeader)
{
    struct Case {
        std::string Bytes;
        std::optional<std::tuple<ImageDecoder::Format, int, int>> Expected;
    };
    std::string png = Encoded(false), jpeg = Encoded(true);
    const Case cases[] = {
        { png, std::tuple(ImageDecoder::Format::Png, 6, 4) },
        { jpeg, std::tuple(ImageDecoder::Format::Jpeg, 6, 4) },
        { HUGE_PNG, std::tuple(ImageDecoder::Format::Png, 30000, 30000) },
        { png.substr(0, 20), std::nullopt },
        { jpeg.substr(0, 12), std::nullopt },
        { std::string("\xff\xd8\xff\xda\x00\x02", 6), std::nullopt }, // a scan before any frame
        { "GIF89a\x06\x00\x04\x00", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases) {
        auto header = ImageDecoder::ReadHeader(c.Bytes);
        ASSERT_EQ(header.has_value(), c.Expected.has_value()) << c.Bytes.size();
        if (header) {
            EXPECT_EQ(std::tuple(header->Kind, header->Width, header->Height), *c.Expected);
        }
    }
}

TEST_F(ImageDecoderTest, PicturesOverTheLimitAreRefusedBeforeDecoding)
{
    std::string error;
    for (bool jpeg : { false, true }) {
        auto texture = ImageDecoder::Decode(Encoded(jpeg), error);
        ASSERT_NE(texture, nullptr) << error;
        EXPECT_EQ(texture->Width(), 6);
        EXPECT_EQ(texture->Height(), 4);
    }
    EXPECT_EQ(ImageDecoder::Decode(HUGE_PNG, error), nullptr);
    EXPECT_EQ(error, "the picture is 30000 x 30000 pixels, over the limit of 8192 a side and 16777216 in all");
    EXPECT_EQ(ImageDecoder::Decode("GIF89a\x06\x00\x04\x00", error), nullptr);
    EXPECT_EQ(error, "not a PNG or JPEG picture");
    // A PNG header on bytes that do not decode.
    EXPECT_EQ(ImageDecoder::Decode(HUGE_PNG.substr(0, 16) + std::string("\x00\x00\x00\x06\x00\x00\x00\x04", 8), error), nullptr);
    EXPECT_NE(error.find("could not be decoded"), std::string::npos);
    // A chunk that claims more than the file holds, or a file cut short before its end chunk, is refused
    // before the decoder reads past the end.
    std::string png = Encoded(false);
    std::string overrun = png;
    overrun[33] = '\x2a';
    std::string cases[] = { overrun, png.substr(0, png.size() - 12), png.substr(0, png.size() - 1) };
    for (const std::string& bytes : cases) {
        EXPECT_EQ(ImageDecoder::Decode(bytes, error), nullptr) << bytes.size();
        EXPECT_EQ(error, "the picture could not be decoded: its chunks run past the end of the file");
    }

    // The resource loader goes the same way.
    ResourceDir files(DataDir / "res");
    files.Write("Sprites/Huge.png", HUGE_PNG);
    EXPECT_EQ(engine::Resources::Load<engine::Sprite>("Sprites/Huge"), nullptr);
    EXPECT_TRUE(Logs.Contains("[Texture] Load(): \"Sprites/Huge\" could not be loaded: the picture is 30000 x 30000 pixels"));
}
