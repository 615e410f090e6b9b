#include "engine/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(EventTest, ListenersRunInOrderWithTheirArgumentsUntilRemoved)
{
    engine::Event<int, const std::string&> event;
    std::vector<std::string> heard;
    int a = event.AddListener([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    event.AddListener([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    EXPECT_TRUE(event.RemoveListener(a));
    EXPECT_FALSE(event.RemoveListener(a));
    event.Invoke(2, "y");
    event.RemoveAllListeners();
    event.Invoke(3, "z");
    EXPECT_EQ(heard, (std::vector<std::string> { "a1x", "b1x", "b2y" }));
}

TEST(EventTest, ChangesDuringInvokeAffectOnlyListenersNotYetReached)
{
    engine::Event<> event;
    std::vector<std::string> heard;
    int self = 0, later = 0;
    self = event.AddListener([&] {
        heard.push_back("self");
        event.RemoveListener(self); // its own function must survive its own call
        event.RemoveListener(later);
        event.AddListener([&] { heard.push_back("added"); });
    });
    event.AddListener([&] { heard.push_back("kept"); });
    later = event.AddListener([&] { heard.push_back("later"); });
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string> { "self", "kept" }));
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string> { "kept", "added" }));
}

TEST(EventTest, ListenerMayDestroyTheEvent)
{
    auto event = std::make_unique<engine::Event<>>();
    int after = 0;
    event->AddListener([&] { event.reset(); });
    event->AddListener([&] { ++after; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

} // namespace
