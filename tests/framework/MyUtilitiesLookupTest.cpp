/*
 * Checks how MyUtilities and MyExtension find objects, components and classes, and how Anchor
 * places layout rectangles. LookupTest rebuilds one small tree before each of its tests; names
 * repeat in it on purpose, so the pointer that comes back reveals the search order. AnchorTest
 * builds a parent and a child rectangle and judges the outcome by anchors, pivot and world
 * corners. The class lookup relies on two entries that are registered while the program's statics
 * are initialised, before the tests run.
 */
#include "support/EngineTest.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Registry.h"
#include "framework/MyExtension.h"
#include "framework/MyUtilities.h"

using engine::GameObject;
using MyClasses::MyUtilities;

namespace {
// Carries no behaviour of its own; it only lets a lookup tell the objects that have it from those
// that don't.
class Marker : public engine::Behaviour { };

namespace first {
struct Twin {
    virtual ~Twin() = default;
};
} // namespace first
namespace second {
// Shares its short name with first::Twin, so a search for "Twin" has two right answers. It derives
// from that class because both registrations below name first::Twin as their second type.
struct Twin : first::Twin { };
} // namespace second

// The constant exists so that its initialiser runs the registrations once at start-up. Their order
// matters: the name search is expected to give the first entry before the second.
const bool sTwinsRegistered = [] {
    engine::Registry::RegisterClass<first::Twin, first::Twin>("LookupTestFirst::Twin");
    engine::Registry::RegisterClass<second::Twin, first::Twin>("LookupTestSecond::Twin");
    return true;
}();

// Root
//   Container        (first of two with this name)
//     ButtonClose
//     Inner
//       Deep
//   Container
//     OnlyInSecond
//   ButtonClose
class LookupTest : public EngineTest {
protected:
    // Creation order becomes child order, and the tests depend on it: the Container with
    // ButtonClose must come before the one with OnlyInSecond, and root's own ButtonClose must come
    // last. Creating rootClose earlier would change the result of the depth-first search.
    void SetUp() override
    {
        EngineTest::SetUp();
        root = GameObject::Create("Root");
        container = Child(root, "Container");
        nestedClose = Child(container, "ButtonClose");
        deep = Child(Child(container, "Inner"), "Deep");
        Child(Child(root, "Container"), "OnlyInSecond");
        rootClose = Child(root, "ButtonClose");
    }

    // The parent is dereferenced, so it must not be null. The new object goes behind the children
    // already there.
    static GameObject* Child(GameObject* parent, const std::string& name) { return GameObject::Create(name, parent->GetTransform()); }

    GameObject* root {};
    GameObject* container {};
    GameObject* nestedClose {};
    GameObject* deep {};
    GameObject* rootClose {};
};
} // namespace

TEST_F(LookupTest, FindObjectWalksPathsSkippingUnknownIntermediateNames)
{
    // An intermediate name that isn't found leaves the walk where it is: in
    // "Container/Missing/ButtonClose" it stays at Container and finds the button there, and in
    // "Missing/ButtonClose" it stays at root. Empty parts from extra slashes are passed over in
    // the same way. The last name is strict: it must be a direct child of the place reached, so
    // "Container/Deep" gives null, and so does "Container/", whose last name is empty.
    const struct {
        const char* path;
        GameObject* expected;
    } cases[] = {
        { "Container/ButtonClose", nestedClose },
        { "/Container/ButtonClose", nestedClose },
        { "Container/Inner/Deep", deep },
        { "Container/Missing/ButtonClose", nestedClose },
        { "Missing/ButtonClose", rootClose },
        { "//ButtonClose", rootClose },
        { "ButtonClose", rootClose },
        // Only the first "Container" is walked into.
        { "Container/OnlyInSecond", nullptr },
        { "Container/Deep", nullptr },
        { "", nullptr },
        { "Container/", nullptr },
    };
    for (auto& c : cases)
        EXPECT_EQ(MyUtilities::FindObject(root, c.path), c.expected) << "path \"" << c.path << "\"";
    EXPECT_EQ(MyUtilities::FindObject(nullptr, "Container"), nullptr);
}

