#include "support/EngineTest.h"
#include "support/ResourceDir.h"
#include "support/ScriptedRandom.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "framework/MyUtilities.h"
#include "game/FingerClickView.h"
#include "engine/anim/Animator.h"
#include "game/FingerSwipeView.h"
#include "game/NewYearFireworkEvent.h"
#include "game/SoulBandPlayer.h"
#include "game/StartIconView.h"
#include "game/ValentinePieceImageView.h"
#include "game/ValentineStartIconView.h"

#include <optional>
#include <string>

using namespace Tandeo;

namespace {

const char* FINGERS = R"({ "name": "Fingers", "components": [ { "type": "RectTransform" } ], "children": [
    { "name": "Start", "components": [ { "type": "RectTransform", "anchoredPosition": [0, 0] } ] },
    { "name": "Mid", "components": [ { "type": "RectTransform", "anchoredPosition": [0, -30] } ] },
    { "name": "End", "components": [ { "type": "RectTransform", "anchoredPosition": [200, -40] } ] },
    { "name": "Click", "components": [ { "type": "RectTransform" },
        { "type": "Tandeo::FingerClickView", "_trfStart": { "ref": "Start" }, "_trfEnd": { "ref": "End" } } ] },
    { "name": "Swipe", "components": [ { "type": "RectTransform" },
        { "type": "Tandeo::FingerSwipeView", "_trfStart": { "ref": "Start" }, "_trfMid": { "ref": "Mid" }, "_trfEnd": { "ref": "End" } } ] } ] })";

const char* FACE = R"({ "name": "Face", "active": false, "components": [ { "type": "RectTransform" },
    { "type": "Tandeo::ValentinePieceImageView", "_trfEyeOpen": { "ref": "EyeOpen" }, "_trfEyeClose": { "ref": "EyeClose" },
      "_imgBlushLeft": { "ref": "BlushLeft" }, "_imgBlushRight": { "ref": "BlushRight" }, "_trfMouth": { "ref": "Mouth" } } ],
  "children": [
    { "name": "EyeOpen", "components": [ { "type": "RectTransform" } ] },
    { "name": "EyeClose", "components": [ { "type": "RectTransform" } ] },
    { "name": "BlushLeft", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
    { "name": "BlushRight", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
    { "name": "Mouth", "active": false, "components": [ { "type": "RectTransform" } ] } ] })";

// A root with `count` children "P0".. and one component of `type` whose list field `list` names them all;
// `extra` adds more fields.
std::string WithChildren(const char* type, const char* list, int count, const std::string& extra)
{
    std::string refs, children;
    for (int i = 0; i < count; ++i) {
        const std::string name = "P" + std::to_string(i);
        refs += std::string(i ? ", " : "") + R"({ "ref": ")" + name + R"(" })";
        children += std::string(i ? ", " : "") + R"({ "name": ")" + name + R"(", "components": [ { "type": "RectTransform", "anchoredPosition": [)"
            + std::to_string(10 * i) + R"(, 0] } ] })";
    }
    return R"({ "name": "Root", "active": false, "components": [ { "type": "RectTransform" }, { "type": "Animator" }, { "type": ")" + std::string(type)
        + R"(", ")" + list + R"(": [)" + refs + "]" + extra + R"( } ], "children": [)" + children + "] }";
}

class MenuViewsTest : public EngineTest {
protected:
    static constexpr int FPS = 60;

    void SetUp() override
    {
        EngineTest::SetUp();
        Files.emplace(DataDir / "res");
        Files->Write("Templates/Fingers.json", FINGERS);
        Files->Write("Templates/Face.json", FACE);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        Files.reset();
    }

