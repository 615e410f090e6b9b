/*
 * Checks the popup that lets a player pay to start at the previous, current or next level. The
 * price table is tested as plain arithmetic, without booting anything. The other tests store
 * levels, coins and a saved game, open the popup on the menu, and then read back the profile, the
 * start levels of the play scene and the logged events. The last ones cover the labels that fly up
 * when coins are credited.
 */
#include "screens/MenuFixture.h"

#include "game/DataManager.h"
#include "framework/ui/MyGuiButton.h"
#include "game/screens/LevelPopup.h"

using MyClasses::UI::EPopupID;
using MyClasses::UI::ESceneID;
using Tandeo::EGameMode;
using Tandeo::LevelPopup;

// In these cases the current level costs 2 coins per level in classic and 3 in survival: level 37
// gives 74 and 111. Level 205 is charged as 200, which gives 400 and 600. The previous level costs
// 1 throughout.
TEST(LevelPopupPrices, FollowTheLevelUpToTheCap)
{
    struct Case {
        bool IsClassic;
        int Level, Prev, Cur, Next;
    };
    const Case cases[] = {
        { true, 5, 1, 10, 1000 },
        { true, 37, 1, 74, 1600 },
        { false, 37, 1, 111, 1450 },
        { true, 205, 1, 400, 5000 },
        { false, 205, 1, 600, 4000 },
    };
    for (const Case& c : cases) {
        const auto prices = LevelPopup::ComputePrices(c.IsClassic, c.Level);
        EXPECT_EQ(prices.Prev, c.Prev) << c.Level;
        EXPECT_EQ(prices.Cur, c.Cur) << c.Level;
        EXPECT_EQ(prices.Next, c.Next) << c.Level;
    }
}

namespace {
class LevelPopupTest : public MenuTest {
protected:
    // Both modes get the same level, so one helper serves classic and survival. The saved game is
    // there to show later whether a choice cleared it. A failed cast gives null after the wait has
    // run out, so callers must check the result.
    LevelPopup* Open(EGameMode mode, int level, int money)
    {
        Profile().SetClassicLevel(level);
        Profile().SetSurvivalLevel(level);
        Profile().SetMoney(money);
        Tandeo::GameSaveModel save;
        save.Mode = mode;
        save.Level = level;
        save.MaxTime = 100;
        save.RemainingTime = 50;
        save.PieceIdsExcludeBlock = { { 5, 5 } };
        Profile().SaveGame(mode, save);
        // ShowPopup is told only the popup id, so the mode has to be set here first.
        Tandeo::DataManager::Instance().GameMode = mode;
        auto* popup = dynamic_cast<LevelPopup*>(Manager()->ShowPopup(EPopupID::LevelPopup).get());
        StepUntil([popup] { return popup && popup->State() == MyClasses::UI::EBaseState::Update; });
        return popup;
    }
    engine::GameObject* In(LevelPopup* popup, const std::string& path) { return MyClasses::MyUtilities::FindObject(popup->RootObject(), path); }
    std::string TextIn(LevelPopup* popup, const std::string& path) { return In(popup, path)->GetComponent<engine::Text>()->GetText(); }
};
} // namespace

TEST_F(LevelPopupTest, EntryShowsTheThreeLevelsTheirPricesAndTheCoins)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* popup = Open(EGameMode::Classic, 5, 321);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextIn(popup, "Container/ButtonPrev/Text"), "Level 4");
    EXPECT_EQ(TextIn(popup, "Container/ButtonCur/Text"), "Level 5");
    EXPECT_EQ(TextIn(popup, "Container/ButtonNext/Text"), "Level 6");
    // Classic level 5 at 2 coins per level makes 10.
    EXPECT_EQ(TextIn(popup, "Container/ButtonCur/Money"), "10");
    EXPECT_EQ(TextIn(popup, "Container/ButtonNext/Money"), "1000");
    EXPECT_EQ(TextIn(popup, "Container/Money/TextMoney"), "321");
    PressBack();
    ASSERT_TRUE(StepUntil([popup] { return !popup->IsShowing(); })) << "the back key closes it";
}

