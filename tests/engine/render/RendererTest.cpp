/*
 * Builds small UI scenes, runs frames and checks what reached the screen. The first tests compare
 * chosen pixels with known colours, along with hit tests, mesh rebuilds, draw calls and cache
 * counts. The later ones make the same picture in two ways, such as a partial and a full redraw,
 * and demand identical pixels. Changes to a scene show once Step has run, so tests go in the order
 * change, Step, check.
 */
#include "RenderTest.h"

#include "engine/Resources.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareQuads.h"
#include "engine/render/TurnedQuads.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/text/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

using namespace engine;

using RendererTest = RenderTest;

// The rect is half open: x 20 plus width 50 fills columns 20 to 69, and y 10 plus height 30 fills
// rows 10 to 39. The samples sit on both sides of those limits, so an edge off by one pixel fails.
TEST_F(RendererTest, SolidImageCoversExactlyItsRect)
{
    auto* canvas = MakeCanvas();
    MakeGraphic(canvas, { 20, 10 }, { 50, 30 }, Color(1, 0, 0, 1));
    Step();
    struct Case {
        int X, Y;
        glm::u8vec4 Expected;
    };
    const Case cases[] = {
        { 20, 10, RED }, { 69, 39, RED }, { 45, 25, RED }, // corners and middle
        { 19, 20, BLACK }, { 70, 20, BLACK }, { 40, 9, BLACK }, { 40, 40, BLACK }, // just outside each edge
    };
    for (auto& c : cases)
        ExpectPixel(c.X, c.Y, c.Expected);
}

TEST_F(RendererTest, NineSliceKeepsCornerPixelsWhenStretched)
{
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic(canvas, { 10, 10 }, { 120, 60 });
    image->SetSprite(Resources::Load<Sprite>("Tests/Render/Slice9"));
    ASSERT_NE(image->GetSprite(), nullptr);
    image->SetType(Image::Type::Sliced);
    Step();
    // Corners stay 4 pixels wide; edges and centre stretch.
    ExpectPixel(11, 11, BLUE);
    ExpectPixel(13, 13, BLUE);
    ExpectPixel(128, 68, GREEN);
    ExpectPixel(11, 68, RED);
    ExpectPixel(128, 11, YELLOW);
    ExpectPixel(15, 13, GREY); // bottom edge, right past the corner
    ExpectPixel(11, 40, GREY);
    ExpectPixel(70, 40, WHITE);

    // Without the centre the clear colour shows through, while the corner still has to be drawn.
    image->SetFillCenter(false);
    Step();
    ExpectPixel(70, 40, BLACK);
    ExpectPixel(11, 11, BLUE);
}

TEST_F(RendererTest, FilledImageDrawsOnlyItsShare)
{
    struct Case {
        const char* Name;
        Image::FillMethod Method;
        int Origin;
        bool Clockwise;
        float Amount;
        glm::ivec2 Filled, Empty; // offsets inside the 100 x 60 image at (50, 20)
    };
    // Offsets follow from the amount: a quarter of 60 rows from the top fills rows 45 to 59, so 55
    // is in and 40 is out. For the corner fill, 0.3 of a quarter turn is 27 degrees; (10, 55) lies
    // about 10 degrees from the left edge and (90, 10) about 84.
    const Case cases[] = {
        { "half from the left", Image::FillMethod::Horizontal, 0, true, 0.5f, { 25, 30 }, { 75, 30 } },
        { "half from the right", Image::FillMethod::Horizontal, 1, true, 0.5f, { 75, 30 }, { 25, 30 } },
        { "quarter from the top", Image::FillMethod::Vertical, 1, true, 0.25f, { 50, 55 }, { 50, 40 } },
        // Clockwise from the bottom, half a turn sweeps the left side.
        { "radial half clockwise", Image::FillMethod::Radial360, 0, true, 0.5f, { 20, 30 }, { 80, 30 } },
        { "radial half counter-clockwise", Image::FillMethod::Radial360, 0, false, 0.5f, { 80, 30 }, { 20, 30 } },
        // Around the bottom-left corner, clockwise starts from the left edge.
        { "radial90 clockwise", Image::FillMethod::Radial90, 0, true, 0.3f, { 10, 55 }, { 90, 10 } },
    };
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic(canvas, { 50, 20 }, { 100, 60 }, Color(0, 1, 0, 1));
    image->SetType(Image::Type::Filled);
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        image->SetFillMethod(c.Method);
        image->SetFillOrigin(c.Origin);
        image->SetFillClockwise(c.Clockwise);
        image->SetFillAmount(c.Amount);
        Step();
        ExpectPixel(50 + c.Filled.x, 20 + c.Filled.y, GREEN);
        ExpectPixel(50 + c.Empty.x, 20 + c.Empty.y, BLACK);
    }
    image->SetFillAmount(0.0f);
    Step();
    ExpectPixel(100, 50, BLACK);
}

// The outer mask covers x 0 to 99 and y 0 to 49. The inner one, placed 50 to the right within it,
// covers x 50 to 149 and y 0 to 99, so what both let through is x 50 to 99 and y 0 to 49.
TEST_F(RendererTest, RectMasksClipTheirSubtreeAndNestedMasksIntersect)
{
    auto* canvas = MakeCanvas();
    auto* outer = engine::GameObject::CreateUI("Outer", canvas->GetTransform());
    Place(outer, { 0, 0 }, { 100, 50 });
    outer->AddComponent<RectMask2D>();
    auto* inner = engine::GameObject::CreateUI("Inner", outer->GetTransform());
    Place(inner, { 50, 0 }, { 100, 100 });
    inner->AddComponent<RectMask2D>();
    // The offset of -50 cancels the inner mask's own, so the image spans the whole screen and a
    // black pixel under it comes from clipping alone.
    auto* image = MakeGraphic(inner, { -50, 0 }, { 200, 100 }, Color(1, 0, 0, 1));
    auto* sibling = MakeGraphic(canvas, { 150, 60 }, { 20, 20 }, Color(0, 0, 1, 1));
    Step();
    ExpectPixel(75, 25, RED); // inside both masks
    ExpectPixel(25, 25, BLACK); // inside the outer mask only
    ExpectPixel(125, 25, BLACK); // inside the inner mask only
    ExpectPixel(75, 75, BLACK);
    ExpectPixel(160, 70, BLUE); // the clip ends with the masked subtree
    EXPECT_TRUE(image->Raycast({ 75, 25 }));
    EXPECT_FALSE(image->Raycast({ 25, 25 }));
    EXPECT_FALSE(image->Raycast({ 125, 25 }));
    EXPECT_TRUE(sibling->Raycast({ 160, 70 }));
}

