/*
 * Feeds lists of achievements to the restore and compares the whole profile before and after.
 * Write puts a profile into a known state, the restore runs directly or through its hook, and Read
 * takes the result back as one comparable value. Besides the levels, play counts and item levels,
 * the tests watch two flags: whether a restore is still wanted, and whether the profile was
 * changed. The last two tests follow the results on to the game services, as posted scores and
 * unlocked achievements.
 */
#include "HooksFixture.h"

#include "engine/MainThread.h"
#include "services/GameServicesIds.h"
#include "services/hooks/ProfileRestore.h"

#include <algorithm>
#include <thread>

using namespace Tandeo;
using platform::AchievementState;

namespace {

// The defaults are the values of a new player, so a row names just what differs. Read fills the
// fields by position and they are all int: a reordered field would still compile and silently
// compare the wrong values. The designated initialisers in the tables must follow this order too.
struct Progress {
    int Classic { 1 };
    int Survival { 1 };
    int Challenge { 1 };
    int ClassicPlayed { 0 };
    int Hourglass { 0 };
    int OfferRating { 0 };
    int Stopwatch { 0 };
    int RocketB1 { 0 };
    int RocketG2 { 0 };
    int SurvivalPlayed { 0 };
    int ChallengePlayed { 0 };
    // Compares each field, so a row also proves that what it does not name stayed at its default.
    bool operator==(const Progress&) const = default;
};

// GoogleTest prints both sides of a failed comparison with this operator.
std::ostream& operator<<(std::ostream& out, const Progress& p)
{
    return out << "{classic " << p.Classic << ", survival " << p.Survival << ", challenge " << p.Challenge << ", plays "
               << p.ClassicPlayed << "/" << p.SurvivalPlayed << "/" << p.ChallengePlayed << ", hourglass " << p.Hourglass
               << ", stopwatch " << p.Stopwatch << ", rockets " << p.RocketB1 << "/" << p.RocketG2 << ", rating " << p.OfferRating << "}";
}

struct RestoreCase {
    const char* Name;
    Progress Before;
    std::vector<AchievementState> List;
    Progress After;
};

// By role key, as the account names them.
AchievementState Done(const char* key) { return { GameServicesIds::Id(key), true }; }
// An entry that is listed but not completed; it must not count as proof of any progress.
AchievementState Open(const char* key) { return { GameServicesIds::Id(key), false }; }

class ProfileRestoreTest : public HooksTest {
protected:
    void Write(const Progress& p)
    {
        auto& profile = Tandeo::ProfileManager::Instance();
        profile.SetClassicLevel(p.Classic);
        profile.SetSurvivalLevel(p.Survival);
        profile.SetChallengeLevel(p.Challenge);
        profile.SetClassicNumberOfTimePlayed(p.ClassicPlayed);
        profile.SetSurvivalNumberOfTimePlayed(p.SurvivalPlayed);
        profile.SetChallengeNumberOfTimePlayed(p.ChallengePlayed);
        profile.SetHourglassLicense(p.Hourglass);
        profile.SetStopwatch(p.Stopwatch);
        profile.SetRocketB1License(p.RocketB1);
        profile.SetRocketG2License(p.RocketG2);
        profile.SetOfferRating(p.OfferRating);
        // A successful restore clears the first flag and sets the second. Both are put back here,
        // or the checks after the next restore could pass on what the previous one left.
        profile.SetIsLoadProfileFromAchievement(true);
        GameServicesManager::IsHasChangeProfile = false;
    }

    Progress Read()
    {
        auto& p = Tandeo::ProfileManager::Instance();
        return { p.ClassicLevel(), p.SurvivalLevel(), p.ChallengeLevel(), p.ClassicNumberOfTimePlayed(), p.HourglassLicense(),
            p.OfferRating(), p.Stopwatch(), p.RocketB1License(), p.RocketG2License(), p.SurvivalNumberOfTimePlayed(),
            p.ChallengeNumberOfTimePlayed() };
    }
};

} // namespace

