/*
 * Drives whole engine scenes through the manager: switching between two of them and back,
 * initialising flagged screens after a load, and finding or building the canvas layers, overlay
 * and fading. Tests that need other scene data, templates or bundle addresses set them up before
 * booting, because the layers and special objects are made during the boot. After that they step
 * frames until a state is reached and compare objects, parents and log lines.
 */
#include "GuiTest.h"

#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiPopupOverlay.h"
#include "framework/ui/MyGuiSceneFading.h"

#include <chrono>
#include <fmt/format.h>
#include <thread>

using namespace guitest;
using namespace MyClasses::UI;

namespace {
class MyGuiEngineSceneTest : public GuiTest {
protected:
    // The null check is needed because a switch of engine scene clears the current screen at once,
    // and this is polled in the frames before the next one is set.
    bool InUpdate(ESceneID id)
    {
        auto* scene = Manager()->CurrentScene();
        return scene && scene->ID() == id && scene->State() == EBaseState::Update;
    }
};
} // namespace

TEST_F(MyGuiEngineSceneTest, SwitchingEngineScenesDropsItsPopupsAndComesBack)
{
    BootToSceneA();
    // Both engine scenes own a screen with the ID SCENE_A, so only the pointer can tell the old
    // one from the new one.
    MyGuiScene* mainA = Manager()->CurrentScene();
    TestPopup* popup = Show(PLAIN);
    ASSERT_TRUE(StepUntil([&] { return popup->State() == EBaseState::Update; }));
    engine::GameObject* fadingObject = Manager()->CurrentSceneFading()->RootObject();
    // From here on the journal holds only what the switch causes, which lets the exits below be
    // counted.
    Journal().clear();

    Manager()->ShowEngineScene(SECOND_ENGINE_SCENE, SCENE_A);
    EXPECT_EQ(Manager()->CurrentScene(), nullptr) << "the current screen is dropped at once";
    // InUpdate alone would not say which engine scene the screen belongs to, hence the comparison
    // with mainA.
    ASSERT_TRUE(StepUntil([&] { return InUpdate(SCENE_A) && Manager()->CurrentScene() != mainA; }));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "SecondEngineScene");
    EXPECT_EQ(Manager()->CurrentEngineScene()->ID(), SECOND_ENGINE_SCENE);
    EXPECT_EQ(Manager()->CurrentPopup(), nullptr);
    EXPECT_TRUE(Manager()->ListPopup().empty());
    for (const char* left : { "PlainPopup:Exit", "HudBar:Exit" })
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), left), 1) << left << ": what was entered leaves with its engine scene";
    EXPECT_FALSE(mainA->IsLoaded()) << "its screens load again next time";
    EXPECT_EQ(Manager()->CurrentSceneFading()->RootObject(), fadingObject) << "one fading for the whole run";
    EXPECT_EQ(Manager()->CurrentHUD(), nullptr);
    // The back stack reaches across engine scenes: the screen left behind in the first one lies
    // below the new one, and that entry is what Back returns to further down.
    EXPECT_EQ(Manager()->ListScene().size(), 2u);

    EXPECT_FALSE(Manager()->CurrentPopup());
    EXPECT_TRUE(Manager()->Back()) << "no stale popup to hide: back goes to the other engine scene";
    // The screen object is the same as before the switch although it was unloaded, so pointers to
    // it stay usable; its root object is loaded anew, as the last check shows.
    ASSERT_TRUE(StepUntil([&] { return Manager()->CurrentScene() == mainA && InUpdate(SCENE_A); }));
    EXPECT_EQ(engine::SceneManager::ActiveScene()->Name(), "MainEngineScene");
    EXPECT_EQ(Manager()->ListScene().size(), 1u);
    EXPECT_TRUE(mainA->RootObject() && mainA->RootObject()->ActiveSelf());
}

TEST_F(MyGuiEngineSceneTest, AskingForTheRunningEngineSceneSwitchesScreenWithinIt)
{
    BootToSceneA();
    // The engine scene asked for is already running, so the call acts as a plain screen switch:
    // SceneC goes on top of SceneA and the stack holds two.
    Manager()->ShowEngineScene(EEngineSceneID::MainEngineScene, SCENE_C);
    ASSERT_TRUE(StepUntil([&] { return InUpdate(SCENE_C); }));
    EXPECT_EQ(Manager()->ListScene().size(), 2u);
}