TEST_F(LookupTest, LayerSearches)
{
    EXPECT_EQ(MyUtilities::FindObjectInRoot("Root"), root);
    // Objects with a parent are not considered here, so Container stays hidden although the scene
    // holds two of them.
    EXPECT_EQ(MyUtilities::FindObjectInRoot("Container"), nullptr);
    // Looks at direct children alone, so it passes by the nested button that the search through
    // the layers meets first.
    EXPECT_EQ(MyUtilities::FindObjectInFirstLayer(root, "ButtonClose"), rootClose);
    EXPECT_EQ(MyUtilities::FindObjectInFirstLayer(root, "Root"), nullptr);
    // Depth first: the first child's subtree is searched before the later direct child.
    EXPECT_EQ(MyUtilities::FindObjectInAllLayers(root, "ButtonClose"), nestedClose);
    EXPECT_EQ(MyUtilities::FindObjectInAllLayers(root, "Deep"), deep);
    // The object the search starts from is not a candidate itself, only what lies below it.
    EXPECT_EQ(MyUtilities::FindObjectInAllLayers(root, "Root"), nullptr);
    EXPECT_EQ(MyUtilities::FindObjectInAllLayers(nullptr, "Deep"), nullptr);
}

TEST_F(LookupTest, ChildArraysKeepChildOrder)
{
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = Child(parent, "A");
    GameObject* b = Child(parent, "B");
    GameObject* c = Child(parent, "C");
    a->AddComponent<Marker>();
    c->AddComponent<Marker>();
    b->SetActive(false);

    auto markers = MyUtilities::FindChildObjects<Marker>(parent->GetTransform());
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0], a->GetComponent<Marker>());
    // B has no Marker, and its slot is null instead of being left out. That keeps each index equal
    // to the child's position; otherwise C's marker would move from 2 to 1.
    EXPECT_EQ(markers[1], nullptr);
    EXPECT_EQ(markers[2], c->GetComponent<Marker>());
    EXPECT_TRUE(MyUtilities::FindChildObjects<Marker>(nullptr).empty());

    // Own flags only: a child of an inactive parent still counts when its own flag is set.
    EXPECT_EQ(MyUtilities::FindActiveChildObjects(parent), (std::vector<GameObject*> { a, c }));
    // B is still switched off here, yet its new child is listed.
    GameObject* underInactive = Child(b, "Child");
    EXPECT_EQ(MyUtilities::FindActiveChildObjects(b), (std::vector<GameObject*> { underInactive }));
}

TEST_F(LookupTest, GetOrAddComponentAddsOnlyWhenMissing)
{
    Marker* added = MyClasses::MyExtension::GetOrAddComponent<Marker>(root);
    ASSERT_NE(added, nullptr);
    // Going through the transform must reach the same component the first call added; a second
    // Marker would show in the count below.
    EXPECT_EQ(MyClasses::MyExtension::GetOrAddComponent<Marker>(root->GetTransform()), added);
    EXPECT_EQ(root->GetComponents<Marker>().size(), 1u);
    // The cast selects the overload for game objects. A null object gives null back, with nothing
    // to add to.
    EXPECT_EQ(MyClasses::MyExtension::GetOrAddComponent<Marker>(static_cast<GameObject*>(nullptr)), nullptr);
}

TEST(FindTypesByName, GivesEveryNamespaceInRegistrationOrder)
{
    auto twins = MyUtilities::FindTypesByName("Twin");
    // The count is exact, so registering another class with the short name Twin in this test
    // program would break it.
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0]->FullName, "LookupTestFirst::Twin");
    EXPECT_EQ(twins[1]->FullName, "LookupTestSecond::Twin");
    EXPECT_TRUE(MyUtilities::FindTypesByName("NoClassIsCalledThis").empty());
}

