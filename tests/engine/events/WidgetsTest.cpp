/*
 * Checks buttons, toggles and toggle groups by tapping them, by calling them from code and by
 * building them from a template. WidgetsTest supplies a canvas and counted buttons;
 * ToggleGroupTest adds three toggles in a row that write their changes into the inherited Events
 * list. Tint checks compare a graphic's colour with its own colour multiplied by the tint of the
 * current state. Frames count as 1/60 second, which is what the fade numbers rest on.
 */
#include "UiTest.h"

#include "engine/Registry.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"

#include <nlohmann/json.hpp>

using engine::Color;
using engine::Selectable;

// The template test names this component by string in its JSON, so the string here and the "type"
// there must stay the same.
ENGINE_REGISTER_COMPONENT(uitest::Box, "uitest::Box");

namespace {

void ExpectColor(const Color& actual, const Color& expected)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "channel " << i;
}

class WidgetsTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = MakeCanvas("Canvas")->GetGameObject();
    }

    // The box is added before the button, which takes the graphic beside it as its default target.
    // The listener writes through `clicks`, so the counter must outlive the last click.
    engine::Button* MakeButton(glm::vec2 min, int* clicks)
    {
        auto* button = MakeBox("Button", Canvas, min, { 100, 50 })->AddComponent<engine::Button>();
        Keep(button->OnClick.AddListener([clicks] { ++*clicks; }));
        return button;
    }

    engine::GameObject* Canvas { nullptr };
};

struct ButtonCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach what they
    // need through the button.
    void (*Setup)(engine::Button&);
    int Clicks;
};

TEST_F(WidgetsTest, ButtonClicksOnATapOnlyWhileInteractable)
{
    const ButtonCase cases[] = {
        { "interactable", [](engine::Button&) { }, 1 },
        { "not interactable", [](engine::Button& b) { b.SetInteractable(false); }, 0 },
        { "inside a group that is not interactable",
            [](engine::Button& b) { b.GetGameObject()->Parent()->AddComponent<engine::CanvasGroup>()->SetInteractable(false); }, 0 },
        { "disabled component", [](engine::Button& b) { b.SetEnabled(false); }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // One holder per case, so that a CanvasGroup added by the set-up goes away with it. It
        // fills the screen, so the second tap lands on it and not on the button at 100..200 by
        // 100..150.
        auto* holder = MakeBox("Holder", Canvas, { 0, 0 }, { 800, 600 });
        int clicks = 0;
        auto* button = engine::GameObject::CreateUI("Button", holder->GetTransform());
        Place(button, { 100, 100 }, { 100, 50 });
        button->AddComponent<uitest::Box>();
        auto* b = button->AddComponent<engine::Button>();
        auto counting = b->OnClick.AddListener([&clicks] { ++clicks; });
        c.Setup(*b);
        Step();
        Tap({ 150, 120 }, 1);
        Tap({ 500, 400 }, 1); // next to it
        EXPECT_EQ(clicks, c.Clicks);
        b->Press();
        EXPECT_EQ(clicks, c.Clicks * 2) << "a press from code follows the same rule";
        // Destroyed before `clicks` leaves scope, since the listener holds a reference to it.
        engine::DestroyImmediate(holder);
        Step(30);
    }
}

TEST_F(WidgetsTest, TintFollowsHoverPressSelectionAndInteractableOverTheGraphicsOwnColour)
{
    int clicks = 0;
    auto* button = MakeButton({ 100, 100 }, &clicks);
    auto* graphic = button->TargetGraphic();
    ASSERT_NE(graphic, nullptr) << "the graphic beside it is the default target";
    const Color own { 1.0f, 0.5f, 0.25f, 1.0f };
    graphic->SetColor(own);
    engine::ColorBlock colors;
    // Without a fade a tint applies at once, so colours can be checked straight after a move.
    colors.FadeDuration = 0.0f;
    button->SetColors(colors);
    Step();

    MoveTo({ 150, 120 });
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Highlighted);
    ExpectColor(graphic->GetColor(), own * colors.Highlighted);
    Press({ 150, 120 });
    ExpectColor(graphic->GetColor(), own * colors.Pressed);
    // The press selected the button. Moving off while still held drops the pressed look and shows
    // Selected, and the release outside counts no click.
    MoveTo({ 500, 400 });
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected) << "pressed only while over it";
    Release({ 500, 400 });
    EXPECT_EQ(clicks, 0);
    // A tap on empty canvas takes the selection away. The check against `own` relies on a normal
    // tint that changes nothing.
    Tap({ 600, 500 });
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Normal);
    ExpectColor(graphic->GetColor(), own);

    Canvas->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    Step();
    ExpectColor(graphic->GetColor(), own * colors.Disabled);
    Canvas->GetComponent<engine::CanvasGroup>()->SetInteractable(true);
    Step();
    const Color blue { 0.0f, 0.0f, 1.0f, 0.5f };
    graphic->SetColor(blue); // someone else recolours it
    MoveTo({ 150, 120 });
    // The tint must multiply the new colour, alpha included; a base remembered from before would
    // give a shade of `own`.
    ExpectColor(graphic->GetColor(), blue * colors.Highlighted);
    // Disabling the component hands back the untinted colour, with no frame in between.
    button->SetEnabled(false);
    ExpectColor(graphic->GetColor(), blue);
}

