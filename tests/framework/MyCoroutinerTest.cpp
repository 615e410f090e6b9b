/*
 * Drives delayed actions and routines frame by frame through two static front ends, MyCoroutiner
 * and MyPrivateCoroutiner, each with its own host object. Actions log their name with the frame
 * they ran in, so the tests can compare both order and timing. Endless counting routines show
 * whether something is still running after a stop. Time advances in fixed steps of an eighth of a
 * second wherever delays in seconds matter.
 */
#include "support/EngineTest.h"

#include "engine/App.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyPrivateCoroutiner.h"

#include <string>
#include <vector>

using MyClasses::MyCoroutiner;
using MyClasses::MyPrivateCoroutiner;

namespace {
// Exact in binary, so that sums of steps land on whole seconds.
constexpr double DT = 0.125;

// Pending actions made by Record point back to this fixture, so they must not run after it is
// gone.
class CoroutinerTest : public EngineTest {
protected:
    // Runs `work` inside the Update of frame `frame`.
    void InFrame(int64_t frame, std::function<void()> work)
    {
        // Each call adds a separate caller, so several frames can be scripted. The frame must
        // still lie ahead, since the caller waits for an exact match.
        auto* caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
        caller->Frame = frame;
        caller->Work = std::move(work);
    }

    // Adding 0.5 rounds to the nearest frame count: 4.875 seconds are 39 steps.
    void StepFor(double seconds) { Step(static_cast<int>(seconds / DT + 0.5), DT); }

    std::function<void()> Record(std::string name)
    {
        // The frame number is read when the action runs, not when it is recorded.
        return [this, name] { ran.push_back(name + "@" + std::to_string(engine::Time::FrameCount())); };
    }

    std::vector<std::string> ran;

private:
    class Caller : public engine::Behaviour {
    public:
        int64_t Frame { 0 };
        std::function<void()> Work;

    protected:
        void Update() override
        {
            if (engine::Time::FrameCount() == Frame && Work)
                Work();
        }
    };
};

// Counts once before its first wait. Start runs that part at once, so after n frames the count is
// n + 1. The pointed-to integer must outlive the routine.
engine::Routine Ticks(int* ticks)
{
    for (;;) {
        ++*ticks;
        co_await engine::NextFrame {};
    }
}
} // namespace

TEST_F(CoroutinerTest, ZeroOrNegativeDelaysRunInsideTheCall)
{
    int count = 0;
    auto bump = [&] { ++count; };
    MyCoroutiner::ExcuteAfterDelayTime(0.0f, bump);
    MyCoroutiner::ExcuteAfterDelayTime(-1.0f, bump);
    MyCoroutiner::ExcuteAfterDelayTime("key", 0.0f, bump);
    MyCoroutiner::ExcuteAfterDelayFrame(0, bump);
    MyCoroutiner::ExcuteAfterDelayFrame("key", -3, bump);
    // No frame has been stepped yet, so all five actions ran inside their calls.
    EXPECT_EQ(count, 5);
    // Absent actions are skipped, now and later.
    MyCoroutiner::ExcuteAfterDelayTime(0.0f, nullptr);
    MyCoroutiner::ExcuteAfterDelayFrame(1, nullptr);
    // Lets the delayed empty action come due; invoking an empty std::function would throw.
    Step(2);
}

TEST_F(CoroutinerTest, FrameDelaysAndEndOfFrameKeepTheirFrames)
{
    int renders = 0;
    // Starts at -1 so that an action that did not run differs from one that ran before any
    // drawing.
    int rendersBeforeEndOfFrame = -1;
    auto counting = engine::App::AddHook(engine::FramePhase::Render, [&] { ++renders; });
    // Scheduled from inside an Update, where delays count from the current frame: from frame 3,
    // one frame gives 4 and two give 5.
    InFrame(3, [&] {
        MyCoroutiner::ExcuteAfterDelayFrame(1, Record("one"));
        MyCoroutiner::ExcuteAfterDelayFrame(2, Record("two"));
        MyCoroutiner::ExcuteAfterEndOfFrame([&, end = Record("end")] {
            end();
            rendersBeforeEndOfFrame = renders;
        });
    });
    Step(6);
    EXPECT_EQ(ran, (std::vector<std::string> { "end@3", "one@4", "two@5" }));
    // At the end of frame 3, after that frame was drawn.
    EXPECT_EQ(rendersBeforeEndOfFrame, 3);
}

