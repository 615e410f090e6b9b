/*
 * Boots the real engine scene with scripted services in place of the platform ones and checks what
 * the startup hooks asked of each, in what order and how often. SetUp installs the services before
 * the scene loads, since booting already calls them, and keeps plain pointers through which the
 * test scripts answers and reads the recorded calls. The single test follows one timeline, from
 * boot to first screen, delayed analytics, background and return, and a second load of the scene,
 * so later counts include earlier calls.
 */
#include "support/EngineTest.h"

#include "engine/App.h"
#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/render/Display.h"
#include "framework/ui/MyGuiBooter.h"
#include "framework/ui/MyGuiManager.h"
#include "game/ProfileManager.h"
#include "platform/ScriptedAdsService.h"
#include "platform/ScriptedAnalyticsClient.h"
#include "platform/ScriptedConsentService.h"
#include "platform/ScriptedGameServicesClient.h"
#include "platform/ScriptedNotificationService.h"
#include "platform/ScriptedRemoteConfigClient.h"
#include "services/GameServicesIds.h"
#include "services/GameServicesManager.h"

#include <algorithm>

using namespace MyClasses::UI;
using Tandeo::GameServicesIds;

namespace {

// The shipped engine scene booted headless over scripted services, each recording what it is asked.
class StartupHooksTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Display = engine::Display::CreateHeadless(1920, 1080);
        ASSERT_NE(Display, nullptr);
        Services = Put<platform::GameServicesClient>(std::make_unique<platform::ScriptedGameServicesClient>());
        Ads = Put<platform::AdsService>(std::make_unique<platform::ScriptedAdsService>());
        Analytics = Put<platform::AnalyticsClient>(std::make_unique<platform::ScriptedAnalyticsClient>());
        // The remote config fetch fails, so the boot has to complete without fetched values.
        platform::ScriptedRemoteConfigClient::Script offline;
        offline.FetchOutcome = platform::ScriptedRemoteConfigClient::Outcome::Fail;
        Put<platform::RemoteConfigClient>(std::make_unique<platform::ScriptedRemoteConfigClient>(offline));
        Consent = Put<platform::ConsentService>(std::make_unique<platform::ScriptedConsentService>());
        Outbox = Put<platform::NotificationService>(std::make_unique<platform::ScriptedNotificationService>());
    }

    void TearDown() override
    {
        // These are static and outlive the fixture, so they are reset to keep one test's restore
        // from reaching the next.
        Tandeo::GameServicesManager::SetRestore({});
        Tandeo::GameServicesManager::IsHasChangeProfile = false;
        EngineTest::TearDown();
        // The display goes last, so it still exists while the base class tears the engine down.
        Display.reset();
    }

    // Installs a service and returns a plain pointer to it. The pointer is taken before the move,
    // which empties the unique_ptr. Interface must be named by the caller because it cannot be
    // deduced.
    template<class Interface, class Scripted>
    static Scripted* Put(std::unique_ptr<Scripted> service)
    {
        Scripted* view = service.get();
        Interface::SetCurrent(std::move(service));
        return view;
    }

    static MyGuiManager* Manager() { return MyGuiManager::Instance(); }

    // Counts exact matches of the whole recorded line, arguments included.
    static size_t Count(const std::vector<std::string>& calls, const std::string& call)
    {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    static std::string Score(const char* leaderboard, int score)
    {
        return "ReportScore " + GameServicesIds::Id(leaderboard) + " " + std::to_string(score);
    }

    std::unique_ptr<engine::Display> Display;
    // Not owned: Put hands each service over, so these are good only while that service stays
    // installed.
    platform::ScriptedGameServicesClient* Services { nullptr };
    platform::ScriptedAdsService* Ads { nullptr };
    platform::ScriptedAnalyticsClient* Analytics { nullptr };
    platform::ScriptedConsentService* Consent { nullptr };
    platform::ScriptedNotificationService* Outbox { nullptr };
};

} // namespace