TEST_F(WidgetsTest, TintFadesOverItsDurationInUnscaledTime)
{
    int clicks = 0;
    auto* button = MakeButton({ 100, 100 }, &clicks);
    auto* graphic = button->TargetGraphic();
    engine::ColorBlock colors;
    colors.Highlighted = Color(0.4f, 0.4f, 0.4f, 1.0f);
    colors.FadeDuration = 0.1f;
    button->SetColors(colors);
    // A fade driven by scaled time would stand still here.
    engine::Time::SetTimeScale(0.0f);
    Step();

    MoveTo({ 150, 120 }); // one frame of fading: 1/6 of the way
    EXPECT_NEAR(graphic->GetColor().r, 1.0f - 0.6f / 6.0f, 1e-4f);
    // Five of the six frames are now done: 1 - 5 x 0.1 = 0.5, still above 0.4. The sixth ends the
    // fade.
    Step(4);
    EXPECT_GT(graphic->GetColor().r, 0.4f + 1e-3f);
    Step();
    ExpectColor(graphic->GetColor(), colors.Highlighted);

    button->OnSubmit(); // the pressed look for a moment, then back
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // Seven frames are one more than the 0.1 second fade takes. The pointer is still over the
    // button, so it falls back to Highlighted and not to Normal.
    Step(7);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Highlighted);
    Step(7);
    ExpectColor(graphic->GetColor(), colors.Highlighted);
}

class ToggleGroupTest : public WidgetsTest {
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        Group = Canvas->AddComponent<engine::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* box = MakeBox("T" + std::to_string(i), Canvas, { 100.0f + 150.0f * i, 100.0f }, { 100, 100 });
            auto* check = MakeBox("Check", box, { 25, 25 }, { 50, 50 });
            auto* toggle = box->AddComponent<engine::Toggle>();
            toggle->SetGraphic(check->GetComponent<uitest::Box>());
            // The state is set before the toggle joins the group and before the listener is added,
            // so T0 starts on and these calls leave nothing in Events.
            toggle->SetIsOn(i == 0);
            toggle->SetGroup(Group);
            Keep(toggle->OnValueChanged.AddListener([this, i](bool on) { Events.push_back("T" + std::to_string(i) + (on ? ":on" : ":off")); }));
            Toggles.push_back(toggle);
        }
        Step();
    }

    // Middle of toggle `i`: x = 150, 300 or 450. The check mark lies there too, so a tap on a
    // visible one has to reach the toggle from its child.
    glm::vec2 Centre(int i) const { return { 150.0f + 150.0f * i, 150.0f }; }

    // Also compares the check marks with the states on every call. EXPECT works here, while ASSERT
    // would not compile in a function that returns a value.
    std::vector<bool> States() const
    {
        std::vector<bool> on;
        for (auto* t : Toggles) {
            on.push_back(t->IsOn());
            EXPECT_EQ(t->GetGraphic()->Enabled(), t->IsOn()) << "the check mark shows the state";
        }
        return on;
    }

    engine::ToggleGroup* Group { nullptr };
    std::vector<engine::Toggle*> Toggles;
};

