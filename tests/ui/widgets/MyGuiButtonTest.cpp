/*
 * Sends presses, moves and releases to a button on a test canvas and checks the events it raises,
 * its scale animation, its sounds and its looks. A press shrinks the button and switches on an
 * extra touch zone; the release raises the click, at once or after the animations have ended.
 * Events go into Heard in order of arrival, hold events are counted in Holds, and LastPressed
 * keeps the pressed object of the latest noted event. Tests that loop over cases destroy their
 * button at the end of a pass so that the next one gets the touches.
 */
#include "engine/events/UiTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/MyResourceManager.h"
#include "framework/MySoundManager.h"
#include "framework/ui/MyGuiButton.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using MyClasses::MyResourceManager;
using MyClasses::UI::MyGuiButton;
using EAnimationType = MyGuiButton::EAnimationType;

namespace {

// The centre of a 100 x 50 button placed at (100, 100): 100 + 50 and 100 + 25. Moving or resizing
// the default button means changing this point too.
constexpr glm::vec2 INSIDE { 150, 125 };
constexpr glm::vec2 OUTSIDE { 600, 500 };

class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("Canvas")->GetGameObject();
    }

    // A 100 x 50 button whose five events are noted as "<name>:<event>" in Heard.
    MyGuiButton* MakeButton(const std::string& name = "Button", glm::vec2 min = { 100, 100 })
    {
        auto* go = engine::GameObject::CreateUI(name, Canvas->GetTransform());
        Place(go, min, { 100, 50 });
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<MyGuiButton>();
        // Silent unless a test asks for a sound, which keeps the sound test's settings explicit.
        button->SetSoundType(MyGuiButton::ESoundType::None);
        Listen(button, name);
        return button;
    }

    void Listen(MyGuiButton* button, const std::string& name)
    {
        // The outer function takes the event's label and returns the listener. The inner one
        // copies name because it is called long after Listen() has returned; what may stay a plain
        // pointer since the labels are string literals.
        auto note = [this, name](const char* what) {
            return [this, name, what](const engine::PointerEventData& data) {
                Heard.push_back(name + ":" + what);
                LastPressed = data.PointerPress.Get();
            };
        };
        Keep(button->OnEventPointerDown().AddListener(note("down")));
        Keep(button->OnEventPointerUp().AddListener(note("up")));
        Keep(button->OnEventPointerClick().AddListener(note("click")));
        // Hold events repeat while the finger is down, so they are counted per button. In Heard
        // they would drown the order of the other events.
        Keep(button->OnEventPointerPress().AddListener([this, name](const engine::PointerEventData&) { ++Holds[name]; }));
    }

    static float ScaleX(MyGuiButton* button) { return button->GetTransform()->LocalScale().x; }
    // A button may have no zone at all, so null is checked first and counts as inactive.
    static bool ZoneActive(MyGuiButton* button) { return button->ExtraTouchZone() && button->ExtraTouchZone()->GetGameObject()->ActiveSelf(); }

    engine::GameObject* Canvas { nullptr };
    std::vector<std::string> Heard;
    std::map<std::string, int> Holds;
    engine::GameObject* LastPressed { nullptr };
};

} // namespace

TEST_F(ButtonTest, TapShrinksWhileHeldAndClicksInTheReleaseFrame)
{
    auto* button = MakeButton();
    // The new button gets a frame before the first touch, as in the other tests here.
    Step();
    Press(INSIDE);
    EXPECT_EQ(Heard, (std::vector<std::string> { "Button:down" }));
    Step(10);
    EXPECT_FLOAT_EQ(ScaleX(button), 0.9f);
    EXPECT_TRUE(ZoneActive(button));
    // The zone keeps the area that catches the finger at the resting size.
    EXPECT_FLOAT_EQ(button->ExtraTouchZone()->LocalScale().x, 1.0f / 0.9f);
    // One hold event or more per held frame: ten frames were stepped since the press.
    EXPECT_GE(Holds["Button"], 10);

    Release(INSIDE);
    // No frame is stepped after Release(), so the click has to come without waiting for the button
    // to grow back.
    EXPECT_EQ(Heard, (std::vector<std::string> { "Button:down", "Button:up", "Button:click" }));
    EXPECT_EQ(LastPressed, button->GetGameObject());
    EXPECT_FALSE(ZoneActive(button));
    const int holds = Holds["Button"];
    Step(10);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
    EXPECT_EQ(Holds["Button"], holds) << "no hold event after the release";
}