TEST_F(StartupHooksTest, BootingTheGameRunsTheStartupHooksInOrderOnce)
{
    // One earned achievement on the account gives the restore something to find. Both scripts must
    // be set before the scene loads.
    Services->Achievements = { { GameServicesIds::Id("achievement_classic_10"), true } };
    Consent->ScriptForms({ platform::ScriptedConsentService::FormAnswer::Refuse });
    engine::SceneManager::LoadSceneAsync("MainEngineScene");
    ASSERT_TRUE(StepUntil([] { return MyGuiBooter::IsBooted(); }));
    EXPECT_EQ(Manager()->CurrentScene(), nullptr) << "the first screen is entered later";

    // The scores are 0 because they are sent before the achievements have changed the profile.
    const std::vector<std::string> startup { "Initialize", "Activate", "SetDebugLog off", "SignIn silent", "LoadAchievements",
        Score("leaderboard_classic", 0), Score("leaderboard_survival", 0), Score("leaderboard_challenge", 0) };
    // Fatal, because the comparison below would read past the end of a shorter list. Only the
    // beginning is compared, so later calls are allowed.
    ASSERT_GE(Services->Calls().size(), startup.size());
    EXPECT_EQ(std::vector<std::string>(Services->Calls().begin(), Services->Calls().begin() + startup.size()), startup)
        << "signed in and scored at boot, with the levels held before the restore";
    EXPECT_EQ(Count(Ads->Calls(), "Initialize"), 1u);
    EXPECT_TRUE(Analytics->Calls().empty()) << "analytics start a second later";

    ASSERT_TRUE(StepUntil([this] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == EBaseState::Update; }));
    // Having achieved classic 10 puts the player on level 11, and the score then reported is 10,
    // once, after the 0 sent at boot.
    EXPECT_EQ(Tandeo::ProfileManager::Instance().ClassicLevel(), 11) << "progress restored from the account";
    EXPECT_FALSE(Tandeo::ProfileManager::Instance().IsLoadProfileFromAchievement());
    EXPECT_EQ(Count(Services->Calls(), Score("leaderboard_classic", 10)), 1u);

    // Taken before the wait: boot ended by second 1.0 and the first analytics call is seen at 1.0
    // or later, which brackets the delay.
    const double booted = engine::Time::Seconds();
    ASSERT_TRUE(StepUntil([this] { return !Analytics->Calls().empty(); }, 200));
    EXPECT_EQ(Analytics->Calls().front(), "CheckAndFixDependencies");
    EXPECT_LE(booted, 1.0) << "analytics waited for a second of game time";
    EXPECT_GE(engine::Time::Seconds(), 1.0);

    EXPECT_EQ(Consent->Calls().front(), "RequestConsentInfoUpdate(underAge=false)");
    EXPECT_EQ(Count(Consent->Calls(), "Form.Show"), 1u);
    // Checked from both sides: the refusal is passed on once and consent is not granted at any
    // point.
    EXPECT_EQ(Count(Ads->Calls(), "SetMediationConsent(gdpr.consent=false)"), 1u) << "the refusal reached the ads";
    EXPECT_EQ(Count(Ads->Calls(), "SetMediationConsent(gdpr.consent=true)"), 0u);

    EXPECT_EQ(Outbox->Calls().front(), "RegisterChannel(tandeo_notify)");
    // Going to the background fills the list with six reminders, and coming back must empty it.
    engine::App::SetInBackground(true);
    EXPECT_EQ(Outbox->Pending().size(), 6u) << "reminders scheduled while away";
    engine::App::SetInBackground(false);
    EXPECT_TRUE(Outbox->Pending().empty()) << "and cancelled on return";

    // The counts run on from the first boot: sign-in and ads stay at 1, while the consent request,
    // made by a component of the scene, rises to 2.
    engine::SceneManager::LoadSceneAsync("MainEngineScene");
    Step(30);
    EXPECT_EQ(Count(Services->Calls(), "SignIn silent"), 1u) << "the boot scene loaded again starts nothing again";
    EXPECT_EQ(Count(Ads->Calls(), "Initialize"), 1u);
    EXPECT_EQ(Count(Consent->Calls(), "RequestConsentInfoUpdate(underAge=false)"), 2u) << "while the scene's own components did start again";
    EXPECT_FALSE(Logs.Contains("[PersistentEvent]")) << "the boot events reach the hooks";
}
