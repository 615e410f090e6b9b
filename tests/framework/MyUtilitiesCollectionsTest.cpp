#include "support/EngineTest.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/MyUtilities.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>

using MyClasses::MyUtilities;

using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, ShuffleKeepsEveryElement)
{
    // An element exchanged with itself used to come out as zero.
    std::vector<int> single { 42 };
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(MyUtilities::Shuffle(single), std::vector<int> { 42 });

    std::vector<int> empty;
    EXPECT_TRUE(MyUtilities::Shuffle(empty).empty());

    std::vector<int> ids { 7, 7, 3, 12, 61, 5, 5, 9, 100, 201, 1 };
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    bool moved = false;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(seed);
        std::vector<int> shuffled = ids;
        std::vector<int>& result = MyUtilities::Shuffle(shuffled);
        EXPECT_EQ(&result, &shuffled);
        moved = moved || shuffled != ids;
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, sorted) << "seed " << seed;
    }
    EXPECT_TRUE(moved);

    std::array<std::string, 3> names { "a", "b", "c" };
    MyUtilities::Shuffle(names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::array<std::string, 3> { "a", "b", "c" }));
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
    MyUtilities::Swap(a, a);
    EXPECT_EQ(a, 12);

    MyUtilities::Swap(list, 0, 1);
    EXPECT_EQ(list, (std::vector<int> { 1, 7, 7 }));
    EXPECT_THROW(MyUtilities::Swap(list, 0, 3), std::out_of_range);
}

TEST_F(CollectionsTest, TransformSwapExchangesWorldPositionsOnly)
{
    auto* parent = engine::GameObject::Create("Parent")->GetTransform();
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
    std::atomic<bool> jobOnMain { true };
    int jobAt = 0, callbackAt = 0;
    MyUtilities::StartThread(
        [&] {
            jobOnMain = engine::MainThread::IsMainThread();
            jobAt = ++order;
        },
        [&] { callbackAt = ++order; });
    engine::BackgroundJobs::WaitAll();
    EXPECT_FALSE(jobOnMain);
    EXPECT_EQ(jobAt, 1);
    EXPECT_EQ(callbackAt, 2);
}
