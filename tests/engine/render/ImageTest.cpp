/*
 * Checks the sizes an Image reports and the mesh it builds, without drawing anything. The tests
 * set up a rect and a plain sprite, ask for Mesh() and compare vertex positions, colours and
 * counts with values worked out by hand. Positions are relative to the pivot, so a centred 10 x 10
 * rect runs from -5 to 5. Setters are followed by a new Mesh() call, which has to show the change.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

using namespace engine;

using ImageTest = EngineTest;

namespace {
// Gives a white sprite covering a whole w x h texture; the colour does not matter to tests that
// look at sizes and positions.
std::shared_ptr<Sprite> MakeSprite(int w, int h, float pixelsPerUnit)
{
    auto sprite = Sprite::WholeTexture(Texture::Solid(w, h, Color(1.0f)));
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

// Smallest rect around the vertices. The start values lie far outside any position used here, so
// the first vertex replaces both; an empty mesh would give a large negative size.
Rect Bounds(const MeshBuilder& mesh)
{
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (auto& v : mesh.Vertices) {
        lo = glm::min(lo, glm::vec2(v.Position));
        hi = glm::max(hi, glm::vec2(v.Position));
    }
    return { lo.x, lo.y, hi.x - lo.x, hi.y - lo.y };
}
} // namespace

TEST_F(ImageTest, NativeSizeAndPreferredSizeComeFromTheSprite)
{
    auto* go = GameObject::CreateUI("Image");
    auto* image = go->AddComponent<Image>();
    EXPECT_EQ(image->PreferredWidth(), 0.0f);
    // 64 pixels at 200 per unit make 64 * 100 / 200 = 32, and 32 pixels make 16; at 100 pixels per
    // unit the size would equal the pixel count.
    image->SetSprite(MakeSprite(64, 32, 200.0f));
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 32.0f);
    EXPECT_FLOAT_EQ(image->PreferredHeight(), 16.0f);
    image->SetNativeSize();
    EXPECT_EQ(go->GetRectTransform()->SizeDelta(), glm::vec2(32.0f, 16.0f));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectAroundThePivot)
{
    auto* go = GameObject::CreateUI("Image");
    auto* rt = go->GetRectTransform();
    rt->SetSizeDelta({ 200, 100 });
    // This pivot puts the rect at x 0 to 200 and y -50 to 50. The square sprite shrinks to the
    // height, 100 x 100, and stays at the left edge because the pivot's x is 0.
    rt->SetPivot({ 0.0f, 0.5f });
    auto* image = go->AddComponent<Image>();
    image->SetSprite(MakeSprite(50, 50, 100.0f));
    image->SetPreserveAspect(true);
    Rect r = Bounds(image->Mesh());
    EXPECT_EQ(r, (Rect { 0, -50, 100, 100 }));
}

TEST_F(ImageTest, SlicedBordersShrinkEvenlyWhenTheRectIsTooSmall)
{
    auto* go = GameObject::CreateUI("Image");
    // Too narrow for the borders, 4 + 4 = 8 in a width of 4, but tall enough, so all three rows
    // stay.
    go->GetRectTransform()->SetSizeDelta({ 4, 40 });
    auto* image = go->AddComponent<Image>();
    auto sprite = MakeSprite(12, 12, 100.0f);
    sprite->Border = glm::vec4(4.0f);
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    const MeshBuilder& mesh = image->Mesh();
    // The two 4-unit side borders share the 4 units there are; the empty centre column is left out.
    EXPECT_EQ(mesh.Vertices.size(), 6u * 4u);
    // Each side border is halved to 2 units, so the columns meet at x = 0 without overlapping.
    for (auto& v : mesh.Vertices)
        EXPECT_TRUE(v.Position.x == -2.0f || v.Position.x == 0.0f || v.Position.x == 2.0f) << v.Position.x;
}

TEST_F(ImageTest, OutlineAddsFourOffsetCopiesBeneathTheGraphic)
{
    auto* go = GameObject::CreateUI("Image");
    go->GetRectTransform()->SetSizeDelta({ 10, 10 });
    auto* image = go->AddComponent<Image>();
    image->SetColor({ 1, 1, 1, 0.5f });
    auto* outline = go->AddComponent<Outline>();
    outline->SetEffectColor({ 1, 0, 0, 1 });
    outline->SetEffectDistance({ 2, 3 });
    const MeshBuilder& mesh = image->Mesh();
    // Four copies and the original make five quads, with 4 vertices and 6 indices each.
    ASSERT_EQ(mesh.Vertices.size(), 20u);
    ASSERT_EQ(mesh.Indices.size(), 30u);
    // The corner at (-5, -5) moved by the effect distance (2, 3).
    EXPECT_EQ(mesh.Vertices[0].Position, glm::vec3(-3, -2, 0)); // first copy's bottom-left
    EXPECT_EQ(mesh.Vertices[0].VertexColor, Color(1, 0, 0, 0.5f)); // effect alpha times the graphic's
    EXPECT_EQ(mesh.Vertices[16].Position, glm::vec3(-5, -5, 0)); // the original comes last
    EXPECT_EQ(mesh.Vertices[16].VertexColor, Color(1, 1, 1, 0.5f));
    // The copies use the first 4 * 6 = 24 indices. The original's follow and must be shifted to
    // its own vertices, which start at 16; being last, it is drawn on top.
    EXPECT_EQ(mesh.Indices[24], 16);

    outline->SetUseGraphicAlpha(false);
    EXPECT_EQ(image->Mesh().Vertices[0].VertexColor, Color(1, 0, 0, 1));
    outline->SetEnabled(false);
    EXPECT_EQ(image->Mesh().Vertices.size(), 4u);
}
