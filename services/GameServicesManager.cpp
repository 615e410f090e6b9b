#include "services/GameServicesManager.h"

#include "engine/Log.h"
#include "platform/DesktopGameServicesClient.h"
#include "services/GameServicesIds.h"

#include <initializer_list>
#include <utility>

namespace Tandeo {

namespace {

using Ids = GameServicesIds;

GameServicesManager::ProfileLevels& Levels()
{
    static GameServicesManager::ProfileLevels levels;
    return levels;
}

std::unique_ptr<platform::GameServicesClient>& ClientSlot()
{
    static std::unique_ptr<platform::GameServicesClient> client;
    return client;
}

// A level the profile has not handed over yet reads as 1, which posts a score of 0 and no achievement
// beyond the first.
int LevelOf(const std::function<int()>& level, const char* operation)
{
    if (level)
        return level();
    engine::Log::Warning(std::string("[GameServicesManager] ") + operation + "(): the profile's levels are not set");
    return 1;
}

void PostScore(const char* leaderboard, int level)
{
    GameServicesManager::Client().ReportScore(level - 1, Ids::Id(leaderboard), [](bool) { });
}

using Chain = std::initializer_list<std::pair<int, const char*>>;

void UnlockUpTo(int level, Chain chain)
{
    for (const auto& [threshold, key] : chain) {
        if (level < threshold)
            return;
        GameServicesManager::Client().UnlockAchievement(Ids::Id(key), nullptr);
    }
}

} // namespace

void GameServicesManager::SetProfileLevels(ProfileLevels levels) { Levels() = std::move(levels); }

platform::GameServicesClient& GameServicesManager::Client()
{
    auto& client = ClientSlot();
    if (!client)
        client = std::make_unique<platform::DesktopGameServicesClient>();
    return *client;
}

void GameServicesManager::SetClient(std::unique_ptr<platform::GameServicesClient> client) { ClientSlot() = std::move(client); }

void GameServicesManager::PostLeaderboardClassic() { PostScore(Ids::leaderboard_classic, LevelOf(Levels().Classic, "PostLeaderboardClassic")); }
void GameServicesManager::PostLeaderboardSurvival() { PostScore(Ids::leaderboard_survival, LevelOf(Levels().Survival, "PostLeaderboardSurvival")); }
void GameServicesManager::PostLeaderboardChallenge()
{
    PostScore(Ids::leaderboard_challenge, LevelOf(Levels().Challenge, "PostLeaderboardChallenge"));
}

void GameServicesManager::PostAchievementClassic()
{
    const int level = LevelOf(Levels().Classic, "PostAchievementClassic");
    if (level >= 100) {
        UnlockUpTo(level, { { 100, Ids::achievement_classic_100 }, { 150, Ids::achievement_classic_150 }, { 200, Ids::achievement_classic_200 },
                              { 250, Ids::achievement_classic_250 }, { 300, Ids::achievement_classic_300 }, { 500, Ids::achievement_classic_500 },
                              { 1000, Ids::achievement_classic_1000 }, { 2000, Ids::achievement_classic_2000 }, { 3000, Ids::achievement_classic_3000 } });
        return;
    }
    UnlockUpTo(level, { { 1, Ids::achievement_classic_1 }, { 2, Ids::achievement_classic_2 }, { 4, Ids::achievement_classic_4 },
                          { 6, Ids::achievement_classic_6 }, { 8, Ids::achievement_classic_8 }, { 10, Ids::achievement_classic_10 },
                          { 12, Ids::achievement_classic_12 }, { 14, Ids::achievement_classic_14 }, { 16, Ids::achievement_classic_16 },
                          { 18, Ids::achievement_classic_18 }, { 20, Ids::achievement_classic_20 }, { 22, Ids::achievement_classic_22 },
                          { 24, Ids::achievement_classic_24 }, { 26, Ids::achievement_classic_26 }, { 28, Ids::achievement_classic_28 },
                          { 30, Ids::achievement_classic_30 }, { 50, Ids::achievement_classic_50 }, { 70, Ids::achievement_classic_70 } });
}

void GameServicesManager::PostAchievementSurvival()
{
    const int level = LevelOf(Levels().Survival, "PostAchievementSurvival");
    if (level >= 100) {
        UnlockUpTo(level, { { 100, Ids::achievement_survival_100 }, { 150, Ids::achievement_survival_150 }, { 200, Ids::achievement_survival_200 },
                              { 300, Ids::achievement_survival_300 }, { 500, Ids::achievement_survival_500 }, { 1000, Ids::achievement_survival_1000 },
                              { 2000, Ids::achievement_survival_2000 } });
        return;
    }
    UnlockUpTo(level, { { 1, Ids::achievement_survival_1 }, { 2, Ids::achievement_survival_2 }, { 4, Ids::achievement_survival_4 },
                          { 6, Ids::achievement_survival_6 }, { 8, Ids::achievement_survival_8 }, { 10, Ids::achievement_survival_10 },
                          { 12, Ids::achievement_survival_12 }, { 14, Ids::achievement_survival_14 }, { 16, Ids::achievement_survival_16 },
                          { 18, Ids::achievement_survival_18 }, { 20, Ids::achievement_survival_20 }, { 30, Ids::achievement_survival_30 },
                          { 50, Ids::achievement_survival_50 }, { 70, Ids::achievement_survival_70 } });
}

void GameServicesManager::PostAchievementChallenge()
{
    const int level = LevelOf(Levels().Challenge, "PostAchievementChallenge");
    if (level >= 501) {
        UnlockUpTo(level, { { 501, Ids::achievement_challenge_1005 }, { 526, Ids::achievement_challenge_1055 }, { 551, Ids::achievement_challenge_1105 },
                              { 576, Ids::achievement_challenge_1155 }, { 601, Ids::achievement_challenge_1205 }, { 626, Ids::achievement_challenge_1255 },
                              { 651, Ids::achievement_challenge_1305 }, { 676, Ids::achievement_challenge_1355 }, { 701, Ids::achievement_challenge_1405 },
                              { 726, Ids::achievement_challenge_1455 }, { 751, Ids::achievement_challenge_1505 }, { 776, Ids::achievement_challenge_1555 },
                              { 801, Ids::achievement_challenge_1605 }, { 826, Ids::achievement_challenge_1655 }, { 851, Ids::achievement_challenge_1705 },
                              { 876, Ids::achievement_challenge_1755 }, { 901, Ids::achievement_challenge_1805 } });
        return;
    }
    UnlockUpTo(level, { { 2, Ids::achievement_challenge_11 }, { 6, Ids::achievement_challenge_15 }, { 26, Ids::achievement_challenge_55 },
                          { 51, Ids::achievement_challenge_105 }, { 76, Ids::achievement_challenge_155 }, { 101, Ids::achievement_challenge_205 },
                          { 126, Ids::achievement_challenge_255 }, { 151, Ids::achievement_challenge_305 }, { 176, Ids::achievement_challenge_355 },
                          { 201, Ids::achievement_challenge_405 }, { 226, Ids::achievement_challenge_455 }, { 251, Ids::achievement_challenge_505 },
                          { 276, Ids::achievement_challenge_555 }, { 301, Ids::achievement_challenge_605 }, { 326, Ids::achievement_challenge_655 },
                          { 351, Ids::achievement_challenge_705 }, { 376, Ids::achievement_challenge_755 }, { 401, Ids::achievement_challenge_805 },
                          { 426, Ids::achievement_challenge_855 }, { 451, Ids::achievement_challenge_905 }, { 476, Ids::achievement_challenge_955 } });
}

} // namespace Tandeo
