#pragma once
#include "platform/AdTypes.h"
#include "platform/BannerView.h"
#include "platform/FullScreenAd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The mobile ads SDK. Every report (initialisation, loads, ad events) may run on the service's own
// thread, not the main one; callers hand what they hear to the main thread themselves.
class AdsService {
public:
    using LoadReport = std::function<void(std::unique_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdsService() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // A consent value on the mediation adapter of another ad network ("gdpr.consent").
    virtual void SetMediationConsent(const std::string& key, bool value) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    // An interstitial, rewarded or app-open ad; the report has an ad or an error. An empty unit id
    // fails like any failed load.
    virtual void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadReport onLoaded) = 0;

    // The unit ids this service publishes for testing, one per kind.
    static std::string SampleUnitId(AdKind kind);

    // The one the game uses: the desktop one unless another was put in (tests); dropped when the
    // engine shuts down.
    static AdsService& Current();
    static void SetCurrent(std::unique_ptr<AdsService> service);
};

} // namespace platform