namespace {
using Preset = MyUtilities::EAnchorPreset;
using Pivot = MyUtilities::EAnchorPivot;

class AnchorTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        parent = GameObject::CreateUI("Parent")->GetRectTransform();
        parent->SetSizeDelta({ 400.0f, 200.0f });
        child = GameObject::CreateUI("Child", parent)->GetRectTransform();
        child->SetSizeDelta({ 50.0f, 20.0f });
    }

    // Fetches the four world corners and hands back one; index must be 0 to 3, since it is not
    // checked.
    static glm::vec3 Corner(engine::RectTransform* rect, int index)
    {
        glm::vec3 corners[4];
        rect->GetWorldCorners(corners);
        return corners[index];
    }

    engine::RectTransform* parent {};
    engine::RectTransform* child {};
};

// Positions in the array filled by GetWorldCorners. The tests also use a bare 1, which is the top
// left corner.
constexpr int BOTTOM_LEFT = 0;
constexpr int TOP_RIGHT = 2;
constexpr int BOTTOM_RIGHT = 3;
} // namespace

TEST_F(AnchorTest, CornerPresetPinsTheMatchingCorner)
{
    // Two trailing numbers are the offset from the anchor, not a size. At zero offset, with anchor
    // and pivot in the same corner, the child's corner lands exactly on the parent's.
    MyUtilities::Anchor(child, Preset::BottomRight, Pivot::BottomRight, 0.0f, 0.0f);
    // Anchors are fractions of the parent counted from its bottom left, so bottom right is (1, 0).
    // Equal minimum and maximum pin the child to a point instead of stretching it.
    EXPECT_EQ(child->AnchorMin(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(child->AnchorMax(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(child->Pivot(), glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(Corner(child, BOTTOM_RIGHT), Corner(parent, BOTTOM_RIGHT));

    // Width, height, then the offset from the anchor.
    MyUtilities::Anchor(child, Preset::TopLeft, Pivot::TopLeft, 30.0f, 10.0f, 5.0f, -5.0f);
    EXPECT_EQ(child->SizeDelta(), glm::vec2(30.0f, 10.0f));
    EXPECT_EQ(Corner(child, 1), Corner(parent, 1) + glm::vec3(5.0f, -5.0f, 0.0f));
}

TEST_F(AnchorTest, DualStretchWithEdgeOffsetsFillsTheParentInset)
{
    // The two vectors move the bottom left and top right corners away from the parent's. Inside
    // 400 by 200 this leaves a child of 380 by 160, whatever size it had before.
    MyUtilities::Anchor(child->GetGameObject(), Preset::DualStretch, Pivot::MiddleCenter, { 10.0f, 20.0f }, { -10.0f, -20.0f });
    EXPECT_EQ(Corner(child, BOTTOM_LEFT), Corner(parent, BOTTOM_LEFT) + glm::vec3(10.0f, 20.0f, 0.0f));
    EXPECT_EQ(Corner(child, TOP_RIGHT), Corner(parent, TOP_RIGHT) - glm::vec3(10.0f, 20.0f, 0.0f));

    // An object without a layout rectangle is left alone.
    MyUtilities::Anchor(GameObject::Create("Plain"), Preset::DualStretch, Pivot::MiddleCenter, glm::vec2(0.0f), glm::vec2(0.0f));
}

TEST_F(AnchorTest, ValuesOutsideTheTablesLeaveThatStepAlone)
{
    MyUtilities::Anchor(child, Preset::HorizontalStretchTop, Pivot::TopCenter);
    // Preset 16 has no entry, so the anchors stay as the call before set them, (0, 1) to (1, 1).
    // The pivot and the offset of the same call are still applied.
    MyUtilities::Anchor(child, static_cast<Preset>(16), Pivot::BottomLeft, 7.0f, 8.0f);
    EXPECT_EQ(child->AnchorMin(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(child->AnchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(child->Pivot(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(child->AnchoredPosition(), glm::vec2(7.0f, 8.0f));

    // The overload that takes just a pivot skips an unknown value too, leaving the bottom left
    // pivot from the previous call.
    MyUtilities::Anchor(child, static_cast<Pivot>(-1));
    EXPECT_EQ(child->Pivot(), glm::vec2(0.0f, 0.0f));
}