TEST_F(CoroutinerTest, KeyedDelayReplacesThePendingOne)
{
    MyCoroutiner::ExcuteAfterDelayTime("_LoadInterstitial", 5.0f, Record("a"));
    StepFor(1.0);
    MyCoroutiner::ExcuteAfterDelayTime("_LoadInterstitial", 5.0f, Record("b"));
    // The second call came at frame 8 and restarts the full 40 frames, so it is due at 48. These
    // 39 steps reach 47, well past frame 40, where the first action would have run.
    StepFor(4.875);
    EXPECT_TRUE(ran.empty());
    StepFor(0.125);
    EXPECT_EQ(ran, (std::vector<std::string> { "b@48" }));
    StepFor(5.0);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(CoroutinerTest, ZeroDelayUnderAKeyLeavesThePendingOne)
{
    MyCoroutiner::ExcuteAfterDelayTime("key", 5.0f, Record("a"));
    // The action runs at once and does not touch the key, so the pending one still fires at frame
    // 40.
    MyCoroutiner::ExcuteAfterDelayTime("key", 0.0f, Record("b"));
    EXPECT_EQ(ran, (std::vector<std::string> { "b@0" }));
    StepFor(5.0);
    EXPECT_EQ(ran, (std::vector<std::string> { "b@0", "a@40" }));
}

TEST_F(CoroutinerTest, StopByKeyAndStopAll)
{
    int keyed = 0, loose = 0, framework = 0;
    MyCoroutiner::Start("ticks", Ticks(&keyed));
    MyCoroutiner::Start(Ticks(&loose));
    // Same key as above but on the other host; stopping "ticks" on MyCoroutiner must leave this
    // one running.
    MyPrivateCoroutiner::Start("ticks", Ticks(&framework));
    Step(2);
    EXPECT_EQ(keyed, 3);

    MyCoroutiner::Stop("ticks");
    MyCoroutiner::Stop("never started");
    Step(2);
    EXPECT_EQ(keyed, 3);
    EXPECT_EQ(loose, 5);

    MyCoroutiner::ExcuteAfterDelayTime(1.0f, Record("game"));
    MyCoroutiner::StopAll();
    // Sixteen frames, twice the delay of the stopped action, so it would have shown up in the log.
    StepFor(2.0);
    EXPECT_EQ(loose, 5);
    EXPECT_TRUE(ran.empty());
    // The framework's host is a different object and keeps running.
    EXPECT_EQ(framework, 5 + 16);

    // Keys of stopped routines can be started again.
    MyCoroutiner::Start("ticks", Ticks(&keyed));
    EXPECT_EQ(keyed, 4);
}

TEST_F(CoroutinerTest, RoutinesReplacingTheirOwnKeyFromInside)
{
    // Each step re-schedules its own key, four times over.
    int rounds = 0;
    // The lambda refers to its own std::function by reference, so that variable must live until
    // the last scheduled round.
    std::function<void()> again = [&] {
        if (++rounds < 4)
            MyCoroutiner::ExcuteAfterDelayFrame("chain", 1, again);
    };
    MyCoroutiner::ExcuteAfterDelayFrame("chain", 1, again);
    Step(6);
    EXPECT_EQ(rounds, 4);

    // A step that stops its own key ends there.
    int stopped = 0;
    // The counter is passed as a parameter because parameters are kept in the coroutine's frame. A
    // capture would live in the temporary lambda, which is gone once this statement ends while the
    // routine still waits.
    MyCoroutiner::Start("self", [](int* count) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame {};
            if (++*count == 2)
                MyCoroutiner::Stop("self");
        }
    }(&stopped));
    Step(5);
    EXPECT_EQ(stopped, 2);

    // A first step that starts its key again: the later start is the one kept.
    int inner = 0;
    MyCoroutiner::Start("nested", [](int* count) -> engine::Routine {
        // The inner start happens while the outer start of the same key is still running its first
        // step. The outer routine must then be dropped, or its 100 would show in the count.
        MyCoroutiner::Start("nested", Ticks(count));
        co_await engine::NextFrame {};
        *count += 100;
    }(&inner));
    Step(2);
    EXPECT_EQ(inner, 3);
    MyCoroutiner::Stop("nested");
    Step(2);
    EXPECT_EQ(inner, 3);
}

TEST_F(CoroutinerTest, HostIsFoundByNameOrCreatedPersistent)
{
    // Created before the first use, so that the lookup by name has an object to find and equip.
    auto* placed = engine::GameObject::Create("MyPrivateCoroutiner");
    int ticks = 0;
    MyPrivateCoroutiner::Start(Ticks(&ticks));
    EXPECT_NE(placed->GetComponent<MyPrivateCoroutiner::CoroutineInstance>(), nullptr);
    EXPECT_EQ(placed->GetScene(), engine::SceneManager::PersistentScene());

    // The action is empty because the call is needed just to bring the host into being.
    MyCoroutiner::ExcuteAfterDelayFrame(1, nullptr);
    auto hosts = engine::SceneManager::FindObjectsOfType<MyCoroutiner::CoroutineInstance>();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0]->GetGameObject()->Name(), "MyCoroutiner");
}

TEST_F(CoroutinerTest, ForgettingFinishedKeysKeepsLiveOnes)
{
    int ticks = 0;
    MyPrivateCoroutiner::Start("long", Ticks(&ticks));
    // One key per start, as button presses do; finished ones are forgotten along the way.
    for (int i = 0; i < 2000; ++i) {
        // A new key for each round makes the key table grow, so the clean-up of finished keys gets
        // work while "long" is running.
        MyPrivateCoroutiner::ExcuteAfterDelayFrame("press" + std::to_string(i), 1, nullptr);
        Step();
    }
    EXPECT_EQ(ticks, 2001);
    // Stopping must still work by key: a clean-up that forgot "long" would leave it counting with
    // no way to reach it.
    MyPrivateCoroutiner::Stop("long");
    Step(3);
    EXPECT_EQ(ticks, 2001);
}
