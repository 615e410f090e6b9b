#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "game/screens/GameScene.h"
#include "game/screens/LevelPopup.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/ReloadPopup.h"

#include <filesystem>
#include <string>

using namespace MyClasses::UI;
using Tandeo::EGameMode;
using Tandeo::ProfileManager;

namespace {

struct Window {
    int Width;
    int Height;
    const char* Name;
};

// The shipped engine scene booted headless as the shell boots it, in a phone's and a tablet's shape.
class MainMenuTest : public EngineTest, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(GetParam().Width, GetParam().Height);
        ASSERT_NE(Display, nullptr);
        Tandeo::GameScene::ClassicStartLevel = 1;
        Tandeo::GameScene::SurvivalStartLevel = 1;
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        Display.reset();
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }

    bool IsCurrent(ESceneID id)
    {
        auto* scene = Manager()->CurrentScene();
        return scene && scene->ID() == id && scene->State() == EBaseState::Update;
    }

    void Boot()
    {
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        Menu = dynamic_cast<Tandeo::MainMenuScene*>(Manager()->CurrentScene());
        ASSERT_NE(Menu, nullptr);
    }

    engine::GameObject* Child(const std::string& path) { return MyClasses::MyUtilities::FindObject(Menu->RootObject(), path); }
    engine::GameObject* ModeButton(const char* mode) { return Child(std::string("Mid/") + mode + "/Background/ButtonPosition/Button"); }

    template <typename T> T* ShownPopup()
    {
        for (auto& popup : Manager()->ListPopup())
            if (auto* typed = dynamic_cast<T*>(popup.get()); typed && typed->State() == EBaseState::Update)
                return typed;
        return nullptr;
    }

    void Screenshot(const std::string& name)
    {
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / (name + "_" + GetParam().Name + ".png")));
    }

    std::unique_ptr<engine::Display> Display;
    Tandeo::MainMenuScene* Menu { nullptr };
};

} // namespace

TEST_P(MainMenuTest, EachModeButtonOpensThePlayScreenAndTheBackKeyReturns)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    Step(30);
    Screenshot("main_menu");
    auto* progress = Child("Mid/ButtonClassic/Background/Progress")->GetComponent<engine::Text>();
    EXPECT_EQ(progress->GetText(), "Level 1");

    struct Case {
        const char* Button;
        EGameMode Mode;
    };
    for (const Case& c : { Case { "ButtonClassic", EGameMode::Classic }, Case { "ButtonSurvival", EGameMode::Survival },
             Case { "ButtonChallenge", EGameMode::Challenge } }) {
        SCOPED_TRACE(c.Button);
        Tap(ModeButton(c.Button));
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        EXPECT_EQ(Tandeo::DataManager::Instance().GameMode, c.Mode);
        auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
        ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));
        Screenshot(std::string("play_from_menu_") + c.Button);
        ASSERT_TRUE(Manager()->Back());
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
        EXPECT_EQ(Manager()->CurrentScene(), Menu);
    }
    PressBack();
    Step(10);
    EXPECT_TRUE(IsCurrent(ESceneID::MainMenuScene)) << "the back key never leaves the main menu";
}

TEST_P(MainMenuTest, ASavedGameIsOfferedAndResumedThroughTheReloadPopup)
{
    Tandeo::GameSaveModel save;
    save.Level = 3;
    save.MaxTime = 100;
    save.RemainingTime = 80;
    save.PieceIdsExcludeBlock = { { 5, 5 }, { 7, 7 } };
    ProfileManager::Instance().SaveGame(EGameMode::Classic, save);
    ASSERT_NO_FATAL_FAILURE(Boot());

    Tap(ModeButton("ButtonClassic"));
    Tandeo::ReloadPopup* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = ShownPopup<Tandeo::ReloadPopup>()) != nullptr; }));
    EXPECT_EQ(offer->Body()->GetText(), "You have a game in progress at level 3. Carry on?");
    Step(10);
    Screenshot("reload_popup");

    Tap(offer->ButtonRight()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
    auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
    ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));
    EXPECT_EQ(play->ClassicLevel(), 3) << "the saved level resumes";
}

TEST_P(MainMenuTest, PastLevelFourTheLevelChoiceStartsTheChosenLevel)
{
    auto& profile = ProfileManager::Instance();
    profile.SetClassicLevel(12);
    profile.SetMoney(100);
    ASSERT_NO_FATAL_FAILURE(Boot());
    Step(40);
    EXPECT_TRUE(Child("TutorialClickInventory")->ActiveSelf()) << "from level 10 on, the shop is pointed at once";
    Screenshot("main_menu_shop_pointer");

    Tap(ModeButton("ButtonClassic"));
    Tandeo::LevelPopup* choice = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (choice = ShownPopup<Tandeo::LevelPopup>()) != nullptr; }));
    Step(10);
    Screenshot("level_popup");

    Tap(MyClasses::MyUtilities::FindObject(choice->RootObject(), "Container/ButtonCur"));
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
    EXPECT_EQ(profile.Money(), 100 - 24);
    auto* play = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene());
    ASSERT_TRUE(StepUntil([play] { return play->IsStarted(); }, 1200));
    EXPECT_EQ(play->ClassicLevel(), 12);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainMenuTest, ::testing::Values(Window { 1920, 1080, "16x9" }, Window { 1440, 1080, "4x3" }),
    [](const ::testing::TestParamInfo<Window>& info) { return std::string(info.param.Name); });
