/*
 * Checks the corner-tap sequences of the main menu, first as a pure state machine and then through
 * the real buttons. DeveloperMode::Next takes the current number and one corner and returns the
 * next number, which carries both the progress through a sequence and the armed state. The menu
 * tests boot, tap the corners in the same orders, and then check what the mode and bottom buttons
 * do, since the same button acts differently under x1, x10 and x100.
 */
#include "screens/MenuFixture.h"

#include "game/screens/DeveloperMode.h"
#include "game/screens/MainMenuScene.h"

#include <initializer_list>

using MyClasses::UI::ESceneID;
using Tandeo::DeveloperMode;
using Corner = Tandeo::DeveloperMode::ECorner;

namespace {

int Enter(int cheat, std::initializer_list<Corner> corners)
{
    // Folds the taps into one number, each result feeding the next tap. The IsReset flag of a step
    // is dropped here, so a test that needs it must make the last tap through Next itself.
    for (Corner corner : corners)
        cheat = DeveloperMode::Next(cheat, corner).Cheat;
    return cheat;
}

constexpr auto TL = Corner::TopLeft;
constexpr auto TR = Corner::TopRight;
constexpr auto BR = Corner::BotRight;
constexpr auto BL = Corner::BotLeft;

} // namespace

TEST(DeveloperModeSequences, EachSequenceArmsItsStateAndAStrayTapDisarms)
{
    ASSERT_TRUE(DeveloperMode::IS_ENABLED) << "debug builds carry the developer mode";
    struct Case {
        std::initializer_list<Corner> Taps;
        int Cheat;
    };
    // The three armed rows share the first tap, and x100 and x10 run round the corners in opposite
    // directions. The longer row shows that a fifth tap disarms a finished x100 sequence.
    const Case cases[] = {
        { { TL, TR, BR, BL }, DeveloperMode::ARMED_X100 },
        { { TL, BL, BR, TR }, DeveloperMode::ARMED_X10 },
        { { TL, BR, TL, BR }, DeveloperMode::ARMED_X1 },
        { { TL, TR, BR, BL, BR }, DeveloperMode::DISARMED },
        { { TL, TR, TR }, DeveloperMode::DISARMED },
        { { BL }, DeveloperMode::DISARMED },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enter(0, c.Taps), c.Cheat);
    EXPECT_FALSE(DeveloperMode::IsArmed(Enter(DeveloperMode::ARMED_X10, { TL }))) << "a new sequence begins and disarms";
    // The tap that disarms x10 also counts as the first of the next sequence, so three more taps
    // are enough for x100.
    EXPECT_EQ(Enter(Enter(DeveloperMode::ARMED_X10, { TL }), { TR, BR, BL }), DeveloperMode::ARMED_X100);
    // Three taps go through Enter and the fourth through Next, which reports the reset beside the
    // disarmed state.
    const auto reset = DeveloperMode::Next(Enter(0, { TR, TL, TR }), TL);
    EXPECT_TRUE(reset.IsReset);
    EXPECT_EQ(reset.Cheat, DeveloperMode::DISARMED);
}

namespace {
class DeveloperMenuTest : public MenuTest {
protected:
    void Corners(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            TapChild(std::string("Cheat/ButtonCheat") + name);
        Step(2);
    }
    void ArmX100() { Corners({ "TopLeft", "TopRight", "BotRight", "BotLeft" }); }
    void ArmX10() { Corners({ "TopLeft", "BotLeft", "BotRight", "TopRight" }); }
    void ArmX1() { Corners({ "TopLeft", "BotRight", "TopLeft", "BotRight" }); }
    // Gives null when another scene is current, so it is to be used just while the main menu
    // shows.
    Tandeo::MainMenuScene* Menu() { return dynamic_cast<Tandeo::MainMenuScene*>(Manager()->CurrentScene()); }
};
} // namespace

TEST_F(DeveloperMenuTest, ArmedModeButtonsRaiseLevelsWithoutStartingOneAndPostNothingWhileTheFlagsAreOn)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    ArmX10();
    EXPECT_EQ(Menu()->Cheat(), DeveloperMode::ARMED_X10);
    EXPECT_TRUE(IsShown("x10"));
    EXPECT_TRUE(Tandeo::GameServicesManager::CHEAT_DISABLE_LEADERBOARD && Tandeo::GameServicesManager::CHEAT_DISABLE_ACHIVEMENT);
    // Whatever the boot and the arming posted is dropped, so the empty list further down speaks
    // for the mode tap alone.
    Services->ClearCalls();

    TapMode("ButtonClassic");
    Step(30);
    EXPECT_EQ(Profile().ClassicLevel(), 11);
    EXPECT_EQ(TextOf("Mid/ButtonClassic/Background/Progress"), "Level 11");
    EXPECT_TRUE(IsCurrent(ESceneID::MainMenuScene)) << "no level starts";
    EXPECT_EQ(EventCount("click_classic"), 0);
    EXPECT_TRUE(Services->Calls().empty()) << "the message says posting is off, and it is";

    // Under x10 this button flips the no-ads flag: the first tap sets it, the second clears it.
    for (bool expected : { true, false }) {
        TapChild("Bot/ButtonLeaderboard");
        EXPECT_EQ(Profile().IsNoAds(), expected);
    }
}

