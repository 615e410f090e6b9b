#pragma once
#include "services/CloudFixture.h"

#include "engine/SceneManager.h"
#include "engine/render/Display.h"
#include "framework/ui/MyGuiManager.h"
#include "framework/ui/MyGuiPopup.h"
#include "platform/ScriptedAdsService.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>

// The shipped engine scene on a headless display, with analytics answering and the scripted ads
// service, so that popups run as in the game and their events and ad calls can be read back.
class PopupTest : public CloudTest {
protected:
    void Boot(int width = 1920, int height = 1080)
    {
        Display = engine::Display::CreateHeadless(width, height);
        ASSERT_NE(Display, nullptr);
        // The wall clock stands still unless a test moves it, so that ad pacing is exact.
        engine::Clock::SetSource([this] { return NowMs; });
        Start();
        auto service = std::make_unique<platform::ScriptedAdsService>();
        Ads = service.get();
        platform::AdsService::SetCurrent(std::move(service));
        Tandeo::MyAdsManager::Instance()->SetTestMode(false);
        engine::SceneManager::LoadSceneAsync("MainEngineScene");
        ASSERT_TRUE(StepUntil([] { return Gui()->CurrentScene() && Gui()->CurrentScene()->State() == MyClasses::UI::EBaseState::Update; }));
    }

    void TearDown() override
    {
        CloudTest::TearDown();
        Display.reset();
    }

    static MyClasses::UI::MyGuiManager* Gui() { return MyClasses::UI::MyGuiManager::Instance(); }

    template <typename T> static std::shared_ptr<T> Show(MyClasses::UI::EPopupID id)
    {
        auto popup = std::dynamic_pointer_cast<T>(Gui()->ShowPopup(id));
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    static bool UntilState(const std::shared_ptr<MyClasses::UI::MyGuiPopup>& popup, MyClasses::UI::EBaseState state)
    {
        return StepUntil([&] { return popup->State() == state; });
    }

    void Shot(const std::string& name)
    {
        const auto folder = std::filesystem::path(TANDEO_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Display->SaveScreenshot(folder / (name + ".png")));
    }

    // Among the events sent from the `from`th on.
    size_t CountEvent(const std::string& name, size_t from = 0) const
    {
        auto events = Analytics->Events();
        return static_cast<size_t>(std::count(events.begin() + static_cast<std::ptrdiff_t>(std::min(from, events.size())), events.end(), name));
    }
    size_t EventCount() const { return Analytics->Events().size(); }

    std::unique_ptr<engine::Display> Display;
    platform::ScriptedAdsService* Ads { nullptr };
    int64_t NowMs { 1'700'000'000'000 };
};
