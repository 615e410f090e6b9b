#include "support/EngineTest.h"
#include "support/ScriptedRandom.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/text/Text.h"
#include "framework/MyLocalizationManager.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/GameSaveModel.h"
#include "game/ItemButton.h"
#include "game/PieceIds.h"
#include "game/ProfileManager.h"
#include "game/ProgressTimerView.h"
#include "game/RocketView.h"
#include "game/screens/GameScene.h"

#include <filesystem>

using namespace MyClasses::UI;
using Tandeo::EGameMode;
using Tandeo::EItemId;
using Tandeo::GameScene;
using Tandeo::IntGrid;
using Tandeo::PieceIds;

namespace {
constexpr int L = PieceIds::LOCK_PIECE;
constexpr int R = PieceIds::ROCKET_PIECE;

std::vector<RandomDraw> Repeat(int count, RandomDraw draw) { return std::vector<RandomDraw>(static_cast<size_t>(count), draw); }
std::vector<RandomDraw> Join(std::initializer_list<std::vector<RandomDraw>> parts)
{
    std::vector<RandomDraw> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The board's check for a joinable pair after it moves looks from a random cell.
std::vector<RandomDraw> BoardMoves() { return Ints({ 0, 0 }); }
// The two rockets of the pair rocket: a height and a size each.
std::vector<RandomDraw> PairRocketFlights()
{
    return { RandomDraw::Float(0.55f), RandomDraw::Float(2.1f), RandomDraw::Float(0.35f), RandomDraw::Float(2.1f) };
}

// The shipped engine scene on a headless display; each test resumes a saved game of its own design, so
// the board is known and no level generator draws.
class GameSceneItemsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        ASSERT_NE(Display, nullptr);
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == EBaseState::Update; }));
        Mode(EGameMode::Survival);
        // Upgrade level 2 allows two uses a survival level.
        for (auto licence : { EItemId::HourglassLicense, EItemId::RocketB1License, EItemId::RocketG2License })
            Profile().SetItem(licence, 2);
        for (auto item : { EItemId::Hourglass, EItemId::RocketB1, EItemId::RocketG2 })
            Profile().SetItem(item, 9);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        Display.reset();
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }
    static Tandeo::ProfileManager& Profile() { return Tandeo::ProfileManager::Instance(); }
    static void Mode(EGameMode mode) { Tandeo::DataManager::Instance().GameMode = mode; }

    // Enters the play screen on a saved game of the current mode holding `grid`.
    void Enter(IntGrid grid, Tandeo::BoolGrid blocks = {}, int savedCount = 2)
    {
        Tandeo::GameSaveModel save;
        save.Mode = Tandeo::DataManager::Instance().GameMode;
        save.Level = 3;
        save.MaxTime = 300;
        save.RemainingTime = 100;
        save.NumHourglass = save.NumRocketB1 = save.NumRocketG2 = savedCount;
        save.PieceIdsExcludeBlock = std::move(grid);
        save.Blocks = std::move(blocks);
        Profile().SaveGame(save.Mode, save);
        // While the screen resumes only classic games, the same board waits there too.
        Profile().SaveGame(EGameMode::Classic, save);
        Manager()->ShowScene(ESceneID::GameScene);
        ASSERT_TRUE(StepUntil([this] {
            Screen = dynamic_cast<GameScene*>(Manager()->CurrentScene());
            return Screen && Screen->IsStarted() && Screen->State() == EBaseState::Update;
        }));
    }

    Tandeo::PieceView* Piece(int row, int col) const { return Screen->Board()->_GetPieceView(row, col); }
    void TapPiece(int row, int col) { Tap(Piece(row, col)->Button()->GetGameObject()); }
    static void TapItem(Tandeo::ItemButton* button) { Tap(button->Button()->GetGameObject()); }
    bool Idle() { return StepUntil([this] { return !Screen->IsProcessing() || !Screen->IsStarted(); }, 900); }
    Tandeo::ProgressTimerView* Timer() const
    {
        auto* go = MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarLeft/ProgressTimer");
        return go->GetComponent<Tandeo::ProgressTimerView>();
    }
    float TimeLeft() const { return static_cast<float>(Timer()->RemainingSecond()) + Timer()->ExtraSecond(); }
    int Id(int row, int col) const { return Screen->Board()->PieceIdsExcludeBlock()[static_cast<size_t>(row)][static_cast<size_t>(col)]; }

    static bool IsToastShowing(const char* key)
    {
        const std::string text = MyClasses::MyLocalizationManager::Instance()->LoadKey(key);
        const auto texts = engine::SceneManager::FindObjectsOfType<engine::Text>();
        return std::any_of(texts.begin(), texts.end(), [&](const engine::Text* t) { return t->GetText() == text; });
    }

    void Screenshot(const char* name) const
    {
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / name));
    }

    std::unique_ptr<engine::Display> Display;
    GameScene* Screen { nullptr };
};
} // namespace