// The child covers x 50 to 149 and y 0 to 49 and sticks out of the 100 x 100 panel. At (25, 75)
// there is panel alone, and at (125, 25) the part of the child that the mask cuts off.
TEST_F(RendererTest, MaskHidesItsOwnGraphicUnlessAskedToShowIt)
{
    auto* canvas = MakeCanvas();
    auto* panel = MakeGraphic(canvas, { 0, 0 }, { 100, 100 }, Color(0, 0, 1, 1));
    auto* mask = panel->GetGameObject()->AddComponent<Mask>();
    MakeGraphic(panel, { 50, 0 }, { 100, 50 }, Color(1, 0, 0, 1));
    Step();
    ExpectPixel(25, 75, BLUE);
    ExpectPixel(75, 25, RED);
    ExpectPixel(125, 25, BLACK);
    mask->SetShowMaskGraphic(false);
    Step();
    ExpectPixel(25, 75, BLACK);
    ExpectPixel(75, 25, RED);
}

// The camera canvas has the highest sorting order, 10, and still has to end up at the bottom,
// since the render mode counts before the order. Among the overlays, 5 draws over 0, which shows
// at x 60, where the two rects overlap.
TEST_F(RendererTest, OverlayCanvasesDrawOverCameraCanvasesThenBySortOrder)
{
    auto* cameraGo = engine::GameObject::Create("UICamera");
    auto* camera = cameraGo->AddComponent<Camera>();
    auto* behind = MakeCanvas(10, RenderMode::ScreenSpaceCamera, camera);
    auto* front = MakeCanvas(5);
    auto* back = MakeCanvas(0);
    MakeGraphic(behind, { 0, 0 }, { WIDTH, HEIGHT }, Color(1, 0, 0, 1));
    MakeGraphic(front, { 20, 20 }, { 60, 60 }, Color(0, 1, 0, 1));
    MakeGraphic(back, { 50, 20 }, { 60, 60 }, Color(0, 0, 1, 1));
    Step();
    ExpectPixel(30, 50, GREEN);
    ExpectPixel(60, 50, GREEN);
    ExpectPixel(100, 50, BLUE);
    ExpectPixel(150, 50, RED);
    auto order = Canvas::InDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], behind);
    EXPECT_EQ(order[2], front);
}

// The camera is moved off the origin and the scaler doubles the units, so drawing and hit testing
// must go through matching transforms to agree. The image then covers x 20 to 59 and y 20 to 39 in
// pixels.
TEST_F(RendererTest, CameraCanvasDrawsWhereItHitTests)
{
    auto* cameraGo = engine::GameObject::Create("UICamera");
    cameraGo->GetTransform()->SetLocalPosition({ 300, 200, -10 });
    auto* camera = cameraGo->AddComponent<Camera>();
    camera->SetOrthographicSize(25);
    auto* canvas = MakeCanvas(0, RenderMode::ScreenSpaceCamera, camera);
    auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2.0f);
    auto* image = MakeGraphic(canvas, { 10, 10 }, { 20, 10 }, Color(1, 1, 1, 1));
    Step();
    // Canvas units are two pixels each.
    const glm::ivec2 points[] = { { 21, 21 }, { 58, 38 }, { 19, 30 }, { 61, 30 }, { 40, 41 }, { 40, 19 } };
    for (auto p : points) {
        bool hit = image->Raycast(glm::vec2(p) + 0.5f);
        EXPECT_EQ(Pixel(p.x, p.y) == WHITE, hit) << "at " << p.x << ", " << p.y;
    }
    // The loop checks agreement alone, which would also hold if nothing were drawn and nothing
    // hit; this point has to be both.
    EXPECT_TRUE(image->Raycast({ 40, 30 }));
    ExpectPixel(40, 30, WHITE);
}

// Alphas multiply down the tree and blend white over black: 0.5 gives 255 * 0.5, about 128, and
// the nested group 0.5 * 0.5 = 0.25, about 64. The pixel's own alpha stays 255.
TEST_F(RendererTest, CanvasGroupAlphaScalesColour)
{
    auto* canvas = MakeCanvas();
    auto* group = engine::GameObject::CreateUI("Group", canvas->GetTransform());
    Place(group, { 0, 0 }, { WIDTH, HEIGHT });
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* image = MakeGraphic(group, { 0, 0 }, { 50, 50 }, Color(1, 1, 1, 1));
    auto* nested = engine::GameObject::CreateUI("Nested", group->GetTransform());
    Place(nested, { 100, 0 }, { 50, 50 });
    nested->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeGraphic(nested, { 0, 0 }, { 50, 50 }, Color(1, 1, 1, 1));
    Step();
    ExpectPixel(25, 25, { 128, 128, 128, 255 });
    ExpectPixel(125, 25, { 64, 64, 64, 255 });

    image->SetAlpha(0.5f);
    Step();
    ExpectPixel(25, 25, { 64, 64, 64, 255 });
}

TEST_F(RendererTest, ShadowDrawsAnOffsetCopyUnderTheGraphic)
{
    Screen->SetClearColor({ 0, 0, 1, 1 });
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic(canvas, { 20, 30 }, { 40, 40 }, Color(1, 1, 1, 1));
    auto* shadow = image->GetGameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor({ 0, 0, 0, 1 });
    // Moves the copy 10 right and 10 down, to x 30 to 69 and y 20 to 59, so (65, 25) is in the
    // shadow but below and right of the graphic.
    shadow->SetEffectDistance({ 10, -10 });
    Step();
    ExpectPixel(30, 50, WHITE); // the graphic stays on top
    ExpectPixel(65, 25, BLACK); // only the shadow reaches here
    ExpectPixel(15, 25, BLUE);
    shadow->SetEnabled(false);
    Step();
    ExpectPixel(65, 25, BLUE);
}

