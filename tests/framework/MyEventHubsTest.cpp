/*
 * Covers three ways of passing events on: application focus and pause through a carrier object, a
 * static bus keyed by event number, and an executor that calls listeners by the interface they
 * implement. For each one the tests log what was heard and compare the whole sequence, so order
 * and duplicates count. They also change the registrations while an event is being delivered. The
 * bus and the executor are shared by the whole process, so their fixtures empty them after each
 * test.
 */
#include "engine/App.h"
#include "engine/GameObject.h"
#include "framework/MyApplicationEvent.h"
#include "framework/MyEventEmitter.h"
#include "framework/MyEventExecutor.h"
#include "support/EngineTest.h"

using namespace MyClasses;

class MyApplicationEventTest : public EngineTest { };

TEST_F(MyApplicationEventTest, PassesFocusAndPauseToEachAddition)
{
    engine::GameObject* placed = engine::GameObject::Create("MyApplicationEvent");
    // Held on the heap: the engine's shutdown after the test still reports going to the background.
    auto log = std::make_shared<std::vector<std::string>>();
    // The callbacks hold the shared log by value, so it stays alive for as long as one of them
    // does.
    auto record = [log](std::string what) { return [log, what](bool value) { log->push_back(what + (value ? "+" : "-")); }; };
    auto focusA = MyApplicationEvent::AddApplicationFocus(record("a"));
    // An equal callback added again counts separately, so losing focus logs "a-" twice and each
    // handle removes one entry.
    auto focusAgain = MyApplicationEvent::AddApplicationFocus(record("a"));
    auto pause = MyApplicationEvent::AddApplicationPause(record("p"));
    EXPECT_NE(placed->GetComponent<MyApplicationEvent::ApplicationInstance>(), nullptr); // the placed carrier is reused

    engine::App::SetFocused(false);
    engine::App::SetInBackground(true);
    engine::App::SetInBackground(false);
    MyApplicationEvent::RemoveApplicationFocus(focusA);
    MyApplicationEvent::RemoveApplicationFocus(focusA); // already out: nothing more goes
    engine::App::SetFocused(true);
    // Assigning an empty handle ends the registration, so the next move to the background logs
    // nothing.
    pause = {};
    engine::App::SetInBackground(true);
    EXPECT_EQ(*log, (std::vector<std::string> { "a-", "a-", "p+", "p-", "a+" }));
}

TEST_F(MyApplicationEventTest, CarrierIsRemadeOnceDestroyed)
{
    auto heard = std::make_shared<int>(0);
    auto first = MyApplicationEvent::AddApplicationFocus([heard](bool) { ++*heard; });
    // Destroyed at once rather than at the end of the frame, so the very next focus change already
    // finds no carrier.
    engine::DestroyImmediate(engine::SceneManager::FindObjectOfType<MyApplicationEvent::ApplicationInstance>()->GetGameObject());
    engine::App::SetFocused(false); // the destroyed carrier no longer listens
    first.Reset(); // its event went with the carrier
    // Adding again makes a new carrier. The total of 10 shows that the first callback, which would
    // add 1, did not come back with it.
    auto second = MyApplicationEvent::AddApplicationFocus([heard](bool) { *heard += 10; });
    engine::App::SetFocused(true);
    EXPECT_EQ(*heard, 10);
}

class MyEventEmitterTest : public ::testing::Test {
protected:
    // Callbacks in these tests refer to local variables, so one left on the bus would reach into a
    // finished test.
    void TearDown() override { MyEventEmitter::UnregisterAll(); }
};

