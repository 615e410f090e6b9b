// Fetched remote-configuration text, taken as both the "android" and the "common" record: parsed,
// applied through CloudManager (mirror written), read back by every getter, then reloaded from the mirror.
// Seeds: fuzz/seeds/RemoteConfigRecords/*.json
#include "support/FuzzWorld.h"

#include "engine/PlayerPrefs.h"
#include "platform/ScriptedAnalyticsClient.h"
#include "platform/ScriptedRemoteConfigClient.h"
#include "services/CloudManager.h"

using Tandeo::CloudManager;

namespace {

void ReadEverything()
{
    CloudManager::GetRemoteConfigMinStoreVersion();
    CloudManager::GetRemoteConfigReopenAdsMinMillisecond();
    CloudManager::GetRemoteConfigReopenAds100OffsetMillisecond();
    CloudManager::GetRemoteConfigBannerHigh();
    CloudManager::GetRemoteConfigInhouseAdRunzel();
    CloudManager::GetRemoteConfigInterstitialOffsetMillisecond();
    CloudManager::GetRemoteConfigFirstFreeGiftSecond();
    CloudManager::GetRemoteConfigFreeGiftSecond();
    for (int mode = 0; mode < 4; ++mode)
        for (int level : { 0, 10, 11, 500, 2147483647 })
            CloudManager::GetRemoteConfigHintTime(mode, level);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(fuzz::Text(data, size));
    CloudManager::Reset();
    engine::PlayerPrefs::DeleteAll();
    platform::ScriptedRemoteConfigClient::Script script;
    script.Server = { { CloudManager::REMOTE_KEY_PLATFORM, text }, { CloudManager::REMOTE_KEY_COMMON, text } };
    platform::AnalyticsClient::SetCurrent(std::make_unique<platform::ScriptedAnalyticsClient>());
    platform::RemoteConfigClient::SetCurrent(std::make_unique<platform::ScriptedRemoteConfigClient>(std::move(script)));
    CloudManager::LoadDefaultConfig();
    CloudManager::Init();
    for (int frame = 0; frame < 3; ++frame)
        engine::App::Step(1.0 / 60.0);
    CloudManager::CheckAndSaveRemoteConfig();
    ReadEverything();
    // The next run starts from what was mirrored.
    CloudManager::Reset();
    CloudManager::LoadDefaultConfig();
    ReadEverything();
    return 0;
}
