/*
 * Gives GUI tests scene, popup and HUD classes that write their callbacks to one shared journal,
 * the JSON resource files of a small game, and the fixture that ties both together. SetUp empties
 * the journal and writes the files to a temporary resource folder; a test then boots to screen A,
 * steps frames and compares the journal with the order it expects. The names in the JSON, the file
 * paths and the registered classes must agree, since they are joined only by strings. The journal
 * and the back key override are static, so they outlive a test and have to be reset by hand.
 */
#include "GuiTest.h"

#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiPopupOverlay.h"

#include <fmt/format.h>

namespace guitest {

using namespace MyClasses::UI;

std::vector<std::string>& Journal()
{
    // Returned by reference, so callers append to and clear the one list; a copy would lose their
    // entries.
    static std::vector<std::string> journal;
    return journal;
}

namespace {
// The prefix is the template, not the popup id: IDs 0 and 3 in Popups() both use PlainPopup, so
// their entries look the same.
void Note(const MyGuiBase& element, const std::string& what)
{
    Journal().push_back(element.TemplateName() + ":" + what);
}

// Hands the answer back unchanged, so a callback can record and return it in one expression. A
// base answer of false on SceneA gives "SceneA:Visible=0".
bool NoteAnswer(const MyGuiBase& element, const char* what, bool answer)
{
    Note(element, std::string(what) + (answer ? "=1" : "=0"));
    return answer;
}
} // namespace

// The tables in GuiFiles name these classes in "ScriptName" and "HUDScriptName", so a rename here
// has to be made there too.
MYGUI_REGISTER_SCENE(TestScene, "Tests::TestScene");
MYGUI_REGISTER_POPUP(TestPopup, "Tests::TestPopup");
MYGUI_REGISTER_HUD(TestHUD, "Tests::TestHUD");

void TestScene::OnGuiInit()
{
    MyGuiScene::OnGuiInit();
    Note(*this, "Init");
}

void TestScene::OnGuiEnter()
{
    MyGuiScene::OnGuiEnter();
    Note(*this, "Enter");
}

bool TestScene::OnGuiVisible() { return NoteAnswer(*this, "Visible", MyGuiScene::OnGuiVisible()); }

// One entry per call, so a test can count updates. The base version is not run.
void TestScene::OnGuiUpdate(float) { Note(*this, "Update"); }

void TestScene::OnGuiExit()
{
    MyGuiScene::OnGuiExit();
    Note(*this, "Exit");
}

bool TestScene::OnGuiInvisible() { return NoteAnswer(*this, "Invisible", MyGuiScene::OnGuiInvisible()); }

void TestScene::OnGuiDestroy()
{
    MyGuiScene::OnGuiDestroy();
    Note(*this, "Destroy");
}

void TestScene::OnGuiBackKey()
{
    ++BackKeyCount;
    // Noted before the key is acted on, so this entry stands ahead of any that going back or the
    // override adds.
    Note(*this, "BackKey");
    if (BackKeyOverride)
        BackKeyOverride(*this);
    else
        MyGuiScene::OnGuiBackKey();
}

void TestPopup::OnGuiInit()
{
    MyGuiPopup::OnGuiInit();
    Note(*this, "Init");
}

// Null when the template has no such child or the child has no Button; OnGuiEnter then subscribes
// to nothing.
engine::Button* TestPopup::CloseButton() const
{
    auto* go = MyClasses::MyUtilities::FindObject(RootObject(), "Container/ButtonClose");
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

void TestPopup::OnGuiEnter()
{
    MyGuiPopup::OnGuiEnter();
    Note(*this, "Enter");
    // The listener captures this popup, so it must not stay subscribed once the popup is gone;
    // OnGuiExit drops it.
    if (auto* button = CloseButton())
        _listener = button->OnClick.AddListener([this] {
            ++TapCount;
            Hide();
        });
}

bool TestPopup::OnGuiVisible() { return NoteAnswer(*this, "Visible", MyGuiPopup::OnGuiVisible()); }

void TestPopup::OnGuiUpdate(float) { Note(*this, "Update"); }

void TestPopup::OnGuiExit()
{
    MyGuiPopup::OnGuiExit();
    Note(*this, "Exit");
    // Without this a popup shown again would rely on the assignment in OnGuiEnter alone to replace
    // the old listener, and taps after the exit would still count.
    _listener.Reset();
}

bool TestPopup::OnGuiInvisible() { return NoteAnswer(*this, "Invisible", MyGuiPopup::OnGuiInvisible()); }

void TestPopup::OnGuiBackKey()
{
    ++BackKeyCount;
    Note(*this, "BackKey");
    MyGuiPopup::OnGuiBackKey();
}

void TestHUD::OnGuiInit()
{
    MyGuiHUD::OnGuiInit();
    Note(*this, "Init");
}

void TestHUD::OnGuiEnter()
{
    MyGuiHUD::OnGuiEnter();
    Note(*this, "Enter");
}

void TestHUD::OnGuiExit() { Note(*this, "Exit"); }

bool TestHUD::OnGuiInvisible()
{
    // Written before the base is asked and without its answer, so the entry is plain
    // "HudBar:Invisible", with no "=0" or "=1" as the scene and popup have.
    Note(*this, "Invisible");
    return MyGuiHUD::OnGuiInvisible();
}

void TestHUD::OnGuiSceneSwitch(MyGuiScene* scene)
{
    // The scene must not be null. Switches belongs to the HUD, so clearing the journal leaves it
    // as it was.
    Switches.push_back(scene->ID());
    Note(*this, "SceneSwitch");
}

// ---- Files ------------------------------------------------------------------------------------------

std::string GuiFiles::EngineScenes(const std::string& hud, float fadeIn, float fadeOut)
{
    // Doubled braces come out of fmt as single ones. The flag is spelled out as a JSON word, and
    // both fade times go to every screen.
    auto screen = [&](int id, const char* name, bool hideHud) {
        return fmt::format(R"({{ "ID": {}, "ScriptName": "TestScene", "TemplateName": "{}", "IsHideHUD": {}, "FadeInDuration": {}, "FadeOutDuration": {} }})",
            id, name, hideHud ? "true" : "false", fadeIn, fadeOut);
    };
    // Screen ID 0 appears under both engine scenes, so it is unique only within one of them. The
    // second engine scene names no HUD, and `hud` changes the script only: the template stays
    // HudBar.
    return fmt::format(R"({{ "ListEngineScene": [
        {{ "ID": 0, "SceneName": "MainEngineScene", "HUDScriptName": "{}", "HUDTemplateName": "HudBar",
           "ListScene": [ {}, {}, {} ] }},
        {{ "ID": 1, "SceneName": "SecondEngineScene", "ListScene": [ {} ] }} ] }})",
        hud, screen(0, "SceneA", false), screen(1, "SceneB", true), screen(2, "SceneC", false), screen(0, "SceneA", false));
}