    static void Seconds(float seconds) { Step(static_cast<int>(seconds * FPS + 0.5f)); }
    static float Y(engine::GameObject* go) { return go->GetTransform()->LocalPosition().y; }
    static engine::GameObject* Make(const char* name) { return engine::Instantiate(engine::Resources::Load<engine::Template>(std::string("Templates/") + name)); }
    static engine::GameObject* Child(engine::GameObject* root, const char* path) { return MyClasses::MyUtilities::FindObject(root, path); }

    std::optional<ResourceDir> Files;
};

} // namespace

TEST_F(MenuViewsTest, AStartIconWaitsHiddenPopsUpAndDropsBack)
{
    auto* go = engine::GameObject::CreateUI("Icon");
    auto* icon = go->AddComponent<StartIconView>();
    EXPECT_FALSE(go->ActiveSelf()) << "it waits for someone to show it";
    EXPECT_FLOAT_EQ(icon->Duration(), 1.05f);

    go->SetActive(true);
    EXPECT_FLOAT_EQ(Y(go), StartIconView::HIDDEN_Y);
    Seconds(0.5f);
    EXPECT_NEAR(Y(go), 0, 0.5f) << "up and holding";
    go->SetActive(false);
    EXPECT_FALSE(icon->IsAnimating()) << "deactivated in the middle, it stops";
    go->SetActive(true);
    EXPECT_FLOAT_EQ(Y(go), StartIconView::HIDDEN_Y) << "activated again, it starts over from below";
    Seconds(0.1f);
    EXPECT_LT(Y(go), -1.0f) << "the earlier sequence no longer holds it up";
    Seconds(1.0f);
    EXPECT_NEAR(Y(go), StartIconView::HIDDEN_Y, 0.5f);
    EXPECT_FALSE(icon->IsAnimating());
}

TEST_F(MenuViewsTest, TheFestiveIconStaysUpLongerAndEndsAtItsResting)
{
    auto* go = engine::GameObject::CreateUI("Icon");
    auto* icon = go->AddComponent<ValentineStartIconView>();
    EXPECT_FLOAT_EQ(icon->Duration(), 1.35f);
    go->SetActive(true);
    EXPECT_EQ(go->GetTransform()->LocalScale(), glm::vec3(1.1f));
    Seconds(1.15f);
    EXPECT_NEAR(Y(go), 0, 0.5f) << "still up after the plain icon would have gone";
    EXPECT_NEAR(go->GetTransform()->LocalScale().y, 1.2f, 0.01f) << "stretched while up";
    Seconds(0.3f);
    EXPECT_NEAR(Y(go), StartIconView::HIDDEN_Y, 0.5f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().y, 1.1f, 0.01f);
}

TEST_F(MenuViewsTest, FingersLoopFromTheirStartMarkerAndStartOverWhenShownAgain)
{
    auto* root = Make("Fingers");
    auto* click = Child(root, "Click");
    auto* swipe = Child(root, "Swipe");
    Step();
    Seconds(0.45f);
    EXPECT_NEAR(Y(click), -40, 0.5f) << "pressed down to the end marker's height";
    EXPECT_NEAR(click->GetTransform()->LocalScale().x, 0.8f, 0.01f);
    EXPECT_NEAR(Y(swipe), -30, 0.5f) << "pressed down to the middle marker";
    Seconds(1.45f);
    EXPECT_NEAR(swipe->GetTransform()->LocalPosition().x, 200, 0.5f) << "dragged to the end marker";

    for (auto* finger : { click, swipe }) {
        finger->SetActive(false);
        finger->SetActive(true);
    }
    EXPECT_EQ(click->GetTransform()->LocalScale(), glm::vec3(1)) << "the tapping finger is back at rest at once";
    EXPECT_NEAR(Y(click), 0, 0.01f);
    Seconds(0.2f);
    EXPECT_LT(swipe->GetTransform()->LocalPosition().x, 1.0f) << "the swipe starts over from the start marker";
    EXPECT_LT(Y(swipe), -1.0f);
    EXPECT_GT(Y(swipe), -30.0f);
    EXPECT_TRUE(click->GetComponent<FingerClickView>()->IsAnimating());

    engine::DestroyImmediate(root);
    Seconds(2.0f);
    SUCCEED() << "running loops end with their objects";
}

