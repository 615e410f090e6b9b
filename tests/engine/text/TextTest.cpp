/*
 * Checks the Text component through its public calls: a test makes a label under a fresh canvas,
 * changes its properties and compares the mesh, the texture and the measured sizes. After a change
 * the tests call Mesh(), directly or through QuadOf, before they read MainTexture() or a Drawn
 * value, so that what they read belongs to the label's present state. Inspect and QuadOf reduce an
 * image and a mesh to a few numbers. Most checks on size are bounds or tolerances, because exact
 * pixels depend on the font that is found.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/render/Camera.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"

#include <SDL.h>

using engine::Text;

namespace {
class TextTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* root = engine::GameObject::CreateUI("Canvas");
        CanvasRef = root->AddComponent<engine::Canvas>();
    }
    void TearDown() override
    {
        // The search roots are set through a static function, so a test that narrows them would
        // pass its value on to later tests. Restoring them here also covers a test that stops at a
        // failed ASSERT, since TearDown still runs then.
        engine::FontLibrary::SetSearchRoots(engine::FontLibrary::DefaultSearchRoots());
        EngineTest::TearDown();
    }

    // Makes a label as a child of the canvas. The line heights expected below rest on the font
    // size of 20 set here, for example two lines in a box 50 units high. Tests use the returned
    // pointer without deleting it.
    Text* MakeText(const std::string& content, glm::vec2 size = { 200, 100 })
    {
        auto* go = engine::GameObject::CreateUI("Label", CanvasRef->GetTransform());
        go->GetRectTransform()->SetSizeDelta(size);
        auto* text = go->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(content);
        return text;
    }

    engine::Canvas* CanvasRef { nullptr };
};

struct PixelStats {
    // Counts every pixel with an alpha above 0, so the soft edges of glyphs are included.
    int Opaque { 0 };
    // Starts as true, so an image with no visible pixel also reports white. Check Opaque along
    // with it.
    bool OnlyWhite { true };
    bool HasRed { false };
};

// Reads the surface's bytes directly, so it needs four bytes per pixel, in the order red, green,
// blue, alpha.
PixelStats Inspect(const engine::Texture& texture)
{
    PixelStats stats;
    SDL_Surface* s = texture.Surface();
    for (int y = 0; y < s->h; ++y) {
        // Rows lie pitch bytes apart, which can be more than w * 4 when rows are padded.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = row + x * 4;
            // The colour bytes of a fully transparent pixel are never seen, so they must not spoil
            // OnlyWhite.
            if (p[3] == 0)
                continue;
            ++stats.Opaque;
            stats.OnlyWhite = stats.OnlyWhite && p[0] == 255 && p[1] == 255 && p[2] == 255;
            // The limits leave some slack but keep to solid pixels: (255, 0, 0, 255) counts as
            // red, an edge pixel of (255, 0, 0, 120) does not.
            stats.HasRed = stats.HasRed || (p[3] > 200 && p[0] > 200 && p[1] < 60 && p[2] < 60);
        }
    }
    return stats;
}

// The drawn quad's corners, as the renderer gets them: left, bottom, right, top in local units.
glm::vec4 QuadOf(Text* text)
{
    const auto& vertices = text->Mesh().Vertices;
    // Indexing vertex 2 needs a full quad. Anything else gives four zeros, so a check for a
    // minimum height fails cleanly.
    if (vertices.size() != 4)
        return glm::vec4(0.0f);
    // In the result, z - x is the drawn width and w - y the drawn height.
    return { vertices[0].Position.x, vertices[0].Position.y, vertices[2].Position.x, vertices[2].Position.y };
}
} // namespace

TEST_F(TextTest, DrawsWhiteGlyphsTintedByTheVertexColour)
{
    Text* text = MakeText("Hello");
    text->SetColor({ 0.0f, 0.5f, 1.0f, 0.8f });
    ASSERT_EQ(text->Mesh().Vertices.size(), 4u);
    auto texture = text->MainTexture();
    ASSERT_TRUE(texture);
    PixelStats stats = Inspect(*texture);
    // A low bound that only proves glyphs were drawn, whichever font was used.
    EXPECT_GT(stats.Opaque, 50);
    EXPECT_TRUE(stats.OnlyWhite);
    EXPECT_EQ(text->Mesh().Vertices[0].VertexColor, engine::Color(0.0f, 0.5f, 1.0f, 0.8f));
    // Recolouring and fading only touch the vertices.
    text->SetColor({ 1.0f, 0.0f, 0.0f, 0.3f });
    EXPECT_EQ(text->Mesh().Vertices[0].VertexColor, engine::Color(1.0f, 0.0f, 0.0f, 0.3f));
    // The same texture after a new colour and alpha shows that plain text needs no new image for
    // either.
    EXPECT_EQ(text->MainTexture(), texture);
}

TEST_F(TextTest, MarkupColoursAreDrawnInAndOnlyAlphaComesFromTheVertices)
{
    Text* text = MakeText("plain <color=#ff0000>red</color>");
    text->SetColor({ 0.0f, 0.0f, 1.0f, 0.5f });
    text->Mesh();
    auto texture = text->MainTexture();
    ASSERT_TRUE(texture);
    PixelStats stats = Inspect(*texture);
    EXPECT_TRUE(stats.HasRed);
    EXPECT_FALSE(stats.OnlyWhite);
    // The image already holds its colours, so the vertices must be white to leave them alone: red
    // (1, 0, 0) multiplied by the label's blue (0, 0, 1) would come out black. Only the alpha of
    // 0.5 is left to the vertices.
    EXPECT_EQ(text->Mesh().Vertices[0].VertexColor, engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    // The plain part is drawn in the graphic's colour, so a new colour needs a new image...
    text->SetColor({ 0.0f, 1.0f, 0.0f, 0.5f });
    text->Mesh();
    auto recoloured = text->MainTexture();
    EXPECT_NE(recoloured, texture);
    // ...but a fade does not.
    text->SetAlpha(0.1f);
    EXPECT_EQ(text->Mesh().Vertices[0].VertexColor.a, 0.1f);
    EXPECT_EQ(text->MainTexture(), recoloured);
}

TEST_F(TextTest, ImageIsRemadeOnlyWhenWhatItShowsChanges)
{
    Text* text = MakeText("Stable");
    text->Mesh();
    auto first = text->MainTexture();
    // Neither idle frames nor setting an equal string may replace the image.
    Step(3);
    text->SetText("Stable");
    text->Mesh();
    EXPECT_EQ(text->MainTexture(), first);

    text->SetText("Changed");
    text->Mesh();
    auto second = text->MainTexture();
    EXPECT_NE(second, first);
    // The words stay the same here; the new rect alone calls for a new image.
    text->GetRectTransform()->SetSizeDelta({ 300, 100 });
    text->Mesh();
    EXPECT_NE(text->MainTexture(), second);

    // Another label with the same words reuses the rasterised run.
    size_t runs = engine::GlyphCache::CachedRuns();
    MakeText("Changed")->Mesh();
    // Only the change in the count matters. "Changed" was rasterised for the first label, so a
    // second label must add no run, whatever the cache held before.
    EXPECT_EQ(engine::GlyphCache::CachedRuns(), runs);
}

TEST_F(TextTest, PreferredSizeGrowsWithTheText)
{
    Text* text = MakeText("a", { 120, 20 });
    float oneWidth = text->PreferredWidth();
    float oneHeight = text->PreferredHeight();
    EXPECT_GT(oneWidth, 0.0f);
    EXPECT_GT(oneHeight, 0.0f);
    text->SetText("aaaa");
    // Four letters must be more than three times as wide as one; asking for exactly four times
    // would leave no room for rounding.
    EXPECT_GT(text->PreferredWidth(), 3 * oneWidth);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), oneHeight);
    // Wrapped to the 120-unit width, a long text needs several lines; unwrapped it is one wide line.
    text->SetText("several words that will not fit on one line");
    // The two measures differ on purpose: the preferred width ignores wrapping and so passes 120,
    // while the preferred height counts the lines made by wrapping at the rect's width.
    EXPECT_GT(text->PreferredWidth(), 120.0f);
    EXPECT_GE(text->PreferredHeight(), 3 * oneHeight);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), oneHeight);
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideItsRect)
{
    Text* text = MakeText("Hi", { 200, 100 });
    const engine::Rect r = text->GetRectTransform()->GetRect();
    struct Case {
        engine::TextAnchor Anchor;
        int Across, Down; // -1 low edge, 0 centre, 1 high edge
    };
    const Case cases[] = {
        { engine::TextAnchor::UpperLeft, -1, 1 },
        { engine::TextAnchor::MiddleCenter, 0, 0 },
        { engine::TextAnchor::LowerRight, 1, -1 },
    };
    // Picks the low edge, the centre or the high edge of a span.
    auto at = [](float low, float high, int where) { return where < 0 ? low : where > 0 ? high : (low + high) / 2; };
    // The same pick is made on the quad and on the rect. UpperLeft, with -1 and 1, compares the
    // left edges and the top edges. The tolerances of 3 and 6 units are small beside a rect of 200
    // by 100, so a short text at the wrong anchor misses by far more.
    for (auto& c : cases) {
        text->SetAlignment(c.Anchor);
        glm::vec4 q = QuadOf(text);
        EXPECT_NEAR(at(q.x, q.z, c.Across), at(r.XMin(), r.XMax(), c.Across), 3.0f) << static_cast<int>(c.Anchor);
        EXPECT_NEAR(at(q.y, q.w, c.Down), at(r.YMin(), r.YMax(), c.Down), 6.0f) << static_cast<int>(c.Anchor);
    }
}

TEST_F(TextTest, VerticalOverflowTruncatesOrLetsLinesOut)
{
    Text* text = MakeText("one\ntwo\nthree\nfour", { 200, 50 });
    text->Mesh();
    EXPECT_EQ(text->DrawnLineCount(), 2);
    // The extent keeps the cut lines: the text is taller than its box.
    EXPECT_GT(text->DrawnExtent().y, 50.0f);
    EXPECT_LE(text->DrawnExtent().x, 200.0f);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    // QuadOf calls Mesh(), so the line count read next already follows the new overflow mode.
    glm::vec4 q = QuadOf(text);
    EXPECT_EQ(text->DrawnLineCount(), 4);
    EXPECT_GT(q.w - q.y, 80.0f);
    // A rect too short for even one line still shows that line.
    text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    text->GetRectTransform()->SetSizeDelta({ 200, 5 });
    text->Mesh();
    EXPECT_EQ(text->DrawnLineCount(), 1);
}

TEST_F(TextTest, BestFitShrinksTheSizeUntilTheTextFits)
{
    Text* text = MakeText("A longer caption that needs shrinking", { 150, 40 });
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(6);
    text->SetResizeTextMaxSize(40);
    glm::vec4 q = QuadOf(text);
    // The allowed range reaches up to 40, so a result under the label's own size of 20 shows that
    // the box, not the range, set the size.
    EXPECT_LT(text->DrawnFontSize(), 20.0f);
    EXPECT_GE(text->DrawnFontSize(), 6.0f);
    EXPECT_LE(q.w - q.y, 40.0f + 4.0f);
    EXPECT_LE(text->DrawnExtent().x, 150.0f + 1.0f);
    EXPECT_LE(text->DrawnExtent().y, 40.0f + 1.0f);
    // A size at which the word would be cut in two does not count as fitting.
    text->SetText("Compartilhar");
    text->GetRectTransform()->SetSizeDelta({ 100, 80 });
    text->Mesh();
    // A larger size could fill the 80 units of height by splitting the word over two lines. The
    // fit must settle for a smaller size that keeps it on one.
    EXPECT_FALSE(text->DrawnBreaksInsideWords());
    EXPECT_EQ(text->DrawnLineCount(), 1);
    // With room to spare it grows up to the maximum.
    text->SetText("Hi");
    text->GetRectTransform()->SetSizeDelta({ 400, 200 });
    text->Mesh();
    // The maximum of 40 is the limit here, not the label's own font size of 20.
    EXPECT_EQ(text->DrawnFontSize(), 40.0f);
}

TEST_F(TextTest, DrawsAtTheCanvasPixelScale)
{
    Text* text = MakeText("Scale");
    glm::vec4 q1 = QuadOf(text);
    int width1 = text->MainTexture()->Width();
    CanvasRef->SetScaleFactor(2.0f);
    Step();
    glm::vec4 q2 = QuadOf(text);
    // Scale 2 doubles the pixels but not the layout: a texture 50 pixels wide must become 97 to
    // 103 wide, while the quad keeps its width in local units.
    EXPECT_NEAR(text->MainTexture()->Width(), 2 * width1, 3);
    EXPECT_NEAR(q2.z - q2.x, q1.z - q1.x, 1.5f);
}

TEST_F(TextTest, FieldsComeFromTemplatesAndCopies)
{
    // The template names the component by a string, so the type must be registered before
    // Instantiate can build it.
    ASSERT_NE(engine::Registry::FindComponentType("Text"), nullptr);
    engine::Template tmpl;
    // Enum fields are given as numbers; by the checks below, fontStyle 1 is Bold, alignment 4 is
    // MiddleCenter and both overflow values of 1 mean Overflow.
    tmpl.Root = nlohmann::json::parse(R"({"name": "Label", "components": [
        {"type": "RectTransform", "sizeDelta": [100, 40]},
        {"type": "Text", "text": "From data", "font": "Arial.ttf", "fontSize": 24, "fontStyle": 1, "alignment": 4,
         "horizontalOverflow": 1, "verticalOverflow": 1, "richText": false, "lineSpacing": 1.5,
         "resizeTextForBestFit": true, "resizeTextMinSize": 8, "resizeTextMaxSize": 30}]})");
    auto* go = engine::Instantiate(tmpl, CanvasRef->GetTransform());
    ASSERT_TRUE(go);
    auto* text = go->GetComponent<Text>();
    ASSERT_TRUE(text);
    auto* copy = engine::Instantiate(text);
    // One set of checks runs on the original and on its copy, so a field that is read from the
    // data but not copied fails as well. A new field needs a value in the JSON and a line here.
    for (Text* t : { text, copy }) {
        EXPECT_EQ(t->GetText(), "From data");
        EXPECT_EQ(t->FontSize(), 24);
        EXPECT_EQ(t->GetFontStyle(), engine::FontStyle::Bold);
        EXPECT_EQ(t->Alignment(), engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(t->HorizontalOverflow(), engine::HorizontalWrapMode::Overflow);
        EXPECT_EQ(t->VerticalOverflow(), engine::VerticalWrapMode::Overflow);
        EXPECT_FALSE(t->SupportRichText());
        EXPECT_FLOAT_EQ(t->LineSpacing(), 1.5f);
        EXPECT_TRUE(t->ResizeTextForBestFit());
        EXPECT_EQ(t->ResizeTextMinSize(), 8);
        EXPECT_EQ(t->ResizeTextMaxSize(), 30);
    }
}

TEST_F(TextTest, WithoutAnyFontNothingIsDrawnAndNothingBreaks)
{
    auto empty = DataDir / "no-fonts";
    std::filesystem::create_directories(empty);
    // Must come before the label is made, so that the label never sees the usual fonts.
    engine::FontLibrary::SetSearchRoots({ empty });
    Text* text = MakeText("Nothing to draw with");
    EXPECT_TRUE(text->Mesh().Vertices.empty());
    EXPECT_EQ(text->MainTexture(), nullptr);
    EXPECT_EQ(text->PreferredWidth(), 0.0f);
    Step(2);
    // The mesh, the texture, the width and two frames all ran without a font, yet the message may
    // appear only once.
    EXPECT_EQ(Logs.Count("No font files found"), 1);
}
