/*
 * Covers the placement of objects in the hierarchy: plain transforms first, then UI rects laid out
 * by anchors, pivot and offsets. Tests build a small parent and child tree, change one side and
 * compare world or local values with numbers worked out by hand. The anchor presets run as one
 * parameterised test whose table gives the inputs and the expected rect.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <glm/gtc/epsilon.hpp>

using engine::GameObject;
using engine::RectTransform;

namespace {
class TransformTest : public EngineTest { };

// Compares each component within an absolute 1e-4, since rotation leaves small float errors that
// exact equality would trip over. The values are printed because the bare check would only say
// false.
void ExpectNear(const glm::vec3& a, const glm::vec3& b)
{
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}
} // namespace

TEST_F(TransformTest, SetParentWithAndWithoutKeepingWorldPosition)
{
    auto* parent = GameObject::Create("P")->GetTransform();
    parent->SetLocalPosition({ 10, 20, 0 });
    parent->SetLocalScale({ 2, 2, 2 });
    parent->SetLocalEulerAngles({ 0, 0, 90 });

    auto* kept = GameObject::Create("K")->GetTransform();
    kept->SetLocalPosition({ 1, 2, 3 });
    // Keeping the world pose means the local one is recomputed: under a parent scaled by 2, a
    // world scale of 1 needs a local scale of 0.5.
    kept->SetParent(parent, true);
    ExpectNear(kept->Position(), { 1, 2, 3 });
    ExpectNear(kept->LossyScale(), { 1, 1, 1 });

    auto* local = GameObject::Create("L")->GetTransform();
    local->SetLocalPosition({ 1, 0, 0 });
    // Here the local values stay and the world position follows from the parent.
    local->SetParent(parent, false);
    ExpectNear(local->LocalPosition(), { 1, 0, 0 });
    // Rotated 90 degrees and doubled: (1,0) lands two units up from the parent.
    ExpectNear(local->Position(), { 10, 22, 0 });
    ExpectNear(parent->InverseTransformPoint(local->Position()), { 1, 0, 0 });
}

TEST_F(TransformTest, SiblingOrderAndFindByPath)
{
    auto* root = GameObject::Create("Root")->GetTransform();
    auto* a = GameObject::Create("A", root)->GetTransform();
    auto* b = GameObject::Create("B", root)->GetTransform();
    auto* c = GameObject::Create("C", b)->GetTransform();
    c->GetGameObject()->SetActive(false);
    // Moves B ahead, so the order is B, A and A's index becomes 1; SetSiblingIndex(0) below turns
    // it back to A, B.
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), a);
    EXPECT_EQ(root->Find("B/C"), c) << "inactive children are found";
    EXPECT_EQ(root->Find("B/X"), nullptr);
    // A path starts at the direct children. C sits under B, so its bare name finds nothing.
    EXPECT_EQ(root->Find("C"), nullptr);
    EXPECT_EQ(c->Root(), root);
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivatesInHierarchy)
{
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* go = GameObject::Create("G");
    go->GetTransform()->SetParent(parent->GetTransform());
    // The object's own flag is untouched; only the state derived from its ancestors changes.
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(go->ActiveInHierarchy());
    // Its own parent is the shortest cycle. The refusal must also leave the earlier parent in
    // place.
    go->GetTransform()->SetParent(go->GetTransform());
    EXPECT_EQ(go->Parent(), parent) << "a cycle is refused";
}

namespace {
// One row of the preset table. Name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct AnchorCase {
    const char* Name;
    glm::vec2 AnchorMin, AnchorMax, Pivot, AnchoredPosition, SizeDelta;
    engine::Rect Expected; // in the parent's space
};

class AnchorPresets : public TransformTest, public ::testing::WithParamInterface<AnchorCase> { };
} // namespace

// A 400x200 parent whose pivot is its centre: its rect spans (-200,-100) to (200,100).
TEST_P(AnchorPresets, RectInParentSpace)
{
    const auto& c = GetParam();
    // The parent stays at the origin without rotation or scale, so the child's world corners can
    // be read as parent space.
    auto* parent = GameObject::CreateUI("P")->GetRectTransform();
    parent->SetSizeDelta({ 400, 200 });
    auto* child = GameObject::CreateUI("C", parent)->GetRectTransform();
    child->SetAnchorMin(c.AnchorMin);
    child->SetAnchorMax(c.AnchorMax);
    child->SetPivot(c.Pivot);
    child->SetAnchoredPosition(c.AnchoredPosition);
    child->SetSizeDelta(c.SizeDelta);

    glm::vec3 corners[4];
    child->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right, so their difference is the size.
    engine::Rect r { corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y };
    EXPECT_NEAR(r.X, c.Expected.X, 1e-3);
    EXPECT_NEAR(r.Y, c.Expected.Y, 1e-3);
    EXPECT_NEAR(r.Width, c.Expected.Width, 1e-3);
    EXPECT_NEAR(r.Height, c.Expected.Height, 1e-3);
}

// StretchInset: the anchors span 400x200, the size delta (-20,-10) makes that 380x190, and the
// centred pivot puts its corner at (-190,-95). TopLeftOffset: the anchor is (-200,100), the
// position (10,-5) moves the top left to (-190,95), and a height of 30 puts the bottom at 65.
INSTANTIATE_TEST_SUITE_P(Presets, AnchorPresets,
    ::testing::Values(AnchorCase { "StretchFull", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { 0, 0 }, { -200, -100, 400, 200 } },
        AnchorCase { "StretchInset", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { -20, -10 }, { -190, -95, 380, 190 } },
        AnchorCase { "BottomRightCorner", { 1, 0 }, { 1, 0 }, { 1, 0 }, { 0, 0 }, { 50, 30 }, { 150, -100, 50, 30 } },
        AnchorCase { "TopLeftOffset", { 0, 1 }, { 0, 1 }, { 0, 1 }, { 10, -5 }, { 50, 30 }, { -190, 65, 50, 30 } },
        AnchorCase { "Centre", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 100, 40 }, { -50, -20, 100, 40 } },
        AnchorCase { "TopStretch", { 0, 1 }, { 1, 1 }, { 0.5f, 1 }, { 0, 0 }, { 0, 60 }, { -200, 40, 400, 60 } },
        AnchorCase { "LeftStretch", { 0, 0 }, { 0, 1 }, { 0, 0.5f }, { 5, 0 }, { 80, 0 }, { -195, -100, 80, 200 } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TransformTest, OffsetsKeepTheOppositeEdge)
{
    auto* parent = GameObject::CreateUI("P")->GetRectTransform();
    parent->SetSizeDelta({ 400, 200 });
    auto* child = GameObject::CreateUI("C", parent)->GetRectTransform();
    child->SetAnchorMin({ 0, 0 });
    child->SetAnchorMax({ 1, 1 });
    // Offsets are measured from the anchored corners, so the width is 400 - 10 - 30 = 360 and the
    // height 200 - 20 - 40 = 140.
    child->SetOffsetMin({ 10, 20 });
    child->SetOffsetMax({ -30, -40 });
    EXPECT_EQ(child->GetRect().Size(), glm::vec2(360, 140));
    // Only the left and bottom edges move. The size grows to 370x160 because the opposite offset
    // must stay as it was.
    child->SetOffsetMin({ 0, 0 });
    EXPECT_EQ(child->OffsetMax(), glm::vec2(-30, -40));
    EXPECT_EQ(child->GetRect().Size(), glm::vec2(370, 160));
    // The edges follow the parent's rect when it resizes.
    parent->SetSizeDelta({ 800, 200 });
    glm::vec3 corners[4];
    child->GetWorldCorners(corners);
    // The parent now spans -400 to 400 in x. The left offset is 0 and the right one -30, hence
    // -400 and 370.
    EXPECT_NEAR(corners[0].x, -400, 1e-3);
    EXPECT_NEAR(corners[2].x, 370, 1e-3);
}