std::string GuiFiles::Popups()
{
    // ID 3 spells its class with the "Tests." prefix to cover that form of the name.
    // WriteDefaultFiles writes no MissingPopup file, which makes ID 6 the popup without a
    // template.
    return R"({ "NumDefault": 0, "ListPopup": [
        { "ID": 0, "ScriptName": "TestPopup", "TemplateName": "PlainPopup" },
        { "ID": 3, "ScriptName": "Tests.TestPopup", "TemplateName": "PlainPopup" },
        { "ID": 4, "ScriptName": "TestPopup", "TemplateName": "OtherPopup" },
        { "ID": 5, "ScriptName": "TestPopup", "TemplateName": "AnimatedPopup" },
        { "ID": 6, "ScriptName": "TestPopup", "TemplateName": "MissingPopup" } ] })";
}

std::string GuiFiles::EngineScene(const std::string& extraRoots, bool withCanvases)
{
    // The reference resolution matches the screen size set in SetUp, and the camera's 540 is half
    // of its 1080 height.
    const std::string canvases = R"(
        { "name": "UICamera", "components": [ { "type": "Camera", "orthographicSize": 540 } ] },
        { "name": "Canvas", "components": [ { "type": "RectTransform" },
            { "type": "Canvas", "renderMode": 1, "planeDistance": 100 },
            { "type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080], "screenMatchMode": 1 } ] },
        { "name": "CanvasOnTop", "components": [ { "type": "RectTransform" },
            { "type": "Canvas", "renderMode": 0 },
            { "type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1920, 1080], "screenMatchMode": 1 } ] },
        { "name": "CanvasSceneFading", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "renderMode": 0 } ] })";
    std::string roots = withCanvases ? canvases : "";
    // The comma goes in only when canvases come before it. With `withCanvases` false and one extra
    // root the list holds just that root, and with neither it is an empty, still valid list.
    if (!extraRoots.empty())
        roots += (roots.empty() ? "" : ",") + extraRoots;
    return "{ \"roots\": [" + roots + "] }";
}

std::string GuiFiles::Screen(const std::string& name)
{
    return fmt::format(R"({{ "name": "{}", "components": [
        {{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }},
        {{ "type": "Image", "color": "#203040" }} ] }})",
        name);
}

std::string GuiFiles::Popup(const std::string& name, const std::string& controller)
{
    // The fragment brings its own leading comma, so an empty controller leaves the component list
    // valid. It is passed to fmt as an argument, so its braces are single.
    const std::string animator = controller.empty() ? "" : R"(, { "type": "Animator", "controller": ")" + controller + "\" }";
    // The names Container and ButtonClose form the path that TestPopup::CloseButton looks up.
    return fmt::format(R"({{ "name": "{}", "components": [
        {{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }}{} ],
      "children": [ {{ "name": "Container", "components": [ {{ "type": "RectTransform", "sizeDelta": [800, 500] }},
            {{ "type": "Image", "color": "#F0F0F0" }} ],
          "children": [ {{ "name": "ButtonClose", "components": [
              {{ "type": "RectTransform", "anchoredPosition": [300, 180], "sizeDelta": [100, 100] }},
              {{ "type": "Image", "color": "#C04040" }}, {{ "type": "Button" }} ] }} ] }} ] }})",
        name, animator);
}

