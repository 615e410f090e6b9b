#pragma once
#include "platform/AdsService.h"

#include <array>
#include <memory>

namespace platform {

class DelayedCalls;

// The ads the desktop game shows, drawn by the platform layer above every game canvas: a banner
// strip, an interstitial card with a close button, a rewarded card with a progress bar and a skip,
// an app-open splash. How loads and shows end comes from the "ads" section of the behaviour file:
//   { "initializeSeconds": 0,
//     "banner" | "interstitial" | "rewarded" | "appOpen":
//         { "load": "fill" | "fail" | "hang", "loadSeconds": 1, "show": "open" | "fail",
//           "watchSeconds": 5 (rewarded) } }
// Every report comes on the main thread, from the frame loop.
class DesktopAdsService : public AdsService {
public:
    struct KindBehaviour {
        LoadOutcome Load { LoadOutcome::Fill };
        double LoadSeconds { 1.0 };
        bool ShowFails { false };
        double WatchSeconds { 5.0 };
    };
    struct Behaviour {
        double InitializeSeconds { 0.0 };
        std::array<KindBehaviour, 4> Kinds; // by AdKind
    };

    // From the behaviour file.
    DesktopAdsService();
    explicit DesktopAdsService(const Behaviour& behaviour);
    ~DesktopAdsService() override;

    static Behaviour ReadBehaviour();

    void Initialize(std::function<void()> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void SetMediationConsent(const std::string& key, bool value) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadReport onLoaded) override;

private:
    Behaviour _behaviour;
    std::shared_ptr<DelayedCalls> _later;
};

} // namespace platform
