/*
 * Runs coroutines on a component's scheduler and moves the engine on frame by frame, checking on
 * which frame each wait ends. The sample routines write frame numbers to the fixture's log, which
 * the tests compare. Other tests cover how routines end, by stopping, deactivation, destruction or
 * an exception, and how work from background jobs reaches the main thread.
 */
#include "support/EngineTest.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Resources.h"
#include "engine/Routine.h"

#include <atomic>
#include <stdexcept>

using engine::Routine;

namespace {
class Host : public engine::Behaviour { };

class RoutineTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host { nullptr };
    std::vector<std::string> log;
};

// The log is held by reference across the waits, so it must outlive the routine. With n waits the
// end comes n frames after the start: started on frame 1 with n = 2, it logs end@3.
Routine Frames(std::vector<std::string>& log, int n)
{
    log.push_back("start@" + std::to_string(engine::Time::FrameCount()));
    for (int i = 0; i < n; ++i)
        co_await engine::NextFrame {};
    log.push_back("end@" + std::to_string(engine::Time::FrameCount()));
}

Routine Seconds(std::vector<std::string>& log, double s)
{
    co_await engine::WaitSeconds { s };
    log.push_back("end@" + std::to_string(engine::Time::FrameCount()));
}

Routine EndOfFrame(std::vector<std::string>& log)
{
    co_await engine::EndOfFrame {};
    log.push_back("eof@" + std::to_string(engine::Time::FrameCount()));
}
} // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndFramesAreCounted)
{
    Step(); // frame 1
    host->Routines().Start(Frames(log, 2));
    EXPECT_EQ(log, (std::vector<std::string> { "start@1" }));
    Step();
    EXPECT_EQ(log.size(), 1u);
    Step();
    EXPECT_EQ(log.back(), "end@3");
}

TEST_F(RoutineTest, SecondsOfScaledTimeTakeAtLeastOneFrame)
{
    host->Routines().Start(Seconds(log, 0.5));
    // Four steps make 0.4 of the 0.5 seconds, so nothing may be logged yet; the fifth step
    // completes the wait.
    Step(4, 0.1);
    EXPECT_TRUE(log.empty());
    Step(1, 0.1);
    EXPECT_EQ(log, (std::vector<std::string> { "end@5" }));

    // A wait of zero seconds does not go on inside Start: begun on frame 5, it ends on frame 6.
    host->Routines().Start(Seconds(log, 0));
    EXPECT_EQ(log.size(), 1u);
    Step();
    EXPECT_EQ(log.back(), "end@6");

    engine::Time::SetTimeScale(0);
    host->Routines().Start(Seconds(log, 0.1));
    Step(5, 0.1);
    EXPECT_EQ(log.size(), 2u) << "scaled time stands still";
    // The scale is set through a static call and does not belong to the host, so it is put back
    // here.
    engine::Time::SetTimeScale(1);
}

TEST_F(RoutineTest, EndOfFrameStartedBetweenFramesRunsAtTheNextFramesEnd)
{
    Step();
    // The end of frame 1 has already passed, so the routine has to wait for that of frame 2.
    host->Routines().Start(EndOfFrame(log));
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string> { "eof@2" }));
}

namespace {
// The reference comes in as a pointer because it is assigned only after Start returns, while the
// first step runs inside Start. The first wait makes sure it is filled before Stop reads it.
Routine StopsItself(Host* host, engine::RoutineRef* self, int* after)
{
    co_await engine::NextFrame {};
    host->Routines().Stop(*self);
    ++*after; // the step goes on to its next wait, then the routine is gone
    co_await engine::NextFrame {};
    ++*after;
}

// Waits first, so that the exception leaves a later step of the scheduler and not the call to
// Start.
Routine Throws()
{
    co_await engine::NextFrame {};
    throw std::runtime_error("boom");
}

Routine Nested(std::vector<std::string>& log)
{
    log.push_back("outer");
    // Waiting on another routine runs it to its end, and the outer one goes on in the same frame:
    // the test sees both end@2 and outer-done@2.
    co_await Frames(log, 2);
    log.push_back("outer-done@" + std::to_string(engine::Time::FrameCount()));
}
} // namespace

TEST_F(RoutineTest, RoutineStoppingItselfIsSafe)
{
    engine::RoutineRef ref;
    int after = 0;
    ref = host->Routines().Start(StopsItself(host, &ref, &after));
    // Three steps are more than both waits need, so a routine that was still alive would have
    // raised the count to 2.
    Step(3);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(ref.IsRunning());
    EXPECT_EQ(engine::RoutineScheduler::ActiveCount(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWithHostOrDeactivation)
{
    auto ref = host->Routines().Start(Frames(log, 5));
    host->GetGameObject()->SetActive(false);
    // No step lies between, so deactivation has to stop the routine at once.
    EXPECT_FALSE(ref.IsRunning());
    auto refused = host->Routines().Start(Frames(log, 1));
    EXPECT_FALSE(refused.IsRunning());
    EXPECT_TRUE(Logs.Contains("inactive"));

    host->GetGameObject()->SetActive(true);
    ref = host->Routines().Start(Frames(log, 5));
    engine::Destroy(host->GetGameObject());
    Step(6);
    EXPECT_FALSE(ref.IsRunning());
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("end@6")), 0);
}

TEST_F(RoutineTest, NestedRoutineAndExceptionsAreContained)
{
    host->Routines().Start(Nested(log));
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string> { "outer", "start@0", "end@2", "outer-done@2" }));
    auto ref = host->Routines().Start(Throws());
    Step(2);
    EXPECT_FALSE(ref.IsRunning());
    EXPECT_TRUE(Logs.Contains("boom"));
}

TEST_F(RoutineTest, WaitsForPredicateAndAsyncOperation)
{
    bool flag = false;
    auto op = engine::Resources::LoadAsync<engine::TextAsset>("Nothing/Here");
    // Everything comes in as a parameter, since parameters are moved or copied into the
    // coroutine's own frame. Captures would stay in the lambda object, which a coroutine only
    // refers to.
    auto routine = [](bool* flag, std::shared_ptr<engine::Resources::Request> op, std::vector<std::string>& log) -> Routine {
        co_await engine::WaitUntil { [flag] { return *flag; } };
        log.push_back("flag");
        // The file does not exist, but a failed load still counts as finished. As it has ended by
        // the time the flag is set, waiting on it costs no further frame and both lines come from
        // one step.
        co_await op;
        log.push_back("op");
    };
    host->Routines().Start(routine(&flag, op, log));
    Step(2);
    EXPECT_TRUE(log.empty());
    flag = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string> { "flag", "op" }));
}

TEST_F(RoutineTest, MainThreadQueueAndBackgroundJobs)
{
    std::atomic<int> ran { 0 };
    // The job runs on another thread and only queues the inner function. Waiting for all jobs
    // therefore leaves the counter at 0 until the next step empties the queue.
    engine::BackgroundJobs::Run("ok", [&] { engine::Dispatch([&] { ran += 10; }); });
    engine::BackgroundJobs::Run("bad", [] { throw std::runtime_error("worker failed"); });
    engine::BackgroundJobs::WaitAll();
    EXPECT_EQ(ran.load(), 0) << "dispatched work waits for the frame";
    Step();
    EXPECT_EQ(ran.load(), 10);
    EXPECT_TRUE(Logs.Contains("the job \"bad\" failed: worker failed"));
}
