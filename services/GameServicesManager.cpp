/*
 * Translates profile state and game events into calls on the platform's game-services client. The
 * profile hands over callbacks, which are kept in function-local statics and called anew at each
 * post, so a post reads the level of that moment. Level and item posts walk a threshold chain and
 * unlock each key reached, while use, gift and play posts add one step to a group of keys. Role
 * keys pass through GameServicesIds::Id() before they reach the client. The show methods check the
 * sign-in first; posts go straight to the client.
 */
#include "services/GameServicesManager.h"

#include "engine/Log.h"
#include "services/GameServicesIds.h"

#include <initializer_list>
#include <utility>

namespace Tandeo {

namespace {

using Ids = GameServicesIds;

// A function-local static is built on first use, so a setter called during the static
// initialization of another source file still finds a constructed object. Items() and
// RestoreHook() work the same way.
GameServicesManager::ProfileLevels& Levels()
{
    static GameServicesManager::ProfileLevels levels;
    return levels;
}

GameServicesManager::ProfileItems& Items()
{
    static GameServicesManager::ProfileItems items;
    return items;
}

GameServicesManager::Restore& RestoreHook()
{
    static GameServicesManager::Restore restore;
    return restore;
}

// EItemId values of the items with use achievements.
constexpr int ITEM_ROCKET_B1 = 12;
constexpr int ITEM_ROCKET_G2 = 22;
constexpr int ITEM_HOURGLASS = 32;

// A level the profile has not handed over yet reads as 1, which posts a score of 0 and no achievement
// beyond the first.
int LevelOf(const std::function<int()>& level, const char* operation)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    if (level)
        return level();
    engine::Log::Warning(std::string("[GameServicesManager] ") + operation + "(): the profile's levels are not set");
    return 1;
}

// Level 1 posts 0 and level 26 posts 25. The result callback is empty, so a post that fails is
// neither reported nor repeated from here.
void PostScore(const char* leaderboard, int level)
{
    if (GameServicesManager::CHEAT_DISABLE_LEADERBOARD)
        return;
    platform::GameServicesClient::Current().ReportScore(level - 1, Ids::Id(leaderboard), [](bool) { });
}

using Chain = std::initializer_list<std::pair<int, const char*>>;

// Nothing here remembers what is already unlocked, so the same key is sent again on each post that
// reaches it.
void Unlock(const char* key)
{
    if (!GameServicesManager::CHEAT_DISABLE_ACHIVEMENT)
        platform::GameServicesClient::Current().UnlockAchievement(Ids::Id(key), nullptr);
}

// Each key gets its own call with a step of 1, so a single event moves all tiers in the list.
// Unlike unlocks, steps add up: calling this twice for one event counts it twice.
void IncrementEach(std::initializer_list<const char*> keys)
{
    if (GameServicesManager::CHEAT_DISABLE_ACHIVEMENT)
        return;
    for (const char* key : keys)
        platform::GameServicesClient::Current().IncrementAchievement(Ids::Id(key), 1, [](bool) { });
}

// The chain must be sorted by rising threshold, because the walk stops at the first one not
// reached. Level 5 against 1, 2, 4, 6 unlocks three keys and returns at 6.
void UnlockUpTo(int level, Chain chain)
{
    for (const auto& [threshold, key] : chain) {
        if (level < threshold)
            return;
        Unlock(key);
    }
}

// An item level the profile has not handed over reads as 0: nothing to unlock.
int ItemLevel(const std::function<int()>& level) { return level ? level() : 0; }

// Runs `show` now or from the sign-in callback, so it must own whatever it captures. If the
// sign-in fails, `show` is dropped and the caller is not told.
void ShowWhenSignedIn(std::function<void(platform::GameServicesClient&)> show)
{
    auto& client = platform::GameServicesClient::Current();
    if (client.IsSignedIn())
        return show(client);
    // The first argument is false for the interactive sign-in; Init() passes true for the silent
    // one. The callback asks for the current client again instead of holding on to the reference
    // above.
    client.SignIn(false, [show = std::move(show)](bool success) {
        if (success)
            show(platform::GameServicesClient::Current());
    });
}

// One leaderboard, or every one when the id is empty.
void ShowLeaderboards(std::string id)
{
    ShowWhenSignedIn([id = std::move(id)](platform::GameServicesClient& client) { client.ShowLeaderboards(id); });
}

} // namespace

// The sources are replaced as a set: a member left empty in the new struct is empty afterwards,
// even if it was set before.
void GameServicesManager::SetProfileLevels(ProfileLevels levels) { Levels() = std::move(levels); }

// Also replaces the whole set. The next purchase post calls the new sources, as no level is
// cached.
void GameServicesManager::SetProfileItems(ProfileItems items) { Items() = std::move(items); }

// The hook is read when the sign-in of Init() answers, so it has to be set before that moment to
// take part in the restore.
void GameServicesManager::SetRestore(Restore restore) { RestoreHook() = std::move(restore); }

