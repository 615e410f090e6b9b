/*
 * Presses, drags and taps a Slider at known screen points and checks its value, its fill and
 * handle anchors and the values it reports. The slider is 200 wide from x = 100 and runs to 10, so
 * a press beside the handle gives (x - 100) / 20 from left to right. Reports go to Heard in order,
 * so a repeated or missing one shows up as a wrong list.
 */
#include "UiTest.h"

#include "engine/ui/Slider.h"

using engine::Slider;

namespace {

// A 200 x 200 slider over (100..300, 100..300) from 0 to 10, with a fill and a 20 x 20 handle.
class SliderTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas")->GetGameObject();
        auto* root = MakeBox("Slider", canvas, { 100, 100 }, { 200, 200 });
        Fill = Stretched(MakeBox("Fill", root, { 0, 0 }, { 0, 0 }));
        // The track spans the slider, so the handle's anchors are fractions of the slider's own
        // rect. The handle gets a graphic so that it can be hit; the track has none.
        auto* track = Stretched(engine::GameObject::CreateUI("Track", root->GetTransform()));
        Handle = engine::GameObject::CreateUI("Handle", track->GetGameObject()->GetTransform())->GetRectTransform();
        Handle->GetGameObject()->AddComponent<uitest::Box>();
        Handle->SetSizeDelta({ 20, 20 });
        S = root->AddComponent<Slider>();
        S->SetMaxValue(10.0f);
        S->SetFillRect(Fill);
        S->SetHandleRect(Handle);
        Keep(S->OnValueChanged.AddListener([this](float v) { Heard.push_back(v); }));
        Step();
    }

    // Makes the rect cover exactly the area between its anchors, at first the whole parent.
    // Position and pivot are left alone, so it expects an anchored position of zero.
    static engine::RectTransform* Stretched(engine::GameObject* go)
    {
        auto* rt = go->GetRectTransform();
        rt->SetAnchorMin(glm::vec2(0.0f));
        rt->SetAnchorMax(glm::vec2(1.0f));
        rt->SetSizeDelta(glm::vec2(0.0f));
        return rt;
    }

    Slider* S { nullptr };
    engine::RectTransform* Fill { nullptr };
    engine::RectTransform* Handle { nullptr };
    std::vector<float> Heard;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle)
{
    Press({ 150, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 2.5f);
    MoveTo({ 155, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 2.75f) << "the value follows before any drag threshold";
    MoveTo({ 250, 180 });
    EXPECT_FLOAT_EQ(S->Value(), 7.5f);
    EXPECT_FLOAT_EQ(Fill->AnchorMax().x, 0.75f);
    EXPECT_FLOAT_EQ(Fill->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(Handle->AnchorMin().x, 0.75f);
    // x = 400 lies past the end at 300, so the value is held at 10. The release at the same point
    // adds no report.
    MoveTo({ 400, 200 });
    Release({ 400, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 10.0f);
    EXPECT_EQ(Heard, (std::vector<float> { 2.5f, 2.75f, 7.5f, 10.0f }));

    S->SetWholeNumbers(true);
    // (161 - 100) / 20 = 3.05, which rounds to 3.
    Tap({ 161, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 3.0f);
}

TEST_F(SliderTest, GrippingTheHandleKeepsItUnderThePointer)
{
    S->SetValue(5.0f); // handle centred at x = 200
    Heard.clear();
    // The handle covers x = 190..210, so this grips it 5 right of its centre. The offset is kept:
    // at 225 the centre is at 220 and the value is (220 - 100) / 20 = 6.
    Press({ 205, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 5.0f);
    MoveTo({ 225, 200 });
    Release({ 225, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 6.0f);
    EXPECT_EQ(Heard, (std::vector<float> { 6.0f }));
}

TEST_F(SliderTest, DirectionPicksTheAxisAndTheEnd)
{
    struct Case {
        Slider::Direction Direction;
        float Expected;
    };
    const Case cases[] = {
        { Slider::Direction::LeftToRight, 2.5f },
        { Slider::Direction::RightToLeft, 7.5f },
        { Slider::Direction::BottomToTop, 7.5f },
        { Slider::Direction::TopToBottom, 2.5f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Direction));
        S->SetDirection(c.Direction);
        S->SetValue(0.0f);
        // The point lies 0.25 along x and 0.75 along y, counted upwards. Reversed directions
        // measure from the other end, as in 1 - 0.25 = 0.75.
        Tap({ 150, 250 });
        EXPECT_FLOAT_EQ(S->Value(), c.Expected);
        Step(30);
    }
    // These read what the last case left behind, so TopToBottom must stay last: 2.5 of 10 fills
    // the top quarter, 0.75 to 1.
    EXPECT_FLOAT_EQ(Fill->AnchorMin().y, 0.75f) << "top to bottom fills down from the top";
    EXPECT_FLOAT_EQ(Fill->AnchorMax().y, 1.0f);
}

TEST_F(SliderTest, ValueStaysInBoundsAndIgnoresPointersWhenNotInteractable)
{
    S->SetValue(42.0f);
    EXPECT_FLOAT_EQ(S->Value(), 10.0f);
    S->SetMaxValue(4.0f);
    EXPECT_FLOAT_EQ(S->Value(), 4.0f);
    EXPECT_FLOAT_EQ(S->NormalizedValue(), 1.0f);
    S->SetInteractable(false);
    // If heard, this would set 0.25 x 4 = 1.
    Tap({ 150, 200 });
    EXPECT_FLOAT_EQ(S->Value(), 4.0f);
}

} // namespace
