/*
 * Builds object trees from JSON templates and scenes written to a resource folder, and checks
 * where the references between objects end up. Linker has fields of several kinds that can be
 * filled from data, and notes during Awake whether its target was already set. The panel template
 * is written before each test; the tests add files of their own, load them and copy or step
 * through the result. The later tests feed in wrong types, missing files and paths outside the
 * folder, and expect empty results or defaults.
 */
#include "support/EngineTest.h"
#include "engine/JsonAsset.h"
#include "support/ResourceDir.h"

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Registry.h"
#include "engine/RectTransform.h"
#include "engine/Template.h"

namespace {
// Shared by all Linkers and all tests in the process, so SetUp sets it back to 0.
int gAwakes = 0;

class Linker : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> Target;
    engine::Handle<Linker> Peer;
    std::vector<engine::Handle<engine::GameObject>> Items;
    int Count { 0 };
    std::string Label;
    bool TargetSetAtAwake { false };

    void VisitFields(engine::FieldVisitor& v) override
    {
        engine::Field(v, "target", Target);
        engine::Field(v, "peer", Peer);
        engine::Field(v, "items", Items);
        engine::Field(v, "count", Count);
        engine::Field(v, "label", Label);
    }

protected:
    void Awake() override
    {
        ++gAwakes;
        // Stored at this moment because a look at Target after Instantiate could not tell whether
        // it was filled before or after Awake.
        TargetSetAtAwake = static_cast<bool>(Target);
    }
};
ENGINE_REGISTER_COMPONENT(Linker, "Tests::Linker");

// A ref is a path of child names from the template's root, and an empty ref is the root itself,
// even when it is written on a child. The field decides what is taken from the object found: for
// "Container", a Linker handle gets the component on it, while an object handle would get the
// object.
const char* PANEL = R"({
  "name": "Panel",
  "components": [
    { "type": "RectTransform", "sizeDelta": [300, 200] },
    { "type": "Linker", "target": { "ref": "Container/Button" }, "peer": { "ref": "Container" }, "count": 3, "label": "hi",
      "items": [ { "ref": "" }, { "ref": "Container/Button" }, null ] }
  ],
  "children": [
    { "name": "Container", "components": [ { "type": "RectTransform" }, { "type": "Linker", "peer": { "ref": "" } } ],
      "children": [ { "name": "Button", "active": false, "components": [ { "type": "RectTransform", "anchoredPosition": [5, 6] } ] } ] }
  ]
})";

class SceneAndTemplateTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        gAwakes = 0;
        // Built here and not with the fixture, because the base SetUp has to come before DataDir
        // is used.
        Files.emplace(DataDir / "res");
        Files->Write("Templates/Panel.json", PANEL);
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        Files.reset();
    }
    std::optional<ResourceDir> Files;
};
} // namespace

TEST_F(SceneAndTemplateTest, TemplateReferencesResolveInsideTheCopyBeforeAwake)
{
    auto t = engine::Resources::Load<engine::Template>("Templates/Panel");
    ASSERT_TRUE(t);
    auto* panel = engine::Instantiate(t);
    ASSERT_NE(panel, nullptr);
    auto* link = panel->GetComponent<Linker>();
    auto* container = panel->GetTransform()->Find("Container")->GetGameObject();
    auto* button = panel->GetTransform()->Find("Container/Button")->GetGameObject();
    EXPECT_EQ(link->Target.Get(), button);
    EXPECT_EQ(link->Peer.Get(), container->GetComponent<Linker>());
    // The ref was empty and stood on Container, yet it leads to the panel's Linker: paths start at
    // the template's root, not at the object that holds them.
    EXPECT_EQ(container->GetComponent<Linker>()->Peer.Get(), link);
    // The null entry keeps its place as an empty handle, so the positions match the data.
    ASSERT_EQ(link->Items.size(), 3u);
    EXPECT_EQ(link->Items[0].Get(), panel);
    EXPECT_EQ(link->Items[1].Get(), button);
    EXPECT_FALSE(link->Items[2]);
    EXPECT_EQ(link->Count, 3);
    EXPECT_TRUE(link->TargetSetAtAwake);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(button->GetRectTransform()->AnchoredPosition(), glm::vec2(5, 6));
    // One for the Linker on Panel and one for that on Container; Button has none.
    EXPECT_EQ(gAwakes, 2);
}

