#pragma once
#include "framework/MySingleton.h"
#include "game/ChallengeTable.h"
#include "game/GameEnums.h"
#include "game/ItemTable.h"
#include "game/LevelModel.h"
#include "game/ResultModel.h"
#include "game/RewardModel.h"

#include <string>
#include <vector>

namespace Tandeo {

// The game's data: constants, the challenge and item tables, the level generators, the time, result and
// reward formulas, the store links, the client version with its update reminder and the in-house banner
// counters. Made on first use; the tables are read once, from the scene's AssetManager.
class DataManager : public MyClasses::MySingleton<DataManager> {
public:
    static constexpr const char* SFX_CLICK = "Sounds/sfx_click";
    static constexpr const char* SFX_APPEAR = "Sounds/sfx_appear";
    static constexpr const char* SFX_WHOOSH = "Sounds/sfx_whoosh";
    static constexpr const char* SFX_START = "Sounds/sfx_start";
    static constexpr const char* SFX_HINT = "Sounds/sfx_hint";
    static constexpr const char* SFX_SELECT = "Sounds/sfx_select";
    static constexpr const char* SFX_CRACK = "Sounds/sfx_crack";
    static constexpr const char* SFX_RIGHT_PAIR = "Sounds/sfx_right_pair";
    static constexpr const char* SFX_SHUFFLE = "Sounds/sfx_shuffle";
    static constexpr const char* SFX_ROCKET_LAUNCH = "Sounds/sfx_rocket_launch";
    static constexpr const char* SFX_TICK = "Sounds/sfx_tick";
    static constexpr const char* SFX_TOCK = "Sounds/sfx_tock";
    static constexpr const char* SFX_ALERT = "Sounds/sfx_alert";
    static constexpr const char* SFX_WIN = "Sounds/sfx_win";
    static constexpr const char* SFX_LOSE = "Sounds/sfx_lose";
    static constexpr const char* SFX_POINT_INCREASE = "Sounds/sfx_point_increase";
    static constexpr const char* SFX_YAYYY = "Sounds/sfx_yayyy";
    static constexpr const char* SFX_COLLECT_1ST_REWARD = "Sounds/sfx_collect_1st_reward";
    static constexpr const char* SFX_COLLECT_2ND_REWARD = "Sounds/sfx_collect_2nd_reward";

    static constexpr float LOADING_INDICATOR_TIMEOUT = 3.0f;
    static constexpr int CLASSIC_EXTRA_TIME_FOR_VIDEO_ADS_0 = 180;
    static constexpr int CLASSIC_EXTRA_TIME_FOR_VIDEO_ADS_1 = 90;
    static constexpr int CHALLENGE_EXTRA_TIME_FOR_VIDEO_ADS_0 = 120;
    static constexpr int CHALLENGE_EXTRA_TIME_FOR_VIDEO_ADS_1 = 75;
    static constexpr float COMBO_TIME = 5.0f;
    static constexpr int COMBO_MAX_MULTI = 10;
    static constexpr float MONEY_FOR_TOTAL_SCORE = 0.02f;
    static constexpr int SCORE_FOR_A_RIGHT_PAIR = 10;
    static constexpr int SCORE_FOR_A_PAIR_BY_ROCKET_PIECE = 5;
    static constexpr int SCORE_FOR_A_PAIR_BY_ROCKET_ITEM = 10;
    static constexpr int SCORE_FOR_A_SECOND = 5;
    static constexpr int SCORE_FOR_A_ROCKET_B1 = 100;
    static constexpr int SCORE_FOR_A_ROCKET_G2 = 150;
    static constexpr int SCORE_FOR_A_HOURGLASS = 200;
    static constexpr int HOURGLASS_TIME = 30;
    static constexpr int STOPWATCH_EXTRA_TIME_PER_LEVEL = 15;

    // Reads the tables from AssetManager's texts: the tablet challenge table on a tablet.
    DataManager();
    // Reads the given texts; for callers that hold the tables themselves.
    DataManager(std::string_view challengeText, std::string_view itemText);

    // The mode of the play screen; the main menu sets it before opening the play screen.
    EGameMode GameMode { EGameMode::Classic };
    // The highest level number of the challenge table; 0 when it has none.
    int NumChallengeLevel() const { return _challenge.NumLevel(); }

    // The table's own record; null for a level the table lacks.
    const LevelModel* GetChallengeLevel(int level) const { return _challenge.Find(level); }
    // Chapter and stage, five stages to a chapter: 1-1 for level 1, 2-5 for level 10.
    static std::string GetChallengeLevelName(int level);
    // Null when the id has no row of that level.
    const ItemModel* GetItem(EItemId id, int level) const { return _item.Find(id, level); }
    // 0 for an id that is not in the table; every item level and count the profile keeps is bounded by it.
    int GetItemMaxLevel(EItemId id) const { return _item.MaxLevel(id); }

    // Generated levels, for level >= 1; the device class is the one of the running screen.
    LevelModel GetClassicLevel(int level) const;
    LevelModel GetSurvivalLevel(int level) const;

    static int GetClassicTime(int level);
    static int GetSurvivalTime(int level);
    static int GetSurvivalBonusTime(int level);
    // Survival grants more the further the player's stored survival level is.
    static int GetExtraTimeByVideoAds(EGameMode mode, int countVideo);
    static int GetExtraTimeByVideoAds(EGameMode mode, int countVideo, int storedSurvivalLevel);
    // Also credits the result's coins to the profile.
    static ResultModel GetResult(EGameMode mode, bool isWin, int action, int remainingSecond, int hourglass, int rocketB1, int rocketG2);
    // The result alone, crediting nothing.
    static ResultModel ComputeResult(bool isWin, int action, int remainingSecond, int hourglass, int rocketB1, int rocketG2);
    // Empty for None and any value that is no chest size; drawn for the profile's levels and items.
    static std::vector<RewardModel> GetRewards(ETreasure treasure);

    static std::string GetStoreUrl();
    static std::string GetStoreUrl_Glimmora();
    static std::string GetStoreUrl_Pebblix();
    // Leads to the store page of Quenby.
    static std::string GetStoreUrl_Runzel();
    static std::string GetStoreUrl_Bomvik();
    static std::string GetStoreUrl_Vorlund();

    // The application's version as an int that orders like the version (1.2.10 below 1.3.0); the largest
    // int when the version text is no version.
    static int GetClientVersion();
    // True at most once a day while the client is older than the remote minimum store version.
    static bool IsRemindUpdateVersion();

    static int GetInhouseAdsGlimmoraBannerLeft();
    static void SetInhouseAdsGlimmoraBannerLeft(int left);
    static int GetInhouseAdsPebblixBannerLeft();
    static void SetInhouseAdsPebblixBannerLeft(int left);
    static int GetInhouseAdsRunzelBannerLeft();
    static void SetInhouseAdsRunzelBannerLeft(int left);
    static int GetInhouseAdsBomvikBannerLeft();
    static void SetInhouseAdsBomvikBannerLeft(int left);
    static int GetInhouseAdsVorlundBannerLeft();
    static void SetInhouseAdsVorlundBannerLeft(int left);

private:
    ChallengeTable _challenge;
    ItemTable _item;
};

} // namespace Tandeo
