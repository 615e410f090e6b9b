/*
 * Steps a fading object through fade-outs and fade-ins and reads the alpha and enabled flag of its
 * black image. The fixture builds the template under its own canvas, hands it to the fading object
 * and turns fading on, after which a test starts a fade and steps frames to move it along.
 */
#include "support/EngineTest.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/MyGuiSceneFading.h"

using MyClasses::UI::MyGuiSceneFading;

namespace {
class MyGuiSceneFadingTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* canvas = engine::GameObject::CreateUI("CanvasSceneFading");
        canvas->AddComponent<engine::Canvas>();
        auto* root = MyGuiSceneFading::CreateTemplate();
        root->GetTransform()->SetParent(canvas->GetTransform(), false);
        // The root has to be set before fading is turned on, and the image read by the tests
        // belongs to that same root.
        Fading.SetRootObject(root);
        Fading.TurnOnFading();
        Image = root->GetComponent<engine::Image>();
    }

    MyGuiSceneFading Fading;
    engine::Image* Image { nullptr };
};
} // namespace

TEST_F(MyGuiSceneFadingTest, FadesOutToBlackAndBackIn)
{
    EXPECT_FALSE(Image->Enabled());
    EXPECT_TRUE(Image->RaycastTarget()) << "it takes every touch while on";
    Fading.FadeOut(0.1f);
    Step(3);
    EXPECT_TRUE(Image->Enabled());
    // The wide range proves a gradual change without tying the test to an exact alpha per frame.
    EXPECT_GT(Image->GetColor().a, 0.2f);
    EXPECT_LT(Image->GetColor().a, 0.8f);
    Step(5);
    EXPECT_FALSE(Fading.IsFading());
    EXPECT_TRUE(Image->Enabled()) << "stays black between two screens";
    EXPECT_GE(Image->GetColor().a, 1.0f);

    Fading.FadeIn(0.1f);
    Step(8);
    EXPECT_FALSE(Fading.IsFading());
    EXPECT_FALSE(Image->Enabled());
}

TEST_F(MyGuiSceneFadingTest, TheRunsFirstFadeInHasNothingToFadeFrom)
{
    Fading.FadeIn(1.0f);
    EXPECT_FALSE(Fading.IsFading());
    Step();
    EXPECT_FALSE(Image->Enabled());
}

TEST_F(MyGuiSceneFadingTest, NoDurationShowsNoBlackAndAFadeInStartsFromBlack)
{
    Fading.FadeOut(0.0f);
    // With no duration the fade is over within the call itself, before a frame runs.
    EXPECT_FALSE(Fading.IsFading());
    Step();
    EXPECT_FALSE(Image->Enabled());

    Fading.FadeOut(1.0f);
    Step(6);
    // The fade-out has to be below half here, or the jump to over 0.9 after FadeIn() would prove
    // nothing.
    ASSERT_LT(Image->GetColor().a, 0.5f);
    Fading.FadeIn(1.0f);
    Step();
    EXPECT_GT(Image->GetColor().a, 0.9f) << "from its own start, whatever the fade-out had reached";
}
