/*
 * Feeds hand-written JSON to the readers of the engine scene and popup tables. The first test
 * calls FromJson directly; the others write or remove the files before their first call on
 * Manager() and then look at what the manager built and logged. Together they show which mistakes
 * cost one entry, which cost a whole table and which stop the reading.
 */
#include "GuiTest.h"

#include "framework/ui/MyGuiConfigEngineScenes.h"
#include "framework/ui/MyGuiConfigPopups.h"

#include <nlohmann/json.hpp>

using namespace guitest;
using namespace MyClasses::UI;

namespace {
class MyGuiConfigTest : public GuiTest { };
} // namespace

TEST_F(MyGuiConfigTest, RecordsReadTheirFieldsAndKeepDefaultsForOddValues)
{
    // Three odd values are mixed in: the text "yes" for a bool, the integer 1 for a float duration
    // and a bare 7 among the records. The first leaves the field false, the second reads as 1.0
    // and the third is dropped, so two entries give a list of one.
    auto data = nlohmann::json::parse(R"({ "ListEngineScene": [ { "ID": 0, "SceneName": "Main", "HUDScriptName": "Bar", "HUDTemplateName": "BarView",
        "ListScene": [ { "ID": 1, "ScriptName": "Play", "TemplateName": "PlayView", "IsInitWhenLoadEngineScene": true, "IsHideHUD": "yes",
                         "FadeInDuration": 0.25, "FadeOutDuration": 1 }, 7 ] } ] })");
    auto config = MyGuiConfigEngineScenes::FromJson(data);
    // ASSERT and not EXPECT, because indexing an empty vector in the next line would be undefined.
    ASSERT_EQ(config.ListEngineScene.size(), 1u);
    const auto& record = config.ListEngineScene[0];
    EXPECT_EQ(record.SceneName, "Main");
    EXPECT_EQ(record.HUDTemplateName, "BarView");
    ASSERT_EQ(record.ListScene.size(), 1u) << "entries that are not records are left out";
    const auto& scene = record.ListScene[0];
    // The table stores IDs as plain numbers, so the value behind an enum name is part of the file
    // format: 1 must go on meaning GameScene.
    EXPECT_EQ(scene.ID, ESceneID::GameScene);
    EXPECT_EQ(scene.ScriptName, "Play");
    EXPECT_TRUE(scene.IsInitWhenLoadEngineScene);
    EXPECT_FALSE(scene.IsHideHUD) << "a text is no bool";
    EXPECT_FLOAT_EQ(scene.FadeInDuration, 0.25f);
    EXPECT_FLOAT_EQ(scene.FadeOutDuration, 1.0f);

    auto popups = MyGuiConfigPopups::FromJson(nlohmann::json::parse(R"({ "ListPopup": [ { "ID": 8, "ScriptName": "MyGuiPopup2Buttons",
        "TemplateName": "ReloadPopup", "AssetBundleURL": "", "AssetBundleVersion": 3 } ] })"));
    ASSERT_EQ(popups.ListPopup.size(), 1u);
    EXPECT_EQ(popups.ListPopup[0].ID, EPopupID::ReloadPopup);
    EXPECT_EQ(popups.ListPopup[0].AssetBundleVersion, 3);
}

TEST_F(MyGuiConfigTest, AHudWithoutTemplateStopsTheReading)
{
    // The first record has no HUD fields at all and is accepted; the second names a HUD script but
    // gives an empty template, which ends the reading there.
    Files->Write("Configs/Gui/MyGuiConfigEngineScenes.json", R"({ "ListEngineScene": [
        { "ID": 0, "SceneName": "MainEngineScene", "ListScene": [ { "ID": 0, "ScriptName": "TestScene", "TemplateName": "SceneA" } ] },
        { "ID": 1, "SceneName": "SecondEngineScene", "HUDScriptName": "TestHUD", "HUDTemplateName": "" } ] })");
    // Asked for first, while no engine scene is current yet; after a successful call, a null
    // result could not be expected here.
    Manager()->ShowEngineScene(SECOND_ENGINE_SCENE, SCENE_A);
    EXPECT_EQ(Manager()->CurrentEngineScene(), nullptr) << "the second engine scene was not added";
    Manager()->ShowEngineScene(EEngineSceneID::MainEngineScene, SCENE_A);
    EXPECT_NE(Manager()->CurrentEngineScene(), nullptr);
    // Exactly one line although two engine scenes were asked for, so the second call must not read
    // and report the table again.
    EXPECT_EQ(Logs.Count("[MyGuiManager] _InitConfig(): HUD template of TestHUD is empty. Please setup it on Menu Bar."), 1);
    EXPECT_EQ(Manager()->ShowPopup(PLAIN), nullptr) << "the popup table was not read";
}

TEST_F(MyGuiConfigTest, MissingAssetsAndClassesAreReported)
{
    // Two kinds of failure at once: a file that is gone and one that does not parse. Both messages
    // are expected, so a lost scene table does not keep the popup table from being tried.
    std::filesystem::remove(DataDir / "res/Configs/Gui/MyGuiConfigEngineScenes.json");
    Files->Write("Configs/Gui/MyGuiConfigPopups.json", "not json");
    Manager()->ShowEngineScene(EEngineSceneID::MainEngineScene, SCENE_A);
    EXPECT_EQ(Manager()->CurrentEngineScene(), nullptr);
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitConfig(): Could not scene config file."));
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitConfig(): Could not load popup config file."));
}

TEST_F(MyGuiConfigTest, LaterPopupRecordWinsAndNamesMayBeFull)
{
    // ID 3 appears twice with different templates to show which record is kept, and its second
    // class name carries a namespace. ID 4 names a class that cannot be created.
    Files->Write("Configs/Gui/MyGuiConfigPopups.json", R"({ "ListPopup": [
        { "ID": 3, "ScriptName": "TestPopup", "TemplateName": "PlainPopup" },
        { "ID": 3, "ScriptName": "Tests::TestPopup", "TemplateName": "OtherPopup" },
        { "ID": 4, "ScriptName": "NoSuchPopup", "TemplateName": "OtherPopup" } ] })");
    // Here the namespace is written with a dot, while the popup table uses the C++ colons; both
    // forms must find their class.
    Files->Write("Configs/Gui/MyGuiConfigEngineScenes.json", R"({ "ListEngineScene": [ { "ID": 0, "SceneName": "MainEngineScene",
        "ListScene": [ { "ID": 0, "ScriptName": "Tests.TestScene", "TemplateName": "SceneA" }, { "ID": 1, "ScriptName": "Nothing" } ] } ] })");
    BootToSceneA();
    EXPECT_TRUE(Logs.Contains("[MyGuiManager] _InitConfig(): Could not create Nothing. Please re-check its class name."));
    // A class that cannot be created costs only its own record: SceneA from the same list has
    // booted.
    EXPECT_EQ(Manager()->GetScene(SCENE_B), nullptr);
    auto popup = Manager()->ShowPopup(PLAIN);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TemplateName(), "OtherPopup");
    EXPECT_EQ(Manager()->ShowPopup(OTHER), nullptr);
}
