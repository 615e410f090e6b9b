/*
 * Covers materials from their files to the pixels on screen. Grayscale, darkening and blur are
 * tested on drawn frames, while the cache tests call TextureVariants directly to see when a
 * changed copy of a texture is made, shared, remade and dropped. Alpha masks have no such copy
 * here: the software renderer clips to a rect in their place. The last test covers what loading
 * does with missing, broken or unknown material files.
 */
#include "RenderTest.h"

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureVariants.h"
#include "engine/ui/RawImage.h"

#include <SDL.h>

using namespace engine;

using MaterialTest = RenderTest;

TEST_F(MaterialTest, SharedMaterialsChangeHowATextureIsDrawn)
{
    struct Case {
        const char* Path;
        Material::Kind Kind;
        glm::u8vec4 Expected;
    };
    // Rec. 601 luma of pure red is 0.299.
    const Case cases[] = {
        { "Materials/MyGrayscale", Material::Kind::Grayscale, { 76, 76, 76, 255 } },
        { "Materials/MyDarkening", Material::Kind::Darkening, { 128, 0, 0, 255 } },
        { "Materials/MyBlur", Material::Kind::Blur, RED }, // the middle of a solid texture stays solid
    };
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic<RawImage>(canvas, { 0, 0 }, { 60, 60 });
    image->SetTexture(Texture::Solid(16, 16, Color(1, 0, 0, 1)));
    // The same image takes one material after another, so each round also shows that nothing of
    // the previous material remains.
    for (auto& c : cases) {
        SCOPED_TRACE(c.Path);
        auto material = Resources::Load<Material>(c.Path);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->MaterialKind, c.Kind);
        image->SetMaterial(material);
        Step();
        ExpectPixel(30, 30, c.Expected);
    }
    // Without a material the texture's own red returns, so the materials did not alter the source
    // pixels.
    image->SetMaterial(nullptr);
    Step();
    ExpectPixel(30, 30, RED);
}

TEST_F(MaterialTest, GrayscaleAlsoGreysUntexturedColour)
{
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic(canvas, { 0, 0 }, { 60, 60 }, Color(0, 1, 0, 1));
    image->SetMaterial(Resources::Load<Material>("Materials/MyGrayscale"));
    Step();
    // No texture is involved, so the graphic's colour itself must be converted: green's luma
    // weight 0.587 * 255 is about 150.
    ExpectPixel(30, 30, { 150, 150, 150, 255 });
}

TEST_F(MaterialTest, VariantsAreCachedPerTextureAndParameters)
{
    auto texture = Texture::Solid(4, 4, Color(0, 0, 1, 1));
    Material gray;
    gray.MaterialKind = Material::Kind::Grayscale;
    auto first = TextureVariants::For(texture, &gray);
    EXPECT_NE(first, texture);
    EXPECT_EQ(TextureVariants::For(texture, &gray), first);
    // The parameters are part of what a variant is looked up by, so changing one on the same
    // material object must not return the copy made with the old value.
    gray.SetFloat("_Amount", 0.5f);
    EXPECT_NE(TextureVariants::For(texture, &gray), first);
    Material plain;
    // A default material changes nothing, so the texture itself comes back and no copy is made.
    EXPECT_EQ(TextureVariants::For(texture, &plain), texture);

    // Edited pixels retire the copies made from the old ones.
    size_t before = TextureVariants::CachedCount();
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 255, 255, 255, 255));
    // The fill above writes straight into the surface; this call is what tells the cache that its
    // copies are out of date.
    texture->PixelsChanged();
    auto redone = TextureVariants::For(texture, &gray);
    ASSERT_NE(redone, nullptr);
    // White stays 255 at any grayscale amount, whereas the old blue has no red and would give a
    // far lower value.
    EXPECT_EQ(static_cast<const uint8_t*>(redone->Surface()->pixels)[0], 255);
    TextureVariants::DropUnused();
    // Two copies came from the old pixels, one for each amount. The copy for 0.5 was made again,
    // and the other is dropped.
    EXPECT_EQ(TextureVariants::CachedCount(), before - 1);

    // With the source gone, its last variant goes too, although this test still holds pointers to
    // variants: what counts is whether the source lives.
    texture.reset();
    TextureVariants::DropUnused();
    EXPECT_EQ(TextureVariants::CachedCount(), before - 2);
}