TEST_F(LevelPopupTest, AChoicePaysItsPriceClearsTheSaveAndStartsItsLevelOnce)
{
    // Left is the coins after the choice, Start the level handed to the play scene and Stored the
    // level kept in the profile.
    struct Case {
        const char* Button;
        EGameMode Mode;
        int Money, Left;
        bool IsStarted;
        int Start, Stored;
        const char* Event;
    };
    // Replaying the previous level costs 1 and starts level 4, while the profile stays at 5.
    // Buying the next one takes 1000 from 2500 and raises both to 6. With 999 coins that purchase
    // fails and nothing moves.
    const Case cases[] = {
        { "ButtonPrev", EGameMode::Classic, 5, 4, true, 4, 5, "offer_continue_classic_prev_accept" },
        { "ButtonCur", EGameMode::Survival, 30, 15, true, 5, 5, "offer_continue_survival_cur_accept" },
        { "ButtonCur", EGameMode::Classic, 10, 0, true, 5, 5, "offer_continue_classic_cur_accept" },
        { "ButtonNext", EGameMode::Classic, 2500, 1500, true, 6, 6, "offer_continue_classic_next_accept" },
        { "ButtonNext", EGameMode::Survival, 999, 999, false, 1, 5, "offer_continue_survival_next_accept" },
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Button) + " " + std::to_string(c.Money));
        // Set to a level that no successful case expects, so a start level left untouched shows up
        // as 1.
        Tandeo::GameScene::ClassicStartLevel = Tandeo::GameScene::SurvivalStartLevel = 1;
        auto* popup = Open(c.Mode, 5, c.Money);
        ASSERT_NE(popup, nullptr);
        // Two taps before the play screen takes over.
        auto* button = In(popup, std::string("Container/") + c.Button)->GetComponent<MyClasses::UI::MyGuiButton>();
        button->SelfClick();
        button->SelfClick();
        Step();
        const bool isClassic = c.Mode == EGameMode::Classic;
        EXPECT_EQ(isClassic ? Tandeo::GameScene::ClassicStartLevel : Tandeo::GameScene::SurvivalStartLevel, c.Start);
        EXPECT_EQ(Profile().GetLevel(c.Mode), c.Stored);
        EXPECT_EQ(EventCount(c.Event), c.IsStarted ? 1 : 0);
        if (!c.IsStarted) {
            EXPECT_EQ(Profile().Money(), c.Money) << "too few coins change nothing";
            EXPECT_TRUE(IsShown("Not enough coins"));
            EXPECT_TRUE(Profile().LoadGame(c.Mode));
            // A refused choice leaves the popup open. It must be gone before the next round opens
            // it with other values.
            popup->Hide();
            ASSERT_TRUE(StepUntil([popup] { return !popup->IsShowing(); }));
            continue;
        }
        // Both clicks came without a step between them. A second payment would leave 3 of the 5
        // coins in the first case, not 4.
        EXPECT_EQ(Profile().Money(), c.Left) << "paid exactly once";
        EXPECT_FALSE(Profile().LoadGame(c.Mode));
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); }));
        // A paid choice ends in the play scene, so the menu is brought back as the starting point
        // of the next round.
        Manager()->ShowScene(ESceneID::MainMenuScene);
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::MainMenuScene); }));
    }
}

TEST_F(LevelPopupTest, QuickRewardsFlyOnTheirOwnLabelsAndAReusedLabelStartsOver)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* popup = Open(EGameMode::Classic, 8, 50);
    ASSERT_NE(popup, nullptr);
    auto label = [&](int i) { return In(popup, "Container/Money/ExtraMoneys/ExtraMoney" + std::to_string(i)); };
    const float startY = In(popup, "Container/Money/ExtraMoneyStartPosition")->GetTransform()->LocalPosition().y;
    // AddMoney changes the balance and OnAddMoney tells the popup to show it; both are needed.
    // From 50 the three rewards lead to 110.
    for (int money : { 10, 20, 30 }) {
        Profile().AddMoney(money);
        popup->OnAddMoney(money);
    }
    EXPECT_EQ(TextIn(popup, "Container/Money/TextMoney"), "110");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(label(i)->ActiveSelf());
        EXPECT_EQ(label(i)->GetComponent<engine::Text>()->GetText(), "+" + std::to_string(10 * (i + 1)));
    }
    Step(60);
    // The fourth reward comes round to label 0, which is 60 steps into its first flight.
    popup->OnAddMoney(40);
    EXPECT_EQ(label(0)->GetComponent<engine::Text>()->GetText(), "+40");
    EXPECT_FLOAT_EQ(label(0)->GetTransform()->LocalPosition().y, startY) << "restarted from the start point";
    // Label 1 is now 135 steps old and has finished. Label 0 is only 75 steps into its second
    // flight and must still be visible; 60 steps later it has had its own 135.
    Step(75);
    EXPECT_TRUE(label(0)->ActiveSelf()) << "the first flight's end does not hide the second";
    EXPECT_FALSE(label(1)->ActiveSelf());
    Step(60);
    EXPECT_FALSE(label(0)->ActiveSelf());
}

TEST_F(LevelPopupTest, ATemplateWithoutFlyingLabelsStillCreditsTheCoinLabel)
{
    // Built directly with a template name that does not exist, so the popup finds no labels.
    // OnGuiInit has to run before coins are credited.
    LevelPopup popup(EPopupID::LevelPopup, "NoSuchTemplate", false, false);
    popup.OnGuiInit();
    popup.OnAddMoney(25);
    // The second credit checks that moving on to a next label also works when there is none.
    // Reaching the end without a crash is the result.
    popup.OnAddMoney(25);
    SUCCEED() << "nothing to fly, nothing divided by zero";
}