TEST_F(ProfileRestoreTest, CompletedAchievementsRaiseTheProfileWhateverTheirOrder)
{
    // Classic and survival keys carry the level completed: classic_10 proves level 11 and 10
    // plays. Challenge keys do not: 1055 gives level 526 and 55 gives 26. Plays become the larger
    // of the stored count and the level held minus one, so level 20 with 3 plays ends at 19, while
    // 80 stored plays stay. The rating value 999 depends on which thresholds are listed and not
    // just on the level reached: 1055 alone leaves it at 0, although it leads far beyond the row
    // with 55. Item levels take the highest proof, from primary as 1 to master as 4.
    const RestoreCase cases[] = {
        { "two classic thresholds", {}, { Done("achievement_classic_4"), Done("achievement_classic_10") }, { .Classic = 11, .ClassicPlayed = 10 } },
        { "a lower level is kept", { .Classic = 40 }, { Done("achievement_classic_30") }, { .Classic = 40, .ClassicPlayed = 39 } },
        { "a rating level passed on the way up", {}, { Done("achievement_classic_50"), Done("achievement_classic_30") },
            { .Classic = 51, .ClassicPlayed = 50, .OfferRating = 999 } },
        { "survival past 100", {}, { Done("achievement_survival_100"), Done("achievement_survival_4") },
            { .Survival = 101, .OfferRating = 999, .SurvivalPlayed = 100 } },
        { "a high challenge threshold", {}, { Done("achievement_challenge_1055") }, { .Challenge = 526, .ChallengePlayed = 525 } },
        { "the challenge rating level", {}, { Done("achievement_challenge_55"), Done("achievement_challenge_11") },
            { .Challenge = 26, .OfferRating = 999, .ChallengePlayed = 25 } },
        { "thresholds that restore nothing", {}, { Done("achievement_classic_2"), Done("achievement_real_gamer_1"), Done("someone_else") }, {} },
        { "open achievements prove nothing", {}, { Open("achievement_classic_1000"), Open("achievement_master_hourglass_license") }, {} },
        { "item levels rise to the best proof", { .Hourglass = 1 },
            { Done("achievement_primary_hourglass_license"), Done("achievement_master_hourglass_license"),
                Done("achievement_medium_stopwatch"), Done("achievement_advanced_rocket_b1_license"), Done("achievement_primary_rocket_g2_license") },
            { .Hourglass = 4, .Stopwatch = 2, .RocketB1 = 3, .RocketG2 = 1 } },
        { "item levels never fall", { .Hourglass = 3 }, { Done("achievement_primary_hourglass_license") }, { .Hourglass = 3 } },
        { "more plays stored are kept", { .ClassicPlayed = 80 }, { Done("achievement_classic_20") }, { .Classic = 21, .ClassicPlayed = 80 } },
        { "plays follow the level held", { .Classic = 20, .ClassicPlayed = 3 }, { Done("achievement_classic_1") }, { .Classic = 20, .ClassicPlayed = 19 } },
    };
    for (const auto& c : cases)
        for (bool reversed : { false, true }) {
            // Both orders start from the same profile and must end the same, which fails if a
            // later, lower threshold overwrites a higher one.
            SCOPED_TRACE(std::string(c.Name) + (reversed ? ", reversed" : ""));
            Write(c.Before);
            auto list = c.List;
            if (reversed)
                std::reverse(list.begin(), list.end());
            ProfileRestore::RestoreFromAchievements(list);
            EXPECT_EQ(Read(), c.After);
            EXPECT_FALSE(Tandeo::ProfileManager::Instance().IsLoadProfileFromAchievement()) << "a list ends the restore";
            EXPECT_TRUE(GameServicesManager::IsHasChangeProfile);
        }
}

TEST_F(ProfileRestoreTest, NoListAndAnEmptyListLeaveTheRestoreForTheNextStart)
{
    // The first entry is no list at all, the second a list without entries; neither may count as a
    // finished restore.
    for (const auto& list : { ProfileRestore::Achievements(), ProfileRestore::Achievements(std::vector<AchievementState> {}) }) {
        // Level 20 with 0 plays would show a restore that ran by mistake, because it would raise
        // the plays to 19.
        Write({ .Classic = 20 });
        ProfileRestore::RestoreFromAchievements(list);
        EXPECT_EQ(Read(), Progress { .Classic = 20 }) << "not even the play counts change";
        EXPECT_TRUE(Tandeo::ProfileManager::Instance().IsLoadProfileFromAchievement());
        EXPECT_FALSE(GameServicesManager::IsHasChangeProfile);
    }
}

TEST_F(ProfileRestoreTest, RaisedLevelsArePostedAgainAndAnAnswerOffTheMainThreadWaitsForIt)
{
    Write({});
    Services->ClearCalls();
    auto hook = ProfileRestore::Hook();
    // Both callbacks must be set before they are called, as calling an empty std::function throws.
    ASSERT_TRUE(hook.IsLoadProfileFromAchievement && hook.OnLoaded);
    EXPECT_TRUE(hook.IsLoadProfileFromAchievement());
    // The join makes sure that the callback has returned before the profile is read, so an
    // unchanged level means that the work was put off and not that it is still running.
    std::thread([&] { hook.OnLoaded(std::vector<AchievementState> { Done("achievement_classic_10") }); }).join();
    EXPECT_EQ(Tandeo::ProfileManager::Instance().ClassicLevel(), 1) << "the profile is not touched off the main thread";
    Step();
    EXPECT_EQ(Tandeo::ProfileManager::Instance().ClassicLevel(), 11);
    EXPECT_FALSE(hook.IsLoadProfileFromAchievement());
    const auto& calls = Services->Calls();
    // Level 11 is posted as score 10. The call is searched for in the list, so its position among
    // the others is left open.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ReportScore " + GameServicesIds::Id("leaderboard_classic") + " 10"), calls.end()) << ::testing::PrintToString(calls);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "UnlockAchievement " + GameServicesIds::Id("achievement_classic_10")), calls.end());
}

TEST_F(ProfileRestoreTest, TheProfilesItemLevelsReachTheItemAchievements)
{
    Write({ .Hourglass = 2 });
    Services->ClearCalls();
    GameServicesManager::PostAchievementBuyItem(0);
    // Level 2 unlocks the achievements of levels 1 and 2. The list is compared whole, so an unlock
    // for level 3 or 4 would fail the test.
    EXPECT_EQ(Services->Calls(), (std::vector<std::string> { "UnlockAchievement " + GameServicesIds::Id("achievement_primary_hourglass_license"),
                                     "UnlockAchievement " + GameServicesIds::Id("achievement_intermediate_hourglass_license") }));
}
