#include "services/MyAdsManager.h"

#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "framework/MyComponentSingleton.h"

namespace Tandeo {

ENGINE_REGISTER_COMPONENT(MyAdsManager, "Tandeo::MyAdsManager");

MyAdsManager* MyAdsManager::Instance()
{
    if (MyAdsManager* live = _instance.Get())
        return live;
    std::lock_guard guard(_singletonLock);
    MyAdsManager* manager = MyClasses::detail::FindOrCreateComponent<MyAdsManager>(_instance, _singletonLock, false);
    // One placed in a scene is kept across loads too.
    engine::SceneManager::DontDestroyOnLoad(manager->GetGameObject());
    return manager;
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
