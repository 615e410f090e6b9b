/*
 * Drives a ScrollRect with presses, moves and wheel turns and checks where its content ends up.
 * The content is 600 high in a 200 high view, so its anchored y runs from 0 (top shown) to 400
 * (bottom shown), and the vertical normalized position is 1 - y / 400. A listener collects the
 * reported positions in Heard, while Y() reads the content's transform directly.
 */
#include "UiTest.h"

#include "engine/ui/ScrollRect.h"

using engine::ScrollRect;

namespace {

// A 200 x 200 view over (100..300, 100..300) scrolling a 200-wide content vertically, its top at the view's top.
class ScrollRectTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas")->GetGameObject();
        auto* view = MakeBox("View", canvas, { 100, 100 }, { 200, 200 });
        auto* content = MakeBox("Content", view, { 0, 0 }, { 200, 600 });
        Content = content->GetRectTransform();
        // With anchors and pivot on the top-left corner, an anchored y of 0 lines up the two tops
        // and a growing y moves the content up. The expected numbers below rest on this.
        Content->SetAnchorMin({ 0, 1 });
        Content->SetAnchorMax({ 0, 1 });
        Content->SetPivot({ 0, 1 });
        Scroll = view->AddComponent<ScrollRect>();
        Scroll->SetContent(Content);
        Scroll->SetHorizontal(false);
        Scroll->SetInertia(false);
        Keep(Scroll->OnValueChanged.AddListener([this](glm::vec2 p) { Heard.push_back(p); }));
        Step();
    }

    float Y() const { return Content->AnchoredPosition().y; }

    // Drags by `dy` in four frames and gives the content's position after each.
    std::vector<float> DragBy(float dy, glm::vec2 from = { 200, 150 })
    {
        std::vector<float> ys;
        Press(from);
        for (int i = 1; i <= 4; ++i) {
            // Each target is computed from the start point, so the last one lands exactly `dy`
            // away.
            MoveTo(from + glm::vec2(0, dy * i / 4.0f));
            ys.push_back(Y());
        }
        Release(from + glm::vec2(0, dy));
        return ys;
    }

    engine::RectTransform* Content { nullptr };
    ScrollRect* Scroll { nullptr };
    std::vector<glm::vec2> Heard;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerWithinItsRange)
{
    Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The content keeps pace with the pointer from the first move on. Ending at y = 100 gives 1 -
    // 100 / 400 = 0.75.
    EXPECT_EQ(DragBy(100), (std::vector<float> { 25, 50, 75, 100 }));
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 0.75f);
    ASSERT_FALSE(Heard.empty());
    EXPECT_FLOAT_EQ(Heard.back().y, 0.75f);

    // From y = 100 the steps are -50 each: 50, 0, then held at 0. The next drag starts at 0 in
    // steps of 125, and its last, 500, is held at 400.
    EXPECT_EQ(DragBy(-200), (std::vector<float> { 50, 0, 0, 0 })) << "clamped at the top";
    EXPECT_EQ(DragBy(500), (std::vector<float> { 125, 250, 375, 400 })) << "clamped at the bottom";
    Step(30);
    EXPECT_FLOAT_EQ(Y(), 400);
}

TEST_F(ScrollRectTest, ElasticContentStretchesPastTheEdgeAndSpringsBack)
{
    Scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    auto ys = DragBy(-100);
    for (size_t i = 0; i < ys.size(); ++i) {
        EXPECT_LT(ys[i], i == 0 ? 0.0f : ys[i - 1]) << "it keeps following";
        EXPECT_GT(ys[i], -25.0f * (i + 1)) << "but less than the finger";
    }
    float previous = Y();
    for (int frame = 0; frame < 30; ++frame) { // half a second
        Step();
        EXPECT_GE(Y(), previous) << "no overshoot on the way back";
        EXPECT_LE(Y(), 0.0f);
        previous = Y();
    }
    EXPECT_NEAR(Y(), 0.0f, 0.5f);

    Scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // The spring may stop up to half a pixel short, and the exact comparison below needs a start
    // at 0.
    Content->SetAnchoredPosition({ 0, 0 });
    EXPECT_EQ(DragBy(-100), (std::vector<float> { -25, -50, -75, -100 }));
    Step(30);
    EXPECT_FLOAT_EQ(Y(), -100);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDecaysInUnscaledTime)
{
    // A range of 5000 - 200 = 4800 pixels leaves room to coast; an edge reached early would spoil
    // the velocity ratio checked below.
    Content->SetSizeDelta({ 200, 5000 });
    Scroll->SetInertia(true);
    engine::Time::SetTimeScale(0.0f);
    DragBy(100);
    float released = Y();
    float v0 = Scroll->Velocity().y;
    EXPECT_GT(v0, 100.0f);
    Step(60);
    EXPECT_GT(Y(), released + 100.0f);
    EXPECT_NEAR(Scroll->Velocity().y / v0, Scroll->DecelerationRate(), 0.01f) << "the rate is what is kept per second";
    Step(600);
    // Decay by a constant rate just approaches zero, so this asks for a velocity that is finally
    // set to zero.
    EXPECT_EQ(Scroll->Velocity(), glm::vec2(0.0f));
    float rest = Y();
    Step();
    EXPECT_EQ(Y(), rest);

    Press({ 200, 150 });
    EXPECT_EQ(Scroll->Velocity(), glm::vec2(0.0f)) << "a press stops it";
}

TEST_F(ScrollRectTest, WheelScrollsTheViewUnderTheMouse)
{
    Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Scroll->SetScrollSensitivity(30.0f);
    MoveTo({ 200, 200 });
    engine::Input::InjectScroll({ 0, -2 }); // towards the user: further down the content
    Step();
    EXPECT_FLOAT_EQ(Y(), 60.0f);
    // 50 x 30 = 1500 pixels would pass the end of the range, so the position stops at 400.
    engine::Input::InjectScroll({ 0, -50 });
    Step();
    EXPECT_FLOAT_EQ(Y(), 400.0f);
    MoveTo({ 500, 500 });
    // If the view heard this, y would drop by 5 x 30 = 150 to 250.
    engine::Input::InjectScroll({ 0, 5 });
    Step();
    EXPECT_FLOAT_EQ(Y(), 400.0f) << "not over the view";
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop)
{
    EXPECT_FLOAT_EQ(Scroll->VerticalNormalizedPosition(), 1.0f);
    Scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(Y(), 400.0f);
    Scroll->SetNormalizedPosition({ 0.0f, 0.25f });
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    EXPECT_FLOAT_EQ(Scroll->HorizontalNormalizedPosition(), 0.0f) << "content no wider than the view";
    Heard.clear();
    // The frame reports the final position once, although it was set twice since the last frame.
    Step();
    ASSERT_EQ(Heard.size(), 1u);
    EXPECT_FLOAT_EQ(Heard[0].y, 0.25f);
    Step();
    EXPECT_EQ(Heard.size(), 1u) << "nothing moved";
}

} // namespace
