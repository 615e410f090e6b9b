/*
 * Pins down the order in which behaviours receive their callbacks when objects are created,
 * activated, disabled and destroyed. Recorder appends each callback to a shared log, and Take
 * returns the log and empties it, so every expectation covers just the calls since the previous
 * Take. Step runs a frame, which separates what happens at once from what waits for the next
 * update or the frame's end.
 */
#include "support/EngineTest.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> gCalls;

class Recorder : public engine::Behaviour {
public:
    // Awake and OnEnable run inside AddComponent on an active object, before Add can set the tag,
    // so they are logged as R whatever tag follows.
    std::string Tag { "R" };
    // Runs after the Update entry is logged, so anything it triggers appears later in the list.
    std::function<void(Recorder*)> OnUpdateDo;

protected:
    void Awake() override { gCalls.push_back(Tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(Tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(Tag + ".Start"); }
    void Update() override
    {
        gCalls.push_back(Tag + ".Update");
        if (OnUpdateDo)
            OnUpdateDo(this);
    }
    void LateUpdate() override { gCalls.push_back(Tag + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(Tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(Tag + ".OnDestroy"); }
};

class Needy : public engine::Behaviour {
public:
    using RequiredComponents = engine::Requires<Recorder>;
};

ENGINE_REGISTER_COMPONENT(Recorder, "Tests::Recorder");

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Drops entries left from before this test, such as those of objects destroyed in an
        // earlier teardown.
        gCalls.clear();
    }
    Recorder* Add(engine::GameObject* go, const std::string& tag)
    {
        auto* r = go->AddComponent<Recorder>();
        r->Tag = tag;
        return r;
    }
    // The exchange leaves an empty vector behind, so no call is counted twice.
    std::vector<std::string> Take() { return std::exchange(gCalls, {}); }
};

using Calls = std::vector<std::string>;
} // namespace

TEST_F(LifecycleTest, CreationRunsAwakeAndEnableAtOnceThenStartBeforeFirstUpdate)
{
    auto* go = engine::GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls { "R.Awake", "R.OnEnable" }));
    Step();
    // Start waits for the first frame and runs just before Update. The second step shows that it
    // does not run again.
    EXPECT_EQ(Take(), (Calls { "R.Start", "R.Update", "R.LateUpdate" }));
    Step();
    EXPECT_EQ(Take(), (Calls { "R.Update", "R.LateUpdate" }));
}

TEST_F(LifecycleTest, InactiveParentDefersAwakeUntilActivated)
{
    auto* parent = engine::GameObject::Create("P");
    parent->SetActive(false);
    auto* child = engine::GameObject::Create("C", parent->GetTransform());
    // Awake does not run here because the parent is inactive, so the tags are set in time and the
    // later log reads P.Awake, not R.Awake.
    Add(parent, "P");
    Add(child, "C");
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Step();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    // The parent comes first, and each behaviour gets Awake and OnEnable together before the child
    // gets either.
    EXPECT_EQ(Take(), (Calls { "P.Awake", "P.OnEnable", "C.Awake", "C.OnEnable" }));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls { "P.OnDisable", "C.OnDisable" }));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls { "P.OnEnable", "C.OnEnable" })) << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledBehaviourGetsAwakeButNoUpdates)
{
    auto* go = engine::GameObject::Create("A");
    auto* r = Add(go, "R");
    r->SetEnabled(false);
    // Discards the calls made while adding and disabling, so the next check sees only the frame.
    Take();
    Step();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Calls { "R.OnEnable" }));
    Step();
    // Start was held back while the behaviour was disabled and comes with its first enabled frame.
    EXPECT_EQ(Take(), (Calls { "R.Start", "R.Update", "R.LateUpdate" }));
}

TEST_F(LifecycleTest, DestroyDuringUpdateDetachesAtOnceAndFreesAtEndOfFrame)
{
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    auto* ra = Add(a, "A");
    Add(b, "B");
    // Gets Start out of the way for both, so the frame under test holds only updates and the
    // destruction.
    Step();
    // A was created first and updates first, so B is destroyed before its own turn in the same
    // frame.
    ra->OnUpdateDo = [b](Recorder*) { engine::Destroy(b); };
    engine::Handle<engine::GameObject> handle(b);
    Take();
    Step();
    // B leaves at once: no Update for it in the frame it was destroyed, OnDestroy at the frame's end.
    EXPECT_EQ(Take(), (Calls { "A.Update", "B.OnDisable", "A.LateUpdate", "B.OnDestroy" }));
    EXPECT_FALSE(handle);
    // Only A is left among the scene's roots.
    EXPECT_EQ(engine::SceneManager::ActiveScene()->RootCount(), 1);
}