TEST_F(MaterialTest, BlurSpreadsCoverageWithoutDarkeningColour)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // The surroundings are transparent black. A plain average would pull the dot's white towards
    // black, so the blur has to weight colour by alpha, which keeps it at 255.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect centre { 2, 2, 1, 1 };
    SDL_FillRect(s, &centre, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto texture = Texture::FromSurface(s);
    auto blurred = TextureVariants::MakeBlur(*texture, 1);
    ASSERT_NE(blurred, nullptr);
    auto at = [&](int x, int y) {
        const auto* px = static_cast<const uint8_t*>(blurred->Surface()->pixels) + y * blurred->Surface()->pitch + x * 4;
        return glm::u8vec4(px[0], px[1], px[2], px[3]);
    };
    // A 3 x 3 box: one ninth of the coverage around the dot, nothing two pixels away.
    EXPECT_EQ(at(2, 2), glm::u8vec4(255, 255, 255, 28));
    // A diagonal neighbour gets the same share as the centre, 255 / 9 = 28 after rounding.
    EXPECT_EQ(at(1, 3), glm::u8vec4(255, 255, 255, 28));
    EXPECT_EQ(at(0, 0).a, 0);
}

TEST_F(MaterialTest, AlphaMaskOnTheSoftwareRendererFallsBackToClippingToTheMaskRect)
{
    auto* canvas = MakeCanvas();
    auto* masked = MakeGraphic(canvas, { 0, 0 }, { 100, 100 }, Color(0, 0, 1, 1));
    MakeGraphic(masked, { 0, 0 }, { 200, 100 }, Color(1, 0, 0, 1));
    auto material = std::make_shared<Material>();
    material->MaterialKind = Material::Kind::AlphaMask;
    // On the 100-unit graphic, 0.25 to 0.75 is the square from 25 to 75. So 50 is inside and shows
    // the child, while 10 and 150 are outside; black at 10 also means that the mask graphic's own
    // blue is not drawn there.
    material->SetVector("_Min", { 0.25f, 0.25f, 0, 0 });
    material->SetVector("_Max", { 0.75f, 0.75f, 0, 0 });
    masked->SetMaterial(material);
    Step();
    EXPECT_FALSE(Renderer::AlphaMaskSupported());
    EXPECT_TRUE(Logs.Contains("alpha-masked graphics are clipped to their mask rect"));
    ExpectPixel(50, 50, RED);
    ExpectPixel(10, 50, BLACK);
    ExpectPixel(150, 50, BLACK);

    // The material is changed in place and not set again on the graphic, so the next frame has to
    // notice the new value by itself.
    material->SetInt("_FlipAlphaMask", 1);
    Step();
    ExpectPixel(10, 50, RED);
}

TEST_F(MaterialTest, MaterialFilesAreCheckedAtLoad)
{
    EXPECT_EQ(Resources::Load<Material>("Materials/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<Material>("Tests/Render/Broken"), nullptr);
    EXPECT_TRUE(Logs.Contains("[Material] Load(): \"Tests/Render/Broken\" is not a JSON object"));
    // Unlike a broken file, an unknown kind does not fail the load: the material falls back to the
    // default kind, keeps the tint from its file and leaves a message in the log.
    auto unknown = Resources::Load<Material>("Tests/Render/UnknownKind");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->MaterialKind, Material::Kind::Default);
    EXPECT_EQ(unknown->Tint, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Logs.Contains("has an unknown kind"));
    // Loads are shared: every control that greys out uses one material.
    EXPECT_EQ(Resources::Load<Material>("Materials/MyGrayscale"), Resources::Load<Material>("Materials/MyGrayscale"));
}