// The client is initialized and activated before the sign-in is requested. `onComplete` moves into
// the callback, since the answer may come after this method has returned.
void GameServicesManager::Init(std::function<void()> onComplete)
{
    auto& client = platform::GameServicesClient::Current();
    client.Initialize();
    client.Activate();
    client.SetDebugLog(false);
    // The result is ignored on purpose of the flow: a refused sign-in reaches `onComplete` just as
    // a successful one does.
    client.SignIn(true, [onComplete = std::move(onComplete)](bool) {
        const Restore& restore = RestoreHook();
        // Achievements are requested only if the flag callback exists, answers true and there is a
        // receiver for the result. The order matters, as an empty flag callback must not be
        // called.
        if (restore.IsLoadProfileFromAchievement && restore.IsLoadProfileFromAchievement() && restore.OnLoaded)
            platform::GameServicesClient::Current().LoadAchievements(restore.OnLoaded);
        if (onComplete)
            onComplete();
    });
}

// The level is read during the call, so the profile has to advance before this runs for a finished
// level to count: level 8 posts 7.
void GameServicesManager::PostLeaderboardClassic() { PostScore(Ids::leaderboard_classic, LevelOf(Levels().Classic, "PostLeaderboardClassic")); }
void GameServicesManager::PostLeaderboardSurvival() { PostScore(Ids::leaderboard_survival, LevelOf(Levels().Survival, "PostLeaderboardSurvival")); }
void GameServicesManager::PostLeaderboardChallenge()
{
    PostScore(Ids::leaderboard_challenge, LevelOf(Levels().Challenge, "PostLeaderboardChallenge"));
}

// Two chains keep the number of calls down: from level 100 on at most nine unlocks are sent,
// without the eighteen lower ones. Level 160 sends 100 and 150 and stops at 200.
void GameServicesManager::PostAchievementClassic()
{
    const int level = LevelOf(Levels().Classic, "PostAchievementClassic");
    // This bound has to match the first threshold of the upper chain. If it were raised alone, a
    // level between the two would walk the lower chain and miss the 100 key.
    if (level >= 100) {
        UnlockUpTo(level, { { 100, Ids::achievement_classic_100 }, { 150, Ids::achievement_classic_150 }, { 200, Ids::achievement_classic_200 },
                              { 250, Ids::achievement_classic_250 }, { 300, Ids::achievement_classic_300 }, { 500, Ids::achievement_classic_500 },
                              { 1000, Ids::achievement_classic_1000 }, { 2000, Ids::achievement_classic_2000 }, { 3000, Ids::achievement_classic_3000 } });
        return;
    }
    // Serves levels below 100. Level 7 unlocks 1, 2, 4 and 6, then stops at 8.
    UnlockUpTo(level, { { 1, Ids::achievement_classic_1 }, { 2, Ids::achievement_classic_2 }, { 4, Ids::achievement_classic_4 },
                          { 6, Ids::achievement_classic_6 }, { 8, Ids::achievement_classic_8 }, { 10, Ids::achievement_classic_10 },
                          { 12, Ids::achievement_classic_12 }, { 14, Ids::achievement_classic_14 }, { 16, Ids::achievement_classic_16 },
                          { 18, Ids::achievement_classic_18 }, { 20, Ids::achievement_classic_20 }, { 22, Ids::achievement_classic_22 },
                          { 24, Ids::achievement_classic_24 }, { 26, Ids::achievement_classic_26 }, { 28, Ids::achievement_classic_28 },
                          { 30, Ids::achievement_classic_30 }, { 50, Ids::achievement_classic_50 }, { 70, Ids::achievement_classic_70 } });
}

// Splits at 100 like the classic post, with seven keys above and fourteen below. Level 250 sends
// 100, 150 and 200 and stops at 300.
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

// Thresholds are the next level to play, one more than the levels completed: 501 stands for 500
// completed. The upper chain holds seventeen keys and the lower one twenty-one.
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
    // Unlike the classic and survival chains this one starts at 2, so level 1 unlocks nothing.
    // Level 60 unlocks 11, 15, 55 and 105 and stops at the threshold 76.
    UnlockUpTo(level, { { 2, Ids::achievement_challenge_11 }, { 6, Ids::achievement_challenge_15 }, { 26, Ids::achievement_challenge_55 },
                          { 51, Ids::achievement_challenge_105 }, { 76, Ids::achievement_challenge_155 }, { 101, Ids::achievement_challenge_205 },
                          { 126, Ids::achievement_challenge_255 }, { 151, Ids::achievement_challenge_305 }, { 176, Ids::achievement_challenge_355 },
                          { 201, Ids::achievement_challenge_405 }, { 226, Ids::achievement_challenge_455 }, { 251, Ids::achievement_challenge_505 },
                          { 276, Ids::achievement_challenge_555 }, { 301, Ids::achievement_challenge_605 }, { 326, Ids::achievement_challenge_655 },
                          { 351, Ids::achievement_challenge_705 }, { 376, Ids::achievement_challenge_755 }, { 401, Ids::achievement_challenge_805 },
                          { 426, Ids::achievement_challenge_855 }, { 451, Ids::achievement_challenge_905 }, { 476, Ids::achievement_challenge_955 } });
}

