/*
 * Drives the static GameServicesManager against a scripted client and compares the calls that
 * client recorded with the exact list expected. The fixture hands the manager functions that read
 * levels from its own fields, so a test sets a field, posts, and looks at the recorded calls.
 * Levels decide which achievements are unlocked and which score is reported; sign-in and the
 * screens depend on the answer the client is told to give. The manager's settings are static and
 * outlast a test, so the fixture clears them afterwards.
 */
#include "platform/ScriptedGameServicesClient.h"
#include "services/GameServicesManager.h"
#include "support/EngineTest.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Tandeo;

namespace {

class GameServicesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The raw pointer is taken before the move, because ownership then passes to the platform
        // slot. Client can be used until SetCurrent puts something else there.
        auto client = std::make_unique<platform::ScriptedGameServicesClient>();
        Client = client.get();
        platform::GameServicesClient::SetCurrent(std::move(client));
        // The functions capture the fixture and read its fields at each call, so a test can change
        // a level after SetUp and the next post sees it. The entries are matched by position, so
        // their order matters here and in SetProfileItems.
        GameServicesManager::SetProfileLevels({ [this] { return Classic; }, [this] { return Survival; }, [this] { return Challenge; } });
        GameServicesManager::SetProfileItems({ [this] { return Stopwatch; }, [this] { return Hourglass; }, [this] { return RocketB1; },
            [this] { return RocketG2; } });
    }
    void TearDown() override
    {
        platform::GameServicesClient::SetCurrent(nullptr);
        // These functions capture the fixture, and SetRestore's capture locals of a test, so they
        // must be dropped before those objects are gone. The switches below are reset here rather
        // than in the test, so that they do not stay set for the next one.
        GameServicesManager::SetProfileLevels({});
        GameServicesManager::SetProfileItems({});
        GameServicesManager::SetRestore({});
        GameServicesManager::CHEAT_DISABLE_LEADERBOARD = false;
        GameServicesManager::CHEAT_DISABLE_ACHIVEMENT = false;
        EngineTest::TearDown();
    }

    // The role keys of the achievements unlocked, in order.
    std::vector<std::string> Unlocked() const
    {
        std::vector<std::string> keys;
        // rfind with position 0 can match only at the start of the call, which makes it a
        // starts-with test. Increments have a different prefix and are left out; tests that care
        // about them compare Calls() directly.
        const std::string prefix = "UnlockAchievement placeholder.";
        for (const auto& call : Client->Calls())
            if (call.rfind(prefix, 0) == 0)
                keys.push_back(call.substr(prefix.size()));
        return keys;
    }

    platform::ScriptedGameServicesClient* Client { nullptr };
    // A level is the one being played, so 1 means nothing is completed yet. Item levels start at
    // 0, which earns no licence achievement.
    int Classic { 1 }, Survival { 1 }, Challenge { 1 };
    int Stopwatch { 0 }, Hourglass { 0 }, RocketB1 { 0 }, RocketG2 { 0 };
};

using Calls = std::vector<std::string>;

std::vector<std::string> Keys(const char* prefix, std::initializer_list<int> numbers)
{
    std::vector<std::string> keys;
    for (int n : numbers)
        keys.push_back(std::string(prefix) + std::to_string(n));
    return keys;
}

} // namespace

