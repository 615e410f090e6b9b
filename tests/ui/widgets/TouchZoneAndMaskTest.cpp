/*
 * Tests two widgets on a canvas that the fixture builds for each test. The touch zone is driven by
 * simulated taps and judged by the recorded event names and its empty mesh. The mask is
 * instantiated from a JSON template and judged by the values found in the alpha mask material two
 * frames later.
 */
#include "engine/events/UiTest.h"

#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "framework/MyResourceManager.h"
#include "framework/ui/MyGuiMask.h"
#include "framework/ui/MyGuiTouchZone.h"

#include <nlohmann/json.hpp>

using MyClasses::MyResourceManager;
using MyClasses::UI::MyGuiMask;
using MyClasses::UI::MyGuiTouchZone;

namespace {

class TouchZoneAndMaskTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("Canvas")->GetGameObject();
    }

    engine::GameObject* Canvas { nullptr };
};

void ExpectVector(const glm::vec4& actual, const glm::vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST_F(TouchZoneAndMaskTest, TouchZoneCatchesTapsWithoutDrawingAnything)
{
    auto* zone = engine::GameObject::CreateUI("Zone", Canvas->GetTransform());
    Place(zone, { 100, 100 }, { 200, 80 });
    auto* graphic = zone->AddComponent<MyGuiTouchZone>();
    Record(zone);
    Step();

    EXPECT_TRUE(graphic->Mesh().Vertices.empty());
    // The first tap falls in the zone and the second far outside it, so the expected list holds
    // the events of a single tap.
    Tap({ 150, 120 });
    Tap({ 400, 400 });
    EXPECT_EQ(Events, (std::vector<std::string> { "Zone:enter", "Zone:down", "Zone:init", "Zone:up", "Zone:click", "Zone:exit" }));
}

TEST_F(TouchZoneAndMaskTest, MaskWritesItsRectInTheGraphicsNormalizedCoordinates)
{
    struct Case {
        const char* Name;
        nlohmann::json MaskRect;
        glm::vec2 Min, Max, AlphaUV;
    };
    // The graphic is 200 x 100 and Area is 100 x 50 at its centre, so the margins are 50/200 and
    // 25/100, both 0.25. In both rows AlphaUV equals Max minus Min, here 0.75 - 0.25 = 0.5.
    const Case cases[] = {
        { "own rect", nullptr, { 0, 0 }, { 1, 1 }, { 1, 1 } },
        { "centred rect of half the size", { { "ref", "Area" } }, { 0.25f, 0.25f }, { 0.75f, 0.75f }, { 0.5f, 0.5f } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        nlohmann::json mask = { { "type", "MyClasses::UI::MyGuiMask" } };
        if (!c.MaskRect.is_null())
            mask["mMaskRect"] = c.MaskRect;
        engine::Template t;
        t.Root = { { "name", "Masked" },
            { "components", { { { "type", "RectTransform" }, { "sizeDelta", { 200, 100 } } }, { { "type", "Image" } }, mask } },
            { "children", { { { "name", "Area" }, { "components", { { { "type", "RectTransform" }, { "sizeDelta", { 100, 50 } } } } } } } } };
        auto* masked = engine::Instantiate(t, Canvas->GetTransform());
        Step(2);

        auto material = MyResourceManager::GetMaterialAlphaMask();
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(masked->GetComponent<engine::Image>()->GetMaterial(), material);
        ExpectVector(material->GetVector("_Min"), c.Min);
        ExpectVector(material->GetVector("_Max"), c.Max);
        ExpectVector(material->GetVector("_AlphaUV"), c.AlphaUV);
        EXPECT_EQ(material->GetInt("_FlipAlphaMask", -1), 0);
        // The material comes from a static getter, not from this object, so the mask is removed
        // before the next case sets up another one.
        engine::DestroyImmediate(masked);
    }
}