TEST_F(MyGuiEngineSceneTest, FlaggedScreensInitialiseTwoPerFrameAfterTheLoad)
{
    // Builds one screen record; the doubled braces are how fmt writes a literal brace. All records
    // share the template SceneA, so each initialisation writes the same journal entry and can be
    // counted by one name.
    auto screen = [](int id, bool flagged) {
        return fmt::format(R"({{ "ID": {}, "ScriptName": "TestScene", "TemplateName": "SceneA", "IsInitWhenLoadEngineScene": {} }})", id,
            flagged ? "true" : "false");
    };
    // The first round flags screens 0 to 4, an odd number that leaves a last frame with a single
    // screen. The second flags only 1 and 5, which fit in one frame although they lie apart in the
    // list.
    for (int flagged : { 5, 2 }) {
        SCOPED_TRACE(flagged);
        // Each round needs a manager that has not read its tables yet. The framework has already
        // called SetUp once and calls TearDown after the body, so this order keeps the pairs
        // matched.
        TearDown();
        SetUp();
        std::string list;
        for (int i = 0; i < 6; ++i)
            list += (i ? "," : "") + screen(i, flagged == 5 ? i < 5 : (i == 1 || i == 5));
        Files->Write("Configs/Gui/MyGuiConfigEngineScenes.json",
            R"({ "ListEngineScene": [ { "ID": 0, "SceneName": "MainEngineScene", "ListScene": [ )" + list + "] } ] }");
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainEngineScene"));
        Manager()->ShowEngineScene(EEngineSceneID::MainEngineScene, SCENE_A);
        int frames = 0;
        // Counts the polls that find the engine scene in PosLoad, the state in which the flagged
        // screens are initialised.
        ASSERT_TRUE(StepUntil([&] {
            if (Manager()->CurrentEngineScene()->State() == EEngineSceneState::PosLoad)
                ++frames;
            return Manager()->CurrentEngineScene()->State() == EEngineSceneState::Update;
        }));
        // Five screens at two per frame take 2 + 2 + 1, so three frames; two screens take one.
        EXPECT_EQ(frames, flagged == 5 ? 3 : 1);
        // SCENE_A has ID 0. In the first round it is among the five flagged ones, so five entries;
        // in the second it is not flagged and initialises when it is shown, so 2 + 1 = 3.
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "SceneA:Init"), flagged + (flagged == 5 ? 0 : 1));
        Journal().clear();
    }
}

TEST_F(MyGuiEngineSceneTest, MissingLayersAndTemplatesAreReportedAndBuiltInCode)
{
    // Scene data without any layers, and no templates for the two special objects, leave the
    // manager nothing to find, so each fallback is taken in a single boot.
    Files->Write("Scenes/MainEngineScene.json", GuiFiles::EngineScene("", false));
    std::filesystem::remove(DataDir / "res/Templates/Gui/Specials/PopupOverlay.json");
    std::filesystem::remove(DataDir / "res/Templates/Gui/Specials/SceneFading.json");
    BootToSceneA();
    // One line for each thing not found, and just once; the checks below show that a usable object
    // exists in spite of the message.
    for (const char* line : {
             "[MyGuiManager] OnGuiInit(): Could not find \"Canvas\" in scene \"MainEngineScene\". Please create \"Canvas\" first.",
             "[MyGuiManager] OnGuiInit(): Could not find \"CanvasOnTop\" in scene \"MainEngineScene\". Please create \"CanvasOnTop\" first.",
             "[MyGuiManager] OnGuiInit(): Could not find \"CanvasSceneFading\" in scene \"MainEngineScene\". A template was created instead.",
             "[MyGuiManager] _InitSceneFading(): Could not find file \"Templates/Gui/Specials/SceneFading\". A template was created instead.",
             "[MyGuiManager] _InitPopupOverlay(): Could not find file \"Templates/Gui/Specials/PopupOverlay\". A template was created instead.",
         })
        EXPECT_EQ(Logs.Count(line), 1) << line;
    ASSERT_TRUE(Manager()->Canvas());
    EXPECT_EQ(Manager()->Canvas()->SortingOrder(), -1000);
    EXPECT_EQ(Manager()->CanvasOnTop()->SortingOrder(), 1000);
    EXPECT_EQ(Manager()->DesignResolution(), glm::vec2(1920, 1080));
    EXPECT_EQ(Manager()->CurrentScene()->RootObject()->GetTransform()->Parent(), Manager()->Canvas()->GetTransform());
    EXPECT_TRUE(Manager()->Camera());

    auto* fading = Manager()->CurrentSceneFading()->RootObject();
    ASSERT_TRUE(fading);
    // The image of the built fading starts switched off, otherwise it would cover the first
    // screen.
    EXPECT_FALSE(fading->GetComponent<engine::Image>()->Enabled());
    EXPECT_EQ(fading->GetTransform()->Parent()->GetGameObject()->Name(), "CanvasSceneFading");
    TestPopup* popup = Show(PLAIN);
    Step(2);
    EXPECT_TRUE(Overlay()->ActiveSelf());
    // The overlay made in code is black at half opacity, so what lies behind a popup stays visible
    // but dimmed.
    EXPECT_EQ(Overlay()->GetComponent<engine::Image>()->GetColor(), engine::Color(0, 0, 0, 0.5f));
    EXPECT_EQ(popup->State(), EBaseState::Update);
}

