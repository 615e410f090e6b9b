/*
 * Checks two forms of shared instance: a plain object made on request, and a component that is
 * first searched for in the scenes and otherwise created on a persistent object of its own. The
 * tests compare the addresses that repeated requests return, before and after instances are
 * destroyed, duplicated or deactivated. The component tests also look at the log, where the
 * duplicate warning must show up only when two active instances exist.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "framework/MyComponentSingleton.h"
#include "framework/MySingleton.h"

namespace {
class Ledger : public MyClasses::MySingleton<Ledger> {
public:
    int Value { 0 };
};

class SceneService : public MyClasses::MyComponentSingleton<SceneService> { };

// Asks for its own instance while it is being added, as managers do in their set-up.
class SelfAware : public MyClasses::MyComponentSingleton<SelfAware> {
public:
    // Stays null unless Awake ran and its request was answered.
    SelfAware* SeenInAwake { nullptr };

protected:
    void Awake() override { SeenInAwake = Instance(); }
};

const std::string DUPLICATE_LINE = "[SceneService] There is more than one instance of this class.";

using ComponentSingletonTest = EngineTest;
} // namespace

TEST(MySingletonTest, DroppedInstanceStaysValidForItsHolders)
{
    Ledger& first = Ledger::Instance();
    first.Value = 7;
    EXPECT_EQ(&Ledger::Instance(), &first);

    first.DestroyInstance();
    Ledger& second = Ledger::Instance();
    // The first object is still alive here, so the two addresses must differ; its value of 7 must
    // not pass to the new one.
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.Value, 0);
    EXPECT_EQ(first.Value, 7);
}

TEST_F(ComponentSingletonTest, CreatesOnePersistentObjectNamedAfterTheClass)
{
    SceneService* service = SceneService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetGameObject()->Name(), "SceneService");
    EXPECT_EQ(service->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
    EXPECT_EQ(SceneService::Instance(), service);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<SceneService>().size(), 1u);
    EXPECT_FALSE(Logs.Contains(DUPLICATE_LINE));
}

TEST_F(ComponentSingletonTest, DuplicatesInTheSceneAreReportedOnce)
{
    auto* a = engine::GameObject::Create("A")->AddComponent<SceneService>();
    auto* b = engine::GameObject::Create("B")->AddComponent<SceneService>();
    SceneService* found = SceneService::Instance();
    EXPECT_TRUE(found == a || found == b);
    EXPECT_EQ(SceneService::Instance(), found);
    // Counted after both requests, so the second one must not repeat the warning.
    EXPECT_EQ(Logs.Count(DUPLICATE_LINE), 1);
    // A found instance stays in its scene.
    EXPECT_NE(found->GetGameObject()->GetScene(), engine::SceneManager::PersistentScene());
}

TEST_F(ComponentSingletonTest, InactiveOrDestroyedInstancesAreNotReturned)
{
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<SceneService>();
    SceneService* created = SceneService::Instance();
    EXPECT_NE(created, inactive);

    // No frame is stepped before the next request, so a destroyed instance has to be passed over
    // at once, without waiting for a later clean-up.
    engine::Destroy(created->GetGameObject());
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<SceneService>();
    EXPECT_EQ(SceneService::Instance(), placed);

    engine::DestroyImmediate(placed->GetGameObject());
    SceneService* fresh = SceneService::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject()->Name(), "SceneService");
    EXPECT_FALSE(Logs.Contains(DUPLICATE_LINE));
}

TEST_F(ComponentSingletonTest, InstanceIsReachableWhileBeingCreated)
{
    SelfAware* instance = SelfAware::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->SeenInAwake, instance);
    // If the request inside Awake did not find the component being added, it would create another;
    // a count of one rules that out.
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<SelfAware>().size(), 1u);
}