TEST_F(GameSceneItemsTest, TheBarShowsEachItemsUsesForTheLevel)
{
    Profile().SetItem(EItemId::RocketB1License, 0);
    Profile().SetItem(EItemId::RocketG2, 0);
    // A saved count beyond what the level allows comes from an edited file.
    ASSERT_NO_FATAL_FAILURE(Enter({ { 5, 5, 6, 6 } }, {}, 99));
    EXPECT_TRUE(MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarRight/Skills")->ActiveSelf());
    EXPECT_EQ(Screen->HourglassButton()->Quantity(), 2);
    EXPECT_EQ(Screen->RocketB1Button()->Quantity(), 0);
    EXPECT_TRUE(Screen->RocketB1Button()->IsGray());
    EXPECT_EQ(Screen->RocketG2Button()->Quantity(), 0) << "no stock";
    EXPECT_FALSE(Screen->RocketG2Button()->IsGray());
    Step(10);
    Screenshot("items_bar.png");

    TapItem(Screen->RocketB1Button());
    Step();
    EXPECT_TRUE(IsToastShowing("GAME_SCENE_TOAST_YOU_NEED_LICENSE_TO_USE"));
    Step(120);
    TapItem(Screen->RocketG2Button());
    Step();
    EXPECT_TRUE(IsToastShowing("GAME_SCENE_TOAST_OUT_OF_ITEM"));
    EXPECT_FALSE(Screen->IsFindG2Target());
    EXPECT_EQ(Profile().RocketB1(), 9);
}

TEST_F(GameSceneItemsTest, ClassicHidesTheBarButStillCountsTheUses)
{
    Mode(EGameMode::Classic);
    // Level 5 allows three uses outside survival; the saved game had one left.
    Profile().SetItem(EItemId::HourglassLicense, 5);
    ASSERT_NO_FATAL_FAILURE(Enter({ { 5, 5, 6, 6 } }, {}, 1));
    EXPECT_FALSE(MyClasses::MyUtilities::FindObject(Screen->RootObject(), "TopBarRight/Skills")->ActiveSelf());
    EXPECT_EQ(Screen->HourglassButton()->Quantity(), 1) << "the saved count resumes";
}

// The uses left count into a won level's result even while classic hides the bar.
TEST_F(GameSceneItemsTest, UsesLeftAtAClassicVictoryScoreInItsResult)
{
    Mode(EGameMode::Classic);
    Profile().SetItem(EItemId::RocketG2, 0);
    ASSERT_NO_FATAL_FAILURE(Enter({ { 5, 5 } }, {}, 1));
    TapPiece(0, 0);
    TapPiece(0, 1);
    ASSERT_TRUE(StepUntil([this] { return Screen->VictoryResult().has_value(); }));
    EXPECT_EQ(Screen->VictoryResult()->Item, Tandeo::DataManager::SCORE_FOR_A_HOURGLASS + Tandeo::DataManager::SCORE_FOR_A_ROCKET_B1);
}

TEST_F(GameSceneItemsTest, TheHourglassAddsThirtySecondsEvenDuringARemoval)
{
    ASSERT_NO_FATAL_FAILURE(Enter({ { 5, 5, 6, 6, 7, 7 } }));
    auto* hourglass = Screen->HourglassButton();
    float before = TimeLeft();
    TapItem(hourglass);
    EXPECT_NEAR(TimeLeft() - before, 30.0f, 1.0f);
    EXPECT_EQ(hourglass->Quantity(), 1);
    EXPECT_EQ(Profile().Hourglass(), 8);

    TapPiece(0, 0);
    TapPiece(0, 1);
    ASSERT_TRUE(Screen->IsProcessing());
    before = TimeLeft();
    TapItem(hourglass);
    EXPECT_NEAR(TimeLeft() - before, 30.0f, 1.0f);
    EXPECT_EQ(hourglass->Quantity(), 0);
    ASSERT_TRUE(Idle());
    Step(70);
    const auto saved = Profile().LoadGame(EGameMode::Survival);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NumHourglass, 0) << "the count is saved with the game";

    before = TimeLeft();
    TapItem(hourglass);
    EXPECT_LE(TimeLeft(), before);
    EXPECT_TRUE(IsToastShowing("GAME_SCENE_TOAST_OUT_OF_ITEM"));
    EXPECT_EQ(Profile().Hourglass(), 7);
}

