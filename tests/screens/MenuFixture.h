/*
 * Prepares a menu test in two stages: SetUp installs scripted services and a clock the test
 * controls, then Boot loads the scene and waits until the main menu reaches its Update state. Boot
 * also sets Root, the object under which Child, TapChild, TapMode and TextOf resolve their paths,
 * so those helpers need a successful Boot first. The raw service pointers let a test script
 * outcomes and read back what was recorded, while ownership passes to the platform layer. TearDown
 * puts shared static switches back so that one test cannot influence the next.
 */
#pragma once
#include "support/EngineTest.h"

#include "engine/MainThread.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardModel.h"
#include "game/BoardView.h"
#include "game/ProfileManager.h"
#include "game/screens/GameScene.h"
#include "platform/ScriptedAdsService.h"
#include "platform/ScriptedAnalyticsClient.h"
#include "platform/ScriptedGameServicesClient.h"
#include "platform/ScriptedRemoteConfigClient.h"
#include "platform/ScriptedStorePage.h"
#include "services/CloudManager.h"
#include "services/GameServicesManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <string>
#include <vector>

// The shipped main engine scene over scripted outside services, with the wall clock in the test's
// hands; the main menu is the current screen once Boot returns.
class MenuTest : public EngineTest {
protected:
    static constexpr int64_t START_MS = 1'700'000'000'000;

    void SetUp() override
    {
        EngineTest::SetUp();
        // The lambda reads NowMs at each call, so the time stands at START_MS until a test assigns
        // another value; adding 1000 moves it on by one second.
        engine::Clock::SetSource([this] { return NowMs; });
        auto analytics = std::make_unique<platform::ScriptedAnalyticsClient>();
        // The raw pointer is taken before the move, because the move leaves the local unique_ptr
        // null. The ads, game services and store objects below follow the same order.
        Analytics = analytics.get();
        platform::AnalyticsClient::SetCurrent(std::move(analytics));
        // A fetch scripted to fail leaves the values from LoadDefaultConfig in force.
        platform::ScriptedRemoteConfigClient::Script offline;
        offline.FetchOutcome = platform::ScriptedRemoteConfigClient::Outcome::Fail;
        platform::RemoteConfigClient::SetCurrent(std::make_unique<platform::ScriptedRemoteConfigClient>(std::move(offline)));
        auto ads = std::make_unique<platform::ScriptedAdsService>();
        Ads = ads.get();
        platform::AdsService::SetCurrent(std::move(ads));
        auto services = std::make_unique<platform::ScriptedGameServicesClient>();
        Services = services.get();
        platform::GameServicesClient::SetCurrent(std::move(services));
        auto store = std::make_unique<platform::ScriptedStorePage>();
        Store = store.get();
        platform::StorePage::SetCurrent(std::move(store));
        // Unit ids come from the remote defaults only outside test mode.
        Tandeo::MyAdsManager::Instance()->SetTestMode(false);
        Tandeo::CloudManager::LoadDefaultConfig();
        Tandeo::CloudManager::Init();
        // Waiting for the jobs and then running a frame, several times over, lets work that one
        // frame starts finish before the next, so start-up chains settle before the test begins.
        for (int i = 0; i < 4; ++i) {
            engine::BackgroundJobs::WaitAll();
            Step();
        }
    }

    void TearDown() override
    {
        using Tandeo::GameServicesManager;
        // These switches are static and outlive the fixture object, so a value set by one test
        // would otherwise still be there in the next.
        GameServicesManager::CHEAT_DISABLE_LEADERBOARD = GameServicesManager::CHEAT_DISABLE_ACHIVEMENT = false;
        GameServicesManager::IsHasChangeProfile = false;
        Tandeo::BoardModel::CHEAT_DISABLE_LOCK = Tandeo::BoardModel::CHEAT_ROCKET_LEVEL = false;
        Tandeo::GameScene::ClassicStartLevel = Tandeo::GameScene::SurvivalStartLevel = 1;
        EngineTest::TearDown();
    }

    static MyClasses::UI::MyGuiManager* Manager() { return MyClasses::UI::MyGuiManager::Instance(); }
    static Tandeo::ProfileManager& Profile() { return Tandeo::ProfileManager::Instance(); }

    // Being the current scene is not enough: it must also have reached Update, so a scene still on
    // its way in gives false, as does having no scene at all.
    bool IsCurrent(MyClasses::UI::ESceneID id)
    {
        auto* scene = Manager()->CurrentScene();
        return scene && scene->ID() == id && scene->State() == MyClasses::UI::EBaseState::Update;
    }

    // Returns void because ASSERT_TRUE needs that. When the wait fails it returns early and Root
    // stays null, so path lookups must not follow a failed Boot.
    void Boot()
    {
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([this] { return IsCurrent(MyClasses::UI::ESceneID::MainMenuScene); }));
        Root = Manager()->CurrentScene()->RootObject();
    }

    engine::GameObject* Child(const std::string& path) { return MyClasses::MyUtilities::FindObject(Root, path); }
    void TapChild(const std::string& path) { Tap(Child(path)); }
    void TapMode(const std::string& mode) { TapChild("Mid/" + mode + "/Background/ButtonPosition/Button"); }
    // The path must lead to an object that has a Text component, since both results are
    // dereferenced directly.
    std::string TextOf(const std::string& path) { return Child(path)->GetComponent<engine::Text>()->GetText(); }

    // Gives null both when no popup with this id is showing and when the one showing is not a T.
    // The popup list keeps ownership of the returned pointer.
    template <typename T = MyClasses::UI::MyGuiPopup> T* ShownPopup(MyClasses::UI::EPopupID id)
    {
        for (auto& popup : Manager()->ListPopup())
            if (popup && popup->ID() == id && popup->IsShowing())
                return dynamic_cast<T*>(popup.get());
        return nullptr;
    }

    // Whether some active text in the loaded scenes reads exactly `text` (flying messages included).
    static bool IsShown(const std::string& text)
    {
        auto texts = engine::SceneManager::FindObjectsOfType<engine::Text>();
        return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->GetText() == text; });
    }

    int EventCount(const std::string& name) const
    {
        auto events = Analytics->Events();
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }

    // Matches by substring, unlike EventCount, which needs the whole name. A call that contains
    // the part twice still counts once.
    int ServiceCalls(const std::string& part) const
    {
        const auto& calls = Services->Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.find(part) != std::string::npos; }));
    }

    int64_t NowMs { START_MS };
    engine::GameObject* Root { nullptr };
    // Non-owning pointers to the installed services, valid only while those services remain
    // installed.
    platform::ScriptedAnalyticsClient* Analytics { nullptr };
    platform::ScriptedAdsService* Ads { nullptr };
    platform::ScriptedGameServicesClient* Services { nullptr };
    platform::ScriptedStorePage* Store { nullptr };
};