// Counts calls of the fill callback. Three frames need one build, marking the vertices dirty adds
// one, and a new size adds one without any call to mark it.
TEST_F(RendererTest, MeshIsRebuiltOnlyWhenDirtyOrResized)
{
    auto* canvas = MakeCanvas();
    auto* graphic = MakeGraphic<MeshGraphic>(canvas, { 0, 0 }, { 40, 40 });
    int builds = 0;
    graphic->SetFill([&](MeshBuilder& mesh, const Rect& r) {
        ++builds;
        UIVertex v[4] = {
            { glm::vec3(r.XMin(), r.YMin(), 0), Color(1, 0, 0, 1) },
            { glm::vec3(r.XMin(), r.YMax(), 0), Color(1, 0, 0, 1) },
            { glm::vec3(r.XMax(), r.YMax(), 0), Color(1, 0, 0, 1) },
            { glm::vec3(r.XMax(), r.YMin(), 0), Color(1, 0, 0, 1) },
        };
        mesh.AddQuad(v);
    });
    Step(3);
    EXPECT_EQ(builds, 1);
    ExpectPixel(20, 20, RED);
    graphic->SetVerticesDirty();
    Step(2);
    EXPECT_EQ(builds, 2);
    graphic->GetRectTransform()->SetSizeDelta({ 80, 40 });
    Step(2);
    EXPECT_EQ(builds, 3);
    ExpectPixel(60, 20, RED);
}

// Four graphics stay out for four reasons: a group alpha of 0, a colour alpha of 0, a mesh with no
// fill callback, and an inactive object. The one at x 60 is the single draw call left.
TEST_F(RendererTest, HiddenSubtreesAndEmptyMeshesIssueNoDrawCalls)
{
    auto* canvas = MakeCanvas();
    auto* group = engine::GameObject::CreateUI("Group", canvas->GetTransform());
    group->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    MakeGraphic(group, { 0, 0 }, { 50, 50 });
    MakeGraphic(canvas, { 0, 0 }, { 50, 50 }, Color(1, 1, 1, 0));
    MakeGraphic<MeshGraphic>(canvas, { 0, 0 }, { 50, 50 });
    auto* inactive = MakeGraphic(canvas, { 0, 0 }, { 50, 50 });
    inactive->GetGameObject()->SetActive(false);
    MakeGraphic(canvas, { 60, 0 }, { 50, 50 });
    Step();
    EXPECT_EQ(Renderer::LastDrawCalls(), 1);
}

TEST_F(RendererTest, RawImageShowsTheUvRectUpright)
{
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic<RawImage>(canvas, { 10, 10 }, { 60, 60 });
    image->SetTexture(Resources::Load<Texture>("Tests/Render/Slice9"));
    // The rect holds x, y, width and height, with y counted upwards, so y = 0.5 takes the upper
    // half of the texture.
    image->SetUvRect({ 0.0f, 0.5f, 0.5f, 0.5f }); // the top-left quarter: the red corner, edges, a bit of centre
    Step();
    ExpectPixel(12, 68, RED);
    ExpectPixel(68, 12, WHITE);
    ExpectPixel(12, 12, GREY);
}

TEST_F(RendererTest, RotatedGraphicsAreDrawnAsTriangles)
{
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic(canvas, { 100, 50 }, { 40, 40 }, Color(1, 1, 0, 1));
    auto* rt = image->GetRectTransform();
    // Moving the pivot to the middle makes (100, 50) the centre, so the square spans x 80 to 119
    // and y 30 to 69 before turning.
    rt->SetPivot(glm::vec2(0.5f));
    rt->SetLocalEulerAngles({ 0, 0, 45 });
    Step();
    ExpectPixel(100, 50, YELLOW);
    ExpectPixel(100, 75, YELLOW); // a diamond reaches 28 pixels up
    // This point is 18 off the centre in both x and y; the diamond holds points whose offsets add
    // up to at most 20 * sqrt(2), about 28, and 36 is past that.
    ExpectPixel(118, 68, BLACK); // where the unrotated square's corner was
}

// A stretched copy is worth keeping once the same look comes back in a later frame. Keeping it at
// first sight would fill the cache with one entry per step of a fade.
TEST_F(RendererTest, StretchedCopiesAreKeptOnceAskedForAgainAndDroppedOnceUnused)
{
    auto* canvas = MakeCanvas();
    auto* image = MakeGraphic<RawImage>(canvas, { 0, 0 }, { 50, 30 }, Color(1, 0, 0, 1));
    image->SetTexture(Texture::Solid(8, 8, Color(1.0f)));
    Step();
    ExpectPixel(25, 15, RED);
    EXPECT_EQ(SoftwareQuads::CachedCount(), 0u) << "a look seen in one frame only may be an animation's";
    for (int frame = 1; frame <= 10; ++frame) {
        image->SetColor({ 1, frame / 10.0f, 0, 1 }); // a fading tint: a new look every frame
        Step();
    }
    EXPECT_EQ(SoftwareQuads::CachedCount(), 0u);
    image->SetColor({ 0, 1, 0, 1 });
    Step();
    // Red was last seen in the opening frame, with eleven frames in between, so a look has to be
    // remembered across frames that did not use it.
    image->SetColor({ 1, 0, 0, 1 });
    Step();
    image->SetColor({ 0, 1, 0, 1 });
    Step();
    ExpectPixel(25, 15, GREEN);
    EXPECT_EQ(SoftwareQuads::CachedCount(), 2u) << "red and green were each asked for again";
    image->GetGameObject()->SetActive(false);
    // The graphic draws nothing now, so its two copies have to age out while unused; 200 frames
    // must be enough for that.
    Step(200);
    EXPECT_EQ(SoftwareQuads::CachedCount(), 0u);
}