// A won level is over: an item tapped then would be spent for nothing.
TEST_F(GameSceneItemsTest, AWonLevelTakesNoItems)
{
    ASSERT_NO_FATAL_FAILURE(Enter({ { 5, 5 } }));
    TapPiece(0, 0);
    TapPiece(0, 1);
    ASSERT_TRUE(StepUntil([this] { return Screen->IsWon(); }));
    TapItem(Screen->HourglassButton());
    TapItem(Screen->RocketB1Button());
    TapItem(Screen->RocketG2Button());
    EXPECT_EQ(Screen->HourglassButton()->Quantity(), 2);
    EXPECT_EQ(Screen->RocketB1Button()->Quantity(), 2);
    EXPECT_EQ(Screen->RocketG2Button()->Quantity(), 2);
    EXPECT_EQ(Profile().Hourglass(), 9);
}

namespace {
struct PairRocketCase {
    const char* name;
    IntGrid grid;
    Tandeo::BoolGrid blocks;
    std::vector<RandomDraw> script;
    bool isFired;
    bool isWon;
    // Cells that must be empty after the strike.
    std::vector<std::pair<int, int>> struck;
};

class PairRocketTest : public GameSceneItemsTest, public ::testing::WithParamInterface<PairRocketCase> {};

// Each try shuffles the remaining kinds (one draw per two of them) and looks for a pair from a random cell.
std::vector<PairRocketCase> PairRocketCases()
{
    const auto unpairedTry = Join({ Ints({ 0 }), Ints({ 0, 0 }) });
    std::vector<RandomDraw> sixTries;
    for (int i = 0; i < 6; ++i)
        sixTries.insert(sixTries.end(), unpairedTry.begin(), unpairedTry.end());
    return {
        // The only unlocked pair is walled in by locks: the first try takes it.
        { "an unjoinable pair", { { L + 6, L + 7, 5 }, { L + 4, 5, L + 5 }, { L + 1, L + 2, L + 3 } }, {},
            Join({ Ints({ 0, 0, 0, 0, 0 }), Ints({ 0, 0 }), PairRocketFlights(), BoardMoves() }), true, false, { { 0, 2 }, { 1, 1 } } },
        // Every try gives the same joinable pair: after five the rocket takes it anyway.
        { "only joinable pairs", { { 5, 5, 6, 6 } }, {},
            Join({ Repeat(6 * 4, RandomDraw::Int(0)), PairRocketFlights(), BoardMoves() }), true, false, {} },
        { "a locked pair only cracks", { { L + 5, L + 9, 6, 7 } }, {}, Join({ Ints({ 0, 0 }), Ints({ 0, 0 }), PairRocketFlights() }), true, true, {} },
        { "two blocks when nothing pairs", { { 5, 6, 0, 0 } }, { { false, false, true, true } },
            Join({ sixTries, Ints({ 0, 0 }), PairRocketFlights() }), true, true, { { 0, 2 }, { 0, 3 } } },
        { "nothing to strike", { { 5, 6 } }, {}, sixTries, false, false, {} },
    };
}
} // namespace