TEST_F(GameServicesTest, LevelAchievementChainsStopAtTheLevel)
{
    // Level points at the fixture field that Post reads through the profile functions, so a row
    // changes only the mode it posts.
    struct Case {
        void (*Post)();
        int* Level;
        int Value;
        std::vector<std::string> Want;
    };
    // A post claims the whole chain up to the level, not just the newest step: survival 21 and 29
    // both end at 20. Higher levels switch to another chain and drop the early keys, as classic
    // 100 yields 100 alone and challenge 501 starts over at 1005. Challenge suffixes are not
    // levels: level 2 already yields 11, and level 26 yields 55.
    const Case cases[] = {
        { GameServicesManager::PostAchievementClassic, &Classic, 1, Keys("achievement_classic_", { 1 }) },
        { GameServicesManager::PostAchievementClassic, &Classic, 31,
            Keys("achievement_classic_", { 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30 }) },
        { GameServicesManager::PostAchievementClassic, &Classic, 100, Keys("achievement_classic_", { 100 }) },
        { GameServicesManager::PostAchievementClassic, &Classic, 2999, Keys("achievement_classic_", { 100, 150, 200, 250, 300, 500, 1000, 2000 }) },
        { GameServicesManager::PostAchievementSurvival, &Survival, 21, Keys("achievement_survival_", { 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 }) },
        { GameServicesManager::PostAchievementSurvival, &Survival, 29, Keys("achievement_survival_", { 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20 }) },
        { GameServicesManager::PostAchievementSurvival, &Survival, 150, Keys("achievement_survival_", { 100, 150 }) },
        { GameServicesManager::PostAchievementChallenge, &Challenge, 1, {} },
        { GameServicesManager::PostAchievementChallenge, &Challenge, 2, Keys("achievement_challenge_", { 11 }) },
        { GameServicesManager::PostAchievementChallenge, &Challenge, 26, Keys("achievement_challenge_", { 11, 15, 55 }) },
        { GameServicesManager::PostAchievementChallenge, &Challenge, 500,
            Keys("achievement_challenge_", { 11, 15, 55, 105, 155, 205, 255, 305, 355, 405, 455, 505, 555, 605, 655, 705, 755, 805, 855, 905, 955 }) },
        { GameServicesManager::PostAchievementChallenge, &Challenge, 501, Keys("achievement_challenge_", { 1005 }) },
        { GameServicesManager::PostAchievementChallenge, &Challenge, 9999,
            Keys("achievement_challenge_", { 1005, 1055, 1105, 1155, 1205, 1255, 1305, 1355, 1405, 1455, 1505, 1555, 1605, 1655, 1705, 1755, 1805 }) },
    };
    for (const auto& c : cases) {
        *c.Level = c.Value;
        // The client appends to one list, so without clearing it the unlocks of earlier rows would
        // be compared again.
        Client->ClearCalls();
        c.Post();
        EXPECT_EQ(Unlocked(), c.Want) << c.Value;
    }
}

TEST_F(GameServicesTest, LeaderboardsTakeTheLevelsCompleted)
{
    Classic = 1;
    Survival = 40;
    Challenge = 7;
    // The score is the level minus one, since the current level is not finished: survival 40
    // reports 39, and classic 1 reports 0.
    GameServicesManager::PostLeaderboardClassic();
    GameServicesManager::PostLeaderboardSurvival();
    GameServicesManager::PostLeaderboardChallenge();
    EXPECT_EQ(Client->Calls(), (std::vector<std::string> { "ReportScore placeholder.leaderboard_classic 0",
                                   "ReportScore placeholder.leaderboard_survival 39", "ReportScore placeholder.leaderboard_challenge 6" }));
}

TEST_F(GameServicesTest, PostsNeverWaitForTheService)
{
    Client->Answer = platform::ScriptedGameServicesClient::EAnswer::Hang;
    Classic = 4;
    GameServicesManager::PostLeaderboardClassic();
    GameServicesManager::PostAchievementClassic();
    // Both posts return although nothing has been answered. Four requests are open: one score,
    // plus the classic achievements 1, 2 and 4 for level 4.
    EXPECT_EQ(Client->HeldCount(), 4u);
    // The open requests are answered as failures. The count is 0 afterwards, so the failures left
    // no new request waiting.
    Client->AnswerHeld(false);
    EXPECT_EQ(Client->HeldCount(), 0u);

    // Without the profile's levels nothing above the first level is claimed.
    GameServicesManager::SetProfileLevels({});
    // With no profile functions the manager behaves as at level 1: the first achievement is
    // claimed and the score is 1 - 1 = 0. Fail makes the client answer instead of holding these
    // requests.
    Client->Answer = platform::ScriptedGameServicesClient::EAnswer::Fail;
    Client->ClearCalls();
    GameServicesManager::PostAchievementClassic();
    GameServicesManager::PostLeaderboardClassic();
    EXPECT_EQ(Client->Calls(), (std::vector<std::string> { "UnlockAchievement placeholder.achievement_classic_1", "ReportScore placeholder.leaderboard_classic 0" }));
}

