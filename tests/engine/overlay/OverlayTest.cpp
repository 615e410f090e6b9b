/*
 * Shows overlays above a running game and checks what each side receives: time, the back key,
 * pointers and pixels. The overlays write what they hear into one list owned by the fixture, so
 * the order between them can be compared, while a behaviour on a canvas counts what reaches the
 * game. Tests change the overlay stack, step frames or send input, then compare both records. The
 * layer does not keep an overlay alive, so a test must hold its pointer for as long as the overlay
 * should stay up.
 */
#include "engine/render/RenderTest.h"

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Overlay.h"
#include "engine/OverlayLayer.h"
#include "engine/OverlayPainter.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// What a platform overlay would be, reduced to notes of what reached it.
class NoteOverlay : public Overlay {
public:
    // The list is held by reference and must outlive the overlay.
    NoteOverlay(std::string name, bool fullScreen, bool takesBack, std::vector<std::string>& notes)
        : _name(std::move(name))
        , _fullScreen(fullScreen)
        , _takesBack(takesBack)
        , _notes(notes)
    {
    }

    bool IsFullScreen() const override { return _fullScreen; }
    bool OnBackKey() override
    {
        _notes.push_back(_name + ":back");
        return _takesBack;
    }
    void OnPointer(const PointerInput& input) override
    {
        _notes.push_back(_name + (input.Type == PointerInput::Kind::Down ? ":down" : input.Type == PointerInput::Kind::Up ? ":up" : ":other"));
    }
    void Advance(float unscaledDelta) override { Advanced += unscaledDelta; }
    void Draw(OverlayPainter& painter) override
    {
        // Without an area the overlay paints nothing, so input and time tests need not set one.
        if (Area)
            painter.Fill(*Area, Colour);
    }

    float Advanced { 0 };
    std::optional<Rect> Area;
    glm::vec4 Colour { 1.0f };

private:
    std::string _name;
    bool _fullScreen;
    bool _takesBack;
    std::vector<std::string>& _notes;
};

// The game's own clocks: a countdown on scaled time, its back-key reader and pointer handler.
class Game : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    float Countdown { 10.0f };
    int Updates { 0 };
    int BackKeys { 0 };
    int Presses { 0 };
    int Releases { 0 };
    int Clicks { 0 };
    // The countdown uses scaled time while the update counter does not, so a frozen countdown with
    // rising updates tells suspended time from stopped frames.
    void Update() override
    {
        Countdown -= Time::DeltaTime();
        ++Updates;
        BackKeys += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0;
    }
    void OnPointerDown(PointerEventData&) override { ++Presses; }
    void OnPointerUp(PointerEventData&) override { ++Releases; }
    void OnPointerClick(PointerEventData&) override { ++Clicks; }
};

// The flag is held by reference across the suspension, so the caller's variable must live until
// the routine has ended.
Routine After(WaitSeconds wait, bool& done)
{
    co_await wait;
    done = true;
}

// Same as above but on real time, so the pair can be started together and compared.
Routine AfterReal(WaitRealSeconds wait, bool& done)
{
    co_await wait;
    done = true;
}

class OverlayTest : public RenderTest {
protected:
    std::shared_ptr<NoteOverlay> Make(std::string name, bool fullScreen, bool takesBack = true)
    {
        return std::make_shared<NoteOverlay>(std::move(name), fullScreen, takesBack, Notes);
    }

    // A canvas over the whole screen with the game's behaviour on a raycast target.
    Game* MakeGame()
    {
        Canvas* canvas = MakeCanvas(100);
        Image* image = MakeGraphic(canvas, { 0, 0 }, { WIDTH, HEIGHT }, Color(1, 0, 0, 1));
        return image->GetGameObject()->AddComponent<Game>();
    }

    std::vector<std::string> Notes;
};
} // namespace