TEST_P(PairRocketTest, ThePairRocketStrikesThePairItChooses)
{
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter(c.grid, c.blocks));
    const int score = Screen->ActionScore();
    {
        ScriptedRandomScope random(c.script);
        TapItem(Screen->RocketB1Button());
        EXPECT_EQ(Screen->IsProcessing(), c.isFired);
        EXPECT_EQ(Screen->NumRocketsOut(), c.isFired ? 2u : 0u);
        if (c.isFired && std::string(c.name) == "an unjoinable pair") {
            // Past the launch and the wait: both rockets dive with their trails.
            Step(68);
            Screenshot("items_pair_rocket.png");
        }
        ASSERT_TRUE(Idle());
        EXPECT_EQ(random.Remaining(), 0u);
    }
    EXPECT_EQ(Screen->RocketB1Button()->Quantity(), c.isFired ? 1 : 2);
    EXPECT_EQ(Profile().RocketB1(), c.isFired ? 8 : 9);
    EXPECT_EQ(Screen->ActionScore() - score, c.isFired ? 10 : 0);
    EXPECT_EQ(Screen->IsWon(), c.isWon);
    EXPECT_EQ(Screen->NumRocketsOut(), 0u) << "every rocket went back to its pool";
    for (auto [row, col] : c.struck)
        EXPECT_EQ(Id(row, col), PieceIds::EMPTY_PIECE) << row << "," << col;
    if (std::string(c.name) == "a locked pair only cracks") {
        EXPECT_EQ(Id(0, 0), 5);
        EXPECT_EQ(Id(0, 1), 9);
    }
    if (std::string(c.name) == "only joinable pairs") {
        const auto& row = Screen->Board()->PieceIdsExcludeBlock()[0];
        EXPECT_EQ(std::count(row.begin(), row.end(), PieceIds::EMPTY_PIECE), 2) << "one of the two pairs is gone";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, PairRocketTest, ::testing::ValuesIn(PairRocketCases()),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The board also answers yes to aiming when its unlocked pieces have no partner: nothing is marked then.
TEST_F(GameSceneItemsTest, TheGroupRocketStaysUnspentWhenNothingIsAimable)
{
    ASSERT_NO_FATAL_FAILURE(Enter({ { 5, 6, L + 7, L + 8 } }));
    {
        ScriptedRandomScope random(Repeat(4, RandomDraw::Int(0)));
        TapItem(Screen->RocketG2Button());
        EXPECT_EQ(random.Remaining(), 0u);
    }
    EXPECT_FALSE(Screen->IsFindG2Target());
    EXPECT_EQ(Screen->RocketG2Button()->Quantity(), 2);
    EXPECT_EQ(Profile().RocketG2(), 9);
    TapPiece(0, 0);
    EXPECT_TRUE(Piece(0, 0)->IsSelect()) << "taps select pieces as before";
}

TEST_F(GameSceneItemsTest, TheGroupRocketSendsOneRocketAtEveryPieceOfTheTappedKind)
{
    ASSERT_NO_FATAL_FAILURE(Enter({ { 7, 7, 7, L + 5 }, { 7, 7, 7, L + 6 } }));
    const int score = Screen->ActionScore();
    ScriptedRandomScope random(Join({ Repeat(12, RandomDraw::Int(0)), Repeat(6, RandomDraw::Float(2.1f)), BoardMoves() }));
    TapItem(Screen->RocketG2Button());
    ASSERT_TRUE(Screen->IsFindG2Target());
    EXPECT_EQ(Screen->RocketG2Button()->Quantity(), 1) << "spent when armed";
    EXPECT_TRUE(Piece(0, 0)->IsSuggest());
    EXPECT_FALSE(Piece(0, 3)->IsSuggest()) << "locked pieces are not aimable";

    TapPiece(0, 3);
    EXPECT_TRUE(Screen->IsFindG2Target()) << "a tap on a piece without the mark leaves it armed";
    EXPECT_FALSE(Piece(0, 3)->IsSelect());
    TapPiece(1, 1);
    ASSERT_FALSE(Screen->IsFindG2Target());
    ASSERT_EQ(Screen->RocketG2Views().size(), 6u);
    // The waits are ((i + 3) mod 6) / 8 + 0.5 s after the launch move, so they leave as 3, 4, 5, 0, 1, 2.
    std::vector<std::pair<float, int>> departures;
    for (int i = 0; i < 6; ++i)
        departures.emplace_back(-Screen->RocketG2Views()[static_cast<size_t>(i)]->MovePath()->MoveTime, i);
    std::sort(departures.begin(), departures.end());
    std::vector<int> order;
    for (auto [wait, index] : departures)
        order.push_back(index);
    EXPECT_EQ(order, (std::vector<int> { 3, 4, 5, 0, 1, 2 }));
    // The frame of the tap already counts.
    EXPECT_NEAR(departures.front().first, 0.5f + 0.3f - 1.0f / 60, 0.001f);

    // With the countdown stopped the rockets hang in the air; when it runs again they fly on.
    Step(60);
    Screenshot("items_group_rocket.png");
    Timer()->SetIsCountdown(false);
    std::vector<glm::vec3> held;
    for (const auto& rocket : Screen->RocketG2Views())
        held.push_back(rocket->GetTransform()->LocalPosition());
    Step(60);
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(Screen->RocketG2Views()[i]->GetTransform()->LocalPosition(), held[i]);
    EXPECT_EQ(Screen->ActionScore(), score);
    Timer()->SetIsCountdown(true);

    ASSERT_TRUE(Idle());
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(Screen->ActionScore() - score, 30) << "ten for each pair";
    for (int row : { 0, 1 })
        for (int col : { 0, 1, 2 })
            EXPECT_EQ(Id(row, col), PieceIds::EMPTY_PIECE);
    EXPECT_EQ(Id(0, 3), L + 5);
    EXPECT_FALSE(Screen->IsWon()) << "the locked pair is left";
    EXPECT_TRUE(Screen->RocketG2Views().empty());
    EXPECT_EQ(Screen->NumRocketsOut(), 0u);
}

// Leaving mid-flight ends the flights: nothing lands on the next visit's board, and no rocket stays out.
TEST_F(GameSceneItemsTest, RocketsOfALevelThatWasLeftStrikeNothingLater)
{
    const IntGrid grid { { L + 6, L + 7, 5 }, { L + 4, 5, L + 5 }, { L + 1, L + 2, L + 3 } };
    ASSERT_NO_FATAL_FAILURE(Enter(grid));
    {
        ScriptedRandomScope random(Join({ Ints({ 0, 0, 0, 0, 0 }), Ints({ 0, 0 }), PairRocketFlights() }));
        TapItem(Screen->RocketB1Button());
        ASSERT_EQ(Screen->NumRocketsOut(), 2u);
        Step(30);
    }
    Manager()->ShowScene(ESceneID::MainMenuScene);
    ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene()->ID() == ESceneID::MainMenuScene && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    EXPECT_EQ(Screen->NumRocketsOut(), 0u);
    EXPECT_TRUE(engine::SceneManager::FindObjectsOfType<Tandeo::RocketView>().empty()) << "the rockets are parked in their pools";

    Manager()->ShowScene(ESceneID::GameScene);
    ASSERT_TRUE(StepUntil([this] { return Manager()->CurrentScene() == Screen && Screen->IsStarted(); }));
    Step(180);
    EXPECT_EQ(Screen->ActionScore(), 0);
    EXPECT_EQ(Screen->Board()->PieceIdsExcludeBlock(), grid) << "the resumed board is untouched";
    EXPECT_FALSE(Screen->IsProcessing());
}

namespace {
struct RocketPieceCase {
    const char* name;
    EGameMode mode;
    int challengeLevel;
    int roll;
    bool isChain;
};
class RocketPieceTest : public GameSceneItemsTest, public ::testing::WithParamInterface<RocketPieceCase> {};
} // namespace

// Two rocket pieces removed fire at another pair, which may itself be rocket pieces: the first challenge
// level looks for them 60 times in 100, every other level 15.
TEST_P(RocketPieceTest, ARemovedRocketPairFiresAtAnotherPair)
{
    const auto& c = GetParam();
    Mode(c.mode);
    Profile().SetChallengeLevel(c.challengeLevel);
    ASSERT_NO_FATAL_FAILURE(Enter({ { R, R, R, R, 5, 5 } }));
    // A chain finds the other rocket pair, then strikes the last pair; otherwise kinds other than rockets
    // are shuffled (two draws for four of them) before the pair is looked up.
    const auto script = c.isChain ? Ints({ c.roll, 0, 0, 99, 0, 0, 0 }) : Join({ Ints({ c.roll, 0, 0, 0, 0 }), BoardMoves() });
    ScriptedRandomScope random(script);
    TapPiece(0, 0);
    TapPiece(0, 1);
    ASSERT_TRUE(StepUntil([this] { return Screen->NumRocketsOut() == 2; }));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(Screen->NumRocketsOut(), 0u);
    EXPECT_EQ(Id(0, 4), PieceIds::EMPTY_PIECE);
    EXPECT_EQ(Id(0, 5), PieceIds::EMPTY_PIECE);
    if (c.isChain) {
        EXPECT_EQ(Screen->ActionScore(), 10 + 5 + 5);
        EXPECT_TRUE(Screen->IsWon());
    } else {
        EXPECT_EQ(Screen->ActionScore(), 10 + 5);
        EXPECT_EQ(Id(0, 2), R) << "the other rocket pair is left";
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, RocketPieceTest,
    ::testing::Values(RocketPieceCase { "survival_below_15_chains", EGameMode::Survival, 1, 14, true },
        RocketPieceCase { "survival_at_15_does_not", EGameMode::Survival, 1, 15, false },
        RocketPieceCase { "first_challenge_below_60_chains", EGameMode::Challenge, 1, 59, true },
        RocketPieceCase { "second_challenge_at_59_does_not", EGameMode::Challenge, 2, 59, false }),
    [](const auto& info) { return std::string(info.param.name); });
