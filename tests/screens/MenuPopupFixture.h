/*
 * Boots the main scene at a screen size chosen by the test, then opens popups by id and reads
 * their texts, flying messages and analytics events. Boot does the real preparation: display
 * first, then scripted services, then configuration, then the scene. Open hands back a typed
 * popup, which Child and TextAt take to resolve paths below that popup's root. Screenshot writes
 * what the headless display shows to the test output folder.
 */
#pragma once
#include "support/EngineTest.h"

#include "engine/MainThread.h"
#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "engine/text/Text.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiManager.h"
#include "platform/ScriptedAdsService.h"
#include "platform/ScriptedAnalyticsClient.h"
#include "platform/ScriptedRemoteConfigClient.h"
#include "platform/ScriptedStorePage.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The shipped main engine scene on a headless display, with scripted ads, analytics and store pages, so
// that the menu popups run as they do in the game and what they send can be read back.
class MenuPopupTest : public EngineTest {
protected:
    // The scene is not loaded here because the screen size is an argument of Boot; a test that
    // never calls Boot has no display and null service pointers.
    void SetUp() override { EngineTest::SetUp(); }

    void Boot(int width = 1920, int height = 1080)
    {
        Display = engine::Display::CreateHeadless(width, height);
        // Each ASSERT here returns from Boot at once, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(Display, nullptr);
        auto ads = std::make_unique<platform::ScriptedAdsService>();
        Ads = ads.get();
        platform::AdsService::SetCurrent(std::move(ads));
        auto store = std::make_unique<platform::ScriptedStorePage>();
        Store = store.get();
        platform::StorePage::SetCurrent(std::move(store));
        auto analytics = std::make_unique<platform::ScriptedAnalyticsClient>();
        Analytics = analytics.get();
        platform::AnalyticsClient::SetCurrent(std::move(analytics));
        platform::ScriptedRemoteConfigClient::Script script;
        script.FetchOutcome = platform::ScriptedRemoteConfigClient::Outcome::Fail;
        platform::RemoteConfigClient::SetCurrent(std::make_unique<platform::ScriptedRemoteConfigClient>(std::move(script)));
        Tandeo::CloudManager::LoadDefaultConfig();
        Tandeo::CloudManager::Init();
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([] { return Manager()->CurrentScene() && Manager()->CurrentScene()->State() == MyClasses::UI::EBaseState::Update; }));
        // The scene can reach Update while background work is still running; these rounds let that
        // work finish and give it frames to take effect.
        for (int i = 0; i < 4; ++i) {
            engine::BackgroundJobs::WaitAll();
            Step();
        }
        Tandeo::MyAdsManager::Instance()->SetTestMode(false);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        // The display goes last, so it still exists while the base class takes the engine down.
        Display.reset();
    }

    static MyClasses::UI::MyGuiManager* Manager() { return MyClasses::UI::MyGuiManager::Instance(); }

    // Shows the popup and runs frames until it takes input.
    template<class T>
    std::shared_ptr<T> Open(MyClasses::UI::EPopupID id)
    {
        auto popup = std::dynamic_pointer_cast<T>(Manager()->ShowPopup(id));
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. The
        // result is null when the popup is not a T, and after a timed-out wait the popup comes
        // back before reaching Update.
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_TRUE(StepUntil([&] { return popup->State() == MyClasses::UI::EBaseState::Update; }));
        }
        return popup;
    }

    static engine::GameObject* Child(const MyClasses::UI::MyGuiPopup& popup, const std::string& path)
    {
        return MyClasses::MyUtilities::FindObject(popup.RootObject(), path);
    }

    static std::string TextAt(const MyClasses::UI::MyGuiPopup& popup, const std::string& path)
    {
        // A missing object or component yields a message naming the path, so a failed comparison
        // shows which lookup went wrong instead of crashing.
        auto* go = Child(popup, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }

    // Texts of the flying messages on screen now.
    static std::vector<std::string> FlyingTexts()
    {
        std::vector<std::string> found;
        // Climbs from each text through its parents until a name starts with the template name;
        // rfind with position 0 tests only the start, so a suffix on the name does no harm. The
        // break keeps a text from being added twice.
        for (auto* text : engine::SceneManager::FindObjectsOfType<engine::Text>())
            for (auto* t = text->GetTransform(); t; t = t->Parent())
                if (t->GetGameObject()->Name().rfind(MyClasses::UI::MyGuiFlyingMessage::TEMPLATE_NAME, 0) == 0) {
                    found.push_back(text->GetText());
                    break;
                }
        return found;
    }

    size_t CountEvent(const std::string& name) const
    {
        auto events = Analytics->Events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), name));
    }

    void Screenshot(const std::string& name)
    {
        // Thirty frames give opening animations time to settle before the picture is taken.
        Step(30);
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / (name + ".png")));
    }

    std::unique_ptr<engine::Display> Display;
    platform::ScriptedAdsService* Ads { nullptr };
    platform::ScriptedStorePage* Store { nullptr };
    platform::ScriptedAnalyticsClient* Analytics { nullptr };
};