TEST_F(OverlayTest, FullScreenOverlayStopsGameTimeWhileFramesGoOn)
{
    Game* game = MakeGame();
    bool scaledDone = false, realDone = false;
    // Both routines wait 0.5 s and the first 0.3 s finish neither. The second under the overlay
    // completes the real one; the scaled one needs the 0.3 s after hiding, reaching 0.6.
    game->Routines().Start(After(WaitSeconds { 0.5 }, scaledDone));
    game->Routines().Start(AfterReal(WaitRealSeconds { 0.5 }, realDone));
    Transform* scaledTarget = GameObject::Create("Scaled")->GetTransform();
    Transform* unscaledTarget = GameObject::Create("Unscaled")->GetTransform();
    Tweens::LocalMove(scaledTarget, { 100, 0, 0 }, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, the one difference from the tween above.
    Tweens::LocalMove(unscaledTarget, { 100, 0, 0 }, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    auto* animated = GameObject::CreateUI("Animated");
    auto* animator = animated->AddComponent<Animator>();
    animator->SetController(Resources::Load<AnimatorController>("Tests/Anim/Popup"));
    animator->Play("Show");
    int pauses = 0;
    auto counting = App::AddPauseListener([&](bool) { ++pauses; });
    Step(6, 0.05); // 0.3 s of everything

    auto overlay = Make("Ad", true);
    OverlayLayer::Show(overlay);
    EXPECT_TRUE(Time::Suspended()) << "from the next frame on";
    // These readings are taken after Show but before the next frame, so they are the exact values
    // the suspended clocks must hold.
    const double seconds = Time::Seconds();
    const float countdown = game->Countdown, animTime = animator->GetCurrentStateNormalizedTime();
    const float scaledX = scaledTarget->LocalPosition().x, unscaledX = unscaledTarget->LocalPosition().x;
    const int64_t frames = Time::FrameCount();
    const int updates = game->Updates;
    const double unscaled = Time::UnscaledSeconds();

    Step(20, 0.05); // a second under the overlay
    EXPECT_DOUBLE_EQ(Time::Seconds(), seconds);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(game->Countdown, countdown) << "the countdown stands still";
    EXPECT_FALSE(scaledDone) << "routines on scaled time wait";
    EXPECT_FLOAT_EQ(scaledTarget->LocalPosition().x, scaledX);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateNormalizedTime(), animTime);
    EXPECT_EQ(Time::FrameCount(), frames + 20) << "frames go on";
    EXPECT_EQ(game->Updates, updates + 20);
    EXPECT_TRUE(realDone) << "real time goes on";
    // The tween lasts 1 s and had run for 0.3 s, so it still had distance to cover when the
    // overlay came up.
    EXPECT_GT(unscaledTarget->LocalPosition().x, unscaledX);
    EXPECT_NEAR(Time::UnscaledSeconds() - unscaled, 1.0, 1e-9);
    EXPECT_NEAR(overlay->Advanced, 1.0f, 1e-4f) << "the overlay runs on unscaled time";
    EXPECT_EQ(pauses, 0) << "no pause event";
    EXPECT_FALSE(App::InBackground());

    OverlayLayer::Hide(*overlay);
    EXPECT_FALSE(Time::Suspended());
    Step(6, 0.05);
    // Only the six new frames count, 6 * 0.05 = 0.3: the second spent under the overlay is not
    // made up afterwards.
    EXPECT_NEAR(Time::Seconds() - seconds, 0.3, 1e-9);
    EXPECT_NEAR(game->Countdown, countdown - 0.3f, 1e-4f);
    EXPECT_TRUE(scaledDone);
    EXPECT_GT(scaledTarget->LocalPosition().x, scaledX);
    EXPECT_GT(animator->GetCurrentStateNormalizedTime(), animTime);
    EXPECT_EQ(pauses, 0);
}

TEST_F(OverlayTest, OnlyFullScreenOverlaysSuspendAndALetGoOverlayLeaves)
{
    auto banner = Make("Banner", false);
    OverlayLayer::Show(banner);
    Step(3, 0.1);
    EXPECT_FALSE(Time::Suspended());
    EXPECT_NEAR(Time::Seconds(), 0.3, 1e-9);

    auto card = Make("Card", true);
    OverlayLayer::Show(card);
    // The banner now lies above the full-screen card, yet time stays suspended: one full-screen
    // overlay anywhere in the stack is enough.
    OverlayLayer::Show(banner); // shown again: moves to the top, still once
    EXPECT_EQ(OverlayLayer::Count(), 2u);
    Step(3, 0.1);
    EXPECT_NEAR(Time::Seconds(), 0.3, 1e-9);

    // This drops the last owner, and the layer lets the overlay go without a call to Hide.
    card.reset(); // its owner let it go without hiding it
    Step(3, 0.1);
    EXPECT_FALSE(Time::Suspended());
    EXPECT_EQ(OverlayLayer::Count(), 1u);
    // The 0.3 s from before the card plus three full frames of 0.1 s; losing the first of them
    // would give 0.5.
    EXPECT_NEAR(Time::Seconds(), 0.6, 1e-9) << "the first frame after it went moves";
}

TEST_F(OverlayTest, BackKeyReachesOverlaysFromTheTopBeforeTheGame)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<bool, bool>> Overlays; // full screen, takes the back key; bottom first
        std::vector<std::string> Heard;
        int GameHears;
    };
    // Overlays are named by their index, so "0" is the bottom one. The last case shows that a
    // full-screen overlay does not withhold the key by itself: the game hears it when nobody takes
    // it.
    const Case cases[] = {
        { "none", {}, {}, 1 },
        { "banner lets it pass", { { false, false } }, { "0:back" }, 1 },
        { "dialog takes it", { { true, true } }, { "0:back" }, 0 },
        { "top first, then down until taken", { { true, true }, { false, false } }, { "1:back", "0:back" }, 0 },
        { "top takes it", { { true, true }, { true, true } }, { "1:back" }, 0 },
        { "nobody takes it", { { true, false }, { false, false } }, { "1:back", "0:back" }, 1 },
    };
    Game* game = MakeGame();
    for (auto& c : cases) {
        game->BackKeys = 0;
        // The vector owns this case's overlays. It ends with the loop body, which takes them off
        // the stack before the next case.
        std::vector<std::shared_ptr<NoteOverlay>> up;
        for (size_t i = 0; i < c.Overlays.size(); ++i) {
            up.push_back(Make(std::to_string(i), c.Overlays[i].first, c.Overlays[i].second));
            OverlayLayer::Show(up.back());
        }
        // Clears what the previous case left, so the comparison covers this one key press.
        Notes.clear();
        PressBack();
        EXPECT_EQ(Notes, c.Heard) << c.Name;
        EXPECT_EQ(game->BackKeys, c.GameHears) << c.Name;
    }
}