TEST_F(MenuViewsTest, ThePieceFaceBlinksBlushesAndHasOneDeepBlushPerRound)
{
    // The deep blush in the first pass; every timing at a round value.
    std::vector<RandomDraw> script = { RandomDraw::Int(0) };
    auto pass = [&script](bool isDeep) {
        for (float value : { 0.2f, 0.25f, 0.5f, 0.15f, 0.25f, 1.0f, 1.0f })
            script.push_back(RandomDraw::Float(value));
        if (!isDeep) {
            script.push_back(RandomDraw::Float(1.0f));
            script.push_back(RandomDraw::Int(50));
        }
        script.push_back(RandomDraw::Float(2.0f));
    };
    pass(true);
    pass(false);
    pass(false);
    ScriptedRandomScope random(script);
    auto* face = Make("Face");
    auto* view = face->GetComponent<ValentinePieceImageView>();
    face->SetActive(true);
    EXPECT_EQ(random.Draws().front(), RandomDraw::IntIn(0, 3));
    auto* eyesOpen = Child(face, "EyeOpen");
    auto* blush = Child(face, "BlushLeft")->GetComponent<engine::Image>();
    Step();
    EXPECT_TRUE(eyesOpen->ActiveSelf());
    EXPECT_FLOAT_EQ(blush->Alpha(), 0.3f);
    EXPECT_TRUE(Child(face, "Mouth")->ActiveSelf());

    // Pass one: smile until 0.65 s, first blink from 0.9 s to 1.1 s, the deep blush from 3.95 s.
    Seconds(0.95f);
    EXPECT_FALSE(eyesOpen->ActiveSelf());
    EXPECT_TRUE(Child(face, "EyeClose")->ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(eyesOpen->ActiveSelf());
    Seconds(3.3f);
    EXPECT_FALSE(eyesOpen->ActiveSelf()) << "eyes closed through the deep blush";
    EXPECT_NEAR(blush->Alpha(), 1.0f, 0.01f);
    Seconds(2.3f);
    EXPECT_TRUE(eyesOpen->ActiveSelf()) << "the second pass starts afresh";
    EXPECT_NEAR(blush->Alpha(), 0.3f, 0.05f);
    EXPECT_EQ(random.Draws().size(), script.size()) << "all three passes drawn when the face was shown";

    face->SetActive(false);
    EXPECT_FALSE(view->IsAnimating());
}

TEST_F(MenuViewsTest, TheFramePlayerStartsAnywhereButLastAndCopesWithShortOrders)
{
    struct Case {
        const char* Order;
        int Players;
        // The upper bound of the one draw, or 0 for no draw.
        int Bound;
        int Draw;
        int Shown;
    };
    const Case cases[] = {
        { "[2, 0, 1]", 3, 2, 1, 0 },
        { "[2]", 3, 0, 0, 2 },
        { "[]", 3, 0, 0, -1 },
        { "[0, 7]", 3, 1, 0, 0 },
        // An entry beyond int is left out when the order is read.
        { "[1, 5000000000, 0]", 2, 1, 0, 1 },
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Order);
        const std::string name = "Band" + std::to_string(made++);
        Files->Write("Templates/" + name + ".json", WithChildren("Tandeo::SoulBandPlayer", "_goPlayers", c.Players,
            std::string(R"(, "_frameTime": 0.5, "_sequencePlayerIndexes": )") + c.Order));
        ScriptedRandomScope random(c.Bound > 0 ? std::vector<RandomDraw> { RandomDraw::Int(c.Draw) } : std::vector<RandomDraw> {});
        auto* root = Make(name.c_str());
        auto* band = root->GetComponent<SoulBandPlayer>();
        root->SetActive(true);
        const auto expected = c.Bound > 0 ? std::vector<RandomDraw> { RandomDraw::IntIn(0, c.Bound) } : std::vector<RandomDraw> {};
        EXPECT_EQ(random.Draws(), expected) << "one draw, and only when there is a choice";
        EXPECT_EQ(band->ShownPlayer(), c.Shown < 0 ? nullptr : Child(root, ("P" + std::to_string(c.Shown)).c_str()));
        for (int i = 0; i < c.Players; ++i)
            EXPECT_EQ(Child(root, ("P" + std::to_string(i)).c_str())->ActiveSelf(), i == c.Shown);
        Seconds(1.6f);
        SUCCEED() << "frames go on without reading past the order";
        engine::DestroyImmediate(root);
    }
}

