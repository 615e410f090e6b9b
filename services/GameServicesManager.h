#pragma once
#include "platform/GameServicesClient.h"

#include <functional>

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
    // The owned item levels, for the item achievements; handed over the same way.
    struct ProfileItems {
        std::function<int()> Stopwatch;
        std::function<int()> HourglassLicense;
        std::function<int()> RocketB1License;
        std::function<int()> RocketG2License;
    };
    static void SetProfileItems(ProfileItems items);
    // The restore of progress from achievements and the profile flag that asks for it.
    struct Restore {
        std::function<bool()> IsLoadProfileFromAchievement;
        platform::GameServicesClient::OnAchievements OnLoaded;
    };
    static void SetRestore(Restore restore);

    // Sets the client up and signs in silently. Whatever the answer: asks for the achievements when the
    // profile wants its progress restored, then runs `onComplete` without waiting for them.
    static void Init(std::function<void()> onComplete);

    // The level minus 1, the number of levels completed, as the mode's leaderboard score.
    static void PostLeaderboardClassic();
    static void PostLeaderboardSurvival();
    static void PostLeaderboardChallenge();
    // Unlocks the mode's level achievements reached, in rising order.
    static void PostAchievementClassic();
    static void PostAchievementSurvival();
    static void PostAchievementChallenge();
    // Every item's level achievements reached; the id is not looked at.
    static void PostAchievementBuyItem(int id);
    // One step on the use achievements of a pair rocket, group rocket or hourglass (EItemId values);
    // any other item has none.
    static void PostAchievementUseItem(int id);
    static void PostAchievementFreeGift();
    static void PostAchievementPlay();

    // At once when signed in, else after an interactive sign-in that succeeds.
    static void ShowAchievement();
    static void ShowLeaderboard();
    static void ShowLeaderboardClassic();
    static void ShowLeaderboardSurvival();
    static void ShowLeaderboardChallenge();

    // Raised by the restore from achievements; the main menu lowers it when it has redrawn.
    static inline bool IsHasChangeProfile { false };
    // Flipped by the developer mode: while set, leaderboard scores and achievements are not posted.
    static inline bool CHEAT_DISABLE_LEADERBOARD { false };
    static inline bool CHEAT_DISABLE_ACHIVEMENT { false };
};

} // namespace Tandeo