TEST_F(MyEventEmitterTest, EmitsInOrderToWhatIsRegistered)
{
    std::vector<std::string> heard;
    int first = MyEventEmitter::Register(1, [&heard](const std::any& p) { heard.push_back("first " + std::any_cast<std::string>(p)); });
    // Registers a further callback on each call. An emission reaches the callbacks present when it
    // began, so the new one is heard from the next emission on.
    MyEventEmitter::Register(1, [&heard](const std::any&) {
        heard.push_back("second");
        MyEventEmitter::Register(1, [&heard](const std::any&) { heard.push_back("late"); });
    });
    // An empty callback must not break the emissions below.
    MyEventEmitter::Register(1, nullptr);
    MyEventEmitter::Register(2, [&heard](const std::any&) { heard.push_back("other"); });

    MyEventEmitter::Emit(1, std::string("x"));
    EXPECT_EQ(heard, (std::vector<std::string> { "first x", "second" })); // "late" waits for the next emission

    heard.clear();
    MyEventEmitter::Unregister(1, first);
    // Nothing is registered for event 3, so this must pass without effect.
    MyEventEmitter::Unregister(3, first);
    // The payload is now an int. The first callback would throw on its cast to a string, but it
    // has just been removed.
    MyEventEmitter::Emit(1, 0);
    EXPECT_EQ(heard, (std::vector<std::string> { "second", "late" }));

    heard.clear();
    // Without an id, the call drops all callbacks of that event and leaves event 2 alone.
    MyEventEmitter::Unregister(1);
    MyEventEmitter::Emit(1, 0);
    MyEventEmitter::Emit(99, 0);
    MyEventEmitter::Emit(2, 0);
    EXPECT_EQ(heard, (std::vector<std::string> { "other" }));
}

TEST_F(MyEventEmitterTest, CallbackMayClearTheBusWhileEmitting)
{
    int calls = 0;
    MyEventEmitter::Register(1, [&calls](const std::any&) { ++calls; MyEventEmitter::UnregisterAll(); });
    MyEventEmitter::Register(1, [&calls](const std::any&) { ++calls; });
    MyEventEmitter::Emit(1, 0);
    // The second callback still runs although the first has emptied the bus; the emission after
    // that reaches nobody.
    EXPECT_EQ(calls, 2);
    MyEventEmitter::Emit(1, 0);
    EXPECT_EQ(calls, 2);
}

namespace {

// Does not derive from IListener, so a listener may implement it or not, and the executor has to
// find out at run time.
struct IScore {
    virtual ~IScore() = default;
    virtual void AddScore(std::vector<std::string>& log) = 0;
};

// A listener without IScore, used to show that Execute passes over it.
struct Named : MyEventExecutor::IListener {
    explicit Named(std::string name) : Name(std::move(name)) { }
    std::string Name;
};

struct Scorer : Named, IScore {
    using Named::Named;
    void AddScore(std::vector<std::string>& log) override { log.push_back(Name); }
};

} // namespace

class MyEventExecutorTest : public ::testing::Test {
protected:
    void TearDown() override { MyEventExecutor::Instance().UnregisterAll(); }
};

TEST_F(MyEventExecutorTest, CallsOnlyImplementersInPriorityOrder)
{
    auto& executor = MyEventExecutor::Instance();
    auto normal = std::make_shared<Scorer>("normal");
    auto plain = std::make_shared<Named>("plain");
    auto a = std::make_shared<Scorer>("a");
    auto b = std::make_shared<Scorer>("b");
    executor.Register(normal);
    executor.Register(plain);
    // Priority puts a listener at the front, so the later b comes before a, and both come before
    // normal.
    executor.Register(a, true);
    executor.Register(b, true);
    executor.Register(normal, true); // already there: stays where it is

    std::vector<std::string> log;
    executor.Execute<IScore>([&log](IScore& s) { s.AddScore(log); });
    EXPECT_EQ(log, (std::vector<std::string> { "b", "a", "normal" }));

    executor.Unregister(a);
    std::vector<std::string> names;
    // The type asked for may be a concrete class too; this reaches plain, which the call for
    // IScore skipped.
    executor.Execute<Named>([&names](Named& n) { names.push_back(n.Name); });
    EXPECT_EQ(names, (std::vector<std::string> { "b", "normal", "plain" }));
}

TEST_F(MyEventExecutorTest, DestroyedListenerIsSkipped)
{
    auto& executor = MyEventExecutor::Instance();
    auto gone = std::make_shared<Scorer>("gone");
    auto kept = std::make_shared<Scorer>("kept");
    executor.Register(gone);
    executor.Register(kept);
    // Drops the last owner. Registration must not keep a listener alive, so the executor has to
    // notice that this one is gone.
    gone.reset();
    std::vector<std::string> log;
    executor.Execute<IScore>([&](IScore& s) {
        s.AddScore(log);
        executor.Unregister(kept); // changing the list mid-walk is allowed
    });
    EXPECT_EQ(log, (std::vector<std::string> { "kept" }));
    // Both entries are out: one was unregistered during the walk, the other had expired.
    EXPECT_EQ(executor.Count(), 0u);
}
