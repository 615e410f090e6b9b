/*
 * Tests a two-state switch made of a button, a background, a sliding knob and a separate look for
 * each state. The fixture builds the parts, hands them to the switch and collects each raised
 * value in Raised. The state is changed either by SetToggle without a slide, which applies and
 * raises before it returns, or by a button press, which slides the knob over several frames and
 * raises on arrival. Further tests cover the shared materials, hit testing, and the order of
 * data-bound and code listeners.
 */
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/PersistentEvent.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "framework/MyResourceManager.h"
#include "framework/ui/MyGuiToggleButton.h"

#include <memory>
#include <vector>

using MyClasses::UI::MyGuiToggleButton;
using EEffectType = MyGuiToggleButton::EEffectType;

namespace {

// A handler bound to the switch's event in scene data.
class BoundListener : public engine::Behaviour {
public:
    std::vector<bool> Heard;
    void Take(bool value) { Heard.push_back(value); }
};
// Both names are looked up as strings when the event calls the handler, so they must match those
// given to AddCall in the last test.
ENGINE_REGISTER_COMPONENT(BoundListener, "Tests::ToggleBoundListener");
ENGINE_REGISTER_METHOD(BoundListener, "Tests::ToggleBoundListener", Take);

// A switch whose knob slides between markers 60 units apart (off at x 0, on at x 60), with decorations,
// captions and pictures for both states, and the values it raised.
class ToggleTest : public EngineTest {
protected:
    // The off marker stays at the origin and the on marker goes to x 60. All parts are siblings
    // under the switch, so local positions of knob and markers can be compared directly.
    void SetUp() override
    {
        EngineTest::SetUp();
        auto* root = engine::GameObject::CreateUI("Switch");
        auto* button = root->AddComponent<engine::Button>();
        auto* background = engine::GameObject::CreateUI("Background", root->GetTransform())->AddComponent<engine::Image>();
        Knob = engine::GameObject::CreateUI("Knob", root->GetTransform())->AddComponent<engine::Image>();
        auto* on = engine::GameObject::CreateUI("On", root->GetTransform())->GetTransform();
        auto* off = engine::GameObject::CreateUI("Off", root->GetTransform())->GetTransform();
        on->SetLocalPosition({ 60, 0, 0 });
        DecorOn = engine::GameObject::CreateUI("DecorOn", root->GetTransform());
        DecorOff = engine::GameObject::CreateUI("DecorOff", root->GetTransform());
        TitleOn = engine::GameObject::CreateUI("TitleOn", root->GetTransform())->AddComponent<engine::Text>();
        TitleOff = engine::GameObject::CreateUI("TitleOff", root->GetTransform())->AddComponent<engine::Text>();
        Switch = root->AddComponent<MyGuiToggleButton>();
        Switch->SetParts(button, background, Knob, on, off);
        Switch->SetTurnOnLook(DecorOn, TitleOn, SpriteOnBackground, SpriteOnKnob);
        Switch->SetTurnOffLook(DecorOff, TitleOff, SpriteOffBackground, SpriteOffKnob);
        Keep(Switch->OnValueChange.AddListener([this](bool value) { Raised.push_back(value); }));
        Button = button;
        Background = background;
    }

    float KnobX() const { return Knob->GetTransform()->LocalPosition().x; }

    // Which of decorOn, titleOn, decorOff, titleOff are shown.
    std::vector<bool> Shown() const
    {
        return { DecorOn->ActiveSelf(), TitleOn->GetGameObject()->ActiveSelf(), DecorOff->ActiveSelf(), TitleOff->GetGameObject()->ActiveSelf() };
    }

    // Each sprite is a separate object because the tests compare pointers. An empty sprite is
    // enough to tell which look was applied.
    std::shared_ptr<engine::Sprite> SpriteOnBackground = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> SpriteOnKnob = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> SpriteOffBackground = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> SpriteOffKnob = std::make_shared<engine::Sprite>();
    MyGuiToggleButton* Switch = nullptr;
    engine::Button* Button = nullptr;
    engine::Image* Background = nullptr;
    engine::Image* Knob = nullptr;
    engine::GameObject* DecorOn = nullptr;
    engine::GameObject* DecorOff = nullptr;
    engine::Text* TitleOn = nullptr;
    engine::Text* TitleOff = nullptr;
    std::vector<bool> Raised;
};

} // namespace

