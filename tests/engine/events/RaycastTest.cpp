/*
 * Checks which graphic a screen point hits when canvases, siblings, groups and filters overlap.
 * Each test builds boxes with known edges and asks for the name of the topmost hit, directly and
 * without stepping frames. Positions are in pixels from the bottom left of an 800 by 600 screen.
 */
#include "UiTest.h"

#include "engine/ui/events/Raycaster.h"

using engine::Raycaster;

namespace {

// Lets hits through only on the left half of the screen, as a mask would clip.
class LeftHalfOnly : public engine::Behaviour, public engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(const glm::vec2& p) const override { return p.x < 400; }
};

class RaycastTest : public uitest::UiTest {
protected:
    // Fits the canvases first, since no frame has run to do it, and gives an empty name when
    // nothing is hit.
    std::string HitAt(glm::vec2 p)
    {
        Raycaster::FitRootCanvases();
        engine::Graphic* g = Raycaster::Raycast(p);
        return g ? g->GetGameObject()->Name() : "";
    }
};

TEST_F(RaycastTest, HigherSortingOrderWinsAcrossOverlayCanvases)
{
    // High is made first and still wins, so the sorting order decides and not the order of
    // creation.
    auto* high = MakeCanvas("High", 5);
    auto* low = MakeCanvas("Low", 1);
    MakeBox("OnHigh", high->GetGameObject(), { 100, 100 }, { 200, 200 });
    MakeBox("OnLow", low->GetGameObject(), { 100, 100 }, { 200, 200 });
    EXPECT_EQ(HitAt({ 150, 150 }), "OnHigh");
    high->SetSortingOrder(0);
    EXPECT_EQ(HitAt({ 150, 150 }), "OnLow");
    EXPECT_EQ(HitAt({ 50, 50 }), "");
}

TEST_F(RaycastTest, LastSiblingIsOnTop)
{
    auto* canvas = MakeCanvas("Canvas")->GetGameObject();
    auto* first = MakeBox("First", canvas, { 100, 100 }, { 200, 200 });
    MakeBox("Second", canvas, { 150, 150 }, { 200, 200 });
    auto* child = MakeBox("ChildOfFirst", first, { 0, 0 }, { 100, 100 });
    // All three boxes contain (175, 175): First ends at 300, Second starts at 150 and the child
    // ends at 200. Second wins because it comes after First's whole subtree.
    EXPECT_EQ(HitAt({ 175, 175 }), "Second");
    EXPECT_EQ(HitAt({ 120, 120 }), "ChildOfFirst") << "children are drawn over their parent";
    // Moves the child up together with its parent, so the child now beats Second.
    first->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(HitAt({ 175, 175 }), "ChildOfFirst");
    child->SetActive(false);
    EXPECT_EQ(HitAt({ 175, 175 }), "First");
}

TEST_F(RaycastTest, OverlayCanvasIsAboveCameraCanvasWhateverTheSortingOrder)
{
    auto* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.0f); // 6 world units over 600 pixels
    // Away from the origin on purpose: at 100 pixels per unit, pixel (150, 150) is world (7.5,
    // -5.5), so a raycast that skipped the camera would miss.
    cameraObject->GetTransform()->SetPosition({ 10, -4, -10 });
    auto* world = MakeCanvas("World", 100, engine::RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    auto* overlay = MakeCanvas("Overlay", -100);
    MakeBox("InWorld", world->GetGameObject(), { 100, 100 }, { 400, 400 });
    MakeBox("OnOverlay", overlay->GetGameObject(), { 300, 300 }, { 100, 100 });

    EXPECT_EQ(HitAt({ 350, 350 }), "OnOverlay");
    EXPECT_EQ(HitAt({ 150, 150 }), "InWorld") << "the camera canvas maps pixels through its camera";
    // InWorld starts at x 100, so 10 pixels to its left there is nothing.
    EXPECT_EQ(HitAt({ 90, 150 }), "");
}

TEST_F(RaycastTest, SkippedTargetsLetTheHitFallThrough)
{
    auto* canvas = MakeCanvas("Canvas")->GetGameObject();
    MakeBox("Below", canvas, { 0, 0 }, { 800, 600 });
    auto* panel = MakeBox("Panel", canvas, { 100, 100 }, { 200, 200 });
    MakeBox("Inside", panel, { 0, 0 }, { 50, 50 });
    auto* group = panel->AddComponent<engine::CanvasGroup>();

    EXPECT_EQ(HitAt({ 110, 110 }), "Inside");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({ 110, 110 }), "Below") << "the group covers its whole subtree";
    group->SetBlocksRaycasts(true);
    // Unlike the group, this affects the one graphic: the panel lets hits through while Inside is
    // still hit.
    panel->GetComponent<uitest::Box>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({ 200, 200 }), "Below");
    EXPECT_EQ(HitAt({ 110, 110 }), "Inside");
    // A disabled group must leave the panel as hittable as if it had none.
    group->SetEnabled(false);
    panel->GetComponent<uitest::Box>()->SetRaycastTarget(true);
    EXPECT_EQ(HitAt({ 200, 200 }), "Panel");
}

TEST_F(RaycastTest, FilterAboveAGraphicClipsItsHits)
{
    auto* canvas = MakeCanvas("Canvas")->GetGameObject();
    MakeBox("Below", canvas, { 0, 0 }, { 800, 600 });
    auto* clipped = MakeBox("Clipped", canvas, { 0, 0 }, { 800, 600 });
    // Sits on the parent, yet the child is clipped too: at x 500 both are refused and the hit
    // falls to Below.
    auto* filter = clipped->AddComponent<LeftHalfOnly>();
    MakeBox("Child", clipped, { 0, 0 }, { 800, 600 });
    EXPECT_EQ(HitAt({ 100, 100 }), "Child");
    EXPECT_EQ(HitAt({ 500, 100 }), "Below");
    filter->SetEnabled(false);
    EXPECT_EQ(HitAt({ 500, 100 }), "Child");
}

TEST_F(RaycastTest, UnfittedCanvasIsFittedBeforeTheFirstHit)
{
    auto* canvas = MakeCanvas("Canvas");
    // Sizes double on screen, so the box at 100 to 150 covers 200 to 300, and (120, 120), inside
    // it without the scale, is empty.
    canvas->SetScaleFactor(2.0f);
    MakeBox("Box", canvas->GetGameObject(), { 100, 100 }, { 50, 50 }); // 200..300 on screen
    auto* corner = MakeBox("TopRight", canvas->GetGameObject(), { 0, 0 }, { 50, 50 });
    auto* rt = corner->GetRectTransform();
    // Pinned to the top right corner, 100 pixels wide after scaling, so its place depends on the
    // screen size: 700 to 800 across now, 300 to 400 once the width is 400.
    rt->SetAnchorMin(glm::vec2(1.0f));
    rt->SetAnchorMax(glm::vec2(1.0f));
    rt->SetPivot(glm::vec2(1.0f));
    EXPECT_EQ(HitAt({ 250, 250 }), "Box");
    EXPECT_EQ(HitAt({ 120, 120 }), "");
    EXPECT_EQ(HitAt({ 750, 550 }), "TopRight");
    engine::Screen::SetSize(400, 300);
    EXPECT_EQ(HitAt({ 350, 250 }), "TopRight") << "a new screen size fits the canvas again";
    EXPECT_EQ(HitAt({ 750, 550 }), "");
}

} // namespace