// Float coordinates may exceed what an int can hold, and converting such a value is undefined in
// C++. TryDraw has to refuse these quads by returning false and leave the draw count as it was.
TEST_F(RendererTest, QuadsWithCoordinatesPastAnIntAreLeftToTheGeneralPath)
{
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    auto texture = Texture::Solid(8, 8, Color(1.0f));
    auto quad = [](float x0, float y0, float x1, float y1, float u1) {
        SDL_Color white { 255, 255, 255, 255 };
        return std::vector<SDL_Vertex> { { { x0, y1 }, white, { 0, 1 } }, { { x0, y0 }, white, { 0, 0 } }, { { x1, y0 }, white, { u1, 0 } },
            { { x1, y1 }, white, { u1, 1 } } };
    };
    const std::vector<int> indices { 0, 1, 2, 2, 3, 0 };
    int drawCalls = 0;
    EXPECT_TRUE(SoftwareQuads::TryDraw(renderer, texture, quad(0, 0, 8, 8, 1), indices, drawCalls));
    EXPECT_FALSE(SoftwareQuads::TryDraw(renderer, texture, quad(-3e9f, 0, 3e9f, 8, 1), indices, drawCalls));
    // The corners are ordinary here, but u1 times the 8 texels of the texture is 2.4e9, above the
    // int limit of 2147483647.
    EXPECT_FALSE(SoftwareQuads::TryDraw(renderer, texture, quad(0, 0, 8, 8, 3e8f), indices, drawCalls));
    EXPECT_EQ(drawCalls, 1);
    // SDL frees a renderer's textures along with it, so what SoftwareQuads holds is dropped first.
    // The surface goes last because the software renderer draws into it.
    SoftwareQuads::Reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

namespace {
// Handles to the parts a case may change. They are plain pointers into the tree under Root and
// dangle once Root's object is destroyed at the end of a round.
struct IdleScene {
    Canvas* Root;
    Image* Panel;
    RawImage* Picture;
    Text* Label;
};

// The screenshot as written to disk, read back as RGBA rows.
SurfacePtr Screenshot(const Display& display, const std::filesystem::path& file)
{
    if (!display.SaveScreenshot(file))
        return nullptr;
    // The loaded file may have another pixel layout; RGBA32 fixes four bytes per pixel in the
    // order r, g, b, a, which At and SamePixels rely on.
    SurfacePtr loaded(IMG_Load(file.c_str()));
    return SurfacePtr(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// Takes a point from the bottom left, while surface rows run from the top: in a shot 100 high, y =
// 20 is row 79. The point must lie inside the shot, as there is no range check.
glm::u8vec4 At(const SDL_Surface& shot, glm::ivec2 p)
{
    const auto* px = static_cast<const uint8_t*>(shot.pixels) + (shot.h - 1 - p.y) * shot.pitch + p.x * 4;
    return { px[0], px[1], px[2], px[3] };
}

// Compares row by row, since the pitch may include padding bytes of no meaning. The size comes
// from the first surface, so both have to be equally large and in RGBA32.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b)
{
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + y * a.pitch, static_cast<const uint8_t*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0)
            return false;
    return true;
}
} // namespace

// A frame with nothing new is not drawn again; whatever changes after it must still reach the pixels a
// screenshot reads.
TEST_F(RendererTest, AnIdleFrameIsKeptAndTheNextChangeStillShowsInTheScreenshot)
{
    struct Case {
        const char* Name;
        std::function<void(IdleScene&)> Change;
        // Empty where no pixel can be named beforehand, as with the shapes of letters; then the
        // two shots merely have to differ.
        std::optional<std::pair<glm::ivec2, glm::u8vec4>> Expected; // a pixel it must leave as given
    };
    const Case cases[] = {
        { "a colour", [](IdleScene& s) { s.Panel->SetColor({ 0, 1, 0, 1 }); }, { { { 60, 20 }, GREEN } } },
        { "a tween", [](IdleScene& s) { Tweens::AnchorMoveX(s.Panel->GetRectTransform(), 100, 0.01f); }, { { { 140, 20 }, RED } } },
        { "a group's alpha", [](IdleScene& s) { s.Panel->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f); }, { { { 60, 20 }, BLACK } } },
        { "a popup", [](IdleScene& s) {
             auto* popup = GameObject::CreateUI("Popup", s.Root->GetTransform());
             Place(popup, { 0, 0 }, { 200, 100 });
             popup->AddComponent<Image>()->SetColor({ 0, 0, 1, 1 }); }, { { { 100, 80 }, BLUE } } },
        { "a hidden graphic", [](IdleScene& s) { s.Panel->GetGameObject()->SetActive(false); }, { { { 60, 20 }, BLACK } } },
        { "pixels edited in place", [](IdleScene& s) {
             // Writing into the surface touches neither the graphic nor its texture pointer, so
             // PixelsChanged is what announces the edit.
             SDL_Surface* pixels = s.Picture->GetTexture()->Surface();
             SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 0, 255));
             s.Picture->GetTexture()->PixelsChanged(); }, { { { 160, 60 }, YELLOW } } },
        { "the clear colour", [this](IdleScene&) { Screen->SetClearColor({ 1, 1, 1, 1 }); }, { { { 5, 95 }, WHITE } } },
        { "a text", [](IdleScene& s) { s.Label->SetText("WWWW"); }, std::nullopt },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        IdleScene scene;
        scene.Root = MakeCanvas();
        scene.Panel = MakeGraphic(scene.Root, { 20, 10 }, { 50, 30 }, Color(1, 0, 0, 1));
        scene.Picture = MakeGraphic<RawImage>(scene.Root, { 150, 50 }, { 20, 20 });
        scene.Picture->SetTexture(Texture::Solid(4, 4, Color(0, 1, 1, 1)));
        auto* label = GameObject::CreateUI("Label", scene.Root->GetTransform());
        Place(label, { 100, 0 }, { 100, 40 });
        scene.Label = label->AddComponent<Text>();
        scene.Label->SetText("i");
        // The first frame draws the new scene and the second finds nothing new. Without that idle
        // frame the case would not show that a change wakes the renderer again.
        Step();
        ASSERT_TRUE(Renderer::LastFrameDrawn());
        Step();
        EXPECT_FALSE(Renderer::LastFrameDrawn()) << "nothing changed";
        SurfacePtr before = Screenshot(*Screen, DataDir / "before.png");

        c.Change(scene);
        // Three frames give the tween of 0.01 seconds time to arrive. A later one may be idle
        // again, so the drawn flag says nothing useful here.
        Step(3);
        SurfacePtr after = Screenshot(*Screen, DataDir / "after.png");
        ASSERT_TRUE(before && after);
        EXPECT_FALSE(SamePixels(*before, *after));
        if (c.Expected) {
            EXPECT_EQ(Describe(At(*after, c.Expected->first)), Describe(c.Expected->second));
        }

        // Destroyed at once, so the next round starts with its own scene alone; the clear colour
        // is put back because one case changes it.
        DestroyImmediate(scene.Root->GetGameObject());
        Screen->SetClearColor({ 0, 0, 0, 1 });
    }
}

