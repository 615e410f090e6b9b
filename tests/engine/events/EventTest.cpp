/*
 * Pins down how an event and its subscriptions share a listener's lifetime. Adding a listener
 * returns a subscription, and the listener stays until that subscription is reset, reassigned or
 * destroyed, or the event drops it. The tests log calls in order and compare the whole log,
 * including changes made while the event is being invoked.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(EventTest, ListenersRunInOrderWithTheirArgumentsWhileSubscribed)
{
    engine::Event<int, const std::string&> event;
    std::vector<std::string> heard;
    auto a = event.AddListener([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    auto b = event.AddListener([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    event.Invoke(1, "x");
    a.Reset();
    EXPECT_FALSE(a);
    // A second reset on an empty subscription must do nothing; b is still counted below.
    a.Reset();
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(2, "y");
    {
        // c lives for this block alone, so it hears 3 but not 4.
        auto c = event.AddListener([&](int n, const std::string&) { heard.push_back("c" + std::to_string(n)); });
        event.Invoke(3, "z");
    }
    event.Invoke(4, "w");
    event.RemoveAllListeners();
    event.Invoke(5, "v");
    auto d = event.AddListener([&](int n, const std::string&) { heard.push_back("d" + std::to_string(n)); });
    b.Reset(); // its listener is gone already: it must not take another one
    event.Invoke(6, "u");
    EXPECT_EQ(heard, (std::vector<std::string> { "a1x", "b1x", "b2y", "b3z", "c3", "b4w", "d6" }));
}

TEST(EventTest, SubscriptionMovesItsListenerToItsNewOwner)
{
    engine::Event<> event;
    int heard = 0;
    engine::Subscription kept;
    {
        auto first = event.AddListener([&] { ++heard; });
        // first ends with the block, yet the listener must stay, since kept now owns it.
        kept = std::move(first);
    }
    event.Invoke();
    EXPECT_EQ(heard, 1) << "the moved-from subscription removes nothing when it goes";

    // The old listener goes as the new one is stored: 1 + 10 gives 11, where keeping both would
    // give 12.
    kept = event.AddListener([&] { heard += 10; });
    event.Invoke();
    EXPECT_EQ(heard, 11) << "assigning drops the listener held before";
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, SubscriptionMayOutliveItsEvent)
{
    engine::Subscription subscription;
    {
        engine::Event<> event;
        subscription = event.AddListener([] {});
    }
    // The event is already destroyed here, so the reset must not reach into it.
    subscription.Reset();
    EXPECT_FALSE(subscription);
}

TEST(EventTest, ChangesDuringInvokeAffectOnlyListenersNotYetReached)
{
    engine::Event<> event;
    std::vector<std::string> heard;
    // Declared ahead of the lambdas because the first one captures them by reference; later is
    // filled before Invoke runs.
    engine::Subscription self, later, added;
    self = event.AddListener([&] {
        heard.push_back("self");
        self.Reset(); // its own function must survive its own call
        later.Reset();
        added = event.AddListener([&] { heard.push_back("added"); });
    });
    auto kept = event.AddListener([&] { heard.push_back("kept"); });
    later = event.AddListener([&] { heard.push_back("later"); });
    event.Invoke();
    // later was removed before its turn, and added joined too late for this pass; it is first
    // heard in the next one.
    EXPECT_EQ(heard, (std::vector<std::string> { "self", "kept" }));
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string> { "kept", "added" }));
}

TEST(EventTest, ListenerMayDestroyTheEvent)
{
    auto event = std::make_unique<engine::Event<>>();
    int after = 0;
    // Destroys the event from inside its own Invoke, which must then stop without calling the
    // second listener.
    auto destroying = event->AddListener([&] { event.reset(); });
    auto skipped = event->AddListener([&] { ++after; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

} // namespace