TEST_F(OverlayTest, FullScreenOverlayTakesEveryPointerWhileUp)
{
    Game* game = MakeGame();
    auto banner = Make("Banner", false);
    OverlayLayer::Show(banner);
    Tap({ 50, 50 });
    EXPECT_EQ(game->Presses, 1) << "a banner takes nothing";
    EXPECT_TRUE(Notes.empty());

    auto below = Make("Below", true);
    auto top = Make("Top", true);
    OverlayLayer::Show(below);
    OverlayLayer::Show(top);
    OverlayLayer::Show(banner); // above them, but it takes no input
    Tap({ 50, 50 });
    EXPECT_EQ(game->Presses, 1);
    // The topmost full-screen overlay hears the tap. The one below hears nothing, and neither does
    // the banner above, which is not full screen.
    EXPECT_EQ(Notes, (std::vector<std::string> { "Top:down", "Top:up" }));
    // Polled input is closed to the game too, not just the pointer events.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    OverlayLayer::Hide(*top);
    OverlayLayer::Hide(*below);
    Tap({ 50, 50 });
    EXPECT_EQ(game->Presses, 2);
}

TEST_F(OverlayTest, AReleaseReachesOnlyTheOverlayThatHeardItsPress)
{
    Game* game = MakeGame();
    auto top = Make("Top", true);
    // The press comes before the overlay, so the game owns it and must still get the release, or
    // its press would never end.
    Press({ 50, 50 }); // on the game
    OverlayLayer::Show(top);
    Release({ 50, 50 });
    EXPECT_EQ(game->Presses, 1);
    EXPECT_TRUE(Notes.empty()) << "a press the game heard gives the overlay no release";
    EXPECT_EQ(game->Releases, 1) << "the game's press ends";
    EXPECT_EQ(game->Clicks, 0) << "without a click under the overlay";

    auto cover = Make("Cover", true);
    // The second argument tells pointers apart. Pointer 1 goes down on Top and pointer 2 on Cover;
    // when both lift, Cover hears its own release, and Top, now covered, hears none.
    Press({ 50, 50 }, 1);
    OverlayLayer::Show(cover);
    Press({ 60, 60 }, 2);
    Release({ 50, 50 }, 1);
    Release({ 60, 60 }, 2);
    EXPECT_EQ(Notes, (std::vector<std::string> { "Top:down", "Cover:down", "Cover:up" })) << "nor one pressed on an overlay since covered";

    Notes.clear();
    // Top was never hidden, so it is the topmost full-screen overlay again and hears a complete
    // tap.
    OverlayLayer::Hide(*cover);
    Tap({ 50, 50 });
    EXPECT_EQ(Notes, (std::vector<std::string> { "Top:down", "Top:up" }));
    OverlayLayer::Hide(*top);
    Tap({ 50, 50 });
    EXPECT_EQ(game->Clicks, 1);
}