namespace {
// A scene where many kinds of drawing overlap, so that a redraw of one area has to repeat several
// blends in the right order.
struct BusyScene {
    Canvas* Root;
    Image* Back;
    RawImage* Glass; // half transparent, over the others
    Image* Turned; // drawn as triangles
    Image* Masked; // under a RectMask2D
    RectTransform* MaskRect;
    Text* Label;
    Image* Corner;
    Image* UnderLid; // each of these under the one that follows, which covers it
    RawImage* Lid; // opaque pixels
    Image* UnderPlate;
    Image* Plate; // an opaque fill
    Image* UnderVeil;
    Image* Veil; // a fill that lets a little through
    // Set by one case alone. It is a root of its own, so it is not destroyed along with Root and
    // needs its own cleanup.
    GameObject* Overlay { nullptr };
};

// Alpha from 0 at the left to 255 at the right, colour changing downwards: every blend shows.
std::shared_ptr<Texture> Gradient()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<uint8_t>(y * 16);
            p[1] = 200;
            p[2] = static_cast<uint8_t>(255 - y * 16);
            // The factor 17 makes the range exact: column 0 gives 0 and column 15 gives 15 * 17 =
            // 255.
            p[3] = static_cast<uint8_t>(x * 17);
        }
    return Texture::FromSurface(s);
}
} // namespace

