/*
 * Builds tweens and sequences on fresh objects, moves time with Step and checks both the animated
 * values and the order in which callbacks ran. A tween is configured through chained calls on its
 * handle, begins to move on a later frame and leaves the handle inactive once it ends, is killed
 * or loses its target. A sequence places such tweens and callbacks on one timeline and drives them
 * as a whole. Fixture helpers create the targets and record callback names in Events.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <optional>

using namespace engine;

namespace {
// Exact in binary, so steps add up to whole and half seconds without drift.
constexpr double STEP = 0.25;

class TweenTest : public EngineTest {
protected:
    Transform* NewTarget(const char* name = "Target") { return GameObject::Create(name)->GetTransform(); }
    static float X(const Transform* t) { return t->LocalPosition().x; }
    // Makes a callback that appends the given name to Events. It keeps its own copy of the name
    // but reaches Events through the fixture, so it must not run after the test is over.
    std::function<void()> Note(std::string event)
    {
        return [this, event] { Events.push_back(event); };
    }

    // Names in the order the callbacks ran. Tests that loop over cases clear it for each one.
    std::vector<std::string> Events;
};

using Strings = std::vector<std::string>;
} // namespace

TEST_F(TweenTest, EasesShapeTheValueAndTheEndIsExact)
{
    struct Case {
        // Empty means SetEase is not called, so that row checks the built-in default.
        std::optional<Ease> Curve;
        float AtQuarter, AtHalf;
    };
    const Case cases[] = {
        { std::nullopt, 43.75f, 75.0f }, // the default, OutQuad
        { Ease::Linear, 25.0f, 50.0f },
        { Ease::InCubic, 1.5625f, 12.5f },
        { Ease::OutBounce, 47.265625f, 76.5625f },
    };
    // Paired with cases by index, so both have to stay in the same order.
    std::vector<std::pair<Transform*, Tween>> running;
    for (auto& c : cases) {
        Transform* t = NewTarget();
        Tween tween = Tweens::LocalMove(t, { 100, 0, 0 }, 1.0f);
        if (c.Curve)
            tween.SetEase(*c.Curve);
        running.emplace_back(t, tween);
    }
    Step(1, STEP);
    for (size_t i = 0; i < running.size(); ++i)
        EXPECT_NEAR(X(running[i].first), cases[i].AtQuarter, 1e-3f) << i;
    Step(1, STEP);
    for (size_t i = 0; i < running.size(); ++i)
        EXPECT_NEAR(X(running[i].first), cases[i].AtHalf, 1e-3f) << i;
    Step(2, STEP);
    for (auto& [t, tween] : running) {
        // Exact equality on purpose: the last frame must land on the given end, not on a value
        // close to it.
        EXPECT_EQ(t->LocalPosition(), glm::vec3(100, 0, 0));
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, CallbacksRunInOrderAndAnEndedHandleDoesNothing)
{
    Transform* t = NewTarget();
    Tween tween = Tweens::Scale(t, 2.0f, 0.5f)
                      .OnStart(Note("start"))
                      .OnUpdate(Note("update"))
                      .OnStepComplete(Note("step"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
    // Building a tween runs none of its callbacks, not even OnStart.
    EXPECT_TRUE(Events.empty());
    Step(1, STEP);
    EXPECT_EQ(Events, (Strings { "start", "update" }));
    // The tween lasts 0.5 s and ends on the first of these steps; the other two must add nothing.
    Step(3, STEP);
    EXPECT_EQ(Events, (Strings { "start", "update", "update", "step", "complete", "kill" }));
    EXPECT_EQ(t->LocalScale(), glm::vec3(2.0f));

    // Each call on the ended handle must be ignored and still return something to chain on.
    // Kill(true) would otherwise run "late".
    tween.SetDelay(1).SetEase(Ease::Linear).SetLoops(3).OnComplete(Note("late")).Kill(true);
    tween.Complete();
    tween.Play();
    // A handle that never had a tween has to behave like an ended one.
    Tween never;
    never.SetEase(Ease::InQuad).Kill();
    Step(4, STEP);
    EXPECT_EQ(Events.size(), 6u);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(never.IsActive());
}

TEST_F(TweenTest, DelayKeepsItPlayingAndTheStartIsReadWhenTheDelayEnds)
{
    Transform* t = NewTarget();
    Tween tween = Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    Step(1, STEP);
    // Waiting out the delay counts as playing, although OnStart has not run.
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(X(t), 0.0f);

    // Moved during the delay, so the tween must run from 50, not from the 0 it had when made. Half
    // a second after the delay that gives 50 + 50 / 2 = 75, with y left at 7.
    t->SetLocalPosition({ 50, 7, 0 });
    Step(1, STEP);
    EXPECT_EQ(Events, (Strings { "start" }));
    EXPECT_EQ(t->LocalPosition(), glm::vec3(50, 7, 0));
    Step(2, STEP);
    EXPECT_FLOAT_EQ(X(t), 75.0f);
    EXPECT_EQ(t->LocalPosition().y, 7.0f);
}

TEST_F(TweenTest, LoopsRestartTurnBackOrAddUp)
{
    struct Case {
        LoopType Type;
        float AtOneAndAQuarter, AtEnd;
    };
    // At 1.25 s Restart is a quarter into a new pass, Yoyo a quarter of the way back from 100, and
    // Incremental a quarter past 100, as each pass begins where the last one ended.
    const Case cases[] = {
        { LoopType::Restart, 25, 100 },
        { LoopType::Yoyo, 75, 0 },
        { LoopType::Incremental, 125, 200 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Transform* t = NewTarget();
        int steps = 0;
        Tween tween = Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.Type).OnStepComplete([&] { ++steps; });
        Step(5, STEP);
        EXPECT_FLOAT_EQ(X(t), c.AtOneAndAQuarter);
        // OnStepComplete runs once for each finished pass, not only at the very end.
        EXPECT_EQ(steps, 1);
        Step(3, STEP);
        EXPECT_FLOAT_EQ(X(t), c.AtEnd);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(tween.IsActive());
    }

    Transform* endless = NewTarget();
    Tween forever = Tweens::LocalMoveX(endless, 100, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    // 10.5 s is ten passes and a half, hence 50.
    Step(42, STEP);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_FLOAT_EQ(X(endless), 50.0f);
    // Endless loops have no end to jump to, so Complete leaves the tween running.
    forever.Complete();
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, SequenceRunsAppendJoinInsertAndCallbacksInTimelineOrder)
{
    Transform* a = NewTarget("A");
    Transform* b = NewTarget("B");
    Transform* c = NewTarget("C");
    Sequence seq = Tweens::NewSequence();
    // The timeline: a runs 0 to 1 s and b joins it from 0 to 0.5. The interval lasts until 1.5,
    // where the callback sits. Insert places c from 0.25 to 0.75 and the other callback at 0.6
    // without making the sequence longer.
    seq.Append(Tweens::LocalMoveX(a, 100, 1.0f).SetEase(Ease::Linear).OnStart(Note("a start")).OnComplete(Note("a done")))
        .Join(Tweens::Scale(b, 2.0f, 0.5f).OnStart(Note("b start")).OnComplete(Note("b done")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Insert(0.25f, Tweens::LocalMoveY(c, 10, 0.5f).OnStart(Note("c start")).OnComplete(Note("c done")))
        .InsertCallback(0.6f, Note("inserted"));
    seq.OnComplete(Note("sequence done"));

    Step(1, STEP);
    // The first step reaches exactly 0.25 s, and a part whose start is reached begins in that same
    // frame.
    EXPECT_EQ(Events, (Strings { "a start", "b start", "c start" }));
    Step(1, STEP);
    EXPECT_FLOAT_EQ(X(a), 50.0f);
    Step(4, STEP);
    // The step to 0.75 s passes both the callback at 0.6 and the end of c. c started earlier, so
    // it is reported first.
    EXPECT_EQ(Events, (Strings { "a start", "b start", "c start", "b done", "c done", "inserted", "a done", "callback", "sequence done" }));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(c->LocalPosition().y, 10.0f);
}

TEST_F(TweenTest, SequenceChainsValuesAndLoopsByRestartOrYoyo)
{
    struct Case {
        LoopType Type;
        float AtTwoAndAQuarter, AtEnd;
    };
    // 0 -> 100 over a second, then 100 -> 40 over a second.
    const Case cases[] = { { LoopType::Restart, 25, 40 }, { LoopType::Yoyo, 55, 0 } };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Transform* t = NewTarget();
        int callbacks = 0;
        Sequence seq = Tweens::NewSequence();
        // The second move takes its start from where the first one leaves the target. Read any
        // earlier, it would run from 0.
        seq.Append(Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear))
            .Append(Tweens::LocalMoveX(t, 40, 1.0f).SetEase(Ease::Linear))
            .InsertCallback(1.0f, [&] { ++callbacks; })
            .SetLoops(2, c.Type);
        Step(6, STEP);
        EXPECT_FLOAT_EQ(X(t), 70.0f); // 1.5 s: halfway from 100 to 40
        Step(3, STEP);
        EXPECT_FLOAT_EQ(X(t), c.AtTwoAndAQuarter);
        Step(7, STEP);
        EXPECT_FLOAT_EQ(X(t), c.AtEnd);
        EXPECT_FALSE(seq.IsActive());
        // Callbacks on the timeline run on forward passes only.
        EXPECT_EQ(callbacks, c.Type == LoopType::Restart ? 2 : 1);
    }
}

TEST_F(TweenTest, NestedSequencesAndPartDelaysTakeTheirPlaceOnTheTimeline)
{
    Transform* t = NewTarget();
    Sequence bob = Tweens::NewSequence();
    bob.Append(Tweens::LocalMoveY(t, 10, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Sequence seq = Tweens::NewSequence();
    // x moves from 0 to 1 s. The nested sequence follows with both its passes, up and back, from 1
    // to 2. The last part waits from 2 to 2.5 and moves x back by 3, so its delay takes up room on
    // the timeline.
    seq.Append(Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear))
        .Append(bob)
        .Append(Tweens::LocalMoveX(t, 0, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f))
        .OnComplete(Note("done"));
    struct Probe {
        float X, Y;
    };
    // Every quarter second from 1.25 s to 3 s.
    const Probe probes[] = { { 100, 5 }, { 100, 10 }, { 100, 5 }, { 100, 0 }, { 100, 0 }, { 100, 0 }, { 50, 0 }, { 0, 0 } };
    Step(4, STEP);
    for (auto& probe : probes) {
        Step(1, STEP);
        EXPECT_FLOAT_EQ(X(t), probe.X);
        EXPECT_FLOAT_EQ(t->LocalPosition().y, probe.Y);
    }
    // Completion is reported once, at the 3 s the parts add up to.
    EXPECT_EQ(Events, (Strings { "done" }));
}

TEST_F(TweenTest, KillLeavesTheValueOrCompletesFirst)
{
    for (bool complete : { false, true }) {
        SCOPED_TRACE(complete);
        Events.clear();
        Transform* t = NewTarget();
        Tween tween = Tweens::LocalMoveX(t, 100, 1.0f).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
        Step(2, STEP);
        // Plain Kill stops at the current 50. Kill(true) first jumps to the end, which also runs
        // OnComplete before OnKill.
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(X(t), complete ? 100.0f : 50.0f);
        EXPECT_EQ(Events, (complete ? Strings { "complete", "kill" } : Strings { "kill" }));
        // More frames must not move a killed tween any further.
        Step(2, STEP);
        EXPECT_FLOAT_EQ(X(t), complete ? 100.0f : 50.0f);
    }
}

TEST_F(TweenTest, KillByTargetTakesItsTweensAndTheSequencesHoldingOne)
{
    Transform* t = NewTarget("T");
    Transform* other = NewTarget("Other");
    Tweens::LocalMoveX(t, 100, 1.0f);
    Tweens::Scale(t, 2.0f, 1.0f).OnComplete(Note("scale complete"));
    Sequence seq = Tweens::NewSequence();
    // Only the second part is on t, yet killing by t has to end the whole sequence.
    seq.Append(Tweens::LocalMoveX(other, 10, 1.0f)).Append(Tweens::LocalMoveY(t, 10, 1.0f));
    Tween alone = Tweens::LocalMoveY(other, 10, 1.0f);
    Step(1, STEP);
    EXPECT_TRUE(Tweens::IsTweening(t));

    // Counts the move, the scale and the sequence, which is one however many parts it has. The
    // true completes them first, so the scale reads 2.
    EXPECT_EQ(Tweens::Kill(t, true), 3);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(t->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(Events, (Strings { "scale complete" }));
    EXPECT_TRUE(alone.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(other));
    // Only the lone tween on the other object is left by now.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(Tweens::IsTweening(other));
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently)
{
    Transform* t = NewTarget("Doomed");
    Transform* keeper = NewTarget("Keeper");
    auto* ui = GameObject::CreateUI("Faded");
    auto* graphic = ui->AddComponent<Graphic>();
    int updates = 0;
    Tween move = Tweens::LocalMoveX(t, 100, 1.0f).OnUpdate([&] { ++updates; }).OnComplete(Note("complete")).OnKill(Note("kill"));
    Sequence seq = Tweens::NewSequence();
    // Only one of the two joined parts belongs to the object that goes away.
    seq.Append(Tweens::LocalMoveX(keeper, 100, 1.0f)).Join(Tweens::Scale(t, 2.0f, 1.0f)).OnKill(Note("sequence kill"));
    Tween fade = Tweens::Fade(graphic, 0.0f, 1.0f).OnKill(Note("fade kill"));
    Step(1, STEP);
    float keptX = X(keeper);

    Destroy(t->GetGameObject());
    Destroy(graphic);
    // Two seconds, longer than any of these tweens, so one that survived would have finished and
    // left a note.
    Step(8, STEP);
    EXPECT_EQ(updates, 1);
    // Neither OnComplete nor OnKill runs, since such callbacks often touch the object that is
    // gone.
    EXPECT_TRUE(Events.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // The keeper still exists, but the sequence ended as a whole and stopped moving it.
    EXPECT_EQ(X(keeper), keptX);
    // Handles kept past the destruction must do nothing, even when told to complete.
    move.Kill(true);
    seq.Complete();
    EXPECT_TRUE(Events.empty());
}

TEST_F(TweenTest, CallbackMayEndItsOwnTweenOrDestroyItsTarget)
{
    // What the update callback does to its own tween while that tween is being advanced.
    enum class Act { Kill, Complete, DestroyTarget, KillTarget };
    struct Case {
        Act What;
        float Duration;
        Strings Expected;
    };
    const Case cases[] = {
        { Act::Kill, 1.0f, { "update", "kill" } },
        // Jumping to the end renders the last frame, with its update.
        { Act::Complete, 1.0f, { "update", "update", "complete", "kill" } },
        // Already at the end: completes once.
        { Act::Complete, 0.25f, { "update", "complete", "kill" } },
        { Act::DestroyTarget, 1.0f, { "update" } },
        { Act::KillTarget, 1.0f, { "update", "kill" } },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.What));
        Events.clear();
        Transform* t = NewTarget();
        // Declared before it is assigned so that the callback can refer to it. The handle is
        // filled by the time the first Step runs the callback.
        Tween tween;
        tween = Tweens::LocalMoveX(t, 100, c.Duration)
                    .OnUpdate([&, t] {
                        // Noted before acting, so the list shows what each action triggers
                        // afterwards.
                        Events.push_back("update");
                        if (c.What == Act::Kill)
                            tween.Kill();
                        else if (c.What == Act::Complete)
                            tween.Complete();
                        else if (c.What == Act::DestroyTarget)
                            DestroyImmediate(t->GetGameObject());
                        else
                            Tweens::Kill(t);
                    })
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
        // 1.5 s is more than any case lasts, so a tween that wrongly lived on would add events.
        Step(6, STEP);
        EXPECT_EQ(Events, c.Expected);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, PartCallbackThatKillsItsSequenceStopsTheRest)
{
    Transform* t = NewTarget();
    Sequence seq = Tweens::NewSequence();
    // The first part ends at 0.5 s, just where the second begins. The kill happens inside that
    // frame, so "second start" would show up if the sequence went on to its next part.
    seq.Append(Tweens::LocalMoveX(t, 100, 0.5f).OnComplete([&] { seq.Kill(); }))
        .Append(Tweens::LocalMoveY(t, 100, 0.5f).OnStart(Note("second start")))
        .OnKill(Note("sequence kill"));
    Step(6, STEP);
    EXPECT_EQ(Events, (Strings { "sequence kill" }));
    // The finished part keeps its end value and the second one never wrote y.
    EXPECT_EQ(t->LocalPosition(), glm::vec3(100, 0, 0));
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextFrame)
{
    Transform* first = NewTarget();
    Transform* second = NewTarget();
    Tween later;
    Tweens::LocalMoveX(first, 10, 0.25f).OnComplete([&] { later = Tweens::LocalMoveX(second, 100, 1.0f).SetEase(Ease::Linear); });
    // This frame finishes the first tween and creates the second. The new one is playing, but had
    // it used this frame's time its x would already be 25.
    Step(1, STEP);
    EXPECT_TRUE(later.IsPlaying());
    EXPECT_EQ(X(second), 0.0f);
    Step(1, STEP);
    EXPECT_FLOAT_EQ(X(second), 25.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesOnlyScaledTweensAndPauseHolds)
{
    Transform* scaled = NewTarget();
    Transform* unscaled = NewTarget();
    Tweens::LocalMoveX(scaled, 100, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time.
    Tween free = Tweens::LocalMoveX(unscaled, 100, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Step(2, STEP);
    EXPECT_EQ(X(scaled), 0.0f);
    EXPECT_FLOAT_EQ(X(unscaled), 50.0f);

    free.Pause();
    Step(1, STEP);
    EXPECT_FLOAT_EQ(X(unscaled), 50.0f);
    // Paused is not ended: the handle stays active and Play resumes from 50.
    EXPECT_TRUE(free.IsActive());
    EXPECT_FALSE(free.IsPlaying());
    free.Play();
    Step(1, STEP);
    EXPECT_FLOAT_EQ(X(unscaled), 75.0f);
}

TEST_F(TweenTest, CountUpsWriteEveryStepAndIntsRoundToTheNearest)
{
    std::vector<int> counted;
    // The steps give 2.5, 5, 7.5 and 10, and the halves round up to 3 and 8.
    Tweens::ValueInt(0, 10, 1.0f, [&](int v) { counted.push_back(v); }).SetEase(Ease::Linear);
    int stock = 5;
    std::vector<int> drained;
    // The setter changes the very value the getter reads, so the start of 5 has to be read once
    // and kept: 3.75, 2.5, 1.25, 0 round to 4, 3, 1, 0. Repeated values would still be written.
    Tweens::ToInt([&] { return stock; }, [&](int v) { stock = v, drained.push_back(v); }, 0, 1.0f).SetEase(Ease::Linear);
    float level = 0;
    // After the delay half of the second remains, so the level is 0.5.
    Tweens::To([&] { return level; }, [&](float v) { level = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(4, STEP);
    EXPECT_EQ(counted, (std::vector<int> { 3, 5, 8, 10 }));
    EXPECT_EQ(drained, (std::vector<int> { 4, 3, 1, 0 }));
    EXPECT_FLOAT_EQ(level, 0.5f);
}

TEST_F(TweenTest, FromAndRelativeChooseTheEnds)
{
    struct Case {
        bool Relative, From;
        float AtStart, AtHalf, AtEnd;
    };
    // Each target starts at x 10 and is given 30.
    const Case cases[] = {
        { false, false, 10, 20, 30 },
        { true, false, 10, 25, 40 },
        { false, true, 30, 20, 10 },
        { true, true, 40, 25, 10 },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Relative << c.From);
        Transform* t = NewTarget();
        t->SetLocalPosition({ 10, 0, 0 });
        // SetRelative comes before From, because From places the target at once: the check below
        // runs before any Step.
        Tween tween = Tweens::LocalMoveX(t, 30, 1.0f).SetEase(Ease::Linear).SetRelative(c.Relative);
        if (c.From)
            tween.From();
        EXPECT_FLOAT_EQ(X(t), c.AtStart);
        Step(2, STEP);
        EXPECT_FLOAT_EQ(X(t), c.AtHalf);
        Step(2, STEP);
        EXPECT_FLOAT_EQ(X(t), c.AtEnd);
    }
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessToldOtherwise)
{
    Transform* fast = NewTarget();
    Transform* full = NewTarget();
    Tweens::LocalRotate(fast, { 0, 0, 270 }, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalRotate(full, { 0, 0, 270 }, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(2, STEP);
    // 270 degrees is the same as -90, so the short way is at -45 by half time. FastBeyond360 takes
    // the angle as given and is at 135.
    EXPECT_NEAR(fast->LocalEulerAngles().z, -45.0f, 1e-3f);
    EXPECT_NEAR(full->LocalEulerAngles().z, 135.0f, 1e-3f);
}

TEST_F(TweenTest, PunchAndShakeStayWithinStrengthAndComeBack)
{
    Transform* punched = NewTarget();
    Transform* shaken = NewTarget();
    Transform* turned = NewTarget();
    shaken->SetLocalPosition({ 5, 5, 0 });
    Tweens::PunchScale(punched, glm::vec3(1.0f), 1.0f, 10, 1.0f);
    // This shake is expected to stay on whole units, which the loop checks by rounding, and its
    // zero strength in z must keep z still.
    Tweens::ShakePosition(shaken, 1.0f, { 25, 25, 0 }, 20, 90, true, true);
    Tweens::ShakeRotation(turned, 1.0f, { 0, 0, 90 }, 10, 90);
    // The widest swings seen. Without them a tween that never moved would meet the upper limits as
    // well.
    float widestPunch = 0, widestTurn = 0;
    for (int i = 0; i < 60; ++i) {
        Step(1, 1.0 / 60.0);
        glm::vec3 scale = punched->LocalScale();
        widestPunch = std::max(widestPunch, std::abs(scale.x - 1.0f));
        EXPECT_LE(std::abs(scale.x - 1.0f), 1.0f + 1e-4f);
        glm::vec3 p = shaken->LocalPosition();
        EXPECT_EQ(p, glm::round(p));
        EXPECT_LE(std::abs(p.x - 5), 25.0f);
        EXPECT_LE(std::abs(p.y - 5), 25.0f);
        EXPECT_EQ(p.z, 0.0f);
        widestTurn = std::max(widestTurn, std::abs(turned->LocalEulerAngles().z));
    }
    EXPECT_GT(widestPunch, 0.3f);
    EXPECT_GT(widestTurn, 5.0f);
    // Sixty steps of 1/60 may add up to slightly less than a second, so one more frame makes sure
    // that all three have ended.
    Step(1, STEP);
    EXPECT_EQ(punched->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(shaken->LocalPosition(), glm::vec3(5, 5, 0));
    EXPECT_NEAR(turned->LocalEulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(TweenTest, SequenceRefusesPartsThatCannotJoinIt)
{
    Transform* t = NewTarget();
    Tween started = Tweens::LocalMoveX(t, 10, 1.0f);
    Step(1, STEP);
    Tween fresh = Tweens::LocalMoveY(t, 10, 1.0f);
    Sequence seq = Tweens::NewSequence();
    // The first append is refused because the tween has already started, and the last because the
    // sequence already holds it: two log lines, while the middle one is accepted.
    seq.Append(started).Append(fresh).Append(fresh);
    EXPECT_EQ(Logs.Count("[Tweens] Append(): the tween has started, ended or already belongs to a sequence"), 2);
    // A refused tween is left alone and goes on by itself.
    EXPECT_TRUE(started.IsPlaying());
    // This frame starts the sequence, which closes it to new parts.
    Step(1, STEP);
    seq.Append(Tweens::Scale(t, 2.0f, 1.0f));
    EXPECT_TRUE(Logs.Contains("[Tweens] Append(): a sequence takes parts only before it starts"));

    // Without a target there is nothing to animate, so the call has to log and return.
    Tweens::LocalMove(nullptr, {}, 1.0f);
    EXPECT_TRUE(Logs.Contains("[Tweens] LocalMove(): no target"));
}

TEST_F(TweenTest, ShutdownDropsTweensWithoutTargets)
{
    // The tween writes 0 to 100, so a value still at -1 proves the setter never ran.
    int counted = -1;
    Tweens::ValueInt(0, 100, 1.0f, [&](int v) { counted = v; });
    // This tween has no target whose destruction could end it, so the shutdown itself has to drop
    // it. Otherwise it would go on after the next Init and write through a reference its owner may
    // have given up.
    App::Shutdown();
    AppOptions options;
    options.DataDir = DataDir;
    options.Headless = true;
    App::Init(options);
    Step(10, STEP);
    EXPECT_EQ(counted, -1);
}