TEST_F(DeveloperMenuTest, TheX1AchievementSwitchTurnsPostingBackOnForTheItemBursts)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    ArmX1();
    TapChild("Bot/ButtonAchievement");
    Step(2);
    EXPECT_TRUE(IsShown("CHEAT_DISABLE_LEADERBOARD = False"));
    EXPECT_FALSE(Tandeo::GameServicesManager::CHEAT_DISABLE_ACHIVEMENT);
    Services->ClearCalls();

    struct Case {
        const char* Mode;
        int Rounds;
    };
    for (const Case& c : { Case { "ButtonClassic", 5 }, Case { "ButtonSurvival", 3 }, Case { "ButtonChallenge", 3 } }) {
        SCOPED_TRACE(c.Mode);
        // The calls pile up over the three modes, so each mode is measured against its own
        // starting count. Classic's 5 rounds must add 10 of the first kind and 5 of the second.
        const int before = ServiceCalls("rocket_b1_master_10 ");
        const int g2 = ServiceCalls("rocket_g2_master_10 ");
        TapMode(c.Mode);
        EXPECT_EQ(ServiceCalls("rocket_b1_master_10 ") - before, 2 * c.Rounds);
        EXPECT_EQ(ServiceCalls("rocket_g2_master_10 ") - g2, c.Rounds);
    }
    EXPECT_EQ(ServiceCalls("real_gamer"), 0) << "x1 plays nothing";
    EXPECT_EQ(Profile().FreeGiftQuantity(), 1) << "the challenge step counts a gift";
    EXPECT_EQ(Profile().SurvivalLevel(), 2);
    EXPECT_EQ(Profile().ChallengeLevel(), 2);
}

TEST_F(DeveloperMenuTest, X100SwitchesLocksGivesGiftsEarlyAndAStrayTapDisarms)
{
    ASSERT_NO_FATAL_FAILURE(Boot());
    ArmX100();
    for (const char* value : { "True", "False" }) {
        TapChild("Bot/ButtonAchievement");
        Step(2);
        EXPECT_TRUE(IsShown(std::string("CHEAT_DISABLE_LOCK = ") + value));
    }
    // The loop ended on False, so a third tap is needed to leave the locks disabled.
    TapChild("Bot/ButtonAchievement");
    EXPECT_TRUE(Tandeo::BoardModel::CHEAT_DISABLE_LOCK);

    // The countdown must still be running, otherwise the gift would prove nothing about the armed
    // state.
    ASSERT_GT(Profile().FreeGiftTimestamp(), NowMs);
    TapChild("Bot/ButtonFreeGift");
    EXPECT_EQ(Profile().FreeGiftQuantity(), 1) << "armed, the countdown is skipped";
    // The next gift is set 18,000,000 ms ahead, which is 5 hours.
    EXPECT_EQ(Profile().FreeGiftTimestamp(), NowMs + 18'000'000);
    EXPECT_EQ(EventCount("click_free_gift"), 1);
    // The gift's treasure popup is not what this test is about.
    Manager()->HideAllPopups(true, false);
    Step(30);

    // Read after the gift has been dealt with, so the difference is the button's 9999 alone.
    const int money = Profile().Money();
    TapChild("Bot/ButtonLeaderboard");
    EXPECT_EQ(Profile().Money(), money + 9999);

    Corners({ "BotLeft" });
    EXPECT_EQ(Menu()->Cheat(), DeveloperMode::DISARMED);
    TapMode("ButtonClassic");
    ASSERT_TRUE(StepUntil([this] { return IsCurrent(ESceneID::GameScene); })) << "disarmed, the button starts a level again";
}

TEST_F(DeveloperMenuTest, TheResetSequenceSetsEveryModeBackToLevelOne)
{
    // The levels are stored before the boot, so the menu comes up with them and the texts have
    // something to change from.
    Profile().SetClassicLevel(40);
    Profile().SetSurvivalLevel(7);
    Profile().SetChallengeLevel(9);
    ASSERT_NO_FATAL_FAILURE(Boot());
    Corners({ "TopRight", "TopLeft", "TopRight", "TopLeft" });
    EXPECT_TRUE(IsShown("reset"));
    EXPECT_EQ(Profile().ClassicLevel(), 1);
    EXPECT_EQ(Profile().SurvivalLevel(), 1);
    EXPECT_EQ(Profile().ChallengeLevel(), 1);
    EXPECT_EQ(TextOf("Mid/ButtonChallenge/Background/Progress"), "Level 1-1");
    EXPECT_FALSE(DeveloperMode::IsArmed(Menu()->Cheat()));
}
