#include "PlatformTest.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/OverlayLayer.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/text/Text.h"
#include "platform/AdsService.h"
#include "platform/DialogOverlay.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {
// A game screen at the design size: a background, a countdown whose bar shrinks on game time, and
// a label over everything the game draws.
class Countdown : public engine::Behaviour {
public:
    float Left { 60.0f };
    // Not owned here. The fixture sets it before the first frame, and Update() uses it without a
    // check.
    engine::RectTransform* Bar { nullptr };
    void Update() override
    {
        Left = std::max(0.0f, Left - engine::Time::DeltaTime());
        // The width follows the share of the 60 seconds that is left: at 45 seconds it is 1600 *
        // 45 / 60 = 1200. The clamp above keeps it from going negative once time has run out.
        Bar->SetSizeDelta({ 1600.0f * Left / 60.0f, 60.0f });
    }
};

class InterstitialOverGameTest : public PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // The desktop stand-in as the game gets it: from the behaviour file.
        WriteServiceFile("behaviour.json", R"({ "ads": { "interstitial": { "load": "fill", "loadSeconds": 0.5 } } })");
        auto* root = engine::GameObject::CreateUI("GameCanvas");
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(30000); // the highest a game canvas would use
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // The test display is 640 by 360, a third of this in both directions, so one display pixel
        // covers three design units.
        scaler->SetReferenceResolution({ 1920, 1080 });
        Fill(root, { 0, 0 }, { 1920, 1080 }, { 0.20f, 0.55f, 0.30f, 1.0f });
        auto* bar = Fill(root, { 160, 900 }, { 1600, 60 }, { 0.95f, 0.55f, 0.10f, 1.0f });
        Clock = root->AddComponent<Countdown>();
        Clock->Bar = bar->GetRectTransform();
        auto* label = engine::GameObject::CreateUI("Title", root->GetTransform());
        Place(label, { 160, 700 }, { 1600, 150 });
        auto* text = label->AddComponent<engine::Text>();
        text->SetText("Tandeo: level 12");
        text->SetFontSize(90);
        text->SetColor({ 1, 1, 1, 1 });
    }

    // Anchors and pivot all sit in the same corner, so the position is a plain offset between the
    // parent's corner and the child's, and the size delta is the size itself.
    static void Place(engine::GameObject* go, glm::vec2 at, glm::vec2 size)
    {
        auto* rt = go->GetRectTransform();
        rt->SetAnchorMin({ 0, 0 });
        rt->SetAnchorMax({ 0, 0 });
        rt->SetPivot({ 0, 0 });
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
    }

    static engine::Image* Fill(engine::GameObject* parent, glm::vec2 at, glm::vec2 size, engine::Color colour)
    {
        auto* go = engine::GameObject::CreateUI("Fill", parent->GetTransform());
        Place(go, at, size);
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(colour);
        return image;
    }

    // Owned by the canvas object; kept here so that the test can read the time left.
    Countdown* Clock { nullptr };
};
} // namespace

TEST_F(InterstitialOverGameTest, CardCoversTheGameFreezesItsTimeAndClosesOnATap)
{
    auto& ads = AdsService::Current();
    std::unique_ptr<FullScreenAd> ad;
    ads.Load(AdKind::Interstitial, "placeholder-interstitial", {}, [&](std::unique_ptr<FullScreenAd> a, std::optional<AdError>) { ad = std::move(a); });
    // The behaviour file makes the load take half a second, so frames have to run before the
    // callback delivers the ad.
    ASSERT_TRUE(StepUntil([&] { return ad != nullptr; }));
    // Pixel (20, 20) is design point (60, 60), left of the bar and the label, which both start at
    // 160. It therefore shows the plain background and does not change as the bar shrinks.
    const glm::u8vec4 background = Pixel(20, 20);
    std::vector<std::string> events;
    ad->OnOpened = [&] { events.push_back("opened"); };
    ad->OnClosed = [&] { events.push_back("closed"); };

    ad->Show();
    Step();
    EXPECT_EQ(events, (std::vector<std::string> { "opened" }));
    // Noted one frame after Show(), when the card is already up, so the values must stay exactly
    // the same for the 120 frames that follow.
    const double seconds = engine::Time::Seconds();
    const float left = Clock->Left;
    Step(120); // two seconds under the card
    Shoot("interstitial-over-game.png");

    const glm::u8vec4 dimmed = Pixel(20, 20);
    EXPECT_LT(dimmed.g, background.g / 2) << "the game is dimmed under the card";
    // Dark but not black: the game still shows through.
    EXPECT_GT(dimmed.g, 0);
    EXPECT_EQ(Pixel(WIDTH / 2, HEIGHT / 2 + 40), glm::u8vec4(247, 247, 242, 255)) << "the card is drawn above the game's top canvas";
    EXPECT_DOUBLE_EQ(engine::Time::Seconds(), seconds);
    EXPECT_FLOAT_EQ(Clock->Left, left) << "the countdown stands still";

    // Never shown. It borrows the overlay's own layout to find where the button of a one-button
    // card lies, so the test holds no coordinates that could go stale.
    DialogOverlay probe;
    probe.Buttons.resize(1);
    Tap(probe.ButtonRect(0).Center());
    Step();
    EXPECT_EQ(events, (std::vector<std::string> { "opened", "closed" }));
    EXPECT_EQ(engine::OverlayLayer::Count(), 0u);
    Step(60);
    Shoot("game-after-interstitial.png");
    EXPECT_EQ(Pixel(20, 20), background);
    // The tap takes one frame, the step after it one more and the last run 60, which makes 62
    // frames at 60 a second, or about 1.03 seconds off the countdown.
    EXPECT_NEAR(Clock->Left, left - 62.0f / 60.0f, 1e-3f) << "time moves again from the frame of the tap";
}