// Only what changed is drawn again over the kept frame; the pixels must come out exactly as a frame
// drawn whole.
TEST_F(RendererTest, AFrameDrawnOnlyWhereItChangedMatchesOneDrawnWhole)
{
    struct Case {
        const char* Name;
        std::function<void(BusyScene&)> Change;
        // Whether the frame is expected to be drawn over the kept one. A new clear colour or
        // screen size concerns the whole frame, so there a full draw is expected.
        bool Partial;
    };
    // Fractional positions such as 47.3 leave edges that cover pixels in part, so the redrawn area
    // has to reach out to whole pixels or a stale fringe stays behind.
    const Case cases[] = {
        { "a move", [](BusyScene& s) { s.Glass->GetRectTransform()->SetAnchoredPosition({ 47.3f, 21.6f }); }, true },
        { "a turned graphic turning", [](BusyScene& s) { s.Turned->GetRectTransform()->SetLocalEulerAngles({ 0, 0, 33 }); }, true },
        { "a graphic moved over part of a turned one", [](BusyScene& s) { s.Corner->GetRectTransform()->SetAnchoredPosition({ 131.4f, 47.2f }); }, true },
        { "a hidden graphic", [](BusyScene& s) { s.Glass->GetGameObject()->SetActive(false); }, true },
        { "a tint", [](BusyScene& s) { s.Corner->SetColor({ 0.3f, 0.9f, 0.2f, 0.6f }); }, true },
        { "an overlay coming up", [](BusyScene& s) {
             s.Overlay = GameObject::CreateUI("Overlay");
             s.Overlay->AddComponent<Canvas>()->SetSortingOrder(5);
             auto* panel = GameObject::CreateUI("Panel", s.Overlay->GetTransform());
             Place(panel, { 30, 30 }, { 60, 40 });
             panel->AddComponent<Image>()->SetColor({ 0, 0, 1, 0.5f }); }, true },
        { "a graphic going", [](BusyScene& s) { DestroyImmediate(s.Corner->GetGameObject()); }, true },
        { "a graphic sent to the back", [](BusyScene& s) { s.Glass->GetTransform()->SetAsFirstSibling(); }, true },
        { "the background brought over everything", [](BusyScene& s) { s.Back->GetTransform()->SetAsLastSibling(); }, true },
        { "a clip changing", [](BusyScene& s) { s.MaskRect->SetSizeDelta({ 30, 12 }); }, true },
        { "a text", [](BusyScene& s) { s.Label->SetText("Wm"); }, true },
        { "a group fading", [](BusyScene& s) { s.Turned->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.4f); }, true },
        { "sparks scattered over everything", [](BusyScene& s) {
             for (int i = 0; i < 30; ++i) {
                 auto* spark = GameObject::CreateUI("Spark", s.Root->GetTransform());
                 // Spreads many small changed areas over the frame: i = 6 gives x 3.3 + 222 % 190
                 // = 35.3 and y 2.6 + 138 % 92 = 48.6.
                 Place(spark, { 3.3f + float(i * 37 % 190), 2.6f + float(i * 23 % 92) }, { 3, 2 });
                 spark->AddComponent<Image>()->SetColor({ 1, 1, float(i % 3) / 2, 0.5f + float(i % 2) / 2 });
             } }, true },
        { "a graphic changing under an opaque picture", [](BusyScene& s) { s.UnderLid->SetColor({ 0.9f, 0.9f, 0.1f, 1 }); }, true },
        { "a graphic changing under an opaque fill", [](BusyScene& s) { s.UnderPlate->SetColor({ 0.9f, 0.1f, 0.9f, 1 }); }, true },
        { "an opaque picture moving off what it covered", [](BusyScene& s) { s.Lid->GetRectTransform()->SetAnchoredPosition({ 64.5f, 30.5f }); }, true },
        { "a graphic moving partly under a large opaque picture coming up", [this](BusyScene& s) {
             // The board is made last and so lies on top, covering x 70 to 109 and y 30 to 65. The
             // glass moves from one partly covered place to another, so the changed area is hidden
             // in part and the rest must still be drawn.
             auto* board = MakeGraphic<RawImage>(s.Root, { 70, 30 }, { 40, 36 });
             board->SetTexture(Texture::Solid(4, 4, Color(0.8f, 0.4f, 0.1f, 1)));
             s.Glass->GetRectTransform()->SetAnchoredPosition({ 50.2f, 10.7f }); }, true },
        { "a graphic changing under a fill that lets a little through", [](BusyScene& s) { s.UnderVeil->SetColor({ 0.1f, 0.9f, 0.9f, 1 }); }, true },
        { "a graphic moved over the frame's edge", [](BusyScene& s) { s.Corner->GetRectTransform()->SetAnchoredPosition({ 186.6f, 83.3f }); }, true },
        { "the clear colour", [this](BusyScene&) { Screen->SetClearColor({ 0.2f, 0.1f, 0.3f, 1 }); }, false },
        { "a new screen size", [this](BusyScene&) {
             // The old display goes before the new one is made. Nothing puts the old size back, so
             // this case stands last.
             Screen.reset();
             Screen = Display::CreateHeadless(WIDTH + 40, HEIGHT + 20); }, false },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BusyScene scene;
        scene.Root = MakeCanvas();
        scene.Back = MakeGraphic(scene.Root, { 0, 0 }, { WIDTH, HEIGHT });
        scene.Back->SetSprite(Resources::Load<Sprite>("Tests/Render/Slice9"));
        scene.Back->SetType(Image::Type::Sliced);
        scene.Turned = MakeGraphic(scene.Root, { 120, 40 }, { 40, 30 }, Color(1, 0.5f, 0, 0.8f));
        scene.Turned->GetRectTransform()->SetPivot(glm::vec2(0.5f));
        scene.Turned->GetRectTransform()->SetLocalEulerAngles({ 0, 0, 20 });
        auto* maskGo = GameObject::CreateUI("Mask", scene.Root->GetTransform());
        scene.MaskRect = Place(maskGo, { 10, 60 }, { 50, 25 });
        maskGo->AddComponent<RectMask2D>();
        // Larger than the mask on all four sides, so the clip alone decides its visible edges,
        // also when a case resizes MaskRect.
        scene.Masked = MakeGraphic(maskGo, { -5, -5 }, { 70, 40 }, Color(0.9f, 0.1f, 0.6f, 0.7f));
        scene.Glass = MakeGraphic<RawImage>(scene.Root, { 40, 20 }, { 60, 50 }, Color(1, 1, 1, 0.9f));
        scene.Glass->SetTexture(Gradient());
        auto* label = GameObject::CreateUI("Label", scene.Root->GetTransform());
        Place(label, { 100, 60 }, { 90, 30 });
        scene.Label = label->AddComponent<Text>();
        scene.Label->SetText("iO");
        scene.Corner = MakeGraphic(scene.Root, { 170, 5 }, { 25, 25 }, Color(0.1f, 0.2f, 0.9f, 0.5f));
        // The three covered graphics lie wholly inside their covers, here x 68 to 75 within 62 to
        // 85. A change under Lid or Plate must leave no trace, while Veil's alpha of 0.9 lets a
        // tenth of it show.
        scene.UnderLid = MakeGraphic(scene.Root, { 68, 8 }, { 8, 8 }, Color(0.5f, 0.1f, 0.1f, 1));
        scene.Lid = MakeGraphic<RawImage>(scene.Root, { 62, 2 }, { 24, 20 });
        scene.Lid->SetTexture(Texture::Solid(4, 4, Color(0.2f, 0.7f, 0.3f, 1)));
        scene.UnderPlate = MakeGraphic(scene.Root, { 16, 4 }, { 6, 6 }, Color(0.1f, 0.5f, 0.1f, 1));
        scene.Plate = MakeGraphic(scene.Root, { 10, 0 }, { 20, 14 }, Color(0.6f, 0.6f, 0.9f, 1));
        scene.UnderVeil = MakeGraphic(scene.Root, { 160, 40 }, { 8, 8 }, Color(0.9f, 0.9f, 0.9f, 1));
        scene.Veil = MakeGraphic(scene.Root, { 152, 34 }, { 26, 22 }, Color(0.3f, 0.2f, 0.1f, 0.9f));
        // The second frame has to be idle: a partial draw builds on a finished, kept frame.
        Step(2);
        ASSERT_FALSE(Renderer::LastFrameDrawn()) << "nothing changed";

        c.Change(scene);
        // A single step, because the two flags below describe the last frame, and a second one
        // would be idle.
        Step();
        EXPECT_TRUE(Renderer::LastFrameDrawn());
        EXPECT_EQ(Renderer::LastFramePartial(), c.Partial);
        SurfacePtr partial = Screenshot(*Screen, DataDir / "partial.png");
        // Forces a full draw of the unchanged scene, which serves as the reference for the partial
        // one.
        Renderer::RedrawNextFrame();
        Step();
        EXPECT_FALSE(Renderer::LastFramePartial());
        SurfacePtr whole = Screenshot(*Screen, DataDir / "whole.png");
        ASSERT_TRUE(partial && whole);
        EXPECT_TRUE(SamePixels(*partial, *whole));

        DestroyImmediate(scene.Root->GetGameObject());
        if (scene.Overlay)
            DestroyImmediate(scene.Overlay);
        Screen->SetClearColor({ 0, 0, 0, 1 });
        Step();
    }
}

