#include "platform/ScriptedGameServicesClient.h"
#include "services/GameServicesManager.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace Tandeo;

namespace {

class GameServicesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        auto client = std::make_unique<platform::ScriptedGameServicesClient>();
        Client = client.get();
        GameServicesManager::SetClient(std::move(client));
        GameServicesManager::SetProfileLevels({ [this] { return Classic; }, [this] { return Survival; }, [this] { return Challenge; } });
    }
    void TearDown() override
    {
        GameServicesManager::SetClient(nullptr);
        GameServicesManager::SetProfileLevels({});
        EngineTest::TearDown();
    }

    // The role keys of the achievements unlocked, in order.
    std::vector<std::string> Unlocked() const
    {
        std::vector<std::string> keys;
        const std::string prefix = "UnlockAchievement placeholder.";
        for (const auto& call : Client->Calls())
            if (call.rfind(prefix, 0) == 0)
                keys.push_back(call.substr(prefix.size()));
        return keys;
    }

    platform::ScriptedGameServicesClient* Client { nullptr };
    int Classic { 1 }, Survival { 1 }, Challenge { 1 };
};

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
    struct Case {
        void (*Post)();
        int* Level;
        int Value;
        std::vector<std::string> Want;
    };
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
    EXPECT_EQ(Client->HeldCount(), 4u);
    Client->AnswerHeld(false);
    EXPECT_EQ(Client->HeldCount(), 0u);

    // Without the profile's levels nothing above the first level is claimed.
    GameServicesManager::SetProfileLevels({});
    Client->Answer = platform::ScriptedGameServicesClient::EAnswer::Fail;
    Client->ClearCalls();
    GameServicesManager::PostAchievementClassic();
    GameServicesManager::PostLeaderboardClassic();
    EXPECT_EQ(Client->Calls(), (std::vector<std::string> { "UnlockAchievement placeholder.achievement_classic_1", "ReportScore placeholder.leaderboard_classic 0" }));
}
