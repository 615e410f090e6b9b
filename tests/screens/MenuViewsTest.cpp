/*
 * Checks small looping and one-shot animations by stepping a fixed number of frames and reading
 * positions, scales and alpha at chosen moments. The start icons are built directly in code, while
 * the fingers and the face come from JSON templates that the fixture writes into a temporary
 * resource folder. The face also takes its timings from scripted random draws, so its sample times
 * can be worked out beforehand.
 */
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
#include "game/FingerSwipeView.h"
#include "game/StartIconView.h"
#include "game/ValentinePieceImageView.h"
#include "game/ValentineStartIconView.h"

#include <optional>

using namespace Tandeo;

namespace {

// The marker positions are the source of the numbers in the finger test: Mid gives the swipe its
// pressed height of -30, while End gives the tap its -40 and the swipe its final x of 200.
const char* FINGERS = R"({ "name": "Fingers", "components": [ { "type": "RectTransform" } ], "children": [
    { "name": "Start", "components": [ { "type": "RectTransform", "anchoredPosition": [0, 0] } ] },
    { "name": "Mid", "components": [ { "type": "RectTransform", "anchoredPosition": [0, -30] } ] },
    { "name": "End", "components": [ { "type": "RectTransform", "anchoredPosition": [200, -40] } ] },
    { "name": "Click", "components": [ { "type": "RectTransform" },
        { "type": "Tandeo::FingerClickView", "_trfStart": { "ref": "Start" }, "_trfEnd": { "ref": "End" } } ] },
    { "name": "Swipe", "components": [ { "type": "RectTransform" },
        { "type": "Tandeo::FingerSwipeView", "_trfStart": { "ref": "Start" }, "_trfMid": { "ref": "Mid" }, "_trfEnd": { "ref": "End" } } ] } ] })";

// The root starts inactive so that the test decides when the animation begins, and Mouth starts
// inactive so that finding it active proves the view switched it on.
const char* FACE = R"({ "name": "Face", "active": false, "components": [ { "type": "RectTransform" },
    { "type": "Tandeo::ValentinePieceImageView", "_trfEyeOpen": { "ref": "EyeOpen" }, "_trfEyeClose": { "ref": "EyeClose" },
      "_imgBlushLeft": { "ref": "BlushLeft" }, "_imgBlushRight": { "ref": "BlushRight" }, "_trfMouth": { "ref": "Mouth" } } ],
  "children": [
    { "name": "EyeOpen", "components": [ { "type": "RectTransform" } ] },
    { "name": "EyeClose", "components": [ { "type": "RectTransform" } ] },
    { "name": "BlushLeft", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
    { "name": "BlushRight", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
    { "name": "Mouth", "active": false, "components": [ { "type": "RectTransform" } ] } ] })";

class MenuViewsTest : public EngineTest {
protected:
    static constexpr int FPS = 60;

    void SetUp() override
    {
        EngineTest::SetUp();
        // The folder is created after the base SetUp and dropped after the base TearDown, so the
        // template files exist for as long as the engine runs.
        Files.emplace(DataDir / "res");
        Files->Write("Templates/Fingers.json", FINGERS);
        Files->Write("Templates/Face.json", FACE);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        Files.reset();
    }

    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.45 s becomes 27 frames and 1.15 s becomes 69.
    static void Seconds(float seconds) { Step(static_cast<int>(seconds * FPS + 0.5f)); }
    static float Y(engine::GameObject* go) { return go->GetTransform()->LocalPosition().y; }
    // Resources are named without the extension, so "Fingers" loads the file written as
    // Templates/Fingers.json.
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
    // An uninterrupted first run would still be holding the icon near 0 about now, so a height
    // clearly below that shows the restart took over.
    Seconds(0.1f);
    EXPECT_LT(Y(go), -1.0f) << "the earlier sequence no longer holds it up";
    // Together with the 0.1 s above this makes 1.1 s since the restart, just past the 1.05 s
    // duration.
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
    // 1.15 s lies between the plain icon's 1.05 s and this one's 1.35 s; the next 0.3 s brings the
    // total to 1.45 s, past the end.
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

    // Switching off and on in the middle of a loop must discard the old progress, which had left
    // the swipe at x 200.
    for (auto* finger : { click, swipe }) {
        finger->SetActive(false);
        finger->SetActive(true);
    }
    EXPECT_EQ(click->GetTransform()->LocalScale(), glm::vec3(1)) << "the tapping finger is back at rest at once";
    EXPECT_NEAR(Y(click), 0, 0.01f);
    // After 0.2 s the swipe should be partly pressed, between -1 and -30, and not yet dragged
    // sideways, so x is still near 0.
    Seconds(0.2f);
    EXPECT_LT(swipe->GetTransform()->LocalPosition().x, 1.0f) << "the swipe starts over from the start marker";
    EXPECT_LT(Y(swipe), -1.0f);
    EXPECT_GT(Y(swipe), -30.0f);
    EXPECT_TRUE(click->GetComponent<FingerClickView>()->IsAnimating());

    // Destroys the objects while their loops are running; the frames that follow would expose a
    // loop that still touched them.
    engine::DestroyImmediate(root);
    Seconds(2.0f);
    SUCCEED() << "running loops end with their objects";
}

TEST_F(MenuViewsTest, ThePieceFaceBlinksBlushesAndHasOneDeepBlushPerRound)
{
    // The deep blush in the first pass; every timing at a round value.
    std::vector<RandomDraw> script = { RandomDraw::Int(0) };
    // Appends the draws of one pass in the order the view asks for them. A deep pass takes 8
    // values and a plain one 10, because the plain one has an extra float and an integer before
    // the closing float.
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
    // The script must be complete and in place before the face is activated, since activation
    // already draws for all passes.
    ScriptedRandomScope random(script);
    auto* face = Make("Face");
    auto* view = face->GetComponent<ValentinePieceImageView>();
    face->SetActive(true);
    // The first request being the integer from the range 0 to 3 confirms that the leading Int(0)
    // chose the pass and that the floats after it line up.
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
    // One integer plus 8, 10 and 10 draws makes 29; a different count would mean that the view
    // drew more or fewer values than scripted.
    EXPECT_EQ(random.Draws().size(), script.size()) << "all three passes drawn when the face was shown";

    face->SetActive(false);
    EXPECT_FALSE(view->IsAnimating());
}
