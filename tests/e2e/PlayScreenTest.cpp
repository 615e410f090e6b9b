#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/GameSaveModel.h"
#include "game/PieceIds.h"
#include "game/ProfileManager.h"
#include "game/screens/GameScene.h"

#include <filesystem>

using namespace MyClasses::UI;
using Tandeo::GameScene;

namespace {
// The shipped engine scene on a headless display, with the play screen entered from the first screen.
class PlayScreenTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        ASSERT_NE(Display, nullptr);
        GameScene::ClassicStartLevel = 1;
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == EBaseState::Update; }));
        Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Classic;
    }

    void EnterPlayScreen()
    {
        Manager()->ShowScene(ESceneID::GameScene);
        ASSERT_TRUE(StepUntil([this] { return (Screen = dynamic_cast<GameScene*>(Manager()->CurrentScene())) && Screen->IsStarted(); }, 1200));
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        Display.reset();
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }

    // Taps the pair the board itself reports as joinable, then waits until the board is idle again.
    bool PlayOnePair()
    {
        auto pair = Screen->Board()->GetValidPairView();
        if (!pair)
            return false;
        for (auto* piece : *pair)
            Tap(piece->Button()->GetGameObject());
        return StepUntil([this] { return !Screen->IsProcessing() || !Screen->IsStarted(); });
    }

    std::unique_ptr<engine::Display> Display;
    GameScene* Screen { nullptr };
};
} // namespace

TEST_F(PlayScreenTest, ClassicLevelOneIsWonByTappingTheReportedPairs)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    EXPECT_EQ(Screen->ClassicLevel(), 1);
    EXPECT_EQ(Screen->ActionScore(), 0);
    ASSERT_TRUE(PlayOnePair());
    EXPECT_EQ(Screen->ActionScore(), 10) << "the first pair of a chain";
    ASSERT_TRUE(Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic)) << "the game in progress is saved";

    Step(10);
    const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(Display->SaveScreenshot(folder / "play_screen.png"));

    for (int pairs = 0; Screen->IsStarted() && pairs < 200; ++pairs)
        ASSERT_TRUE(PlayOnePair()) << "a running level always offers a joinable pair";
    ASSERT_TRUE(Screen->VictoryResult());
    EXPECT_TRUE(Screen->VictoryResult()->IsWin);
    EXPECT_FALSE(Screen->Board()->IsHasAvailablePair());
    EXPECT_EQ(GameScene::ClassicStartLevel, 2);
    EXPECT_EQ(Screen->ClassicLevel(), 2);
    EXPECT_FALSE(Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic)) << "a won level leaves no saved game";

    Screen->PlayNextLevel();
    ASSERT_TRUE(StepUntil([this] { return Screen->IsStarted(); }, 1200));
    EXPECT_EQ(Screen->ActionScore(), 0);
}

TEST_F(PlayScreenTest, LeavingMidLevelAndComingBackResumesTheSavedGrid)
{
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_TRUE(PlayOnePair());
    // The next countdown second saves the removal.
    Step(70);
    Manager()->ShowScene(ESceneID::MainMenuScene);
    ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::MainMenuScene && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    EXPECT_FALSE(Screen->IsPlayable()) << "no taps are taken while the screen is away";
    const auto saved = Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Score, 10);

    Manager()->ShowScene(ESceneID::GameScene);
    ASSERT_TRUE(StepUntil([this] { return Manager()->CurrentScene() == Screen && Screen->IsStarted(); }));
    EXPECT_EQ(Screen->Board()->PieceIdsExcludeBlock(), saved->PieceIdsExcludeBlock);
    EXPECT_EQ(Screen->ClassicLevel(), saved->Level);
    EXPECT_EQ(Screen->ActionScore(), 10);
    const auto resumed = Tandeo::ProfileManager::Instance().LoadGame(Tandeo::EGameMode::Classic);
    ASSERT_TRUE(resumed);
    EXPECT_LE(saved->RemainingTime - resumed->RemainingTime, 1) << "the countdown carries on from the saved time";
}

// Cracking the last two locked pieces of different kinds leaves nothing removable: that is a win too.
TEST_F(PlayScreenTest, ACrackThatLeavesNoPairWinsTheLevel)
{
    Tandeo::GameSaveModel save;
    save.Level = 4;
    save.MaxTime = 100;
    save.RemainingTime = 80;
    save.Score = 30;
    save.PieceIdsExcludeBlock = { { Tandeo::PieceIds::LOCK_PIECE + 5, Tandeo::PieceIds::LOCK_PIECE + 9 } };
    Tandeo::ProfileManager::Instance().SaveGame(Tandeo::EGameMode::Classic, save);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    ASSERT_EQ(Screen->ClassicLevel(), 4) << "the saved level resumes";
    EXPECT_EQ(Screen->ActionScore(), 30);

    ASSERT_TRUE(StepUntil([this] { return Screen->State() == EBaseState::Update; })) << "taps reach the board once the fade is over";
    for (int col : { 0, 1 })
        Tap(Screen->Board()->_GetPieceView(0, col)->Button()->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return Screen->VictoryResult().has_value(); }));
    EXPECT_EQ(Screen->ActionScore(), 30) << "a crack scores nothing";
    EXPECT_EQ(GameScene::ClassicStartLevel, 5);
}

TEST_F(PlayScreenTest, AnImpossibleSavedGameIsClearedAndANewLevelStarts)
{
    Tandeo::GameSaveModel save;
    save.Level = 4;
    save.MaxTime = 100;
    save.RemainingTime = 180;
    save.PieceIdsExcludeBlock = { { 5, 5 } };
    Tandeo::ProfileManager::Instance().SaveGame(Tandeo::EGameMode::Classic, save);
    ASSERT_NO_FATAL_FAILURE(EnterPlayScreen());
    EXPECT_EQ(Screen->ClassicLevel(), 1);
    EXPECT_GT(Screen->Board()->NumRow() * Screen->Board()->NumCol(), 2);
}