TEST_F(MenuViewsTest, TheFramePlayerWrapsAroundItsOrder)
{
    Files->Write("Templates/Band.json", WithChildren("Tandeo::SoulBandPlayer", "_goPlayers", 3, R"(, "_frameTime": 0.5, "_sequencePlayerIndexes": [2, 0, 1])"));
    ScriptedRandomScope random({ RandomDraw::Int(1) });
    auto* root = Make("Band.json");
    auto* band = root->GetComponent<SoulBandPlayer>();
    root->SetActive(true);
    std::vector<size_t> places;
    for (int i = 0; i < 3; ++i) {
        places.push_back(band->SequencePlayerIndex());
        Seconds(0.5f);
    }
    EXPECT_EQ(places, (std::vector<size_t> { 1, 2, 0 }));
    EXPECT_EQ(band->ShownPlayer(), Child(root, "P0"));
}

TEST_F(MenuViewsTest, FireworksSwapOnlyWhatExistsAndResumeAfterTheirPause)
{
    Files->Write("Templates/Fireworks7.json", WithChildren("Tandeo::NewYearFireworkEvent", "_goFireworks", 7, R"(, "_animator": { "ref": "" })"));
    Files->Write("Templates/Fireworks3.json", WithChildren("Tandeo::NewYearFireworkEvent", "_goFireworks", 3, R"(, "_animator": { "ref": "" })"));
    auto xs = [](engine::GameObject* root, int count) {
        std::vector<float> values;
        for (int i = 0; i < count; ++i)
            values.push_back(Child(root, ("P" + std::to_string(i)).c_str())->GetTransform()->LocalPosition().x);
        return values;
    };
    auto* seven = Make("Fireworks7.json");
    seven->SetActive(true);
    auto* fireworks = seven->GetComponent<NewYearFireworkEvent>();
    const auto start = xs(seven, 7);
    fireworks->Swap();
    EXPECT_EQ(xs(seven, 7), (std::vector<float> { 10, 50, 30, 20, 60, 40, 0 }));
    fireworks->Swap();
    EXPECT_NE(xs(seven, 7), start) << "the exchanges are not their own inverse";

    auto* three = Make("Fireworks3.json");
    three->SetActive(true);
    three->GetComponent<NewYearFireworkEvent>()->Swap();
    EXPECT_EQ(xs(three, 3), (std::vector<float> { 10, 0, 20 })) << "only the pairs the template has are exchanged";

    ScriptedRandomScope random({ RandomDraw::Float(1.0f), RandomDraw::Float(2.0f) });
    auto* animator = seven->GetComponent<engine::Animator>();
    fireworks->Delay();
    EXPECT_EQ(random.Draws().front(), RandomDraw::FloatIn(0.5f, 3.0f));
    EXPECT_FALSE(animator->Enabled());
    Seconds(1.1f);
    EXPECT_TRUE(animator->Enabled()) << "on again after the drawn pause";

    fireworks->Delay();
    engine::DestroyImmediate(seven);
    Seconds(2.5f);
    SUCCEED() << "a pause that ends after the fireworks are gone finds nothing to switch on";
}