// Quads are drawn by copying their opaque inside and skipping their transparent margins, which is exact
// only while the software blitter writes an opaque pixel as a copy would and leaves the pixel under a
// transparent one alone. Both against a plain blended copy of the same texture, over a noisy frame.
TEST_F(RendererTest, QuadsSplitIntoCopiedAndBlendedPartsMatchOneBlendedCopy)
{
    SDL_Renderer* renderer = Screen->Renderer();
    // Transparent margins, a soft border and an opaque inside, every colour different.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            auto* p = static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
            // Distance to the nearest border, 0 to 19. Up to 3 is transparent, 4 to 7 give alphas
            // of 120, 150, 180 and 210, and from 8 on it is opaque, which leaves an inside of 24 x
            // 24 texels.
            int edge = std::min({ x, y, 39 - x, 39 - y });
            p[0] = static_cast<uint8_t>(x * 6);
            p[1] = static_cast<uint8_t>(y * 6);
            p[2] = static_cast<uint8_t>((x * y) & 255);
            p[3] = static_cast<uint8_t>(edge < 4 ? 0 : edge < 8 ? edge * 30 : 255);
        }
    auto texture = Texture::FromSurface(pixels);
    // Every channel of the frame below, alpha included, different from pixel to pixel.
    std::vector<uint32_t> noise(WIDTH * HEIGHT);
    // The product wraps modulo 2^32, and an odd factor maps different indices to different values,
    // so no two pixels are equal.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint32_t>(i) * 2654435761u;
    TexturePtr under(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT));
    SDL_UpdateTexture(under.get(), nullptr, noise.data(), WIDTH * 4);
    SDL_SetTextureBlendMode(under.get(), SDL_BLENDMODE_NONE);
    // Returns the frame after draw has run over fresh noise. The clip is lifted for the noise, as
    // it would limit that copy too and leave pixels of the run before around it.
    auto drawn = [&](const SDL_Rect* clip, const std::function<void()>& draw) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, under.get(), nullptr, nullptr);
        SDL_RenderSetClipRect(renderer, clip);
        draw();
        SDL_RenderSetClipRect(renderer, nullptr);
        std::vector<uint32_t> out(WIDTH * HEIGHT);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), WIDTH * 4);
        return out;
    };

    // Whole, cut by the clip, and hanging over the frame's corner.
    const SDL_Rect clip { 17, 20, 23, 19 };
    // The quad at (10, 12) has its opaque inside at x 18 to 41 and y 20 to 43. The clip runs from
    // x 17, in the soft border, to x 39, within the inside, so it cuts both kinds of part. Here y
    // counts downwards, which puts the third case over the bottom-left corner.
    const struct {
        SDL_Point At;
        const SDL_Rect* Clip;
    } cases[] = { { { 10, 12 }, nullptr }, { { 10, 12 }, &clip }, { { -7, HEIGHT - 29 }, nullptr } };
    for (const auto& c : cases) {
        const float x = static_cast<float>(c.At.x), y = static_cast<float>(c.At.y);
        const std::vector<uint32_t> expected = drawn(c.Clip, [&] {
            SDL_Texture* plain = texture->Native();
            SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_BLEND);
            SDL_Rect to { c.At.x, c.At.y, 40, 40 };
            SDL_RenderCopy(renderer, plain, nullptr, &to);
        });
        const std::vector<uint32_t> split = drawn(c.Clip, [&] {
            int drawCalls = 0;
            SDL_Color white { 255, 255, 255, 255 };
            const std::vector<SDL_Vertex> quad { { { x, y + 40 }, white, { 0, 1 } }, { { x, y }, white, { 0, 0 } }, { { x + 40, y }, white, { 1, 0 } },
                { { x + 40, y + 40 }, white, { 1, 1 } } };
            const std::vector<int> indices { 0, 1, 2, 2, 3, 0 };
            // The quad has to be accepted, or the comparison would test nothing.
            EXPECT_TRUE(SoftwareQuads::TryDraw(renderer, texture, quad, indices, drawCalls));
        });
        EXPECT_TRUE(split == expected) << "at " << c.At.x << ", " << c.At.y << (c.Clip ? ", clipped" : "");
    }
}

// A turned quad is drawn only through the parts of the screen that can sample a visible texel; the rest
// samples transparent texels, which blend to nothing. Drawn by parts or whole, over a noisy frame, the
// pixels must be the same, at any angle, size and sub-pixel place.
TEST_F(RendererTest, TurnedQuadsDrawnByTheirVisiblePartsMatchOneDrawnWhole)
{
    SDL_Renderer* renderer = Screen->Renderer();
    // Mostly transparent: a few lone texels, a soft blob and a bar touching the edge.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, 0);
    auto put = [&](int x, int y, uint8_t alpha) {
        auto* p = static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        p[0] = static_cast<uint8_t>(x * 4);
        p[1] = static_cast<uint8_t>(y * 4);
        p[2] = 180;
        p[3] = alpha;
    };
    for (auto [x, y] : { std::pair { 17, 9 }, { 40, 40 }, { 8, 55 }, { 31, 32 } })
        put(x, y, 255);
    for (int y = 20; y < 34; ++y)
        for (int x = 36; x < 52; ++x)
            put(x, y, static_cast<uint8_t>(40 + (x + y) * 3));
    // The last column, so something visible reaches the very edge of the quad.
    for (int y = 0; y < 64; ++y)
        put(63, y, 200);
    auto texture = Texture::FromSurface(pixels);
    std::vector<uint32_t> noise(WIDTH * HEIGHT);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint32_t>(i) * 2246822519u + 12345u;
    TexturePtr under(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT));
    SDL_UpdateTexture(under.get(), nullptr, noise.data(), WIDTH * 4);
    SDL_SetTextureBlendMode(under.get(), SDL_BLENDMODE_NONE);
    SDL_Texture* native = texture->Native();
    // SDL_RenderGeometry takes the blend mode from the texture, so it has to be set before the
    // draws below.
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    auto drawn = [&](const std::function<void()>& draw) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, under.get(), nullptr, nullptr);
        draw();
        SDL_RenderSetClipRect(renderer, nullptr);
        std::vector<uint32_t> out(WIDTH * HEIGHT);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), WIDTH * 4);
        return out;
    };

    struct Case {
        float Degrees, Size, X, Y;
        Uint8 Alpha;
    };
    const Case cases[] = { { 20, 64, 100.3f, 50.6f, 255 }, { -7.5f, 90, 99.9f, 49.2f, 128 }, { 135, 40, 60.5f, 40.5f, 255 }, { 3, 150, 100, 50, 255 } };
    const std::vector<int> indices { 0, 1, 2, 2, 3, 0 };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Degrees);
        const float r = glm::radians(c.Degrees), half = c.Size / 2;
        // Turns the offset (dx, dy) about the centre (c.X, c.Y). With y pointing down, positive
        // degrees turn clockwise on screen.
        auto corner = [&](float dx, float dy, float u, float v) {
            return SDL_Vertex { { c.X + dx * std::cos(r) - dy * std::sin(r), c.Y + dx * std::sin(r) + dy * std::cos(r) }, { 255, 255, 255, c.Alpha }, { u, v } };
        };
        const std::vector<SDL_Vertex> quad { corner(-half, half, 0, 1), corner(-half, -half, 0, 0), corner(half, -half, 1, 0), corner(half, half, 1, 1) };
        auto whole = [&] { SDL_RenderGeometry(renderer, native, quad.data(), 4, indices.data(), 6); };
        const std::vector<uint32_t> expected = drawn(whole);
        std::vector<SDL_Rect> parts;
        ASSERT_TRUE(TurnedQuads::VisibleRects(texture, quad, indices, { 0, 0, WIDTH, HEIGHT }, parts));
        int64_t area = 0;
        for (auto& p : parts)
            area += int64_t(p.w) * p.h;
        // Side of the upright box around the turned square: 64 * (cos 20 + sin 20) is about 82, so
        // the parts of the first case must add up to less than about 6728 pixels.
        const float reach = c.Size * (std::abs(std::cos(r)) + std::abs(std::sin(r)));
        EXPECT_LT(area, int64_t(reach * reach)) << "nothing was left out";
        // Draws the whole quad once per part, clipped to it. A half transparent pixel in two parts
        // would be blended twice and come out different, so equality also rules out such overlaps.
        EXPECT_TRUE(drawn([&] {
            for (auto& p : parts) {
                SDL_RenderSetClipRect(renderer, &p);
                whole();
            }
        }) == expected);
    }
}

