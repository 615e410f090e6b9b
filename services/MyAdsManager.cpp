#include "services/MyAdsManager.h"

#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "framework/MyComponentSingleton.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(MyAdsManager, "Tandeo::MyAdsManager");

MyAdsManager* MyAdsManager::Instance()
{
    return MyClasses::detail::FindOrCreateComponent<MyAdsManager>(_instance, _singletonLock, false);
}

void MyAdsManager::SetDefaultBannerId(const std::string& id) { _StoreDefaultId(KEY_BANNER_ID, id, _androidDefaultBannerId); }

void MyAdsManager::SetDefaultInterstitialAdId(const std::string& id)
{
    _StoreDefaultId(KEY_INTERSTITIAL_AD_ID, id, _androidDefaultInterstitialAdId);
}

void MyAdsManager::SetDefaultRewardedAdId(const std::string& id) { _StoreDefaultId(KEY_REWARDED_AD_ID, id, _androidDefaultRewardedAdId); }

void MyAdsManager::SetDefaultAppOpenAdId(const std::string& id) { _StoreDefaultId(KEY_APP_OPEN_AD_ID, id, _androidDefaultAppOpenAdId); }

void MyAdsManager::_StoreDefaultId(const char* key, const std::string& id, const std::string& fallback)
{
    if (_isTestMode)
        return;
    engine::PlayerPrefs::SetString(key, id.empty() ? fallback : id);
    engine::PlayerPrefs::Save();
}

} // namespace Tandeo