TEST_F(LifecycleTest, BehaviourDestroyingItsOwnObjectInUpdateIsSafe)
{
    auto* go = engine::GameObject::Create("A");
    Add(go, "A")->OnUpdateDo = [](Recorder* self) {
        engine::Destroy(self->GetGameObject());
        // The second call must change nothing: OnDisable and OnDestroy are each logged once. A
        // also gets no LateUpdate in this frame.
        engine::Destroy(self->GetGameObject());
    };
    Step();
    EXPECT_EQ(Take(), (Calls { "R.Awake", "R.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy" }));
}

TEST_F(LifecycleTest, ChildDestroyedWhileItsParentIsDeactivatedStillHearsOnDisable)
{
    // Destroys the child from within the parent's OnDisable, while the deactivation is still on
    // its way down to that child.
    class Closer : public engine::Behaviour {
    public:
        engine::GameObject* Child { nullptr };

    protected:
        void OnDisable() override { engine::Destroy(Child); }
    };
    auto* parent = engine::GameObject::Create("P");
    auto* child = engine::GameObject::Create("C", parent->GetTransform());
    parent->AddComponent<Closer>()->Child = child;
    Add(child, "C");
    Take();
    parent->SetActive(false);
    // Exactly one OnDisable, though both the deactivation and the destruction call for it.
    // OnDestroy waits for the next frame.
    EXPECT_EQ(Take(), (Calls { "C.OnDisable" }));
    Step();
    EXPECT_EQ(Take(), (Calls { "C.OnDestroy" }));
}

TEST_F(LifecycleTest, DestroyImmediateFreesNowAndHandlesReadNull)
{
    auto* go = engine::GameObject::Create("A");
    auto* child = engine::GameObject::Create("C", go->GetTransform());
    engine::Handle<Recorder> r(Add(child, "C"));
    engine::Handle<engine::GameObject> childHandle(child);
    Take();
    engine::DestroyImmediate(go);
    // No Step is needed here. The parent has no recorder, so only the child's calls appear.
    EXPECT_EQ(Take(), (Calls { "C.OnDisable", "C.OnDestroy" }));
    EXPECT_FALSE(r);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(r.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject)
{
    auto* go = engine::GameObject::Create("A");
    auto* r = Add(go, "R");
    Take();
    engine::Destroy(r);
    // The component is out of lookups at once, before the frame that completes its removal.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Calls { "R.OnDisable", "R.OnDestroy" }));
    // Every object keeps its Transform, so this request is refused with a log message.
    engine::Destroy(go->GetTransform());
    EXPECT_TRUE(Logs.Contains("a Transform cannot be removed"));
}

TEST_F(LifecycleTest, RequiredComponentsAreAddedFirst)
{
    auto* go = engine::GameObject::Create("A");
    go->AddComponent<Needy>();
    ASSERT_NE(go->GetComponent<Recorder>(), nullptr);
    // The three are the Transform, the Recorder and Needy. Recorder at index 1 shows it was added
    // before the component that requires it.
    EXPECT_EQ(go->Components().size(), 3u);
    EXPECT_NE(dynamic_cast<Recorder*>(go->Components()[1].get()), nullptr);
}

TEST_F(LifecycleTest, ComponentLookupsInChildrenRespectActiveFlag)
{
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->GetTransform());
    auto* b = engine::GameObject::Create("B", root->GetTransform());
    auto* ra = Add(a, "a");
    auto* rb = Add(b, "b");
    a->SetActive(false);
    // With A inactive the default search passes over it and finds B's. Passing true includes
    // inactive objects, and A's comes first in child order.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*> { ra, rb }));
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Recorder>(), (std::vector<Recorder*> { rb }));
    // The search starts at the object itself, so it returns B's own Transform and not the root's.
    EXPECT_EQ(b->GetComponentInParent<engine::Transform>(), b->GetTransform());
}