namespace {
// Transparent margins, a soft rim and an opaque inside, every texel a different colour: a tile.
std::shared_ptr<Texture> Tile()
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // With 32 texels a side, distances 0 and 1 are transparent, 2 and 3 give alphas of 120
            // and 180, and the opaque inside is texels 4 to 27.
            int edge = std::min({ x, y, 31 - x, 31 - y });
            p[0] = static_cast<uint8_t>(x * 8);
            p[1] = static_cast<uint8_t>(y * 8);
            p[2] = static_cast<uint8_t>((x * y) & 255);
            p[3] = static_cast<uint8_t>(edge < 2 ? 0 : edge < 4 ? edge * 60 : 255);
        }
    return Texture::FromSurface(s);
}
} // namespace

// A picture blended onto the opaque inside of the one drawn just before it (a face on its tile) is
// drawn, once the pair shows in a second frame, as one copy of the two blended together. The pixels
// must be those of blending it onto the frame, and stay so where only part of it is drawn again.
TEST_F(RendererTest, APictureOnTheOpaqueInsideOfAnotherDrawnAsOneCopyMatchesItBlended)
{
    struct Case {
        const char* Name;
        glm::vec2 Place, Size;
        Color Tint;
        bool Kept;
    };
    // The tile is stretched from 32 x 32 to 48 x 44 at (20.4, 10.7), so its opaque inside spans x
    // 26.4 to 62.4 and y 16.2 to 49.2. The first three pictures fit within it; the last starts at
    // x 22.5, over the rim, where the result depends on the frame below.
    const Case cases[] = {
        { "stretched, well inside", { 31.3f, 19.6f }, { 21, 19 }, Color(1.0f), true },
        { "at its own size", { 30, 20 }, { 16, 16 }, Color(1.0f), true },
        { "tinted and faded", { 29.6f, 21.2f }, { 24, 22 }, Color(0.8f, 0.5f, 1.0f, 0.7f), true },
        { "reaching over the tile's rim", { 22.5f, 14.5f }, { 30, 30 }, Color(1.0f), false },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* canvas = MakeCanvas();
        MakeGraphic<RawImage>(canvas, { 0, 0 }, { WIDTH, HEIGHT })->SetTexture(Gradient());
        MakeGraphic<RawImage>(canvas, { 20.4f, 10.7f }, { 48, 44 })->SetTexture(Tile());
        MakeGraphic<RawImage>(canvas, c.Place, c.Size, c.Tint)->SetTexture(Gradient());
        Step();
        SurfacePtr blended = Screenshot(*Screen, DataDir / "blended.png");
        // An unchanged scene would be idle, so the second showing of the pair has to be forced.
        Renderer::RedrawNextFrame();
        Step();
        EXPECT_EQ(SoftwareQuads::CompositeCount(), c.Kept ? 1u : 0u);
        SurfacePtr copied = Screenshot(*Screen, DataDir / "copied.png");
        ASSERT_TRUE(blended && copied);
        EXPECT_TRUE(SamePixels(*blended, *copied));

        // The spark lies over the picture. Once it moves, its old and new places are drawn again,
        // an area smaller than the picture, so a mere piece of the pair has to come out right.
        auto* spark = MakeGraphic(canvas, { c.Place.x + 3.5f, c.Place.y + 2.5f }, { 5, 4 }, Color(1, 1, 0, 0.5f));
        Step();
        spark->GetRectTransform()->SetAnchoredPosition({ c.Place.x + 4.5f, c.Place.y + 3.5f });
        Step();
        EXPECT_TRUE(Renderer::LastFramePartial());
        SurfacePtr partial = Screenshot(*Screen, DataDir / "partial.png");
        Renderer::RedrawNextFrame();
        Step();
        SurfacePtr whole = Screenshot(*Screen, DataDir / "whole.png");
        ASSERT_TRUE(partial && whole);
        EXPECT_TRUE(SamePixels(*partial, *whole));

        DestroyImmediate(canvas->GetGameObject());
        // Empties the cache, so the next round can expect a count of exactly one or zero.
        SoftwareQuads::Reset();
        Step();
    }
}
