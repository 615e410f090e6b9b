/*
 * Runs the start-up component's pre-load and post-load hooks and reads from the scripted services'
 * call lists what was started and in which order. The profile, the stored remote value and the
 * service's answers are prepared before the hook, and frames are then stepped by hand, so each
 * expectation belongs to a known moment. One test signs in and restores a level; the other has the
 * service fail.
 */
#include "HooksFixture.h"

#include "engine/PlayerPrefs.h"
#include "services/CloudManager.h"
#include "services/GameServicesIds.h"
#include "services/hooks/Booter.h"

#include <gmock/gmock.h>

using namespace Tandeo;

namespace {

// Start-up as the boot component runs it, with analytics not yet started and the frames stepped by hand.
class BooterTest : public HooksTest {
protected:
    void SetUp() override
    {
        HooksTest::SetUp();
        // CloudManager is reached through static calls, so it is reset before the component
        // exists; otherwise an earlier test's state could answer for this one.
        CloudManager::Reset();
        Install(Offline());
        Hooks = engine::GameObject::Create("Booter")->AddComponent<Booter>();
    }

    static std::string Score(const char* leaderboard, int score)
    {
        return "ReportScore " + GameServicesIds::Id(leaderboard) + " " + std::to_string(score);
    }

    Booter* Hooks { nullptr };
};

} // namespace

TEST_F(BooterTest, PostLoadStartsTheServicesInOrderAndAnalyticsASecondLater)
{
    engine::PlayerPrefs::SetInt("gift_second", 1234);
    ProfileManager::Instance().SetClassicLevel(7);
    Services->Achievements = { { GameServicesIds::Id("achievement_classic_10"), true } };
    Services->ClearCalls();
    Ads->ClearCalls();

    Hooks->OnPostLoad();
    EXPECT_EQ(CloudManager::GetRemoteConfigFreeGiftSecond(), 1234) << "the mirror is loaded first";
    EXPECT_THAT(Ads->Calls(), ::testing::Contains("Initialize"));
    // A score is the level held minus one: classic level 7 is posted as 6, and the untouched modes
    // at level 1 as 0.
    EXPECT_EQ(Services->Calls(), (std::vector<std::string> { "Initialize", "Activate", "SetDebugLog off", "SignIn silent",
                                     "LoadAchievements", Score("leaderboard_classic", 6), Score("leaderboard_survival", 0),
                                     Score("leaderboard_challenge", 0) }))
        << "the scores are the profile's own, posted before the restore's answer is used";
    EXPECT_TRUE(Analytics->Calls().empty());

    Step();
    EXPECT_EQ(ProfileManager::Instance().ClassicLevel(), 11) << "the restore follows at the next frame";
    EXPECT_EQ(Services->Calls().at(8), Score("leaderboard_classic", 10)) << "the raised level is posted by the profile";

    Step(50);
    EXPECT_TRUE(Analytics->Calls().empty()) << "analytics wait a second of game time";
    // Together with the steps above, 51 frames are still short of the second and 63 are past it.
    Step(12);
    ASSERT_FALSE(Analytics->Calls().empty());
    EXPECT_EQ(Analytics->Calls().front(), "CheckAndFixDependencies");
    Settle();
    EXPECT_TRUE(CloudManager::IsInitialized());
}

TEST_F(BooterTest, AFailedSignInStillPostsTheScoresAndKeepsTheRestoreForLater)
{
    Services->Answer = platform::ScriptedGameServicesClient::EAnswer::Fail;
    Services->ClearCalls();
    Hooks->OnPreLoad();
    EXPECT_TRUE(Services->Calls().empty()) << "the pre-load hook does nothing";

    Hooks->OnPostLoad();
    Step();
    const auto& calls = Services->Calls();
    // The size is asserted because the indexes below rely on it. The scores keep the positions
    // they have after a good sign-in, and no ninth call follows, since no level was raised.
    ASSERT_EQ(calls.size(), 8u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[5], Score("leaderboard_classic", 0));
    EXPECT_EQ(calls[7], Score("leaderboard_challenge", 0));
    EXPECT_TRUE(ProfileManager::Instance().IsLoadProfileFromAchievement()) << "a failed load is asked again next start";
}