TEST_F(SceneAndTemplateTest, CopyOfLiveObjectRemapsInternalAndKeepsExternalReferences)
{
    auto* outside = engine::GameObject::Create("Outside");
    auto* panel = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Panel"));
    auto* link = panel->GetComponent<Linker>();
    // Becomes the fourth item and is the only reference that leads out of the panel's tree.
    link->Items.emplace_back(outside);
    link->Count = 9;

    // Copies the live state, not the template, so the changed count of 9 comes along. References
    // into the tree move to their counterparts in the copy, while the one to the outside object
    // stays as it is.
    auto* copy = engine::Instantiate(panel);
    ASSERT_NE(copy, panel);
    auto* copyLink = copy->GetComponent<Linker>();
    auto* copyButton = copy->GetTransform()->Find("Container/Button")->GetGameObject();
    EXPECT_EQ(copyLink->Target.Get(), copyButton);
    EXPECT_EQ(copyLink->Peer.Get(), copy->GetTransform()->Find("Container")->GetGameObject()->GetComponent<Linker>());
    EXPECT_EQ(copyLink->Items[0].Get(), copy);
    EXPECT_EQ(copyLink->Items[3].Get(), outside);
    EXPECT_EQ(copyLink->Count, 9);
    EXPECT_EQ(copy->Name(), "Panel");

    // Copying a component copies the object it sits on and returns the matching component of the
    // copy. The second argument becomes the parent.
    auto* viaComponent = engine::Instantiate(link, outside->GetTransform());
    EXPECT_EQ(viaComponent->GetGameObject()->Parent(), outside);
    EXPECT_NE(viaComponent, link);
}

TEST_F(SceneAndTemplateTest, BadTemplatesLogAndFallBack)
{
    Files->Write("Templates/Broken.json", "{ not json");
    // Four faults in one file, each of which must cost only its own part: the unknown component is
    // passed over, the text "x" leaves the count at 0, the path "Nope" leaves the handle empty,
    // and the missing nested template is logged.
    Files->Write("Templates/Odd.json", R"({ "name": "Odd", "components": [ { "type": "NoSuchThing" }, { "type": "Linker", "count": "x", "target": { "ref": "Nope" } } ],
        "children": [ { "template": "Templates/Missing" } ] })");
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Templates/Broken"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Template>("Templates/Nothing"), nullptr);
    EXPECT_EQ(engine::Instantiate(std::shared_ptr<engine::Template>()), nullptr);
    // The path may carry the file's ending; the other tests leave it out.
    auto* odd = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Odd.json"));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->GetComponent<Linker>()->Count, 0);
    EXPECT_FALSE(odd->GetComponent<Linker>()->Target);
    // The child whose template could not be found still exists as an object.
    EXPECT_EQ(odd->ChildCount(), 1);
    EXPECT_TRUE(Logs.Contains("unknown component type \"NoSuchThing\""));
    EXPECT_TRUE(Logs.Contains("Could not find file \"Templates/Missing\""));
}

TEST_F(SceneAndTemplateTest, NestedTemplateWithOverrides)
{
    // The Linker entry does not add a second component but changes the one from the panel: the
    // count goes from 3 to 7, and the label, which is not mentioned, stays "hi".
    Files->Write("Templates/Screen.json", R"({ "name": "Screen", "children": [
        { "template": "Templates/Panel", "name": "Dialog", "active": false, "components": [ { "type": "Linker", "count": 7 } ] } ] })");
    auto* screen = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Screen"));
    auto* dialog = screen->GetTransform()->Find("Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    auto* link = dialog->GetGameObject()->GetComponent<Linker>();
    EXPECT_EQ(link->Count, 7);
    EXPECT_EQ(link->Label, "hi");
    // References written in the nested template start at its own root, here Dialog, and not at the
    // root of the screen around it.
    EXPECT_EQ(link->Target.Get(), dialog->Find("Container/Button")->GetGameObject());
    // Dialog is switched off in the data, which holds back its own Linker and also the one on
    // Container below it.
    EXPECT_EQ(gAwakes, 0) << "inactive copies wait for activation";
}