TEST_F(ToggleTest, SettingWithoutSlideAppliesTheStateAndRaisesBeforeReturningEvenWhenUnchanged)
{
    Switch->SetToggle(true, false);
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
    EXPECT_TRUE(Switch->IsToggle());
    EXPECT_FLOAT_EQ(KnobX(), 60);
    EXPECT_EQ(Background->GetSprite(), SpriteOnBackground);
    EXPECT_EQ(Knob->GetSprite(), SpriteOnKnob);
    EXPECT_EQ(Shown(), std::vector<bool>({ true, true, false, false }));

    // Clearing the sprite makes the repeated call prove that the look is applied again, not just
    // that the event is raised.
    Background->SetSprite(nullptr);
    Switch->SetToggle(true, false);
    EXPECT_EQ(Raised, std::vector<bool>({ true, true }));
    EXPECT_EQ(Background->GetSprite(), SpriteOnBackground);

    Switch->SetToggle(false, false);
    EXPECT_EQ(Raised, std::vector<bool>({ true, true, false }));
    EXPECT_FLOAT_EQ(KnobX(), 0);
    EXPECT_EQ(Knob->GetSprite(), SpriteOffKnob);
    EXPECT_EQ(Shown(), std::vector<bool>({ false, false, true, true }));
}

TEST_F(ToggleTest, HiddenCaptionsStayHiddenWhileDecorationsFollowTheState)
{
    Switch->SetIsShowTitle(false);
    Switch->SetToggle(true, false);
    EXPECT_EQ(Shown(), std::vector<bool>({ true, false, false, false }));
    Switch->SetToggle(false, false);
    EXPECT_EQ(Shown(), std::vector<bool>({ false, false, true, false }));
}

TEST_F(ToggleTest, ClickSlidesAtTheMarkersSpeedAndRaisesOnArrivalIgnoringClicksMeanwhile)
{
    // A frame has to run before the press, because the press moves the knob at once by one frame's
    // time.
    Step(1);
    Button->Press();
    // The first move is made in the click's own frame: 600 units per second for 1/60 s.
    EXPECT_NEAR(KnobX(), 10, 1e-3f);
    EXPECT_TRUE(Raised.empty());

    Step(1);
    // A press during the slide must neither turn the knob back nor add a move. The press and two
    // frames make three moves of 10 units, hence 30.
    Button->Press();
    Step(1);
    EXPECT_NEAR(KnobX(), 30, 1e-3f);
    EXPECT_TRUE(Raised.empty());

    int frames = 0;
    // The remaining 30 units take three frames, and a fourth is allowed for rounding. The limit of
    // 10 ends the loop if the value is never raised.
    while (Raised.empty() && frames < 10) {
        Step(1);
        ++frames;
    }
    EXPECT_LE(frames, 4);
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
    EXPECT_FLOAT_EQ(KnobX(), 60);
    EXPECT_EQ(Shown(), std::vector<bool>({ true, true, false, false }));

    Step(5);
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
}

TEST_F(ToggleTest, SettingWithoutSlideDuringASlideAppliesAtOnceAndTheSlideAppliesItsOwnValueNext)
{
    Step(1);
    Button->Press();
    // This does not cancel the slide started by the press. The false state is applied and raised
    // now, and the running slide then ends on the next frame with its own value, true, taking the
    // knob from 0 straight to 60 instead of one 10-unit move.
    Switch->SetToggle(false, false);
    EXPECT_EQ(Raised, std::vector<bool>({ false }));
    EXPECT_FLOAT_EQ(KnobX(), 0);

    Step(1);
    EXPECT_EQ(Raised, std::vector<bool>({ false, true }));
    EXPECT_TRUE(Switch->IsToggle());
    EXPECT_FLOAT_EQ(KnobX(), 60);
}

TEST_F(ToggleTest, PausedGameTimeHoldsTheKnobAndTheSlideWaits)
{
    engine::Time::SetTimeScale(0);
    // Lets a frame of zero length pass first, so that the move made by the press itself also
    // covers no distance.
    Step(1);
    Button->Press();
    Step(30);
    EXPECT_FLOAT_EQ(KnobX(), 0);
    EXPECT_TRUE(Raised.empty());

    engine::Time::SetTimeScale(1);
    // 10 frames cover up to 100 units, more than the 60 needed, so the waiting slide must arrive.
    Step(10);
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
}