TEST_F(GameServicesTest, ItemFreeGiftAndPlayAchievementsPostTheirChains)
{
    const std::string unlock = "UnlockAchievement placeholder.", step = "IncrementAchievement placeholder.";
    // The licence achievements follow the item's level: 2 gives primary and intermediate, 4 adds
    // advanced and master. The two items left at 0 post nothing.
    Hourglass = 2;
    RocketG2 = 4;
    // Post is a std::function so that a row can bind an item id. Want holds full calls, because
    // these chains mix unlocks with increments and Unlocked() would lose the latter. The trailing
    // 1 in an increment is the step count; a goal of one gift or one play is unlocked outright
    // instead.
    struct Case {
        std::function<void()> Post;
        Calls Want;
    };
    const Case cases[] = {
        // Any id: every item's levels are looked at.
        { [] { GameServicesManager::PostAchievementBuyItem(0); },
            { unlock + "achievement_primary_hourglass_license", unlock + "achievement_intermediate_hourglass_license",
                unlock + "achievement_primary_rocket_g2_license", unlock + "achievement_intermediate_rocket_g2_license",
                unlock + "achievement_advanced_rocket_g2_license", unlock + "achievement_master_rocket_g2_license" } },
        { [] { GameServicesManager::PostAchievementUseItem(12); },
            { step + "achievement_rocket_b1_master_10 1", step + "achievement_rocket_b1_master_50 1", step + "achievement_rocket_b1_master_100 1",
                step + "achievement_rocket_b1_master_500 1" } },
        { [] { GameServicesManager::PostAchievementUseItem(32); },
            { step + "achievement_hourglass_master_10 1", step + "achievement_hourglass_master_50 1", step + "achievement_hourglass_master_100 1",
                step + "achievement_hourglass_master_500 1" } },
        // The stopwatch and the licences have no use achievements.
        { [] { GameServicesManager::PostAchievementUseItem(41); }, {} },
        { [] { GameServicesManager::PostAchievementUseItem(31); }, {} },
        { [] { GameServicesManager::PostAchievementFreeGift(); },
            { unlock + "achievement_free_gift_hunter_1", step + "achievement_free_gift_hunter_2 1", step + "achievement_free_gift_hunter_3 1",
                step + "achievement_free_gift_hunter_10 1", step + "achievement_free_gift_hunter_20 1", step + "achievement_free_gift_hunter_50 1",
                step + "achievement_free_gift_hunter_100 1" } },
        { [] { GameServicesManager::PostAchievementPlay(); },
            { unlock + "achievement_real_gamer_1", step + "achievement_real_gamer_10 1", step + "achievement_real_gamer_50 1",
                step + "achievement_real_gamer_100 1", step + "achievement_real_gamer_200 1", step + "achievement_real_gamer_500 1",
                step + "achievement_real_gamer_1000 1", step + "achievement_real_gamer_2000 1", step + "achievement_real_gamer_3000 1" } },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Client->ClearCalls();
        cases[i].Post();
        // Calls() is compared in order, so the sequence inside a chain is part of what is fixed
        // here. The row index is printed because a std::function has no readable name.
        EXPECT_EQ(Client->Calls(), cases[i].Want) << i;
    }
}

