/*
 * Boots the game through its engine scene and follows one sample popup through opening, closing,
 * reopening and the back key. States are polled frame by frame with StepUntil, and pixels read
 * before, during and after show whether the overlay was really drawn and removed. The order
 * matters: the reopening check needs the popup parked by the first close, and the last back press
 * needs no popup left open.
 */
#include "support/EngineTest.h"

#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiSamplePopup.h"
#include "game/screens/MainMenuScene.h"

#include <set>

using namespace MyClasses::UI;

namespace {
// The shipped game booted as the shell boots it, on a headless display of the design size.
class BootAndPopupTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        ASSERT_NE(Display, nullptr);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        Display.reset();
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }

    // Null while the manager lists no such popup. The shared pointer lets the test keep looking at
    // the popup after it has closed.
    std::shared_ptr<MyGuiPopup> SamplePopup()
    {
        for (auto& popup : Manager()->ListPopup())
            if (popup && popup->ID() == MyGuiSamplePopup::ID_SAMPLE)
                return popup;
        return nullptr;
    }

    // Null counts as not there yet, so a wait can start before the scene or popup exists.
    bool IsIn(const MyGuiBase* element, EBaseState state) { return element && element->State() == state; }

    // Distinct colours over a coarse grid of the last frame.
    size_t Colours()
    {
        // Samples 24 columns by 14 rows, 336 points. Alpha is left out of the packed value, so it
        // cannot make two equal colours differ.
        std::set<uint32_t> seen;
        for (int y = 20; y < 1080; y += 80)
            for (int x = 20; x < 1920; x += 80)
                if (auto p = Display->ReadPixel(x, y))
                    seen.insert(p->r | p->g << 8 | p->b << 16);
        return seen.size();
    }

    std::unique_ptr<engine::Display> Display;
};
} // namespace

TEST_F(BootAndPopupTest, BootsToTheMainMenuAndOpensAndClosesAPopup)
{
    engine::SceneManager::LoadSceneAsync("MainEngineScene");
    ASSERT_TRUE(StepUntil([&] { return IsIn(Manager()->CurrentScene(), EBaseState::Update); }));
    auto* screen = dynamic_cast<Tandeo::MainMenuScene*>(Manager()->CurrentScene());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Manager()->CurrentHUD(), nullptr) << "the game's screens have no HUD";
    EXPECT_GT(Colours(), 3u) << "the screen is drawn";
    // Taken before the popup opens, as the reference for both the dimmed and the restored screen.
    const auto plain = Display->ReadPixel(200, 540);

    auto openPopup = [] { Manager()->ShowPopup(MyGuiSamplePopup::ID_SAMPLE); };
    openPopup();
    ASSERT_TRUE(StepUntil([&] { return IsIn(SamplePopup().get(), EBaseState::Update); }));
    auto popup = SamplePopup();
    Step(12);
    const auto dimmed = Display->ReadPixel(200, 540);
    ASSERT_TRUE(plain && dimmed);
    // The three channels are summed, so the check is on overall brightness and not on a particular
    // overlay colour.
    EXPECT_LT(dimmed->r + dimmed->g + dimmed->b, plain->r + plain->g + plain->b) << "the overlay dims the screen";
    EXPECT_TRUE(Display->SaveScreenshot(DataDir / "popup.png"));

    Tap(MyClasses::MyUtilities::FindObject(popup->RootObject(), "Container/ButtonClose"));
    ASSERT_TRUE(StepUntil([&] { return IsIn(popup.get(), EBaseState::Idle); }));
    // Closing parks the popup: its object still exists but is inactive, which is what allows the
    // reuse checked below.
    EXPECT_FALSE(popup->RootObject()->ActiveSelf());
    Step(20);
    EXPECT_EQ(Display->ReadPixel(200, 540), plain) << "the overlay is gone";

    openPopup();
    ASSERT_TRUE(StepUntil([&] { return IsIn(popup.get(), EBaseState::Update); }));
    EXPECT_EQ(SamplePopup(), popup) << "the parked popup is reused";
    PressBack();
    ASSERT_TRUE(StepUntil([&] { return IsIn(popup.get(), EBaseState::Idle); }));
    // With the popup closed, this press reaches the main menu, which must stay the same object and
    // keep running.
    PressBack();
    Step(5);
    EXPECT_EQ(Manager()->CurrentScene(), screen) << "nothing to go back to from the first screen";
    EXPECT_EQ(screen->State(), EBaseState::Update);
}
