/*
 * Checks the mesh, the extra points, the length and the colours that a UI line derives from its
 * list of points. MakeLine sets thickness, join type and points, and Positions reduces the
 * resulting mesh to plain coordinates for ExpectPoints. The expected meshes share one scheme: each
 * segment is widened by half the thickness to both sides, and the join type decides how
 * neighbouring segments meet. The last test reads a line from a JSON template and copies it.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "framework/ui/MyGuiLine.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

using MyClasses::UI::MyGuiLine;
using EJoinType = MyGuiLine::EJoinType;

namespace {

class LineTest : public EngineTest {
protected:
    MyGuiLine* MakeLine(std::vector<glm::vec2> points, float thickness, EJoinType join)
    {
        auto* line = engine::GameObject::CreateUI("Line")->AddComponent<MyGuiLine>();
        line->SetThickness(thickness);
        line->SetJoinType(join);
        line->SetPoints(std::move(points));
        return line;
    }

    // Keeps the order of the mesh, so the tests pin down the vertex order as well as the places.
    static std::vector<glm::vec2> Positions(MyGuiLine& line)
    {
        std::vector<glm::vec2> out;
        for (auto& v : line.Mesh().Vertices)
            out.emplace_back(v.Position);
        return out;
    }
};

void ExpectPoints(const std::vector<glm::vec2>& actual, const std::vector<glm::vec2>& expected)
{
    // Ends this helper before it can index past the shorter list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

} // namespace

TEST_F(LineTest, StraightLineIsOneRectangleAlongItsBottomAndTopEdges)
{
    auto* line = MakeLine({ { 0, 0 }, { 100, 0 } }, 25, EJoinType::None);
    // Thickness 25 puts the edges 12.5 to either side. Vertices run bottom then top, first at the
    // start and then at the end, and the triangles 0, 1, 3 and 3, 2, 0 share the diagonal from
    // bottom start to top end.
    ExpectPoints(Positions(*line), { { 0, -12.5f }, { 0, 12.5f }, { 100, -12.5f }, { 100, 12.5f } });
    EXPECT_EQ(line->Mesh().Indices, (std::vector<int> { 0, 1, 3, 3, 2, 0 }));
}

TEST_F(LineTest, LShapedLineMeetsAtTheMiterPointsOfItsCorner)
{
    const std::vector<glm::vec2> path { { 0, 0 }, { 100, 0 }, { 100, 100 } };

    auto* miter = MakeLine(path, 20, EJoinType::Miter);
    // Bottom edges y = -10 and x = 110 meet at (110, -10), top edges y = 10 and x = 90 at (90,
    // 10). Both segments use this pair, so 6 vertices carry all 4 triangles.
    ExpectPoints(Positions(*miter), { { 0, -10 }, { 0, 10 }, { 110, -10 }, { 90, 10 }, { 110, 100 }, { 90, 100 } });
    EXPECT_EQ(miter->Mesh().Indices.size(), 4u * 3u);

    // The top edges end unshifted and the gap between them is closed by one more triangle.
    auto* bevel = MakeLine(path, 20, EJoinType::Bevel);
    // The bottom corner is still the shared miter point, index 3. On top, the first segment ends
    // at (100, 10), index 2, and the second starts at (90, 0), index 4; triangle 4, 3, 2 fills the
    // space between them.
    ExpectPoints(Positions(*bevel), { { 0, -10 }, { 0, 10 }, { 100, 10 }, { 110, -10 }, { 90, 0 }, { 90, 100 }, { 110, 100 } });
    EXPECT_EQ(bevel->Mesh().Indices, (std::vector<int> { 0, 1, 2, 2, 3, 0, 4, 3, 2, 3, 4, 5, 5, 6, 3 }));

    // Every segment is its own rectangle.
    auto* none = MakeLine(path, 20, EJoinType::None);
    EXPECT_EQ(none->Mesh().Vertices.size(), 8u);
    EXPECT_EQ(none->Mesh().Indices.size(), 4u * 3u);
}

TEST_F(LineTest, FoldedAndZeroLengthPathsGiveFiniteVertices)
{
    struct Case {
        const char* Name;
        std::vector<glm::vec2> Points;
    };
    // Each input upsets the usual corner maths. A fold has parallel edges with no single meeting
    // point, a near fold puts that point very far away, and a zero-length segment has no
    // direction.
    const Case cases[] = {
        { "doubles back", { { 0, 0 }, { 100, 0 }, { 0, 0 } } },
        { "almost doubles back", { { 0, 0 }, { 100, 0 }, { 0, 0.001f } } },
        { "zero-length middle segment", { { 0, 0 }, { 100, 0 }, { 100, 0 }, { 100, 100 } } },
        { "zero-length first segment", { { 0, 0 }, { 0, 0 }, { 100, 0 } } },
        { "a single repeated point", { { 5, 5 }, { 5, 5 } } },
    };
    for (const auto& c : cases)
        for (EJoinType join : { EJoinType::None, EJoinType::Bevel, EJoinType::Miter }) {
            SCOPED_TRACE(std::string(c.Name) + ", join " + std::to_string(static_cast<int>(join)));
            auto* line = MakeLine(c.Points, 20, join);
            const auto& mesh = line->Mesh();
            // Even the repeated point has to give vertices, otherwise the loops below would pass
            // without checking anything.
            ASSERT_FALSE(mesh.Vertices.empty());
            for (auto& v : mesh.Vertices) {
                EXPECT_TRUE(std::isfinite(v.Position.x) && std::isfinite(v.Position.y));
                // A repeated point has a total length of 0, so a gradient position taken as a
                // share of the length would be 0 / 0 unless that case is handled.
                for (int k = 0; k < 4; ++k)
                    EXPECT_TRUE(std::isfinite(v.VertexColor[k]));
                // No corner may reach further than the miter limit allows.
                EXPECT_LT(glm::length(glm::vec2(v.Position)), 200.0f);
            }
            for (int index : mesh.Indices)
                EXPECT_LT(static_cast<size_t>(index), mesh.Vertices.size());
        }
}

TEST_F(LineTest, LineThatDoublesBackKeepsItsWidthOnTheWayBack)
{
    // The way back runs towards negative x, which turns its bottom side to y = 10. The last pair
    // is therefore (0, 10), (0, -10), the reverse of the first, and the pair at x = 100 is not
    // doubled.
    auto* line = MakeLine({ { 0, 0 }, { 100, 0 }, { 0, 0 } }, 20, EJoinType::Miter);
    // The corner is left unjoined, so the way back covers the same strip as the way out.
    ExpectPoints(Positions(*line), { { 0, -10 }, { 0, 10 }, { 100, -10 }, { 100, 10 }, { 0, 10 }, { 0, -10 } });
}

TEST_F(LineTest, DensityAddsPointsOnLaterSegmentsOnly)
{
    auto* line = MakeLine({ { 0, 0 }, { 4, 0 }, { 8, 0 } }, 25, EJoinType::Bevel);
    struct Case {
        int Density, Stored;
        std::vector<glm::vec2> Full;
    };
    // A stored density n above 0 adds n - 1 points at steps of 1 / (n + 1) of a segment. For n = 3
    // between 4 and 8 these are 5 and 6, followed by the end point 8. The first segment gets none.
    // Stored shows the clamping: 7 becomes 5 and -2 becomes 0.
    const Case cases[] = {
        { 1, 1, { { 0, 0 }, { 4, 0 }, { 8, 0 } } },
        { 3, 3, { { 0, 0 }, { 4, 0 }, { 5, 0 }, { 6, 0 }, { 8, 0 } } },
        { 7, 5, { { 0, 0 }, { 4, 0 }, { 14.0f / 3, 0 }, { 16.0f / 3, 0 }, { 6, 0 }, { 20.0f / 3, 0 }, { 8, 0 } } },
        { -2, 0, { { 0, 0 }, { 4, 0 }, { 8, 0 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Density);
        line->SetDensity(c.Density);
        EXPECT_EQ(line->Density(), c.Stored);
        ExpectPoints(line->FullPoints(), c.Full);
        // The added points lie on the segments, so the length stays 4 + 4 = 8 at any density.
        EXPECT_FLOAT_EQ(line->TotalLength(), 8.0f);
        EXPECT_FLOAT_EQ(line->FullLengths().back(), 8.0f);
    }
    line->SetThickness(0);
    EXPECT_FLOAT_EQ(line->Thickness(), 0.1f);
}

TEST_F(LineTest, HorizontalColouringRunsTheGradientFromStartToEnd)
{
    // The points lie at 0, 0.5 and 1 of the length, and each owns one bottom and top pair:
    // vertices 0 and 1, 2 and 3, 4 and 5. No gradient is set, so the expected colours are those of
    // the default one.
    auto* line = MakeLine({ { 0, 0 }, { 50, 0 }, { 100, 0 } }, 10, EJoinType::Miter);
    const auto& v = line->Mesh().Vertices;
    ASSERT_EQ(v.size(), 6u);
    auto near = [](const engine::Color& actual, const engine::Color& expected) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(actual[k], expected[k], 1e-4f) << "channel " << k;
    };
    near(v[0].VertexColor, { 0, 0.3f, 1, 1 });
    near(v[1].VertexColor, { 0, 0.3f, 1, 1 });
    near(v[2].VertexColor, { 0.5f, 1, 0.1f, 1 }); // halfway between the keys at 0.4 and 0.6
    // The end keeps the first of the two alpha keys standing at 1, so the line is visible to its end.
    near(v[4].VertexColor, { 1, 0.2f, 0.6f, 1 });
    near(v[5].VertexColor, { 1, 0.2f, 0.6f, 1 });

    // Vertical colouring runs across the width instead, so the two vertices at x = 100 now differ.
    // The mesh is fetched again instead of going through v, which was taken before the change.
    line->SetColorType(MyGuiLine::EColorType::Vertical);
    near(line->Mesh().Vertices[4].VertexColor, { 0, 0.3f, 1, 1 }); // bottom edge
    near(line->Mesh().Vertices[5].VertexColor, { 1, 0.2f, 0.6f, 1 }); // top edge
}

TEST_F(LineTest, LocalScaleStretchesThePointsButNotTheThickness)
{
    auto* line = MakeLine({ { 0, 0 }, { 0, 100 } }, 10, EJoinType::None);
    line->GetTransform()->SetLocalScale({ 2, 1, 1 });
    // The scale is changed on the transform and not on the line, so the rebuild is requested by
    // hand; SetPoints below needs no such call.
    line->SetVerticesDirty();
    // This line points up, so its bottom side is at x = 5. Scaled thickness would give 10 here;
    // the horizontal line below shows the points being scaled, with 10 becoming 20.
    ExpectPoints(Positions(*line), { { 5, 0 }, { -5, 0 }, { 5, 100 }, { -5, 100 } });
    line->SetPoints({ { 0, 0 }, { 10, 0 } });
    ExpectPoints(Positions(*line), { { 0, -5 }, { 0, 5 }, { 20, -5 }, { 20, 5 } });
}

TEST_F(LineTest, TemplateFieldsAndCopiesKeepPointsAndGradient)
{
    engine::Template source;
    source.Root = nlohmann::json::parse(R"({ "name": "Line", "components": [ { "type": "RectTransform" },
        { "type": "MyClasses::UI::MyGuiLine", "mThickness": 8, "mJoinType": 0, "mListPoint": [ [0, 0], [30, 40] ],
          "mColor": { "colorKeys": [ { "color": [1, 0, 0], "time": 0 }, { "color": [0, 0, 1], "time": 1 } ],
                      "alphaKeys": [ { "alpha": 0.5, "time": 0 } ] } } ] })");
    auto* original = engine::Instantiate(source)->GetComponent<MyGuiLine>();
    ASSERT_NE(original, nullptr);
    // Copies by way of the component, and both lines must then pass the same checks.
    auto* copy = engine::Instantiate(original);
    for (MyGuiLine* line : { original, copy }) {
        EXPECT_FLOAT_EQ(line->Thickness(), 8);
        EXPECT_EQ(line->JoinType(), EJoinType::None);
        ExpectPoints(line->Points(), { { 0, 0 }, { 30, 40 } });
        // Points (0, 0) and (30, 40) are 50 apart.
        EXPECT_FLOAT_EQ(line->TotalLength(), 50);
        // Halfway from red to blue gives 0.5 of each, and the single alpha key holds for the whole
        // gradient.
        const engine::Color middle = line->Gradient().Evaluate(0.5f);
        EXPECT_NEAR(middle.r, 0.5f, 1e-4f);
        EXPECT_NEAR(middle.b, 0.5f, 1e-4f);
        EXPECT_NEAR(middle.a, 0.5f, 1e-4f);
    }

    // A list that does not parse leaves the default points in place.
    source.Root["components"][1]["mListPoint"] = { { 0, "x" } };
    EXPECT_EQ(engine::Instantiate(source)->GetComponent<MyGuiLine>()->Points().size(), 5u);
}