std::string GuiFiles::PopupAnimation(float showSeconds, float hideSeconds)
{
    // Each time is used twice, as the state's duration and as its last key, so the scale arrives
    // as the state ends: 0.1 gives keys at 0 and 0.1.
    return fmt::format(R"({{ "states": [
        {{ "name": "Show", "duration": {0}, "tracks": [ {{ "property": "localScale", "keys": [ {{ "t": 0, "value": 0.5 }}, {{ "t": {0}, "value": 1 }} ] }} ] }},
        {{ "name": "Hide", "duration": {1}, "tracks": [ {{ "property": "localScale", "keys": [ {{ "t": 0, "value": 1 }}, {{ "t": {1}, "value": 0.5 }} ] }} ] }} ] }})",
        showSeconds, hideSeconds);
}

std::string GuiFiles::Overlay()
{
    return R"({ "name": "PopupOverlay", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Image", "color": [0, 0, 0, 0.5] } ] })";
}

std::string GuiFiles::Fading()
{
    // The black image starts disabled, so the fading template covers nothing until it is enabled.
    return R"({ "name": "SceneFading", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        { "type": "Image", "color": [0, 0, 0, 1], "enabled": false } ] })";
}

// ---- Fixture ----------------------------------------------------------------------------------------

void GuiTest::SetUp()
{
    EngineTest::SetUp();
    engine::Screen::SetSize(1920, 1080);
    Journal().clear();
    TestScene::BackKeyOverride = nullptr;
    // Replaces the resource root, so it has to come before the files are written and before the
    // manager reads its tables.
    Files = std::make_unique<ResourceDir>(DataDir / "res");
    WriteDefaultFiles();
}

void GuiTest::TearDown()
{
    // An override may capture locals of the test body, which are gone by now, so it is dropped
    // before the engine is torn down.
    TestScene::BackKeyOverride = nullptr;
    EngineTest::TearDown();
    // Comes last, so the temporary folder stays the resource root during the base teardown; the
    // destructor then restores the previous root.
    Files.reset();
}

void GuiTest::WriteDefaultFiles()
{
    Files->Write("Configs/Gui/MyGuiConfigEngineScenes.json", GuiFiles::EngineScenes());
    Files->Write("Configs/Gui/MyGuiConfigPopups.json", GuiFiles::Popups());
    Files->Write("Scenes/MainEngineScene.json", GuiFiles::EngineScene());
    Files->Write("Scenes/SecondEngineScene.json", GuiFiles::EngineScene());
    for (const char* name : { "SceneA", "SceneB", "SceneC" })
        Files->Write(std::string("Templates/Gui/Scenes/") + name + ".json", GuiFiles::Screen(name));
    Files->Write("Templates/Gui/HUDs/HudBar.json", GuiFiles::Screen("HudBar"));
    Files->Write("Templates/Gui/Popups/PlainPopup.json", GuiFiles::Popup("PlainPopup"));
    Files->Write("Templates/Gui/Popups/OtherPopup.json", GuiFiles::Popup("OtherPopup"));
    // The controller is named without ".json", while the file below is written with it.
    Files->Write("Templates/Gui/Popups/AnimatedPopup.json", GuiFiles::Popup("AnimatedPopup", "Animations/Tests/PopupMotion"));
    Files->Write("Animations/Tests/PopupMotion.json", GuiFiles::PopupAnimation(0.1f, 0.1f));
    Files->Write("Templates/Gui/Specials/PopupOverlay.json", GuiFiles::Overlay());
    Files->Write("Templates/Gui/Specials/SceneFading.json", GuiFiles::Fading());
}

void GuiTest::BootToSceneA()
{
    ASSERT_TRUE(engine::SceneManager::LoadScene("MainEngineScene"));
    Manager()->ShowEngineScene(EEngineSceneID::MainEngineScene, SCENE_A);
    // There may be no current scene in the first frames, hence the null check. A failed ASSERT
    // leaves only this helper, so the calling test runs on.
    ASSERT_TRUE(StepUntil([&] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    Journal().clear();
}

std::vector<std::string> GuiTest::Frame(const std::string& only)
{
    // Entries not read before this call are lost. Afterwards the journal still holds the whole
    // frame, unfiltered.
    Journal().clear();
    Step();
    std::vector<std::string> entries;
    // The colon keeps a name from matching a longer one: "SceneA" takes "SceneA:Update" but not
    // "SceneAB:Update".
    for (auto& entry : Journal())
        if (only.empty() || entry.starts_with(only + ":"))
            entries.push_back(entry);
    return entries;
}

TestPopup* GuiTest::Show(EPopupID id, std::function<void()> onClose)
{
    // The cast is unchecked and holds because every row of the default table names TestPopup. The
    // raw pointer does not keep the popup alive.
    return static_cast<TestPopup*>(Manager()->ShowPopup(id, {}, std::move(onClose)).get());
}

engine::GameObject* GuiTest::Overlay()
{
    auto* overlay = Manager()->CurrentPopupOverlay();
    return overlay ? overlay->RootObject() : nullptr;
}

} // namespace guitest
