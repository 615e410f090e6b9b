/*
 * Walks a fixed table of load attempts for each ad kind, moving on to the next attempt when a load
 * fails and starting over after a pause once the table is used up. _StartAdChain begins a walk
 * under a number, _RunAdChainStep makes one attempt, and _RestartAdChain begins another walk if
 * the play screen is current. The number stored on the scene keeps old walks from going on: a
 * waiting step compares its own with the stored one and drops out when they differ. A successful
 * load ends the walk, as its callback just reports.
 */
#include "game/screens/GameScene.h"

#include "framework/MyCoroutiner.h"
#include "framework/ui/MyGuiManager.h"
#include "game/BoardView.h"
#include "game/ProfileManager.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <array>
#include <span>

// The ad preload chains of the play screen: while it is shown, a rewarded video, an interstitial and an
// app-open ad are kept loading through the unit tiers, so that one is ready when the screen wants it.
namespace Tandeo {

namespace {

using EAdChain = GameScene::EAdChain;
// The values index the Succeeded and Failed arrays of ChainKind, so a change of order here must be
// made there too.
enum class AdTier { High = 0, Mid = 1, Default = 2 };

struct ChainAttempt {
    AdTier Tier;
    float Wait;
    // Counted per tier, not per row: the seventh rewarded row is High number 5. It goes to the
    // reports and plays no part in the timing.
    int Number;
};

// Each wait is counted from the failure of the attempt before.
constexpr std::array<ChainAttempt, 10> REWARDED_ATTEMPTS { { { AdTier::High, 0, 1 }, { AdTier::High, 2, 2 }, { AdTier::High, 4, 3 },
    { AdTier::High, 6, 4 }, { AdTier::Mid, 0.25f, 1 }, { AdTier::Default, 0.25f, 1 }, { AdTier::High, 8, 5 }, { AdTier::Default, 0.25f, 2 },
    { AdTier::High, 10, 6 }, { AdTier::Default, 0.25f, 3 } } };
// If all ten attempts fail, the waits add up to 38, besides the time the loads themselves take;
// then the restart delay of 22 begins.
constexpr std::array<ChainAttempt, 10> INTERSTITIAL_ATTEMPTS { { { AdTier::High, 1, 1 }, { AdTier::High, 3, 2 }, { AdTier::High, 5, 3 },
    { AdTier::High, 7, 4 }, { AdTier::Mid, 0.5f, 1 }, { AdTier::Default, 0.5f, 1 }, { AdTier::High, 9, 5 }, { AdTier::Default, 0.5f, 2 },
    { AdTier::High, 11, 6 }, { AdTier::Default, 0.5f, 3 } } };
// There is no Mid row here, and the app-open kind has no Mid senders to go with one.
constexpr std::array<ChainAttempt, 5> APP_OPEN_ATTEMPTS { { { AdTier::High, 3, 1 }, { AdTier::High, 30, 2 }, { AdTier::High, 60, 3 },
    { AdTier::Default, 3, 1 }, { AdTier::Default, 30, 2 } } };

using LoadReport = void (*)(int number);

struct ChainKind {
    const char* Key;
    // The pause before a new walk, used both when the table runs out and when an ad is already
    // loaded or loading.
    float RestartDelay;
    std::span<const ChainAttempt> Attempts;
    // Success and failure senders per tier.
    std::array<LoadReport, 3> Succeeded;
    std::array<LoadReport, 3> Failed;
};

// The kinds are function-local statics, so the references handed out stay valid for load callbacks
// that run long after the caller has returned.
const ChainKind& Kind(EAdChain kind)
{
    using C = CloudManager;
    static const ChainKind REWARDED { "_LoadRewardedVideo", 20, REWARDED_ATTEMPTS,
        { C::LogAdsVideoHighLoadSucceed, C::LogAdsVideoMidLoadSucceed, C::LogAdsVideoLoadSucceed },
        { C::LogAdsVideoHighLoadFailed, C::LogAdsVideoMidLoadFailed, C::LogAdsVideoLoadFailed } };
    static const ChainKind INTERSTITIAL { "_LoadInterstitial", 22, INTERSTITIAL_ATTEMPTS,
        { C::LogAdsInterstitialHighLoadSucceed, C::LogAdsInterstitialMidLoadSucceed, C::LogAdsInterstitialLoadSucceed },
        { C::LogAdsInterstitialHighLoadFailed, C::LogAdsInterstitialMidLoadFailed, C::LogAdsInterstitialLoadFailed } };
    // The null Mid senders are not called, because APP_OPEN_ATTEMPTS has no Mid row. Adding such a
    // row without senders would call a null pointer.
    static const ChainKind APP_OPEN { "_LoadAppOpenAds", 30, APP_OPEN_ATTEMPTS,
        { C::LogAdsOpenLoadHighSucceed, nullptr, C::LogAdsOpenLoadSucceed }, { C::LogAdsAppOpenHighLoadFailed, nullptr, C::LogAdsAppOpenLoadFailed } };
    switch (kind) {
    case EAdChain::Rewarded:
        return REWARDED;
    case EAdChain::Interstitial:
        return INTERSTITIAL;
    case EAdChain::AppOpen:
        break;
    }
    return APP_OPEN;
}

// The default tier names no unit, so that the ads manager falls back on the kind's stored id.
std::optional<std::string> UnitId(EAdChain kind, AdTier tier)
{
    if (tier == AdTier::Default)
        return std::nullopt;
    switch (kind) {
    case EAdChain::Rewarded:
        return tier == AdTier::High ? CloudManager::GetRemoteConfigRewardedVideoHigh() : CloudManager::GetRemoteConfigRewardedVideoMid();
    case EAdChain::Interstitial:
        return tier == AdTier::High ? CloudManager::GetRemoteConfigInterstitialHigh() : CloudManager::GetRemoteConfigInterstitialMid();
    case EAdChain::AppOpen:
        break;
    }
    // Reached for the app-open kind with any tier but Default.
    return CloudManager::GetRemoteConfigAppOpenHigh();
}

// Loaded, or a load on its way: either way another load would be wasted.
bool IsBusy(EAdChain kind)
{
    auto* ads = MyAdsManager::Instance();
    switch (kind) {
    case EAdChain::Rewarded:
        return ads->IsRewardedAdLoaded() || ads->IsRewardedAdLoading();
    case EAdChain::Interstitial:
        return ads->IsInterstitialAdLoaded() || ads->IsInterstitialAdLoading();
    case EAdChain::AppOpen:
        break;
    }
    return ads->IsAppOpenAdLoaded() || ads->IsAppOpenAdLoading();
}

void Load(EAdChain kind, const std::optional<std::string>& unitId, MyAdsManager::Action onLoaded, MyAdsManager::Action onFailed)
{
    auto* ads = MyAdsManager::Instance();
    switch (kind) {
    case EAdChain::Rewarded:
        return ads->LoadRewardedAd(unitId, std::move(onLoaded), std::move(onFailed));
    case EAdChain::Interstitial:
        return ads->LoadInterstitialAd(unitId, std::move(onLoaded), std::move(onFailed));
    case EAdChain::AppOpen:
        return ads->LoadAppOpenAd(unitId, std::move(onLoaded), std::move(onFailed));
    }
}

// With no current scene at all the answer is no, so chains that ask do not go on.
bool IsPlayScreenCurrent()
{
    auto* current = MyClasses::UI::MyGuiManager::Instance()->CurrentScene();
    return current && current->ID() == MyClasses::UI::ESceneID::GameScene;
}

} // namespace

void GameScene::_LoadRewardedVideo(int id) { _StartAdChain(EAdChain::Rewarded, id); }

void GameScene::_LoadInterstitial(int id) { _StartAdChain(EAdChain::Interstitial, id); }

void GameScene::_LoadAppOpenAds(int id) { _StartAdChain(EAdChain::AppOpen, id); }

// The app-open number is not reset here, so an app-open step still waiting from before keeps its
// turn.
void GameScene::_OnEnterAdChains() { _loadRewardedAdId = _loadIntertitialAdId = 0; }

// The app-open chain is left running: its steps check that the play screen is shown.
void GameScene::_StopAdChains() { _loadRewardedAdId = _loadIntertitialAdId = -1; }

// Raising the numbers makes steps that still wait under the old ones stale, so each restarted kind
// goes on with a single walk from its first row.
void GameScene::_RestartAdChains(bool isWithAppOpen)
{
    _LoadRewardedVideo(_loadRewardedAdId + 1);
    _LoadInterstitial(_loadIntertitialAdId + 1);
    if (isWithAppOpen)
        _LoadAppOpenAds(_loadAppOpenAdId + 1);
}

// One switch serves both the const reader and the writable reference below, so a kind maps to the
// same field in either.
int GameScene::* GameScene::_AdChainField(EAdChain kind)
{
    switch (kind) {
    case EAdChain::Rewarded:
        return &GameScene::_loadRewardedAdId;
    case EAdChain::Interstitial:
        return &GameScene::_loadIntertitialAdId;
    case EAdChain::AppOpen:
        break;
    }
    return &GameScene::_loadAppOpenAdId;
}

int GameScene::AdChainId(EAdChain kind) const { return this->*_AdChainField(kind); }

int& GameScene::_AdChainId(EAdChain kind) { return this->*_AdChainField(kind); }

void GameScene::_StartAdChain(EAdChain kind, int id)
{
    // Stored before the early returns: even when no new walk starts, steps waiting under another
    // number are cancelled.
    _AdChainId(kind) = id;
    // Without ads the app-open chain ends here and plans no further look; the other two kinds do
    // not check this.
    if (kind == EAdChain::AppOpen && ProfileManager::Instance().IsNoAds())
        return;
    if (IsBusy(kind)) {
        // While one stays loaded the chain keeps looking again, each time under a new number.
        MyClasses::MyCoroutiner::ExcuteAfterDelayTime(Kind(kind).Key, Kind(kind).RestartDelay, [this, kind] { _RestartAdChain(kind); });
        return;
    }
    _RunAdChainStep(kind, id, 0);
}

// The new number is worked out when the pause ends, from whatever is stored by then. If another
// screen is current the chain simply ends.
void GameScene::_RestartAdChain(EAdChain kind)
{
    if (IsPlayScreenCurrent())
        _StartAdChain(kind, _AdChainId(kind) + 1);
}

// Makes one attempt and leaves the next to its failure callback, so at most one load of a walk is
// under way at a time.
void GameScene::_RunAdChainStep(EAdChain kind, int id, size_t attempt)
{
    const auto& chain = Kind(kind);
    if (attempt >= chain.Attempts.size()) {
        MyClasses::MyCoroutiner::ExcuteAfterDelayTime(chain.RestartDelay, [this, kind] { _RestartAdChain(kind); });
        return;
    }
    const ChainAttempt step = chain.Attempts[attempt];
    auto unitId = UnitId(kind, step.Tier);
    // A Mid tier without a configured unit is passed over without its wait: for rewarded, row 5 is
    // skipped and row 6 follows after its own 0.25.
    if (step.Tier == AdTier::Mid && (!unitId || unitId->empty())) {
        _RunAdChainStep(kind, id, attempt + 1);
        return;
    }
    MyClasses::MyCoroutiner::ExcuteAfterDelayTime(step.Wait, [this, kind, id, attempt, step, unitId = std::move(unitId)] {
        // Checked after the wait, since the number, the ad state and the screen may all have
        // changed meanwhile. Any of these ends the walk; it does not move on to the next row.
        if (id != _AdChainId(kind) || IsBusy(kind) || (kind == EAdChain::AppOpen && !IsPlayScreenCurrent()))
            return;
        const auto& chain = Kind(kind);
        const auto tier = static_cast<size_t>(step.Tier);
        Load(
            kind, unitId, [&chain, tier, step] { chain.Succeeded[tier](step.Number); },
            [this, &chain, kind, id, attempt, tier, step] {
                // The failure is reported under this row's number before the next row begins its
                // wait.
                chain.Failed[tier](step.Number);
                _RunAdChainStep(kind, id, attempt + 1);
            });
    });
}

} // namespace Tandeo
