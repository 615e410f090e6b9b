/*
 * Drives MyPoolManager through Use and Return and reads the results from the object tree. The
 * manager is a singleton on a game object; below it stands a holder for a pool's key, and in the
 * holder a free and an occupied group. An instance moves between these groups as it is returned
 * and used again, and its MyPooledObject names the pool it belongs to. A pool is made from a
 * template in memory or from a path under the resource root.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/MyPoolManager.h"
#include "framework/MyPooledObject.h"
#include "framework/MyUtilities.h"

#include <algorithm>
#include <fstream>

using engine::GameObject;
using MyClasses::MyPoolManager;
using MyClasses::MyUtilities;

namespace {
class PoolTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The root is shared by the whole engine, so the old one is kept here and put back in
        // TearDown for the tests that follow.
        savedRoot = engine::Resources::Root();
        engine::Resources::SetRoot(DataDir / "Resources");
        explosion = std::make_shared<engine::Template>();
        // The template is inactive, so an instance that comes out active was activated by Use. Its
        // name also serves as the pool's key.
        explosion->Root = { { "name", "Explosion" }, { "active", false }, { "children", { { { "name", "Spark" } } } } };
    }

    void TearDown() override
    {
        engine::Resources::SetRoot(savedRoot);
        EngineTest::TearDown();
    }

    GameObject* Group(const std::string& key, const char* group)
    {
        // Path keys keep their slashes in the holder's name, so no path walk here.
        GameObject* holder = MyUtilities::FindObjectInFirstLayer(MyPoolManager::Instance()->GetGameObject(), key);
        return MyUtilities::FindObjectInFirstLayer(holder, group);
    }

    std::filesystem::path savedRoot;
    std::shared_ptr<engine::Template> explosion;
};
} // namespace

TEST_F(PoolTest, FirstUseBuildsTheHoldersAndAnActiveInstance)
{
    MyPoolManager* manager = MyPoolManager::Instance();
    EXPECT_EQ(manager->GetGameObject()->Name(), "MyPoolManager");
    EXPECT_EQ(MyPoolManager::Instance(), manager);

    GameObject* obj = manager->Use(explosion);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Name(), "Explosion");
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_NE(MyUtilities::FindObjectInFirstLayer(obj, "Spark"), nullptr);
    EXPECT_EQ(obj->Parent(), Group("Explosion", MyPoolManager::GROUP_OCCUPIED));
    EXPECT_NE(Group("Explosion", MyPoolManager::GROUP_FREE), nullptr);
    EXPECT_EQ(obj->GetComponent<MyClasses::MyPooledObject>()->Pool(), "Explosion");
}

TEST_F(PoolTest, ReturnedInstancesAreReusedOldestFirst)
{
    MyPoolManager* manager = MyPoolManager::Instance();
    GameObject* a = manager->Use(explosion);
    GameObject* b = manager->Use(explosion);
    ASSERT_NE(a, b);

    // The parked instances queue up as a, b, and the next two calls to Use take them in that
    // order. The third call finds the queue empty and has to build a new instance.
    manager->Return(a);
    manager->Return(b);
    manager->Return(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), Group("Explosion", MyPoolManager::GROUP_FREE));

    EXPECT_EQ(manager->Use(explosion), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), Group("Explosion", MyPoolManager::GROUP_OCCUPIED));
    EXPECT_EQ(manager->Use(explosion), b);
    // a was parked twice but only once in the list.
    GameObject* c = manager->Use(explosion);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(PoolTest, ParkedInstanceActivatedElsewhereIsSkipped)
{
    MyPoolManager* manager = MyPoolManager::Instance();
    GameObject* a = manager->Use(explosion);
    manager->Return(a);
    // An active instance may be in use by someone, so Use builds another one although this one is
    // still in the free list.
    a->SetActive(true);
    GameObject* fresh = manager->Use(explosion);
    EXPECT_NE(fresh, a);
    // The skipped one stays parked and is handed out once it is inactive again.
    a->SetActive(false);
    EXPECT_EQ(manager->Use(explosion), a);
}

TEST_F(PoolTest, ForeignObjectsAreLeftAlone)
{
    MyPoolManager* manager = MyPoolManager::Instance();
    GameObject* stranger = GameObject::Create("Stranger");
    manager->Return(stranger);
    manager->Return(nullptr);
    EXPECT_TRUE(stranger->ActiveSelf());
    EXPECT_EQ(stranger->Parent(), nullptr);

    // The object now carries the component, but its pool name matches no pool, so Return must
    // still leave it alone.
    stranger->AddComponent<MyClasses::MyPooledObject>()->SetPool("NoSuchPool");
    manager->Return(stranger);
    EXPECT_TRUE(stranger->ActiveSelf());
}

TEST_F(PoolTest, PathPoolsLoadTheirTemplateAndReportAMissingOne)
{
    std::filesystem::create_directories(DataDir / "Resources" / "Templates" / "Game");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Use reads it. "Whatever" differs from the file name to show that the instance is
    // named after the last part of the path.
    std::ofstream(DataDir / "Resources" / "Templates" / "Game" / "Rocket.json") << R"({"name": "Whatever"})";
    MyPoolManager* manager = MyPoolManager::Instance();

    GameObject* rocket = manager->Use("Templates/Game/Rocket", false);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->Name(), "Rocket");
    EXPECT_EQ(rocket->Parent(), Group("Templates/Game/Rocket", MyPoolManager::GROUP_OCCUPIED));
    manager->Return(rocket);
    // With true, Use does not hand back the rocket parked just above.
    EXPECT_NE(manager->Use("Templates/Game/Rocket", true), rocket);

    const std::string missing = "[MyPool] Create(): Could not find file \"Templates/Game/Nothing\"";
    EXPECT_EQ(manager->Use("Templates/Game/Nothing", false), nullptr);
    EXPECT_EQ(manager->Use("Templates/Game/Nothing", false), nullptr);
    // The lines are counted because Contains could not tell one report from two: a failed load is
    // reported again on the next call.
    auto exact = std::count_if(Logs.Lines().begin(), Logs.Lines().end(), [&](auto& line) { return line.Text == missing; });
    EXPECT_EQ(exact, 2);
}
