/*
 * Loads a template whose event calls are written as JSON, fires the event and checks which methods
 * of a listener on a child object were reached. Raiser exposes the event under the key used in the
 * data, and Listener's methods are registered by name so that the data can name them. The object
 * is then copied, to show that the copy's event leads to the copy's own child.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/Behaviour.h"
#include "engine/PersistentEvent.h"
#include "engine/Template.h"

#include <any>

namespace {
class Raiser : public engine::Behaviour {
public:
    engine::PersistentEvent OnFired;
    void VisitFields(engine::FieldVisitor& v) override { engine::Field(v, "onFired", OnFired); }
};

class Listener : public engine::Behaviour {
public:
    int Plain { 0 };
    std::function<void()> Given;
    void Ping() { ++Plain; }
    void Take(std::function<void()> action) { Given = std::move(action); }
};

ENGINE_REGISTER_COMPONENT(Raiser, "Tests::Raiser");
ENGINE_REGISTER_COMPONENT(Listener, "Tests::Listener");
ENGINE_REGISTER_METHOD(Listener, "Tests::Listener", Ping);
ENGINE_REGISTER_METHOD(Listener, "Tests::Listener", Take);

using PersistentEventTest = EngineTest;
} // namespace

TEST_F(PersistentEventTest, CallsSetInDataReachRegisteredMethodsAndSurviveCopies)
{
    ResourceDir files(DataDir / "res");
    files.Write("Templates/Boot.json", R"({ "name": "Boot", "components": [
        { "type": "Raiser", "onFired": [ { "ref": "Hooks", "type": "Listener", "method": "Ping" },
                                         { "ref": "Hooks", "type": "Listener", "method": "Take" },
                                         { "ref": "Hooks", "type": "Listener", "method": "Missing" } ] } ],
        "children": [ { "name": "Hooks", "components": [ { "type": "Listener" } ] } ] })");
    auto* boot = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Boot"));
    auto* raiser = boot->GetComponent<Raiser>();
    auto* listener = boot->Child(0)->GetComponent<Listener>();
    // The entry that names Missing is counted too, although no such method is registered.
    EXPECT_EQ(raiser->OnFired.CallCount(), 3u);

    int shown = 0;
    // One Invoke serves methods of both shapes: Ping takes nothing and ignores the argument, Take
    // receives it.
    raiser->OnFired.Invoke(std::function<void()>([&] { ++shown; }));
    EXPECT_EQ(listener->Plain, 1);
    ASSERT_TRUE(listener->Given);
    listener->Given();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Logs.Contains("no Listener.Missing to call"));

    auto* copy = engine::Instantiate(boot);
    copy->GetComponent<Raiser>()->OnFired.Invoke();
    EXPECT_EQ(copy->Child(0)->GetComponent<Listener>()->Plain, 1) << "the copy calls its own listener";
    // Still 1 from the first Invoke; a copy that kept the original's references would have made it
    // 2.
    EXPECT_EQ(listener->Plain, 1);
}
