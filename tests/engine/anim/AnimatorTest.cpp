/*
 * Plays the states of a controller resource on a small UI tree and reads the animated values back
 * from its transforms, graphics and groups. Play applies a state's first frame at once, and Step
 * then moves time on in quarter seconds. The expected numbers come from the keys in the resource
 * at POPUP, so the two have to change together. Loading faults and missing states or targets are
 * checked through the captured log.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <cmath>

using namespace engine;

namespace {
// A quarter is exact in binary, so adding steps brings no rounding. It also has to stay within
// Time::MAX_DELTA, or frames would be cut short.
constexpr double STEP = 0.25;
constexpr const char* POPUP = "Tests/Anim/Popup";

// Popup > Container (CanvasGroup) > Title (Graphic), Popup > Badge: what the test controller animates.
class AnimatorTest : public EngineTest {
protected:
    // Object names matter here: tracks find their targets by path below the animator, such as
    // "Container/Title".
    void SetUp() override
    {
        EngineTest::SetUp();
        Root = GameObject::CreateUI("Popup");
        Container = GameObject::CreateUI("Container", Root->GetTransform());
        Group = Container->AddComponent<CanvasGroup>();
        Title = GameObject::CreateUI("Title", Container->GetTransform())->AddComponent<Graphic>();
        Badge = GameObject::CreateUI("Badge", Root->GetTransform());
    }

    // On an active object the animator is in the controller's default state when this returns.
    static Animator* AddAnimator(GameObject* go)
    {
        auto* animator = go->AddComponent<Animator>();
        animator->SetController(Resources::Load<AnimatorController>(POPUP));
        return animator;
    }

    // Reading x is enough, because the test controller scales all axes alike.
    float Scale() const { return Root->GetTransform()->LocalScale().x; }

    // Plain pointers to objects that live in the scene; the fixture does not delete them.
    GameObject* Root {};
    GameObject* Container {};
    CanvasGroup* Group {};
    Graphic* Title {};
    GameObject* Badge {};
};
} // namespace

TEST_F(AnimatorTest, ControllerLoadsStatesWithTheirSettings)
{
    auto controller = Resources::Load<AnimatorController>(POPUP);
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->DefaultState(), "Idle");
    ASSERT_EQ(controller->States().size(), 4u);
    const AnimatorState* spin = controller->FindState("Spin");
    ASSERT_TRUE(spin);
    EXPECT_TRUE(spin->Loop);
    EXPECT_FLOAT_EQ(spin->Duration, 2.0f); // from its last key
    EXPECT_FLOAT_EQ(controller->FindState("Hide")->Speed, 2.0f);
    // State names are matched with case, so "show" is not "Show".
    EXPECT_FALSE(controller->FindState("show"));
    // A good controller must load without any warning, which keeps the warnings in the next test
    // meaningful.
    EXPECT_TRUE(Logs.Lines().empty());
}

TEST_F(AnimatorTest, BrokenPartsAreLeftOutWithAWarning)
{
    // A file that is broken as a whole gives null, unlike the faulty parts below, which are
    // dropped one by one.
    EXPECT_FALSE(Resources::Load<AnimatorController>("Tests/Anim/Broken"));
    EXPECT_TRUE(Logs.Contains("[AnimatorController] Load(): \"Tests/Anim/Broken\" is not a valid controller"));

    // The nameless state goes, and so does the track with the unknown property "size". Of the
    // alpha keys the first has the wrong shape and the second no time, so the third remains. The
    // "active" track loses its only key, as 1 is not a boolean, and is then dropped for having
    // none.
    auto data = nlohmann::json::parse(R"({
        "defaultState": "Missing",
        "states": [
            { "duration": 1 },
            { "name": "Good", "tracks": [
                { "property": "size", "keys": [ { "t": 0, "value": 1 } ] },
                { "property": "alpha", "keys": [ { "t": 0, "value": [1, 2] }, { "value": 1 }, { "t": 0.5, "value": 1, "ease": "Wobbly" } ] },
                { "property": "active", "keys": [ { "t": 0, "value": 1 } ] } ] } ] })");
    auto controller = AnimatorController::Parse(data, "Inline");
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->States().size(), 1u);
    EXPECT_EQ(controller->DefaultState(), "Good");
    const AnimatorState& good = controller->States()[0];
    ASSERT_EQ(good.Tracks.size(), 1u);
    EXPECT_EQ(good.Tracks[0].Keys.size(), 1u);
    // An unknown ease costs only the curve: the key itself is kept.
    EXPECT_EQ(good.Tracks[0].Keys[0].EaseIn, Ease::Linear);
    for (const char* line : {
             "\"Inline\": state 0 has no name",
             "state \"Good\" has a track without a known property",
             "track alpha on \"\": a key's value does not fit the property",
             "track alpha on \"\": a key needs a time \"t\" and a \"value\"",
             "unknown ease \"Wobbly\", linear used",
             "state \"Good\" has a track on \"\" without keys",
             "no default state \"Missing\", the first state is used",
         })
        EXPECT_TRUE(Logs.Contains(line)) << line;
}

TEST_F(AnimatorTest, PlayShowsTheFirstFrameAtOnceAndTimeAdvancesPerFrame)
{
    Animator* animator = AddAnimator(Root);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Entering the default state leaves the scale as it was.
    EXPECT_EQ(Scale(), 1.0f);

    animator->Play("Show");
    // No Step has run yet. Without this immediate write the old pose would be on screen until the
    // next frame.
    EXPECT_EQ(Root->GetTransform()->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(Title->Alpha(), 0.0f);
    EXPECT_EQ(Group->Alpha(), 0.0f);
    EXPECT_EQ(Container->GetRectTransform()->AnchoredPosition(), glm::vec2(0, -100));
    EXPECT_FALSE(Badge->ActiveSelf());
    EXPECT_EQ(animator->GetCurrentStateNormalizedTime(), 0.0f);
    EXPECT_TRUE(animator->IsPlaying("Show"));

    Step(1, STEP);
    // Show lasts one second, so each step adds a quarter.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(Scale(), 0.25f);
    EXPECT_FLOAT_EQ(Title->Alpha(), 0.25f); // InQuad halfway to its key
    EXPECT_FALSE(Badge->ActiveSelf());
    Step(1, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.5f);
    // A flag cannot be blended: it stays off at 0.25 and switches when time reaches its key at
    // 0.5.
    EXPECT_TRUE(Badge->ActiveSelf());
    EXPECT_FLOAT_EQ(Title->Alpha(), 1.0f);
    Step(2, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 1.0f);
    EXPECT_EQ(Root->GetTransform()->LocalScale(), glm::vec3(1.0f));
    // At its end a state no longer counts as playing, though it remains the current one.
    EXPECT_FALSE(animator->IsPlaying("Show"));

    // Ended: it holds at 1 and leaves the animated values to others.
    Root->GetTransform()->SetLocalScale(glm::vec3(3.0f));
    Step(4, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 1.0f);
    EXPECT_EQ(Scale(), 3.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Show");

    // Playing the current state again restarts it and takes the scale back from the value set
    // above.
    animator->Play("Show");
    EXPECT_EQ(animator->GetCurrentStateNormalizedTime(), 0.0f);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(AnimatorTest, LoopingStateCountsLoopsInItsNormalizedTime)
{
    Animator* animator = AddAnimator(Root);
    animator->Play("Spin");
    EXPECT_EQ(Title->GetColor(), glm::vec4(1, 0, 0, 1));
    // Three seconds of a two-second loop give 1.5: one whole loop and half of the next. The whole
    // part is kept, so callers can tell how many loops have passed.
    Step(12, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 1.5f);
    EXPECT_TRUE(animator->IsPlaying("Spin"));
    // Halfway through the turn the angle may read as 180 or -180, which are the same rotation.
    EXPECT_NEAR(std::abs(Container->GetTransform()->LocalEulerAngles().z), 180.0f, 1e-3f);
    glm::vec4 color = Title->GetColor();
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(color.b, 0.5f, 1e-5f);
    EXPECT_NEAR(color.a, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedsMultiplyAndUnscaledTimeIgnoresTheTimeScale)
{
    Animator* animator = AddAnimator(Root);
    // 0.5 here times the state's own 2 gives normal speed, so a quarter second is half of this
    // half-second state.
    animator->SetSpeed(0.5f);
    animator->Play("Hide"); // its own speed is 2
    Step(1, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(Root->GetTransform()->LocalPosition().y, 25.0f);

    // With the scale at 0 the default mode stands still; after the switch to unscaled time the
    // same step finishes the state.
    Time::SetTimeScale(0);
    Step(1, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.5f);
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    Step(1, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, MissingStateWarnsAndReadsAsEnded)
{
    Animator* animator = AddAnimator(Root);
    animator->Play("Show");
    animator->Play("Nope");
    EXPECT_TRUE(Logs.Contains("[Animator] Play(): no state \"Nope\" in \"Tests/Anim/Popup\""));
    // Reading as ended lets code that waits for the end go on instead of waiting forever.
    EXPECT_GE(animator->GetCurrentStateNormalizedTime(), 1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_FALSE(animator->IsPlaying("Nope"));
    EXPECT_FALSE(animator->HasState("Nope"));
    EXPECT_TRUE(animator->HasState("Show"));
    Step(2, STEP);
    // The failed Play stops Show but does not undo the first frame it had already written.
    EXPECT_EQ(Scale(), 0.0f);

    // Without a controller the message names the object instead of a resource.
    Animator* bare = Badge->AddComponent<Animator>();
    bare->Play("Show");
    EXPECT_TRUE(Logs.Contains("[Animator] Play(): no state \"Show\" and no controller on \"Badge\""));
    EXPECT_GE(bare->GetCurrentStateNormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, AdvancesOnlyWhileEnabledOnAnActiveObject)
{
    Root->SetActive(false);
    Animator* animator = AddAnimator(Root);
    animator->Play("Show");
    // Even on an inactive object Play writes the first frame at once.
    EXPECT_EQ(Scale(), 0.0f);
    // Two seconds, longer than Show lasts, and still no time passes for it.
    Step(8, STEP);
    EXPECT_EQ(animator->GetCurrentStateNormalizedTime(), 0.0f);

    // The state asked for while inactive is the one entered on activation.
    Root->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    Step(1, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.25f);

    animator->SetEnabled(false);
    // A disabled animator keeps its state and time, and a whole second changes neither.
    Step(4, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.25f);
    // Enabled again it starts over in its default state.
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, StatePlayedDuringAFrameAdvancesFromTheNext)
{
    Animator* animator = AddAnimator(Root);
    // The hook calls Play in the middle of the first frame. If that frame's time counted, the
    // state would already read 0.25 and its opening pose would be lost.
    auto playing = App::AddHook(FramePhase::EventSystem, [&] {
        if (Time::FrameCount() == 1)
            animator->Play("Show");
    });
    Step(1, STEP);
    EXPECT_EQ(animator->GetCurrentStateNormalizedTime(), 0.0f);
    Step(1, STEP);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, TemplateGivesTheControllerAndCopiesKeepIt)
{
    auto view = Resources::Load<Template>("Tests/Anim/PopupView");
    ASSERT_TRUE(view);
    GameObject* popup = Instantiate(view);
    auto* animator = popup->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    ASSERT_TRUE(animator->Controller());
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    // The template's Title has no Graphic: that track is skipped, the others play.
    animator->Play("Show");
    EXPECT_TRUE(Logs.Contains("[Animator] Play(): state \"Show\" finds no Graphic at \"Container/Title\" under \"PopupView\""));
    // Container's group is at the state's first key, which proves the remaining tracks were
    // applied.
    EXPECT_EQ(popup->GetTransform()->Find("Container")->GetComponent<CanvasGroup>()->Alpha(), 0.0f);

    GameObject* copy = Instantiate(popup);
    // Both animators point to the same controller object, not to equal copies.
    EXPECT_EQ(copy->GetComponent<Animator>()->Controller(), animator->Controller());
}
