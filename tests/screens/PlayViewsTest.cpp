/*
 * Exercises a countdown timer and a combo counter as lone components on bare UI objects, with no
 * scene loaded here. The timer tests move time by hand: SubTime takes seconds away, while AddTime
 * queues seconds that later SubTime calls feed in, even calls that subtract 0. The combo tests set
 * a count and a time window, read back what survives, and sample the colour for given times.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "game/ActionView.h"
#include "game/ProgressTimerView.h"

using Tandeo::ActionView;
using Tandeo::ProgressTimerView;

namespace {
class PlayViewsTest : public EngineTest {
protected:
    ProgressTimerView* Timer() { return engine::GameObject::CreateUI("Timer")->AddComponent<ProgressTimerView>(); }
    ActionView* Action() { return engine::GameObject::CreateUI("Action")->AddComponent<ActionView>(); }
};
} // namespace

TEST_F(PlayViewsTest, CountdownReportsNewSecondsAndRunsOutOnce)
{
    auto* timer = Timer();
    timer->Init(3, false);
    EXPECT_EQ(timer->MaxSecond(), 3);
    EXPECT_EQ(timer->RemainingSecond(), 3);
    timer->SubTime(0.4f);
    EXPECT_TRUE(timer->IsNewSecond()) << "3 -> 2.6 crosses a whole second";
    // 2.6 to 2.2 stays inside the same whole second, and 2.2 reads as 2.
    timer->SubTime(0.4f);
    EXPECT_FALSE(timer->IsNewSecond());
    EXPECT_EQ(timer->RemainingSecond(), 2);
    timer->SubTime(0);
    EXPECT_FALSE(timer->IsNewSecond()) << "a drain-only step is not a countdown second";
    EXPECT_FALSE(timer->IsDone());
    // Takes more than the 2.2 s left, so the time must stop at 0 instead of going negative.
    timer->SubTime(5);
    EXPECT_TRUE(timer->IsDone());
    EXPECT_EQ(timer->RemainingSecond(), 0);
    EXPECT_TRUE(timer->IsJustDone());
    EXPECT_FALSE(timer->IsJustDone()) << "reading clears it";
}

TEST_F(PlayViewsTest, AddedTimeDrainsIntoTheFillStepByStep)
{
    auto* timer = Timer();
    timer->Init(100, false);
    timer->SubTime(50);
    timer->AddTime(30, false);
    // A 100 s bar drains max(100 * 0.005, 0.2) = 0.5 s per step, the first at once.
    EXPECT_FLOAT_EQ(timer->ExtraSecond(), 29.5f);
    EXPECT_EQ(timer->RemainingSecond(), 50) << "pending time is not yet left time";
    // 29.5 s at 0.5 s a step need 59 calls. The surplus shows that draining stops at zero and that
    // 50 + 30 is not overshot.
    for (int i = 0; i < 100; ++i)
        timer->SubTime(0);
    EXPECT_FLOAT_EQ(timer->ExtraSecond(), 0);
    EXPECT_EQ(timer->RemainingSecond(), 80);
    EXPECT_LE(timer->RemainingSecond(), timer->MaxSecond());
}

TEST_F(PlayViewsTest, PendingTimeKeepsTheBarAliveAtZero)
{
    auto* timer = Timer();
    timer->Init(10, false);
    timer->SubTime(10);
    ASSERT_TRUE(timer->IsDone());
    (void)timer->IsJustDone();
    // The flag was read just before and is therefore clear, so the check below shows that reviving
    // does not raise it again. The 20 s exceed the 10 s maximum, which grows to 20.
    timer->AddTime(20, false);
    EXPECT_FALSE(timer->IsDone()) << "extra time granted after the timeout revives the level";
    EXPECT_FALSE(timer->IsJustDone());
    EXPECT_EQ(timer->MaxSecond(), 20);
    EXPECT_EQ(timer->RemainingSecond(), 1) << "restarts at one second while the rest drains in";
}

TEST_F(PlayViewsTest, ComboEndsWhenItsWindowRunsOut)
{
    auto* action = Action();
    struct Case {
        float time;
        int combo;
    };
    // The combo is set again on each pass because an expired window clears it. Even 0.01 s keeps
    // it; zero or less drops it.
    for (const Case& c : { Case { 5, 3 }, Case { 0.01f, 3 }, Case { 0, 0 }, Case { -1, 0 } }) {
        action->SetCombo(3);
        action->SetComboTime(c.time);
        EXPECT_EQ(action->Combo, c.combo) << "time " << c.time;
    }
    action->SetCombo(4);
    action->SetComboTime(2);
    action->Reset();
    EXPECT_EQ(action->Combo, 0);
    EXPECT_EQ(action->ComboTime, 0);
}

TEST_F(PlayViewsTest, ComboColourBandsTakeTheBandAboveAtTheirEdges)
{
    struct Case {
        float time;
        glm::vec3 colour;
    };
    for (const Case& c : { Case { 5, { 0.2f, 1, 1 } }, Case { 3.75f, { 0.2f, 1, 100 / 255.0f } }, Case { 2.5f, { 1, 1, 0.2f } },
             Case { 1.25f, { 1, 100 / 255.0f, 0.2f } }, Case { 0.5f, { 1, 70 / 255.0f, 70 / 255.0f } } }) {
        const glm::vec3 got = ActionView::ComboColor(c.time);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], c.colour[i], 1e-4f) << "time " << c.time << " component " << i;
    }
}