TEST_F(MyGuiEngineSceneTest, ExistingLayersAndScreensOfTheSceneDataAreUsed)
{
    // The layers sit one level down under Holder, so a search of the root objects alone would miss
    // them. The children of CanvasOnTop are deliberately out of order, one is unknown to the
    // manager and the HUD layer is absent.
    Files->Write("Scenes/MainEngineScene.json", GuiFiles::EngineScene(R"(
        { "name": "Holder", "children": [ { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "renderMode": 1 } ],
              "children": [ { "name": "SceneA", "components": [ { "type": "RectTransform" } ] } ] },
            { "name": "CanvasOnTop", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
              "children": [ { "name": "LoadingIndicator" }, { "name": "FloatPopups" }, { "name": "Popups" }, { "name": "Extra" },
                  { "name": "SceneFading", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] } ] } ] })",
        false));
    // With the template gone, the object already lying under Canvas is the only source for the
    // screen.
    std::filesystem::remove(DataDir / "res/Templates/Gui/Scenes/SceneA.json");
    BootToSceneA();
    EXPECT_FALSE(Logs.Contains("Could not find \"Canvas\"")) << Logs.Lines().front().Text;
    EXPECT_FALSE(Logs.Contains("SceneA\".")) << "the screen comes from the scene data";
    engine::GameObject* top = Manager()->CanvasOnTop()->GetGameObject();
    std::vector<std::string> order;
    for (int i = 0; i < top->ChildCount(); ++i)
        order.push_back(top->Child(i)->Name());
    // Later siblings are drawn in front, so this order matters. The absent HUD layer is added at
    // the back, the unknown Extra stays behind the popup layers, and SceneFading is gone because
    // it was moved to a canvas of its own.
    EXPECT_EQ(order, std::vector<std::string>({ "HUD", "Extra", "Popups", "FloatPopups", "LoadingIndicator" }));
    EXPECT_EQ(Manager()->CurrentScene()->RootObject()->GetTransform()->Parent(), Manager()->Canvas()->GetTransform());
    EXPECT_EQ(Manager()->CurrentSceneFading()->RootObject()->GetTransform()->Parent()->GetGameObject()->Name(), "CanvasSceneFading");
    // x and y are the middle of a 1920 by 1080 area: 1920 / 2 = 960 and 1080 / 2 = 540.
    EXPECT_EQ(Manager()->Camera()->GetTransform()->Position(), glm::vec3(960, 540, -100));
    EXPECT_EQ(Manager()->Canvas()->WorldCamera(), Manager()->Camera());
}

TEST_F(MyGuiEngineSceneTest, TemplatesComeFromBundlesWhenAddressesAreSet)
{
    const std::string marker = R"(, "children": [ { "name": "FromBundle" } ] })";
    // Cuts the text at its last closing brace and appends the marker, which closes the object
    // again: {"a": 1} becomes {"a": 1, "children": [ { "name": "FromBundle" } ] }. That child
    // later proves that an object came from the bundle and not from the template on disk.
    auto withMarker = [&](std::string json) { return json.substr(0, json.rfind('}')) + marker; };
    // The file paths start in the res folder, so ".." puts the bundle directly into DataDir, where
    // the address below points.
    Files->Write("../bundle.json", "{ \"assets\": { \"SceneB\": " + withMarker(GuiFiles::Screen("SceneB")) + ", \"PlainPopup\": "
            + withMarker(GuiFiles::Popup("PlainPopup")) + " } }");
    const std::string url = "file://" + (DataDir / "bundle.json").string();
    // The core address leads to a file that does not exist, which makes the fading and the overlay
    // fall back to code, while the screen and the popup get an address that works. All three must
    // be set before the boot, where the special objects are made.
    Manager()->SetAssetBundleForCore("file://" + (DataDir / "nowhere.json").string(), 1);
    Manager()->SetAssetBundleForScene(SCENE_B, url, 1);
    Manager()->SetAssetBundleForPopup(PLAIN, url, 1);
    BootToSceneA();
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitSceneFading(): Could not get asset bundle which contains Scene Fading. A template was created instead."));
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitPopupOverlay(): Could not get asset bundle which contains Popup Overlay. A template was created instead."));
    // SceneA was given no address, and the one set for the core objects does not spread to it.
    EXPECT_FALSE(Scene(SCENE_A)->IsUseAssetBundle());

    Manager()->ShowScene(SCENE_B);
    // The bundle is read on a background job: give it real time, not just frames.
    ASSERT_TRUE(StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Scene(SCENE_B)->State() == EBaseState::Update;
    }, 5000));
    EXPECT_TRUE(Scene(SCENE_B)->Bundle());
    EXPECT_TRUE(MyClasses::MyUtilities::FindObjectInFirstLayer(Scene(SCENE_B)->RootObject(), "FromBundle"));

    TestPopup* popup = Show(PLAIN);
    EXPECT_EQ(popup->State(), EBaseState::Enter) << "the screen's load left the bundle cached: it answers at once";
    ASSERT_TRUE(StepUntil([&] { return popup->State() == EBaseState::Update; }));
    EXPECT_TRUE(MyClasses::MyUtilities::FindObject(popup->RootObject(), "FromBundle"));
    // The same goes for popups: an address set for PLAIN does not affect DIALOG.
    EXPECT_FALSE(Manager()->ShowRepeatablePopup(DIALOG)->IsUseAssetBundle());
}