TEST_F(GameServicesTest, NothingIsPostedWhileTheDeveloperSwitchesAreSet)
{
    Classic = 10;
    Hourglass = 1;
    const std::function<void()> posts[] = {
        GameServicesManager::PostLeaderboardClassic, GameServicesManager::PostLeaderboardSurvival, GameServicesManager::PostLeaderboardChallenge,
        GameServicesManager::PostAchievementClassic, GameServicesManager::PostAchievementSurvival, GameServicesManager::PostAchievementChallenge,
        [] { GameServicesManager::PostAchievementBuyItem(0); }, [] { GameServicesManager::PostAchievementUseItem(22); },
        GameServicesManager::PostAchievementFreeGift, GameServicesManager::PostAchievementPlay,
    };
    // Runs each kind of post once and returns the pair of scores and achievements. The conditional
    // yields the counter itself, so the increment lands on the right one; whatever is not a
    // ReportScore counts as an achievement, unlocks and increments alike.
    auto postAll = [&] {
        Client->ClearCalls();
        for (const auto& post : posts)
            post();
        size_t scores = 0, achievements = 0;
        for (const auto& call : Client->Calls())
            ++(call.rfind("ReportScore", 0) == 0 ? scores : achievements);
        return std::pair { scores, achievements };
    };
    // The 28 is made up of classic level 10 with 6 (1, 2, 4, 6, 8, 10), survival level 1 with 1,
    // challenge level 1 with 0, hourglass level 1 with 1, item use with 4, free gift with 7 and
    // play with 9. Adding a step to one of these chains changes this number.
    EXPECT_EQ(postAll(), (std::pair<size_t, size_t> { 3, 28 }));
    // The switches are independent: each silences its own group, and clearing the leaderboard one
    // later brings back the 3 scores while achievements stay off.
    GameServicesManager::CHEAT_DISABLE_LEADERBOARD = true;
    EXPECT_EQ(postAll(), (std::pair<size_t, size_t> { 0, 28 }));
    GameServicesManager::CHEAT_DISABLE_ACHIVEMENT = true;
    EXPECT_EQ(postAll(), (std::pair<size_t, size_t> { 0, 0 }));
    GameServicesManager::CHEAT_DISABLE_LEADERBOARD = false;
    EXPECT_EQ(postAll(), (std::pair<size_t, size_t> { 3, 0 }));
}

TEST_F(GameServicesTest, SignInAsksForTheRestoreWhenWantedAndCompletesWhateverTheAnswer)
{
    using Answer = platform::ScriptedGameServicesClient::EAnswer;
    struct Case {
        Answer SignIn;
        bool Wanted;
        Calls Want;
    };
    const Calls setUp { "Initialize", "Activate", "SetDebugLog off", "SignIn silent" };
    // The setup calls come in this order in each case. Loading the achievements follows the
    // sign-in when a restore is wanted, even if that sign-in failed.
    Calls restoring = setUp;
    restoring.push_back("LoadAchievements");
    const Case cases[] = {
        { Answer::Succeed, true, restoring },
        { Answer::Fail, true, restoring },
        { Answer::Succeed, false, setUp },
    };
    for (const auto& c : cases) {
        Client->Answer = c.SignIn;
        Client->ClearCalls();
        bool restoreRan = false;
        // Both functions capture locals of this pass by reference, so they are set anew before
        // Init in each pass. The second takes auto because the test only notes that it ran, not
        // what it was given.
        GameServicesManager::SetRestore({ [&] { return c.Wanted; }, [&](auto) { restoreRan = true; } });
        size_t callsAtCompletion = 0;
        // The number of calls at completion shows the order: 5 with a restore and 4 without. It
        // would stay 0 if the completion did not run, so the check below covers that too.
        GameServicesManager::Init([&] { callsAtCompletion = Client->Calls().size(); });
        EXPECT_EQ(Client->Calls(), c.Want);
        // The completion comes last, once the achievements have been asked for.
        EXPECT_EQ(callsAtCompletion, c.Want.size());
        EXPECT_EQ(restoreRan, c.Wanted);
    }
}

TEST_F(GameServicesTest, ScreensOpenWhenSignedInOrAfterAnInteractiveSignIn)
{
    using Answer = platform::ScriptedGameServicesClient::EAnswer;
    // While sign-in fails, each screen request tries an interactive sign-in and then opens
    // nothing. The failure is not remembered, so the second request asks again.
    Client->Answer = Answer::Fail;
    GameServicesManager::ShowAchievement();
    GameServicesManager::ShowLeaderboard();
    EXPECT_EQ(Client->Calls(), (Calls { "SignIn interactive", "SignIn interactive" }));

    Client->Answer = Answer::Succeed;
    Client->ClearCalls();
    GameServicesManager::ShowAchievement();
    GameServicesManager::ShowLeaderboard();
    GameServicesManager::ShowLeaderboardSurvival();
    // Only the first request signs in; the other two find the player signed in and open directly.
    // The general leaderboard call names no board, the survival one passes its id.
    EXPECT_EQ(Client->Calls(), (Calls { "SignIn interactive", "ShowAchievements", "ShowLeaderboards ", "ShowLeaderboards placeholder.leaderboard_survival" }));
}
