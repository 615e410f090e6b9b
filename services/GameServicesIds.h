/*
 * Holds the compile-time role keys that GameServicesManager posts with, and declares the lookup
 * that turns one into an id. Each constant's value equals its name, and that same string is the
 * JSON key the configuration asset has to use. Because an unknown role falls back to itself, a key
 * spelt differently in the two places raises no error and travels on as the id, so both must
 * change together. A new level achievement also needs an entry in the manager's threshold chains,
 * since the posts walk those lists and not this class.
 */
#pragma once
#include <string>
#include <string_view>

namespace Tandeo {

// The role keys of the game service's leaderboards and achievements. The ids behind them belong to the
// game-services account: they are read from the configuration asset "Configs/GameServicesIds" (role key to
// id), and a role the configuration lacks stands for itself.
class GameServicesIds {
public:
    // PostLeaderboardClassic() and ShowLeaderboardClassic() both resolve this key, so scores go to
    // the same board that is shown.
    static constexpr const char* leaderboard_classic = "leaderboard_classic";
    static constexpr const char* leaderboard_survival = "leaderboard_survival";
    // Challenge scores count levels, not the numbers in the challenge achievement names: level 26
    // posts 25, while the achievement unlocked there is achievement_challenge_55.
    static constexpr const char* leaderboard_challenge = "leaderboard_challenge";
    // From here to achievement_classic_3000 the number in the name is the classic level that
    // unlocks the key, as paired in PostAchievementClassic(). This one needs level 1 only, so any
    // classic post unlocks it while the level is below 100.
    static constexpr const char* achievement_classic_1 = "achievement_classic_1";
    static constexpr const char* achievement_classic_2 = "achievement_classic_2";
    static constexpr const char* achievement_classic_4 = "achievement_classic_4";
    static constexpr const char* achievement_classic_6 = "achievement_classic_6";
    static constexpr const char* achievement_classic_8 = "achievement_classic_8";
    static constexpr const char* achievement_classic_10 = "achievement_classic_10";
    static constexpr const char* achievement_classic_12 = "achievement_classic_12";
    static constexpr const char* achievement_classic_14 = "achievement_classic_14";
    static constexpr const char* achievement_classic_16 = "achievement_classic_16";
    static constexpr const char* achievement_classic_18 = "achievement_classic_18";
    static constexpr const char* achievement_classic_20 = "achievement_classic_20";
    static constexpr const char* achievement_classic_22 = "achievement_classic_22";
    static constexpr const char* achievement_classic_24 = "achievement_classic_24";
    static constexpr const char* achievement_classic_26 = "achievement_classic_26";
    static constexpr const char* achievement_classic_28 = "achievement_classic_28";
    // The steps of 2 end here. A profile at level 40 has this as its latest key, because the next
    // one asks for level 50.
    static constexpr const char* achievement_classic_30 = "achievement_classic_30";
    static constexpr const char* achievement_classic_50 = "achievement_classic_50";
    // Last key of the lower classic chain: levels 70 to 99 all end here.
    static constexpr const char* achievement_classic_70 = "achievement_classic_70";
    // First key of the upper classic chain. From level 100 on a post starts with this key and does
    // not send the lower ones again.
    static constexpr const char* achievement_classic_100 = "achievement_classic_100";
    static constexpr const char* achievement_classic_150 = "achievement_classic_150";
    static constexpr const char* achievement_classic_200 = "achievement_classic_200";
    // Classic has a key at 250; the survival keys go from 200 straight to 300.
    static constexpr const char* achievement_classic_250 = "achievement_classic_250";
    static constexpr const char* achievement_classic_300 = "achievement_classic_300";
    static constexpr const char* achievement_classic_500 = "achievement_classic_500";
    static constexpr const char* achievement_classic_1000 = "achievement_classic_1000";
    static constexpr const char* achievement_classic_2000 = "achievement_classic_2000";
    // The highest classic threshold. A post at level 3000 or above sends all nine keys from 100 up
    // to this one.
    static constexpr const char* achievement_classic_3000 = "achievement_classic_3000";
    // The survival names also carry their unlock level, compared with the survival level in
    // PostAchievementSurvival().
    static constexpr const char* achievement_survival_1 = "achievement_survival_1";
    static constexpr const char* achievement_survival_2 = "achievement_survival_2";
    static constexpr const char* achievement_survival_4 = "achievement_survival_4";
    static constexpr const char* achievement_survival_6 = "achievement_survival_6";
    static constexpr const char* achievement_survival_8 = "achievement_survival_8";
    static constexpr const char* achievement_survival_10 = "achievement_survival_10";
    static constexpr const char* achievement_survival_12 = "achievement_survival_12";
    static constexpr const char* achievement_survival_14 = "achievement_survival_14";
    static constexpr const char* achievement_survival_16 = "achievement_survival_16";
    static constexpr const char* achievement_survival_18 = "achievement_survival_18";
    // After this key the survival set jumps to 30; the steps from 22 to 28 exist for classic only.
    static constexpr const char* achievement_survival_20 = "achievement_survival_20";
    static constexpr const char* achievement_survival_30 = "achievement_survival_30";
    static constexpr const char* achievement_survival_50 = "achievement_survival_50";
    static constexpr const char* achievement_survival_70 = "achievement_survival_70";
    // Survival splits at level 100 as classic does: level 99 ends at achievement_survival_70, and
    // level 100 posts this key alone.
    static constexpr const char* achievement_survival_100 = "achievement_survival_100";
    static constexpr const char* achievement_survival_150 = "achievement_survival_150";
    static constexpr const char* achievement_survival_200 = "achievement_survival_200";
    static constexpr const char* achievement_survival_300 = "achievement_survival_300";
    static constexpr const char* achievement_survival_500 = "achievement_survival_500";
    static constexpr const char* achievement_survival_1000 = "achievement_survival_1000";
    // The highest survival threshold; levels beyond 2000 add no key.
    static constexpr const char* achievement_survival_2000 = "achievement_survival_2000";
    // The number in a challenge name is not a level. This key unlocks at challenge level 2, after
    // one completed level, and it does not follow the formula that fits the challenge keys below.
    static constexpr const char* achievement_challenge_11 = "achievement_challenge_11";
    // From here to achievement_challenge_1805 the number is twice the completed levels plus 5.
    // Level 6 means 5 completed, and 2 * 5 + 5 = 15. Read backwards, the unlock level is (number -
    // 5) / 2 + 1.
    static constexpr const char* achievement_challenge_15 = "achievement_challenge_15";
    // From this key on the names rise by 50, which is 25 levels: 55 unlocks at level 26, 105 at
    // level 51 and 155 at level 76.
    static constexpr const char* achievement_challenge_55 = "achievement_challenge_55";
    static constexpr const char* achievement_challenge_105 = "achievement_challenge_105";
    static constexpr const char* achievement_challenge_155 = "achievement_challenge_155";
    static constexpr const char* achievement_challenge_205 = "achievement_challenge_205";
    static constexpr const char* achievement_challenge_255 = "achievement_challenge_255";
    static constexpr const char* achievement_challenge_305 = "achievement_challenge_305";
    static constexpr const char* achievement_challenge_355 = "achievement_challenge_355";
    static constexpr const char* achievement_challenge_405 = "achievement_challenge_405";
    static constexpr const char* achievement_challenge_455 = "achievement_challenge_455";
    static constexpr const char* achievement_challenge_505 = "achievement_challenge_505";
    static constexpr const char* achievement_challenge_555 = "achievement_challenge_555";
    static constexpr const char* achievement_challenge_605 = "achievement_challenge_605";
    static constexpr const char* achievement_challenge_655 = "achievement_challenge_655";
    static constexpr const char* achievement_challenge_705 = "achievement_challenge_705";
    static constexpr const char* achievement_challenge_755 = "achievement_challenge_755";
    static constexpr const char* achievement_challenge_805 = "achievement_challenge_805";
    static constexpr const char* achievement_challenge_855 = "achievement_challenge_855";
    static constexpr const char* achievement_challenge_905 = "achievement_challenge_905";
    // Unlocks at (955 - 5) / 2 + 1 = 476 and closes the lower challenge chain, so levels 476 to
    // 500 end here.
    static constexpr const char* achievement_challenge_955 = "achievement_challenge_955";
    // Unlocks at (1005 - 5) / 2 + 1 = 501, which is also the level where
    // PostAchievementChallenge() changes to its upper chain.
    static constexpr const char* achievement_challenge_1005 = "achievement_challenge_1005";
    static constexpr const char* achievement_challenge_1055 = "achievement_challenge_1055";
    static constexpr const char* achievement_challenge_1105 = "achievement_challenge_1105";
    static constexpr const char* achievement_challenge_1155 = "achievement_challenge_1155";
    static constexpr const char* achievement_challenge_1205 = "achievement_challenge_1205";
    static constexpr const char* achievement_challenge_1255 = "achievement_challenge_1255";
    static constexpr const char* achievement_challenge_1305 = "achievement_challenge_1305";
    static constexpr const char* achievement_challenge_1355 = "achievement_challenge_1355";
    static constexpr const char* achievement_challenge_1405 = "achievement_challenge_1405";
    static constexpr const char* achievement_challenge_1455 = "achievement_challenge_1455";
    static constexpr const char* achievement_challenge_1505 = "achievement_challenge_1505";
    static constexpr const char* achievement_challenge_1555 = "achievement_challenge_1555";
    static constexpr const char* achievement_challenge_1605 = "achievement_challenge_1605";
    static constexpr const char* achievement_challenge_1655 = "achievement_challenge_1655";
    static constexpr const char* achievement_challenge_1705 = "achievement_challenge_1705";
    static constexpr const char* achievement_challenge_1755 = "achievement_challenge_1755";
    // Unlocks at (1805 - 5) / 2 + 1 = 901, the highest challenge threshold.
    static constexpr const char* achievement_challenge_1805 = "achievement_challenge_1805";
    // The stopwatch keys stand for owned levels 1, 2 and 3. They are cumulative: a stopwatch at
    // level 2 unlocks the small and the medium key.
    static constexpr const char* achievement_small_stopwatch = "achievement_small_stopwatch";
    static constexpr const char* achievement_medium_stopwatch = "achievement_medium_stopwatch";
    static constexpr const char* achievement_large_stopwatch = "achievement_large_stopwatch";
    // License keys come in four grades for owned levels 1 to 4: primary, intermediate, advanced
    // and master. Level 3 unlocks the first three.
    static constexpr const char* achievement_primary_hourglass_license = "achievement_primary_hourglass_license";
    static constexpr const char* achievement_intermediate_hourglass_license = "achievement_intermediate_hourglass_license";
    static constexpr const char* achievement_advanced_hourglass_license = "achievement_advanced_hourglass_license";
    static constexpr const char* achievement_master_hourglass_license = "achievement_master_hourglass_license";
    // Graded like the hourglass license, but against the RocketB1License level, so one license can
    // advance without the others.
    static constexpr const char* achievement_primary_rocket_b1_license = "achievement_primary_rocket_b1_license";
    static constexpr const char* achievement_intermediate_rocket_b1_license = "achievement_intermediate_rocket_b1_license";
    static constexpr const char* achievement_advanced_rocket_b1_license = "achievement_advanced_rocket_b1_license";
    static constexpr const char* achievement_master_rocket_b1_license = "achievement_master_rocket_b1_license";
    // Same four grades, read from the RocketG2License level.
    static constexpr const char* achievement_primary_rocket_g2_license = "achievement_primary_rocket_g2_license";
    static constexpr const char* achievement_intermediate_rocket_g2_license = "achievement_intermediate_rocket_g2_license";
    static constexpr const char* achievement_advanced_rocket_g2_license = "achievement_advanced_rocket_g2_license";
    static constexpr const char* achievement_master_rocket_g2_license = "achievement_master_rocket_g2_license";
    // Use counters, not to be confused with the master license keys, which depend on a level. Each
    // use adds 1 to all four tiers at once, and the manager passes no target count along with the
    // step.
    static constexpr const char* achievement_rocket_b1_master_10 = "achievement_rocket_b1_master_10";
    static constexpr const char* achievement_rocket_b1_master_50 = "achievement_rocket_b1_master_50";
    static constexpr const char* achievement_rocket_b1_master_100 = "achievement_rocket_b1_master_100";
    static constexpr const char* achievement_rocket_b1_master_500 = "achievement_rocket_b1_master_500";
    // Stepped on each use of the item whose id is ITEM_ROCKET_G2 in the manager.
    static constexpr const char* achievement_rocket_g2_master_10 = "achievement_rocket_g2_master_10";
    static constexpr const char* achievement_rocket_g2_master_50 = "achievement_rocket_g2_master_50";
    static constexpr const char* achievement_rocket_g2_master_100 = "achievement_rocket_g2_master_100";
    static constexpr const char* achievement_rocket_g2_master_500 = "achievement_rocket_g2_master_500";
    // Stepped on each use of the item whose id is ITEM_HOURGLASS in the manager.
    static constexpr const char* achievement_hourglass_master_10 = "achievement_hourglass_master_10";
    static constexpr const char* achievement_hourglass_master_50 = "achievement_hourglass_master_50";
    static constexpr const char* achievement_hourglass_master_100 = "achievement_hourglass_master_100";
    static constexpr const char* achievement_hourglass_master_500 = "achievement_hourglass_master_500";
    // Unlocked outright by a free gift, whereas the other gift keys are incremented. Moving it
    // into the incremented list would change which client call it gets.
    static constexpr const char* achievement_free_gift_hunter_1 = "achievement_free_gift_hunter_1";
    // From here to achievement_free_gift_hunter_100 each free gift adds one step to every key.
    static constexpr const char* achievement_free_gift_hunter_2 = "achievement_free_gift_hunter_2";
    static constexpr const char* achievement_free_gift_hunter_3 = "achievement_free_gift_hunter_3";
    static constexpr const char* achievement_free_gift_hunter_10 = "achievement_free_gift_hunter_10";
    static constexpr const char* achievement_free_gift_hunter_20 = "achievement_free_gift_hunter_20";
    static constexpr const char* achievement_free_gift_hunter_50 = "achievement_free_gift_hunter_50";
    static constexpr const char* achievement_free_gift_hunter_100 = "achievement_free_gift_hunter_100";
    // Unlocked outright by PostAchievementPlay(); the larger real_gamer keys only receive steps.
    static constexpr const char* achievement_real_gamer_1 = "achievement_real_gamer_1";
    // This key and the ones up to 3000 advance together, one step per call of
    // PostAchievementPlay().
    static constexpr const char* achievement_real_gamer_10 = "achievement_real_gamer_10";
    static constexpr const char* achievement_real_gamer_50 = "achievement_real_gamer_50";
    static constexpr const char* achievement_real_gamer_100 = "achievement_real_gamer_100";
    static constexpr const char* achievement_real_gamer_200 = "achievement_real_gamer_200";
    static constexpr const char* achievement_real_gamer_500 = "achievement_real_gamer_500";
    static constexpr const char* achievement_real_gamer_1000 = "achievement_real_gamer_1000";
    static constexpr const char* achievement_real_gamer_2000 = "achievement_real_gamer_2000";
    static constexpr const char* achievement_real_gamer_3000 = "achievement_real_gamer_3000";

    // The configured id of a role key.
    static std::string Id(std::string_view roleKey);
};

} // namespace Tandeo
