/*
 * Creates one object in the active scene, checks that it is an active root, and runs a frame.
 */
#include "support/EngineTest.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using SmokeTest = EngineTest;

TEST_F(SmokeTest, CreatesObjectInActiveScene)
{
    auto* go = engine::GameObject::Create("A");
    EXPECT_TRUE(go->ActiveInHierarchy());
    EXPECT_EQ(engine::SceneManager::ActiveScene()->RootCount(), 1);
    Step();
}
