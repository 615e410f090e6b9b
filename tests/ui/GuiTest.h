#pragma once
#include "support/EngineTest.h"
#include "support/ResourceDir.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/MyGuiHUD.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup.h"
#include "framework/ui/MyGuiScene.h"

#include <functional>
#include <string>
#include <vector>

namespace guitest {

// What the recording elements did, as "<template>:<operation>" in call order; polls note their answer.
std::vector<std::string>& Journal();

// Screen ids beyond the game's two, for back-stack tests.
constexpr auto SCENE_A = MyClasses::UI::ESceneID::MainMenuScene;
constexpr auto SCENE_B = MyClasses::UI::ESceneID::GameScene;
constexpr auto SCENE_C = static_cast<MyClasses::UI::ESceneID>(2);
constexpr auto SECOND_ENGINE_SCENE = static_cast<MyClasses::UI::EEngineSceneID>(1);
// Popups of the test table: a dialog, two plain ones, an animated one and one without a template.
constexpr auto DIALOG = MyClasses::UI::EPopupID::Dialog0ButtonPopup;
constexpr auto PLAIN = MyClasses::UI::EPopupID::InventoryPopup;
constexpr auto OTHER = MyClasses::UI::EPopupID::SettingPopup;
constexpr auto ANIMATED = MyClasses::UI::EPopupID::ResultPopup;
constexpr auto NO_TEMPLATE = MyClasses::UI::EPopupID::RewardPopup;
constexpr auto UNCONFIGURED = MyClasses::UI::EPopupID::LevelPopup;

class TestScene : public MyClasses::UI::MyGuiScene {
public:
    using MyGuiScene::MyGuiScene;
    // When set, replaces the default back key (which goes back).
    static inline std::function<void(TestScene&)> BackKeyOverride;
    int BackKeyCount { 0 };

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiUpdate(float deltaTime) override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    void OnGuiDestroy() override;
    void OnGuiBackKey() override;
};

// Listens on enter to its "Container/ButtonClose" toolkit button and stops on exit; a tap counts and hides.
class TestPopup : public MyClasses::UI::MyGuiPopup {
public:
    using MyGuiPopup::MyGuiPopup;
    int TapCount { 0 };
    int BackKeyCount { 0 };

    void OnGuiInit() override;
    void OnGuiEnter() override;
    bool OnGuiVisible() override;
    void OnGuiUpdate(float deltaTime) override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    void OnGuiBackKey() override;

    engine::Button* CloseButton() const;

private:
    engine::Subscription _listener;
};

class TestHUD : public MyClasses::UI::MyGuiHUD {
public:
    using MyGuiHUD::MyGuiHUD;
    std::vector<MyClasses::UI::ESceneID> Switches;

    void OnGuiInit() override;
    void OnGuiEnter() override;
    void OnGuiExit() override;
    bool OnGuiInvisible() override;
    void OnGuiSceneSwitch(MyClasses::UI::MyGuiScene* scene) override;
};

// Resource files of a small game: an engine scene with the canvases and camera, three screens (A and C
// show the HUD, B hides it), the popup table above, and the special templates.
struct GuiFiles {
    static std::string EngineScenes(const std::string& hud = "TestHUD", float fadeIn = 0.0f, float fadeOut = 0.0f);
    static std::string Popups();
    // `extraRoots` are appended to the scene's root objects (a booter, a manager...).
    static std::string EngineScene(const std::string& extraRoots = "", bool withCanvases = true);
    static std::string Screen(const std::string& name);
    static std::string Popup(const std::string& name, const std::string& controller = "");
    static std::string PopupAnimation(float showSeconds, float hideSeconds);
    static std::string Overlay();
    static std::string Fading();
};

class GuiTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the default files; a test may overwrite any of them before the manager is first used.
    void WriteDefaultFiles();
    MyClasses::UI::MyGuiManager* Manager() { return MyClasses::UI::MyGuiManager::Instance(); }
    // Loads the engine scene file, asks for it with screen A and runs frames until A is in Update.
    void BootToSceneA();
    // One frame; what the recording elements did in it, only those whose template name is given if one is.
    std::vector<std::string> Frame(const std::string& only = "");
    TestScene* Scene(MyClasses::UI::ESceneID id) { return static_cast<TestScene*>(Manager()->GetScene(id)); }
    TestPopup* Show(MyClasses::UI::EPopupID id, std::function<void()> onClose = nullptr);
    engine::GameObject* Overlay();

    std::unique_ptr<ResourceDir> Files;
};

} // namespace guitest
