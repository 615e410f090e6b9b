#pragma once
#include "engine/Resources.h"
#include "game/GameDataFixture.h"
#include "platform/ScriptedAdsService.h"
#include "services/GameServicesManager.h"
#include "services/MyAdsManager.h"

// The game-data world with the shipped item table (so item levels reach their real maxima), a scripted
// ads service and the restore's flags put back for each test.
class HooksTest : public GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        Assets->Item = engine::Resources::Load<engine::TextAsset>("Configs/item");
        ASSERT_TRUE(Assets->Item);
        Tandeo::DataManager::Instance().DestroyInstance();
        auto ads = std::make_unique<platform::ScriptedAdsService>();
        Ads = ads.get();
        platform::AdsService::SetCurrent(std::move(ads));
        Tandeo::GameServicesManager::IsHasChangeProfile = false;
    }

    void TearDown() override
    {
        Tandeo::GameServicesManager::SetRestore({});
        Tandeo::GameServicesManager::IsHasChangeProfile = false;
        Ads = nullptr;
        GameDataTest::TearDown();
    }

    platform::ScriptedAdsService* Ads { nullptr };
};