TEST_F(ToggleTest, MarkersAtOnePlaceApplyTheValueAtOnceInsteadOfLockingTheSwitch)
{
    // Neither object is moved after creation, so both markers share one position and the knob has
    // no distance to cover.
    auto* on = engine::GameObject::CreateUI("Same")->GetTransform();
    auto* off = engine::GameObject::CreateUI("Same2")->GetTransform();
    Switch->SetParts(Button, Background, Knob, on, off);
    Step(1);
    Button->Press();
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
    // Pressed again without a frame in between: the first press must not leave a slide pending,
    // since a running slide ignores presses.
    Button->Press();
    EXPECT_EQ(Raised, std::vector<bool>({ true, false }));
}

TEST_F(ToggleTest, DisablingTheSwitchDropsEveryClickListenerOfItsButton)
{
    int other = 0;
    // Stands for a listener that does not belong to the switch. Disabling removes it too, and
    // enabling brings back the switch's own handling but not this one, so the counter stays at 0.
    auto others = Button->OnClick.AddListener([&] { ++other; });
    Switch->SetEnabled(false);
    EXPECT_EQ(Button->OnClick.ListenerCount(), 0u);
    Switch->SetEnabled(true);
    Step(1);
    Button->Press();
    Step(10);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
}

// Gray and dark exclude each other. Setting one replaces the other, while clearing acts only if
// that look is the current one: SetDark(false) leaves gray alone, and SetGray(false) leaves dark
// alone. Clearing the current look resets the material to null.
TEST_F(ToggleTest, LooksSetTheSharedMaterialsAndClearOnlyTheirOwnLook)
{
    Switch->GrayOut();
    EXPECT_EQ(Knob->GetMaterial(), MyClasses::MyResourceManager::GetMaterialGrayscale());
    Switch->SetDark(false);
    EXPECT_EQ(Switch->EffectType(), EEffectType::Gray);
    Switch->SetDark(true);
    EXPECT_EQ(Background->GetMaterial(), MyClasses::MyResourceManager::GetMaterialDarkening());
    Switch->SetGray(false);
    EXPECT_TRUE(Switch->IsDark());
    Switch->SetDark(false);
    EXPECT_EQ(Switch->EffectType(), EEffectType::None);
    EXPECT_EQ(Knob->GetMaterial(), nullptr);
}

TEST_F(ToggleTest, SetEnableTurnsHitTestingOnlyAndLeavesIsEnable)
{
    Switch->Disable();
    EXPECT_FALSE(Background->RaycastTarget());
    EXPECT_FALSE(Knob->RaycastTarget());
    // IsEnable keeps its value through Disable, so it cannot be used to find out whether the
    // switch accepts hits.
    EXPECT_TRUE(Switch->IsEnable());
    Switch->Enable();
    EXPECT_TRUE(Knob->RaycastTarget());
}

TEST_F(ToggleTest, DataBoundCallsRunFirstAndSurviveRemovingTheCodeListeners)
{
    auto* target = engine::GameObject::Create("Target");
    auto* bound = target->AddComponent<BoundListener>();
    Switch->OnValueChange.PersistentCalls().AddCall({ target, "Tests::ToggleBoundListener", "Take" });
    // Runs after the fixture's listener has added to Raised, so equal sizes mean that the
    // data-bound call came before the code listeners. Had it come later, the sizes would be 0 and
    // 1.
    auto checking = Switch->OnValueChange.AddListener([&](bool) { EXPECT_EQ(bound->Heard.size(), Raised.size()); });

    Switch->SetToggle(true, false);
    Switch->OnValueChange.RemoveAllListeners();
    Switch->SetToggle(false, false);
    // The second value reaches the data-bound handler alone, because RemoveAllListeners also
    // dropped the fixture's listener. Raised therefore stays at one entry.
    EXPECT_EQ(bound->Heard, std::vector<bool>({ true, false }));
    EXPECT_EQ(Raised, std::vector<bool>({ true }));
}