TEST_F(SceneAndTemplateTest, AsyncSceneLoadOverFramesKeepsPersistentObjects)
{
    Files->Write("Scenes/Level.json", R"({ "roots": [ { "name": "LevelRoot", "components": [ { "type": "Linker", "target": { "ref": "Child" } } ],
        "children": [ { "name": "Child" } ] }, { "template": "Templates/Panel" } ] })");
    auto* keeper = engine::GameObject::Create("Keeper");
    engine::SceneManager::DontDestroyOnLoad(keeper);
    // Kept as a handle because the object is destroyed by the scene change: a handle can still be
    // asked afterwards, while a plain pointer would dangle.
    engine::Handle<engine::GameObject> doomed(engine::GameObject::Create("Doomed"));

    auto op = engine::SceneManager::LoadSceneAsync("Level");
    EXPECT_FALSE(op->IsDone());
    float last = op->Progress();
    int frames = 0;
    // The limit of ten frames lets a load that hangs fail the test instead of blocking it.
    while (!op->IsDone() && frames < 10) {
        Step();
        ++frames;
        // Progress may stand still for a frame but must not go back.
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
    }
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_GE(frames, 2) << "the load spans several frames";

    auto* scene = engine::SceneManager::ActiveScene();
    EXPECT_EQ(scene->Name(), "Level");
    // The two roots come from the file. The keeper is not among them, as it lives in the
    // persistent scene.
    ASSERT_EQ(scene->RootCount(), 2);
    auto* root = scene->GetRootGameObjects()[0];
    EXPECT_EQ(root->GetComponent<Linker>()->Target.Get(), root->Child(0));
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(keeper->GetScene(), engine::SceneManager::PersistentScene());
    // One on LevelRoot and two in the panel, on its root and on Container.
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<Linker>().size(), 3u);

    // A load that fails must also end, so that callers waiting for it go on, and it must leave the
    // current scene in place.
    auto missing = engine::SceneManager::LoadSceneAsync("Nowhere");
    Step(3);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "Level");
    EXPECT_TRUE(Logs.Contains("Could not find file \"Scenes/Nowhere\""));
}

TEST_F(SceneAndTemplateTest, ResourcePathsAreTypedCachedAndConfined)
{
    Files->Write("Configs/Thing.json", R"({ "a": 1 })");
    Files->Write("Configs/Words.txt", "alpha");
    // The file on disk ends in .json; the ending in the path does not have to match it.
    auto first = engine::Resources::Load<engine::JsonAsset>("Configs/Thing.asset");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Data["a"], 1);
    // The same object comes back for both spellings of the path, so the cache does not depend on
    // the ending.
    EXPECT_EQ(first, engine::Resources::Load<engine::JsonAsset>("Configs/Thing"));
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Configs/Words")->Text, "alpha");
    // The file exists only as text, so asking for it as JSON gives nothing.
    EXPECT_EQ(engine::Resources::Load<engine::JsonAsset>("Configs/Words"), nullptr);
    // Neither a step up out of the resource folder nor an absolute path may reach a file.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("../Configs/Words"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("/etc/hostname"), nullptr);

    auto request = engine::Resources::LoadAsync<engine::TextAsset>("Configs/Words");
    // Even an asset that was loaded a moment ago is not ready before the next step, so callers see
    // the same order of events each time.
    EXPECT_FALSE(request->IsDone());
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->As<engine::TextAsset>()->Text, "alpha");
}

TEST_F(SceneAndTemplateTest, FieldsOfTheWrongJsonTypeNeverThrow)
{
    Files->Write("Templates/Wrong.json", R"({ "name": 5, "components": [ { "type": 1 }, { "type": "Linker", "target": { "ref": "x", "index": "two" }, "items": 4, "label": [1] } ],
        "children": [ 3, { "name": [], "components": "none" } ] })");
    auto* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Wrong"));
    ASSERT_NE(go, nullptr);
    // A name that is not a string is ignored and the default name stays.
    EXPECT_EQ(go->Name(), "GameObject");
    EXPECT_EQ(go->GetComponent<Linker>()->Label, "");
    // The bare number 3 makes no child. The object after it does, although both of its fields have
    // the wrong type.
    EXPECT_EQ(go->ChildCount(), 1);
}

// The limit has to apply to the bytes actually read: checking only the reported size, which is 0
// for this device, would let it through and the read would not end.
TEST_F(SceneAndTemplateTest, AFileIsReadWholeOnlyUpToTheLimit)
{
    // A device never ends; its claimed size is nothing.
    EXPECT_EQ(engine::Resources::ReadText("/dev/zero"), std::nullopt);
    EXPECT_TRUE(Logs.Contains("[Resources] ReadText(): \"/dev/zero\" is larger than 64 MiB and was not read"));
    Files->Write("Configs/Empty.txt", "");
    // An empty file gives an empty string and not an empty optional, so callers can tell it from a
    // failed read.
    EXPECT_EQ(engine::Resources::ReadText(DataDir / "res" / "Configs/Empty.txt"), "");
}
