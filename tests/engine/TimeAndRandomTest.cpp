/*
 * Drives frames of chosen length with Step and checks what the engine's time, background state,
 * wall clock and random numbers report afterwards.
 */
#include "support/EngineTest.h"

#include "engine/Random.h"

using engine::Random;
using engine::Time;

using TimeAndRandomTest = EngineTest;

TEST_F(TimeAndRandomTest, DeltaIsClampedAndScaled)
{
    // The two-second frame reaches game code cut to MAX_DELTA, while the realtime clock counts it
    // in full.
    Step(1, 2.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(Time::MAX_DELTA));
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 2.0);
    Time::SetTimeScale(0.5f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_EQ(Time::FrameCount(), 2);
    Time::SetTimeScale(1.0f);
}

TEST_F(TimeAndRandomTest, NoFramesRunInTheBackground)
{
    std::vector<bool> heard;
    auto listening = engine::App::AddPauseListener([&](bool paused) { heard.push_back(paused); });
    engine::App::SetInBackground(true);
    Step(3);
    EXPECT_EQ(Time::FrameCount(), 0);
    engine::App::SetInBackground(false);
    Step();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(heard, (std::vector<bool> { true, false }));
    listening.Reset();
    // Going to the background again would notify a live listener, so a count still at 2 proves the
    // reset worked.
    engine::App::SetInBackground(true);
    EXPECT_EQ(heard.size(), 2u) << "a dropped subscription hears no more";
}

TEST_F(TimeAndRandomTest, WallClockCanBeReplaced)
{
    engine::Clock::SetSource([] { return int64_t { 1'700'000'000'000 }; });
    EXPECT_EQ(engine::Clock::NowMs(), 1'700'000'000'000);
    engine::Clock::ResetSource();
    // The machine's clock is well past the fixed instant, so a higher reading means the real
    // source is back.
    EXPECT_GT(engine::Clock::NowMs(), 1'700'000'000'000);
}

TEST_F(TimeAndRandomTest, RangesAndSeeding)
{
    Random::Seed(7);
    std::vector<int> first;
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for ints: only 3, 4 and 5 can come out.
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawTop |= v == 5;
        if (i < 5)
            first.push_back(v);
    }
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Seeding again must replay the first five draws, whatever was drawn since.
    Random::Seed(7);
    for (int expected : first)
        EXPECT_EQ(Random::Range(3, 6), expected);
}
