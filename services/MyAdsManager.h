#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <mutex>
#include <string>

namespace Tandeo {

// The one component through which the game uses the ads service. What is here: the default ad unit ids
// of each kind, kept in the preference store, and the test-mode switch that pins loads to them.
class MyAdsManager : public engine::Behaviour {
public:
    static constexpr const char* KEY_BANNER_ID = "MyAdsManager_BannerId";
    static constexpr const char* KEY_INTERSTITIAL_AD_ID = "MyAdsManager_InterstitialAdId";
    static constexpr const char* KEY_REWARDED_AD_ID = "MyAdsManager_RewardedAdId";
    static constexpr const char* KEY_APP_OPEN_AD_ID = "MyAdsManager_AppOpenAdId";

    // The component in the loaded scenes, else a new persistent object named after the class.
    static MyAdsManager* Instance();

    bool IsTestMode() const { return _isTestMode; }
    // A release build turns test mode off before the first load.
    void SetTestMode(bool isTestMode) { _isTestMode = isTestMode; }

    // In test mode nothing is stored. Otherwise an empty id stands for the kind's built-in default; the
    // id is stored under the kind's key and the store flushed at once.
    void SetDefaultBannerId(const std::string& id);
    void SetDefaultInterstitialAdId(const std::string& id);
    void SetDefaultRewardedAdId(const std::string& id);
    void SetDefaultAppOpenAdId(const std::string& id);

private:
    void _StoreDefaultId(const char* key, const std::string& id, const std::string& fallback);

    static inline std::recursive_mutex _singletonLock;
    static inline engine::Handle<MyAdsManager> _instance;

    bool _isTestMode { true };
    std::string _androidDefaultBannerId;
    std::string _iosDefaultBannerId;
    std::string _androidDefaultInterstitialAdId;
    std::string _iosDefaultInterstitialAdId;
    std::string _androidDefaultRewardedAdId;
    std::string _iosDefaultRewardedAdId;
    std::string _androidDefaultAppOpenAdId;
    std::string _iosDefaultAppOpenAdId;
};

} // namespace Tandeo