TEST_F(ToggleGroupTest, TappingAnotherToggleSwitchesTheGroup)
{
    Tap(Centre(1));
    EXPECT_EQ(States(), (std::vector<bool> { false, true, false }));
    // The toggle that goes off reports before the one that goes on.
    EXPECT_EQ(Events, (std::vector<std::string> { "T0:off", "T1:on" }));

    Events.clear();
    Tap(Centre(1));
    EXPECT_EQ(States(), (std::vector<bool> { false, true, false })) << "the last one on cannot be switched off";
    EXPECT_TRUE(Events.empty());

    Group->SetAllowSwitchOff(true);
    Tap(Centre(1));
    EXPECT_EQ(States(), (std::vector<bool> { false, false, false }));
    // Allowing none on does not allow two: T0 coming on sends T2 off.
    Toggles[2]->SetIsOn(true);
    Toggles[0]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool> { true, false, false }));
    EXPECT_EQ(Events, (std::vector<std::string> { "T1:off", "T2:on", "T2:off", "T0:on" }));
}

TEST_F(ToggleGroupTest, GroupStartsWithExactlyOneToggleOn)
{
    auto* group = Canvas->AddComponent<engine::ToggleGroup>(); // starts with the next frame
    for (auto* t : Toggles) {
        t->SetGroup(nullptr);
        t->SetIsOnWithoutNotify(true);
    }
    for (auto* t : Toggles)
        t->SetGroup(group); // each joins on and turns the earlier ones off
    EXPECT_EQ(States(), (std::vector<bool> { false, false, true }));
    // No frame has run since the group was added, so it has not started yet. When it does, it
    // meets three toggles that are all off and turns the first one on.
    for (auto* t : Toggles) {
        t->SetGroup(nullptr);
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
    }
    Step();
    EXPECT_EQ(States(), (std::vector<bool> { true, false, false }));
}

TEST_F(WidgetsTest, TemplateFieldsBuildAWorkingToggleGroup)
{
    // Builds the JSON of a 100 x 100 box at (x, 0) from its parent's lower-left corner; `extra` is
    // an array of further components.
    auto box = [](const std::string& name, float x, nlohmann::json extra) {
        nlohmann::json node = { { "name", name },
            { "components",
                { { { "type", "RectTransform" }, { "anchorMin", { 0, 0 } }, { "anchorMax", { 0, 0 } }, { "pivot", { 0, 0 } },
                      { "anchoredPosition", { x, 0 } }, { "sizeDelta", { 100, 100 } } },
                    { { "type", "uitest::Box" } } } } };
        for (auto& c : extra)
            node["components"].push_back(c);
        return node;
    };
    // The graphic is named by its path from the template's root, such as "Sound/Check", not from
    // the toggle itself.
    auto toggle = [&](const std::string& name, float x, bool on) {
        auto node = box(name, x, { { { "type", "Toggle" }, { "isOn", on }, { "group", { { "ref", "" } } }, { "graphic", { { "ref", name + "/Check" } } },
                                      { "fadeDuration", 0 } } });
        node["children"] = { box("Check", 0, nlohmann::json::array()) };
        return node;
    };
    engine::Template t;
    t.Root = { { "name", "Options" }, { "components", { { { "type", "RectTransform" } }, { { "type", "ToggleGroup" }, { "allowSwitchOff", false } } } },
        { "children", { toggle("Sound", 0, true), toggle("Music", 200, false) } } };
    auto* root = engine::Instantiate(t, Canvas->GetTransform());
    auto* options = root->GetRectTransform();
    // With anchors and pivot at the lower left, the children's offsets count from the canvas
    // corner. Music then covers 200..300 by 0..100, and the tap at (250, 50) hits its middle.
    options->SetAnchorMin(glm::vec2(0.0f));
    options->SetAnchorMax(glm::vec2(0.0f));
    options->SetPivot(glm::vec2(0.0f));
    Step();

    auto* sound = root->GetTransform()->Find("Sound")->GetGameObject()->GetComponent<engine::Toggle>();
    auto* music = root->GetTransform()->Find("Music")->GetGameObject()->GetComponent<engine::Toggle>();
    ASSERT_TRUE(sound && music);
    EXPECT_EQ(sound->Group(), root->GetComponent<engine::ToggleGroup>());
    EXPECT_FALSE(music->GetGraphic()->Enabled());
    Tap({ 250, 50 });
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(sound->IsOn());
    EXPECT_FALSE(sound->GetGraphic()->Enabled());
}

} // namespace