TEST_F(ButtonTest, ReleasedElsewhereReturnsWithoutClicking)
{
    auto* button = MakeButton();
    Step();
    Press(INSIDE);
    Step(10);
    MoveTo(OUTSIDE);
    Release(OUTSIDE);
    Step(10);
    EXPECT_EQ(Heard, (std::vector<std::string> { "Button:down", "Button:up" }));
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
    EXPECT_FALSE(ZoneActive(button));
}

TEST_F(ButtonTest, DoubleClicksAlternateWithClicksWithinHalfASecond)
{
    struct Case {
        const char* Name;
        int FramesBetweenTaps;
        std::vector<std::string> Heard;
    };
    // In the quick case the second tap becomes a double click and uses up the first, so the third
    // tap starts over as a plain click. At 0.6 seconds apart each tap is too late to pair with the
    // one before.
    const Case cases[] = {
        { "taps 0.2 s apart", 10, { "click", "double", "click" } },
        { "taps 0.6 s apart", 34, { "click", "click", "click" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* button = MakeButton();
        button->SetPressAnimationType(EAnimationType::None);
        std::vector<std::string> heard;
        auto clicks = button->OnEventPointerClick().AddListener([&](const engine::PointerEventData&) { heard.push_back("click"); });
        auto doubles = button->OnEventPointerDoubleClick().AddListener([&](const engine::PointerEventData&) { heard.push_back("double"); });
        Step();
        for (int tap = 0; tap < 3; ++tap) {
            Tap(INSIDE);
            // The tap itself accounts for two of the frames between taps, so 10 leaves 8 to step
            // here.
            Step(c.FramesBetweenTaps - 2);
        }
        EXPECT_EQ(heard, c.Heard);
        // The next case puts its button in the same place, so the old one has to be gone before it
        // is tapped.
        engine::DestroyImmediate(button->GetGameObject());
        Step();
    }
}

TEST_F(ButtonTest, NotInteractableButtonPressesButNeverClicks)
{
    struct Case {
        const char* Name;
        EAnimationType ClickAnimation;
        bool AfterAnimation;
    };
    // The cases cover three moments at which a click can be raised: at the release, after the
    // return animation and after the click animation. The interactable flag has to hold back the
    // click in each of them.
    const Case cases[] = {
        { "plain", EAnimationType::None, false },
        { "click after the return animation", EAnimationType::None, true },
        { "click animation", EAnimationType::Scale, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Heard.clear();
        auto* button = MakeButton();
        button->SetClickAnimationType(c.ClickAnimation);
        button->SetIsTriggerEventAfterAnimationComplete(c.AfterAnimation);
        button->Button()->SetInteractable(false);
        bool doubled = false;
        auto doubles = button->OnEventPointerDoubleClick().AddListener([&](const engine::PointerEventData&) { doubled = true; });
        Step();
        Press(INSIDE);
        Step(5);
        EXPECT_LT(ScaleX(button), 1.0f);
        Release(INSIDE);
        // Follows the release closely enough to count as a double click on an interactable button,
        // so it tests that event as well.
        Tap(INSIDE);
        button->SelfClick();
        // Leaves time for a click that is merely delayed by an animation to show up.
        Step(30);
        // The press with its release and the tap give two pairs of down and up; SelfClick() adds
        // nothing.
        EXPECT_EQ(Heard, (std::vector<std::string> { "Button:down", "Button:up", "Button:down", "Button:up" }));
        EXPECT_FALSE(doubled);
        EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
        engine::DestroyImmediate(button->GetGameObject());
        Step();
    }
}

TEST_F(ButtonTest, ClickCanWaitForTheAnimations)
{
    auto* afterReturn = MakeButton("Return");
    afterReturn->SetIsTriggerEventAfterAnimationComplete(true);
    Step();
    Press(INSIDE);
    Step(10);
    Release(INSIDE);
    EXPECT_EQ(Heard, (std::vector<std::string> { "Return:down", "Return:up" })) << "the return animation is still running";
    Step(5);
    EXPECT_EQ(Heard.back(), "Return:click");
    // The delayed click still has to carry the pressed object, although the touch ended frames
    // ago.
    EXPECT_EQ(LastPressed, afterReturn->GetGameObject());

    Heard.clear();
    auto* afterClickAnimation = MakeButton("Bounce", { 400, 100 });
    // With the press animation off, a scale below 1 can only come from the click animation.
    afterClickAnimation->SetPressAnimationType(EAnimationType::None);
    afterClickAnimation->SetClickAnimationType(EAnimationType::Scale);
    afterClickAnimation->SetIsTriggerEventAfterAnimationComplete(true);
    Step();
    Tap({ 450, 125 });
    EXPECT_EQ(Heard, (std::vector<std::string> { "Bounce:down", "Bounce:up" }));
    Step(3);
    EXPECT_LT(ScaleX(afterClickAnimation), 1.0f) << "the click animation plays first";
    Step(10);
    EXPECT_EQ(Heard.back(), "Bounce:click");
    EXPECT_FLOAT_EQ(ScaleX(afterClickAnimation), 1.0f);
}

TEST_F(ButtonTest, EachButtonsClickAnimationRunsOnItsOwn)
{
    auto* first = MakeButton("First");
    auto* second = MakeButton("Second", { 400, 100 });
    // Both clicks wait for their own animation. If the second tap took over or cancelled the first
    // button's animation, the first click would be lost or its scale would stay off 1.
    for (auto* button : { first, second }) {
        button->SetPressAnimationType(EAnimationType::None);
        button->SetClickAnimationType(EAnimationType::Scale);
        button->SetIsTriggerEventAfterAnimationComplete(true);
    }
    Step();
    Tap(INSIDE);
    Tap({ 450, 125 }); // while the first button's click animation still runs
    Step(20);
    EXPECT_EQ(std::count(Heard.begin(), Heard.end(), "First:click"), 1);
    EXPECT_EQ(std::count(Heard.begin(), Heard.end(), "Second:click"), 1);
    EXPECT_FLOAT_EQ(ScaleX(first), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(second), 1.0f);
}

TEST_F(ButtonTest, NewPressTakesOverFromTheLastReturnAnimation)
{
    auto* button = MakeButton();
    Step();
    Press(INSIDE);
    Step(10);
    Release(INSIDE);
    Press(INSIDE); // the return of the first press has not ended yet
    Step(10);
    EXPECT_TRUE(ZoneActive(button)) << "the old return must not switch off the zone of the press in progress";
    EXPECT_FLOAT_EQ(ScaleX(button), 0.9f);
    Release(INSIDE);
    Step(10);
    EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
    // Taking over the return animation must not swallow a click: both presses were released inside
    // the button.
    EXPECT_EQ(std::count(Heard.begin(), Heard.end(), "Button:click"), 2);
}

TEST_F(ButtonTest, DisablingDuringAPressRestoresTheButtonAndLetsTouchesThrough)
{
    auto* below = MakeBox("Below", Canvas, { 0, 0 }, { 800, 600 });
    // As the first sibling, the box lies behind the buttons made later and covers the same area,
    // so it receives a touch only when the button lets it through.
    below->GetTransform()->SetAsFirstSibling();
    Record(below);
    struct Case {
        const char* Name;
        int HeldFrames;
    };
    // Three frames catch the shrink animation while it runs and twelve come after its end, as
    // disabling has to undo both a running animation and a finished one.
    for (const Case& c : { Case { "while shrinking", 3 }, Case { "once shrunk", 12 } }) {
        SCOPED_TRACE(c.Name);
        auto* button = MakeButton();
        button->SetIsTriggerEventAfterAnimationComplete(true);
        Step();
        Press(INSIDE);
        Step(c.HeldFrames);
        ASSERT_LT(ScaleX(button), 1.0f);
        ASSERT_TRUE(ZoneActive(button));

        button->SetEnable(false);
        // Checked without a step: scale and zone are restored inside SetEnable(false), not by a
        // return animation.
        EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);
        EXPECT_FALSE(ZoneActive(button));
        EXPECT_FALSE(button->IsEnable());
        // The finger is still down here, so the count would go on rising if the disabled button
        // kept raising hold events.
        const int holds = Holds["Button"];
        Step(10);
        Release(INSIDE);
        Step(10);
        EXPECT_EQ(Holds["Button"], holds);
        EXPECT_FLOAT_EQ(ScaleX(button), 1.0f);

        Events.clear();
        Tap(INSIDE);
        EXPECT_NE(std::find(Events.begin(), Events.end(), "Below:click"), Events.end()) << "the touch reaches what lies below";

        button->SetEnable(true);
        EXPECT_TRUE(button->IsEnable());
        // Drops the events of the interrupted press, so that the comparison below covers the tap
        // on the enabled button alone.
        Heard.clear();
        Tap(INSIDE);
        Step(10);
        EXPECT_EQ(Heard, (std::vector<std::string> { "Button:down", "Button:up", "Button:click" }));
        engine::DestroyImmediate(button->GetGameObject());
        Step();
    }
}

TEST_F(ButtonTest, SelfClickRaisesAClickWithTheButtonAsPressedObject)
{
    auto* button = MakeButton();
    button->SetPressAnimationType(EAnimationType::None);
    int toolkitClicks = 0;
    // Counts the clicks of the wrapped toolkit button separately. SelfClick() has to reach its
    // listeners as well as those of the MyGuiButton.
    auto toolkit = button->Button()->OnClick.AddListener([&] { ++toolkitClicks; });
    Step();
    button->SelfClick();
    EXPECT_EQ(Heard, (std::vector<std::string> { "Button:click" }));
    EXPECT_EQ(LastPressed, button->GetGameObject());
    EXPECT_EQ(toolkitClicks, 1);

    // A tap reaches the toolkit button's listeners once, through the toolkit's own click handling.
    Tap(INSIDE);
    EXPECT_EQ(toolkitClicks, 2);
}

TEST_F(ButtonTest, ClickSoundPlaysForEachProcessedTapOnly)
{
    using ESoundType = MyGuiButton::ESoundType;
    struct Case {
        const char* Name;
        ESoundType Sound;
        std::string Path;
        bool Interactable;
        size_t Played;
    };
    const Case cases[] = {
        { "by path", ESoundType::ResourcesPath, "Sounds/sfx_click", true, 1 },
        { "by clip", ESoundType::AudioClip, "", true, 1 },
        { "empty path", ESoundType::ResourcesPath, "", true, 0 },
        { "none", ESoundType::None, "Sounds/sfx_click", true, 0 },
        { "tap dropped", ESoundType::ResourcesPath, "Sounds/sfx_click", false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* sounds = MyClasses::MySoundManager::Instance();
        auto* button = MakeButton();
        button->SetSoundType(c.Sound);
        button->SetSoundResourcePath(c.Path);
        // The clip is set in every case, so the "empty path" case also shows that the sound type
        // alone picks the source: an empty path stays silent and does not fall back to the clip.
        button->SetSoundAudioClip(engine::Resources::Load<engine::AudioClip>("Sounds/sfx_click"));
        button->Button()->SetInteractable(c.Interactable);
        Step();
        Tap(INSIDE);
        size_t playing = 0;
        // Counts the channels of the shared sound manager that are playing a clip.
        for (auto* channel : sounds->GetGameObject()->GetComponents<engine::AudioSource>())
            playing += channel->IsPlaying() && channel->Clip() ? 1 : 0;
        EXPECT_EQ(playing, c.Played);
        engine::DestroyImmediate(button->GetGameObject());
        // The sound manager outlives the button, and a sound still playing would be counted in the
        // next case.
        sounds->StopAllSFXs();
    }
}

TEST_F(ButtonTest, LooksSetMaterialsAndOpacity)
{
    auto* button = MakeButton();
    auto* label = engine::GameObject::CreateUI("Text", button->GetTransform())->AddComponent<engine::Text>();
    auto darkening = MyResourceManager::GetMaterialDarkening();
    auto grayscale = MyResourceManager::GetMaterialGrayscale();

    // With these flags the dark look reaches the button's image but not its label. The gray look
    // set later does reach the label.
    button->SetDarkMode(true, false);
    button->Darken();
    EXPECT_TRUE(button->IsDark());
    EXPECT_EQ(button->Image()->GetMaterial(), darkening);
    EXPECT_EQ(label->GetMaterial(), nullptr);

    // Gray replaces the dark material, so SetDark(false) finds no dark look to remove and must not
    // reset the materials.
    button->GrayOut();
    button->SetDark(false);
    EXPECT_TRUE(button->IsGray()) << "clearing the dark look leaves a gray one";
    EXPECT_EQ(label->GetMaterial(), grayscale);

    button->Opacity();
    EXPECT_FLOAT_EQ(button->Image()->Alpha(), 0.6f);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.6f);
    // Leaving the gray look returns the button to normal as a whole: the materials are cleared and
    // the alpha lowered to 0.6 by Opacity() goes back to 1.
    button->SetGray(false);
    EXPECT_FALSE(button->IsGray());
    EXPECT_EQ(button->Image()->GetMaterial(), nullptr);
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
}