// Checks all four items whatever was bought, using the levels the profile reports now. It has to
// run after the purchase is recorded, or the newly reached key is not sent until the next
// purchase.
void GameServicesManager::PostAchievementBuyItem(int)
{
    const ProfileItems& items = Items();
    UnlockUpTo(ItemLevel(items.Stopwatch), { { 1, Ids::achievement_small_stopwatch }, { 2, Ids::achievement_medium_stopwatch },
                                               { 3, Ids::achievement_large_stopwatch } });
    UnlockUpTo(ItemLevel(items.HourglassLicense), { { 1, Ids::achievement_primary_hourglass_license },
                                                      { 2, Ids::achievement_intermediate_hourglass_license },
                                                      { 3, Ids::achievement_advanced_hourglass_license },
                                                      { 4, Ids::achievement_master_hourglass_license } });
    UnlockUpTo(ItemLevel(items.RocketB1License), { { 1, Ids::achievement_primary_rocket_b1_license },
                                                     { 2, Ids::achievement_intermediate_rocket_b1_license },
                                                     { 3, Ids::achievement_advanced_rocket_b1_license },
                                                     { 4, Ids::achievement_master_rocket_b1_license } });
    UnlockUpTo(ItemLevel(items.RocketG2License), { { 1, Ids::achievement_primary_rocket_g2_license },
                                                     { 2, Ids::achievement_intermediate_rocket_g2_license },
                                                     { 3, Ids::achievement_advanced_rocket_g2_license },
                                                     { 4, Ids::achievement_master_rocket_g2_license } });
}

// Every call counts as one use, so it belongs once after each use of an item.
void GameServicesManager::PostAchievementUseItem(int id)
{
    switch (id) {
    case ITEM_ROCKET_B1:
        return IncrementEach({ Ids::achievement_rocket_b1_master_10, Ids::achievement_rocket_b1_master_50,
            Ids::achievement_rocket_b1_master_100, Ids::achievement_rocket_b1_master_500 });
    case ITEM_ROCKET_G2:
        return IncrementEach({ Ids::achievement_rocket_g2_master_10, Ids::achievement_rocket_g2_master_50,
            Ids::achievement_rocket_g2_master_100, Ids::achievement_rocket_g2_master_500 });
    case ITEM_HOURGLASS:
        return IncrementEach({ Ids::achievement_hourglass_master_10, Ids::achievement_hourglass_master_50,
            Ids::achievement_hourglass_master_100, Ids::achievement_hourglass_master_500 });
    // An item without use achievements is an ordinary case, so it passes without a warning.
    default:
        return;
    }
}

// Call once per gift. Repeating the unlock sends the same request again, while each repeated
// increment adds another step.
void GameServicesManager::PostAchievementFreeGift()
{
    Unlock(Ids::achievement_free_gift_hunter_1);
    IncrementEach({ Ids::achievement_free_gift_hunter_2, Ids::achievement_free_gift_hunter_3, Ids::achievement_free_gift_hunter_10,
        Ids::achievement_free_gift_hunter_20, Ids::achievement_free_gift_hunter_50, Ids::achievement_free_gift_hunter_100 });
}

// Follows the free-gift pattern: the first tier is unlocked outright and the eight larger ones
// each gain a step per call.
void GameServicesManager::PostAchievementPlay()
{
    Unlock(Ids::achievement_real_gamer_1);
    IncrementEach({ Ids::achievement_real_gamer_10, Ids::achievement_real_gamer_50, Ids::achievement_real_gamer_100,
        Ids::achievement_real_gamer_200, Ids::achievement_real_gamer_500, Ids::achievement_real_gamer_1000,
        Ids::achievement_real_gamer_2000, Ids::achievement_real_gamer_3000 });
}

void GameServicesManager::ShowAchievement()
{
    ShowWhenSignedIn([](platform::GameServicesClient& client) { client.ShowAchievements(); });
}

void GameServicesManager::ShowLeaderboard() { ShowLeaderboards(""); }

// The id is resolved before the sign-in check and handed on as an owned string, so it is still
// there when an interactive sign-in answers later.
void GameServicesManager::ShowLeaderboardClassic() { ShowLeaderboards(Ids::Id(Ids::leaderboard_classic)); }

void GameServicesManager::ShowLeaderboardSurvival() { ShowLeaderboards(Ids::Id(Ids::leaderboard_survival)); }

void GameServicesManager::ShowLeaderboardChallenge() { ShowLeaderboards(Ids::Id(Ids::leaderboard_challenge)); }

} // namespace Tandeo
