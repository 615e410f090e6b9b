/*
 * Checks general helpers: shuffling, counting and swapping, telling phones from tablets by screen
 * shape, and running a job on another thread. The shuffle test replaces the random source with a
 * script of draws, which fixes the outcome and also records the range asked for in each draw. The
 * screen and thread tests touch state outside the test, so one restores the window size and the
 * other waits for its job before it reads any result.
 */
#include "support/EngineTest.h"
#include "support/ScriptedRandom.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Transform.h"
#include "framework/MyUtilities.h"

#include <array>
#include <atomic>
#include <string>
#include <vector>

using MyClasses::MyUtilities;

using CollectionsTest = EngineTest;

// One draw in [0, n) per even index, exchanged with that index; the partner may be odd or the index itself.
TEST_F(CollectionsTest, ShuffleExchangesEachEvenIndexWithItsDrawnPartner)
{
    struct Case {
        const char* Name;
        std::vector<int> Ids;
        std::vector<int> Partners;
        std::vector<int> Shuffled;
    };
    // Five elements use three draws, for indexes 0, 2 and 4. From 10 20 30 40 50, exchanging 0
    // with 3 gives 40 20 30 10 50, then 2 with 0 gives 30 20 40 10 50, and 4 with itself changes
    // nothing.
    const Case cases[] = {
        { "empty", {}, {}, {} },
        // An element exchanged with itself used to come out as zero.
        { "one element", { 42 }, { 0 }, { 42 } },
        { "five elements", { 10, 20, 30, 40, 50 }, { 3, 0, 4 }, { 30, 20, 40, 10, 50 } },
        { "odd partners and doubles", { 7, 7, 3, 12, 61, 5 }, { 5, 1, 4 }, { 5, 3, 7, 12, 61, 7 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<RandomDraw> script;
        for (int partner : c.Partners)
            script.push_back(RandomDraw::Int(partner));
        ScriptedRandomScope scope(script);
        std::vector<int> ids = c.Ids;
        // The list is shuffled in place and returned by reference, not as a copy.
        EXPECT_EQ(&MyUtilities::Shuffle(ids), &ids);
        EXPECT_EQ(ids, c.Shuffled);
        const int n = static_cast<int>(c.Ids.size());
        // The range stays the whole list for each draw instead of shrinking as the shuffle goes
        // on, and an empty list draws nothing.
        EXPECT_EQ(scope.Draws(), std::vector<RandomDraw>(c.Partners.size(), RandomDraw::IntIn(0, n)));
    }

    ScriptedRandomScope scope({ RandomDraw::Int(2), RandomDraw::Int(1) });
    std::array<std::string, 3> names { "a", "b", "c" };
    MyUtilities::Shuffle(names);
    EXPECT_EQ(names, (std::array<std::string, 3> { "c", "a", "b" }));
}

TEST_F(CollectionsTest, CountingAndSwapping)
{
    std::vector<int> list { 7, 1, 7 };
    EXPECT_EQ(MyUtilities::Count(list, 7), 2);
    EXPECT_EQ(MyUtilities::CountElement(list, 5), 0);
    EXPECT_TRUE(MyUtilities::CheckContains(list, 1));
    EXPECT_FALSE(MyUtilities::CheckContains(std::vector<int> {}, 3));

    int a = 3, b = 12;
    MyUtilities::Swap(a, b);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 3);
    // Both references name one variable, so an exchange that overwrites one side before saving the
    // other would lose the value.
    MyUtilities::Swap(a, a);
    EXPECT_EQ(a, 12);

    MyUtilities::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int> { 1, 7, 7 }));
    // Index 3 is the first one past a list of three, and it must throw instead of touching memory
    // beyond the end.
    EXPECT_THROW(MyUtilities::Swap(list, 0, 3), std::out_of_range);
}

TEST_F(CollectionsTest, TransformSwapExchangesWorldPositionsOnly)
{
    auto* parent = engine::GameObject::Create("Parent")->GetTransform();
    // The parent's offset separates world from local positions: a stands at 100 + 1 = 101 in the
    // world, so b must end at 101, where a swap of local positions would give 1.
    parent->SetPosition({ 100.0f, 0.0f, 0.0f });
    auto* a = engine::GameObject::Create("A", parent)->GetTransform();
    auto* b = engine::GameObject::Create("B")->GetTransform();
    a->SetLocalPosition({ 1.0f, 2.0f, 0.0f });
    b->SetPosition({ -5.0f, 4.0f, 0.0f });
    b->SetLocalScale({ 2.0f, 2.0f, 2.0f });

    MyUtilities::Swap(a, b);
    EXPECT_EQ(a->Position(), glm::vec3(-5.0f, 4.0f, 0.0f));
    EXPECT_EQ(b->Position(), glm::vec3(101.0f, 2.0f, 0.0f));
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(b->LocalScale(), glm::vec3(2.0f));
}

TEST_F(CollectionsTest, PhoneAndTabletByAspectRatio)
{
    // The longer side is divided by the shorter, so turning the screen changes nothing. 1920 /
    // 1080 is about 1.78, a phone; 2048 / 1536 is about 1.33, a tablet; 1610 / 1000 = 1.61 lies
    // between and is neither.
    const struct {
        int width, height;
        bool phone, tablet;
    } screens[] = {
        { 1080, 1920, true, false },
        { 1920, 1080, true, false },
        { 1536, 2048, false, true },
        { 2048, 1536, false, true },
        { 1000, 1610, false, false },
    };
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    for (auto& s : screens) {
        engine::Screen::SetSize(s.width, s.height);
        EXPECT_EQ(MyUtilities::IsPhone(), s.phone) << s.width << "x" << s.height;
        EXPECT_EQ(MyUtilities::IsTablet(), s.tablet) << s.width << "x" << s.height;
        EXPECT_GE(MyUtilities::GetDeviceDisplayAspectRatio(), 1.0f);
    }
    // The desktop's safe area is the whole window.
    EXPECT_FALSE(MyUtilities::IsDeviceNotch());
    EXPECT_FALSE(MyUtilities::IsDeviceSafeAreaInCenter());
    engine::Screen::SetSize(width, height);
}

TEST_F(CollectionsTest, StartThreadRunsJobThenCallbackOffTheMainThread)
{
    std::atomic<int> order { 0 };
    // Starts as true, so the false expected below can only come from a job that really ran.
    std::atomic<bool> jobOnMain { true };
    int jobAt = 0, callbackAt = 0;
    MyUtilities::StartThread(
        [&] {
            jobOnMain = engine::MainThread::IsMainThread();
            jobAt = ++order;
        },
        [&] { callbackAt = ++order; });
    // Both lambdas write to locals by reference, so the wait has to come before the results are
    // read and before those locals go out of scope.
    engine::BackgroundJobs::WaitAll();
    EXPECT_FALSE(jobOnMain);
    EXPECT_EQ(jobAt, 1);
    EXPECT_EQ(callbackAt, 2);
}
