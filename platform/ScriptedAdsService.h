#pragma once
#include "platform/AdsService.h"
#include "platform/ScriptedAnswers.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// The ads SDK for tests, in memory. Loads fill, fail or hang and shows open, fail to open, are
// skipped, are watched to the end or stay open, as scripted per kind (unscripted loads fill and
// unscripted shows are watched to the end); hung loads and open shows end on command. Answers come
// on the chosen thread, and every call is recorded in order ("Load(Interstitial, id)",
// "Interstitial.CanShow", "Interstitial.Show", "Banner.Hide", ...).
class ScriptedAdsService : public AdsService {
public:
    enum class ShowOutcome { WatchedToEnd = 0, Skipped = 1, FailsToOpen = 2, StaysOpen = 3 };

    ScriptedAdsService();
    ~ScriptedAdsService() override;

    void ScriptLoads(AdKind kind, std::vector<LoadOutcome> outcomes);
    void ScriptShows(AdKind kind, std::vector<ShowOutcome> outcomes);
    void SetAnswerThread(AnswerThread thread);
    // Initialisation then waits for FinishInitialize.
    void SetInitializeHangs(bool hangs);
    bool FinishInitialize();
    // Answers the oldest hung load of the kind (banners included); false when none waits.
    bool AnswerLoad(AdKind kind, LoadOutcome outcome);
    size_t HungLoads(AdKind kind) const;
    // Ends the show of the kind that stayed open; false when none is open.
    bool CloseShow(AdKind kind, bool earnedReward);
    // The events of the last banner made that is still alive.
    bool OpenBanner();
    bool CloseBanner();

    std::vector<std::string> Calls() const;
    void ClearCalls();
    std::thread::id LastAnswerThread() const;

    void Initialize(std::function<void()> onComplete) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void SetMediationConsent(const std::string& key, bool value) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadReport onLoaded) override;

    struct Core;

private:
    std::shared_ptr<Core> _core;
};

} // namespace platform