TEST_F(OverlayTest, OverlaysDrawAboveEveryCanvasBottomFirst)
{
    Canvas* top = MakeCanvas(32767);
    MakeGraphic(top, { 0, 0 }, { WIDTH, HEIGHT }, Color(1, 0, 0, 1));
    auto lower = Make("Lower", true);
    // Lower spans 0 to 100 both ways; upper spans x 50 to 150 and y 0 to 50. The four samples
    // therefore hit lower alone, both, upper alone and neither.
    lower->Area = Rect { 0, 0, 100, 100 };
    lower->Colour = { 0, 1, 0, 1 };
    auto upper = Make("Upper", false);
    upper->Area = Rect { 50, 0, 100, 50 };
    upper->Colour = { 0, 0, 1, 0.5f };
    OverlayLayer::Show(lower);
    OverlayLayer::Show(upper);
    Step();
    ExpectPixel(25, 75, GREEN);
    // This pixel proves the order: lower is opaque, so drawn last it would leave pure green. The
    // tolerance of 3 allows for rounding in the blend.
    ExpectPixel(75, 25, { 0, 128, 128, 255 }, 3); // half blue over green
    ExpectPixel(125, 25, { 128, 0, 128, 255 }, 3); // half blue over the canvas
    ExpectPixel(175, 75, RED);

    OverlayLayer::Hide(*lower);
    OverlayLayer::Hide(*upper);
    // Hiding changes the stack; the pixels follow when the next frame is drawn.
    Step();
    ExpectPixel(25, 75, RED);
}

TEST_F(OverlayTest, PainterLabelsAreCentredAndCutToTheirBox)
{
    class LabelOverlay : public Overlay {
    public:
        bool IsFullScreen() const override { return false; }
        void Draw(OverlayPainter& painter) override { painter.Label("WWWW WWWW WWWW", Rect { 20, 20, 60, 40 }, 20, { 1, 1, 1, 1 }); }
    };
    auto label = std::make_shared<LabelOverlay>();
    OverlayLayer::Show(label);
    Step();
    int inside = 0, outside = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            bool lit = Pixel(x, y).r > 128;
            // The box starts at 20, 20 and measures 60 by 40, so it ends before x 80 and y 60.
            bool inBox = x >= 20 && x < 80 && y >= 20 && y < 60;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    // Without this lower bound a label that drew nothing would pass the check on the outside
    // pixels.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// Canvases are fitted to the screen before the layout inside them is rebuilt, in the same frame: a
// size that changes during the frame's updates shows in that frame's layout.
TEST_F(OverlayTest, LayoutSeesTheCanvasFittedInTheSameFrame)
{
    Canvas* canvas = MakeCanvas();
    auto* row = GameObject::CreateUI("Row", canvas->GetTransform())->GetRectTransform();
    // Anchors at opposite corners with a zero size delta make the row follow the canvas size, and
    // the group then gives its one cell the whole width. The cell's width thus reports the canvas
    // width the layout worked with.
    row->SetAnchorMin({ 0, 0 });
    row->SetAnchorMax({ 1, 1 });
    row->SetSizeDelta({ 0, 0 });
    auto* group = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(true);
    auto* cell = GameObject::CreateUI("Cell", row)->GetRectTransform();
    Step();
    EXPECT_FLOAT_EQ(cell->GetRect().Width, WIDTH);
    const int height = engine::Screen::Height();
    bool resize = true;
    auto narrowing = App::AddHook(FramePhase::Animators, [&] {
        // The exchange lets the hook resize once, during the next frame's Animators phase, and do
        // nothing in later frames.
        if (std::exchange(resize, false))
            engine::Screen::SetSize(400, height);
    });
    // A single frame holds both the resize and the layout; with a second one, a layout lagging a
    // frame behind would pass as well.
    Step();
    EXPECT_FLOAT_EQ(cell->GetRect().Width, 400.0f);
    // The screen size is static state, so it is put back for the tests that follow.
    engine::Screen::SetSize(WIDTH, height);
}
