#pragma once
#include "platform/GameServicesClient.h"

#include <functional>
#include <memory>

namespace Tandeo {

// The game's posts to the game service: leaderboard scores and level achievements. Posts are
// fire-and-forget; the game plays the same whether the player is signed in or not.
class GameServicesManager {
public:
    // The profile's levels (the next level to play in each mode), handed over by the profile, which lives
    // in a layer this one cannot reach.
    struct ProfileLevels {
        std::function<int()> Classic;
        std::function<int()> Survival;
        std::function<int()> Challenge;
    };
    static void SetProfileLevels(ProfileLevels levels);

    // The desktop client unless another was set.
    static platform::GameServicesClient& Client();
    static void SetClient(std::unique_ptr<platform::GameServicesClient> client);

    // The level minus 1, the number of levels completed, as the mode's leaderboard score.
    static void PostLeaderboardClassic();
    static void PostLeaderboardSurvival();
    static void PostLeaderboardChallenge();
    // Unlocks the mode's level achievements reached, in rising order.
    static void PostAchievementClassic();
    static void PostAchievementSurvival();
    static void PostAchievementChallenge();

    // Raised by the restore from achievements; the main menu lowers it when it has redrawn.
    static inline bool IsHasChangeProfile { false };
    // Flipped by the developer mode; posting goes on whatever they hold.
    static inline bool CHEAT_DISABLE_LEADERBOARD { false };
    static inline bool CHEAT_DISABLE_ACHIVEMENT { false };
};

} // namespace Tandeo
