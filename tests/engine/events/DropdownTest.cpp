/*
 * Drives a dropdown built from a JSON template with simulated taps and checks its list, caption
 * and change notifications. The fixture writes the template into a resource directory,
 * instantiates it and collects the notified values in a vector, while a counting subclass records
 * when the list is made and destroyed. Both tests tap by screen position, so their coordinates
 * depend on the sizes in the template.
 */
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/Input.h"
#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"

namespace {
// Counts list creations and destructions, the way a framework subclass hooks them.
class CountingDropdown : public engine::Dropdown {
public:
    int Created { 0 }, Destroyed { 0 };

protected:
    engine::GameObject* CreateDropdownList(engine::GameObject* t) override
    {
        // Counts the call before the base does the work, so the number means requests for a list;
        // the list itself still comes from the base.
        ++Created;
        return Dropdown::CreateDropdownList(t);
    }
    void DestroyDropdownList(engine::GameObject* list) override
    {
        // Kept apart from Created because closing and destroying are separate moments: after a
        // pick, Created is 1 and Destroyed stays 0 until the fade has run.
        ++Destroyed;
        Dropdown::DestroyDropdownList(list);
    }
};
ENGINE_REGISTER_COMPONENT(CountingDropdown, "Tests::CountingDropdown");

// A 400x80 dropdown at the screen's centre; its list of 60-high items hangs below it.
const char* LANGUAGE_CHOICE = R"({ "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ], "children": [
  { "name": "Choice", "components": [ { "type": "RectTransform", "sizeDelta": [400, 80] }, { "type": "Image" },
      { "type": "CountingDropdown", "template": { "ref": "Choice/Template" }, "captionText": { "ref": "Choice/Label" },
        "itemText": { "ref": "Choice/Template/Content/Item/Label" }, "options": [ "English", "Deutsch", "العربية" ] } ],
    "children": [
      { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text", "raycastTarget": false } ] },
      { "name": "Template", "active": false, "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 180] } ],
        "children": [ { "name": "Content", "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              { "type": "VerticalLayoutGroup", "childControlHeight": false, "childForceExpandHeight": false } ],
          "children": [ { "name": "Item", "components": [ { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60] },
              { "type": "Image" }, { "type": "Toggle" } ],
            "children": [ { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text", "raycastTarget": false } ] } ] } ] } ] } ] } ] })";

class DropdownTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The template file must exist before Load asks for it below. The optional lets the
        // directory wait until the base SetUp has run.
        Files.emplace(DataDir / "res");
        Files->Write("Templates/Choice.json", LANGUAGE_CHOICE);
        auto* root = engine::Instantiate(engine::Resources::Load<engine::Template>("Templates/Choice"));
        Choice = root->GetComponentInChildren<CountingDropdown>();
        // Picked fills through this listener alone, so it holds one entry per notification, not
        // one per change of value.
        Keep(Choice->OnValueChanged.AddListener([this](int v) { Picked.push_back(v); }));
        Step();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the base tears down first, while the resource directory still
        // exists.
        EngineTest::TearDown();
        Files.reset();
    }
    std::string Caption() const { return Choice->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>()->GetText(); }

    std::optional<ResourceDir> Files;
    CountingDropdown* Choice { nullptr };
    std::vector<int> Picked;
};
} // namespace

TEST_F(DropdownTest, TapOpensTheListAndPickingAnItemClosesItAfterTheFade)
{
    EXPECT_EQ(Caption(), "English");
    // The centre of the dropdown, which covers y 320 to 400.
    Tap({ 640, 360 });
    ASSERT_TRUE(Choice->IsExpanded());
    auto* list = Choice->GetTransform()->Find("Dropdown List");
    ASSERT_NE(list, nullptr);
    auto* content = list->Find("Content");
    ASSERT_EQ(content->ChildCount(), 4) << "the template item plus one copy per option";
    // Child 0 is the inactive template item, so option i sits at child i + 1: child 2 shows option
    // 1, Deutsch.
    EXPECT_FALSE(content->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->GetChild(2)->Find("Label")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "Deutsch");

    // Items stack down from the caption's bottom edge (y 320), 60 high each: the second spans 260 to 200.
    Tap({ 640, 230 });
    EXPECT_FALSE(Choice->IsExpanded());
    EXPECT_EQ(Picked, (std::vector<int> { 1 }));
    EXPECT_EQ(Caption(), "Deutsch");
    EXPECT_EQ(Choice->Created, 1);
    EXPECT_EQ(Choice->Destroyed, 0) << "destroyed only once the fade-out is over";
    // IsExpanded turns false at once, but the list object lives on through the fade; twenty frames
    // are enough to see it go.
    Step(20);
    EXPECT_EQ(Choice->Destroyed, 1);
    EXPECT_EQ(Choice->GetTransform()->Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ValueIsClampedAndShownAndTapOutsideCloses)
{
    // Three options make 2 the highest index, so 7 becomes 2, and the listener hears the clamped
    // value.
    Choice->SetValue(7);
    EXPECT_EQ(Choice->Value(), 2);
    EXPECT_EQ(Caption(), "العربية");
    EXPECT_EQ(Picked, (std::vector<int> { 2 }));
    // Changes the value silently, so Picked keeps its one entry.
    Choice->SetValueWithoutNotify(0);
    EXPECT_EQ(Picked.size(), 1u);

    Tap({ 640, 360 });
    ASSERT_TRUE(Choice->IsExpanded());
    // Far from both caption and list: the list closes without a choice, and Picked must not grow.
    Tap({ 50, 700 });
    EXPECT_FALSE(Choice->IsExpanded());
    Step(20);
    EXPECT_EQ(Choice->Destroyed, 1);
    EXPECT_EQ(Picked.size(), 1u);
}
