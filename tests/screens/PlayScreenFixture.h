#pragma once
#include "tests/services/CloudFixture.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "framework/ui/MyGuiButton.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/DataManager.h"
#include "game/GameSaveModel.h"
#include "game/PieceView.h"
#include "game/ProfileManager.h"
#include "game/screens/GameScene.h"
#include "platform/ScriptedAdsService.h"
#include "platform/ScriptedShareSheet.h"
#include "services/MyAdsManager.h"
#include "support/PlayDriver.h"

#include <algorithm>
#include <filesystem>

// The shipped main engine scene on a headless 16:9 display, over scripted ads, analytics and share sheet,
// with the wall clock in the test's hands.
class PlayScreenFixture : public CloudTest {
protected:
    static constexpr int64_t START_MS = 1'700'000'000'000;

    void SetUp() override
    {
        CloudTest::SetUp();
        engine::Clock::SetSource([this] { return NowMs; });
        const glm::ivec2 size = DisplaySize();
        engine::Screen::SetSize(size.x, size.y);
        Display = engine::Display::CreateHeadless(size.x, size.y);
        ASSERT_NE(Display, nullptr);
        auto ads = std::make_unique<platform::ScriptedAdsService>();
        AdsService = ads.get();
        platform::AdsService::SetCurrent(std::move(ads));
        auto share = std::make_unique<platform::ScriptedShareSheet>();
        Share = share.get();
        platform::ShareSheet::SetCurrent(std::move(share));
        Start(RemoteScript());
        Tandeo::CloudManager::CheckAndSaveRemoteConfig();
        Tandeo::MyAdsManager::Instance()->SetTestMode(false);
        Tandeo::GameScene::ClassicStartLevel = 1;
        Tandeo::GameScene::SurvivalStartLevel = 1;
        BeforeScene();
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == MyClasses::UI::EBaseState::Update; }));
        // The game's tables come with the engine scene.
        Tandeo::DataManager::Instance().GameMode = Tandeo::EGameMode::Classic;
        // The rules have been read: a level starts without waiting for their popup.
        Tandeo::ProfileManager::Instance().SetShowNormalRulePopup(0);
        Tandeo::ProfileManager::Instance().SetShowLockRulePopup(0);
    }

    void TearDown() override
    {
        CloudTest::TearDown();
        Display.reset();
    }

    // What a test has to set up before the menus first ask for ads.
    virtual void BeforeScene() { }
    // A phone's 16:9 unless a fixture says otherwise.
    virtual glm::ivec2 DisplaySize() const { return { 1920, 1080 }; }
    // What the remote configuration serves; offline unless a fixture says otherwise.
    virtual Remote::Script RemoteScript() const { return Offline(); }

    static MyClasses::UI::MyGuiManager* Manager() { return MyClasses::UI::MyGuiManager::Instance(); }
    static Tandeo::MyAdsManager* Ads() { return Tandeo::MyAdsManager::Instance(); }

    void EnterPlayScreen()
    {
        Manager()->ShowScene(MyClasses::UI::ESceneID::GameScene);
        ASSERT_TRUE(StepUntil([this] { return (Screen = dynamic_cast<Tandeo::GameScene*>(Manager()->CurrentScene())) && Screen->IsStarted(); }, 1200));
        ASSERT_TRUE(StepUntil([this] { return Screen->State() == MyClasses::UI::EBaseState::Update; })) << "taps reach the board once the fade is over";
    }

    // A game of `mode` of one pair at `level` with `remaining` of 100 s left, to be resumed on entry.
    static void SaveOnePairGame(int level, int remaining, Tandeo::EGameMode mode = Tandeo::EGameMode::Classic)
    {
        Tandeo::GameSaveModel save;
        save.Mode = mode;
        save.Level = level;
        save.MaxTime = 100;
        save.RemainingTime = remaining;
        save.PieceIdsExcludeBlock = { { 5, 5 } };
        Tandeo::ProfileManager::Instance().SaveGame(mode, save);
    }

    // Taps the pair the board itself reports as joinable, then waits until the board is idle again.
    bool PlayOnePair() { return PlayDriver::PlayOnePair(*Screen); }

    template<class T> T* WaitForPopup(int frames = 600)
    {
        T* popup = nullptr;
        StepUntil([&popup] { return (popup = dynamic_cast<T*>(Manager()->CurrentPopup())) && popup->State() == MyClasses::UI::EBaseState::Update; },
            frames);
        return popup && popup->State() == MyClasses::UI::EBaseState::Update ? popup : nullptr;
    }

    bool HasEvent(const std::string& name) const
    {
        const auto events = Analytics->Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    bool SaveScreenshot(const std::string& name)
    {
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        return Display->SaveScreenshot(folder / name);
    }

    int64_t NowMs { START_MS };
    std::unique_ptr<engine::Display> Display;
    platform::ScriptedAdsService* AdsService { nullptr };
    platform::ScriptedShareSheet* Share { nullptr };
    Tandeo::GameScene* Screen { nullptr };
};
