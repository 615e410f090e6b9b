/*
 * Decides which banner a popup gets on entry and carries that out. OnEnter weighs the play count,
 * the no-ads state and a random draw, then either asks for a network banner, tier by tier, or
 * scales in the artwork of one sibling. Shows and taps lower that sibling's stored count, which is
 * also its weight in the next pick. Results of network requests may arrive late, so their
 * callbacks check that this object still exists and that the popup is open.
 */
#include "game/screens/BannerChoice.h"

#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/Tweens.h"
#include "framework/MyCoroutiner.h"
#include "framework/MyUtilities.h"
#include "framework/ui/MyGuiButton.h"
#include "game/DataManager.h"
#include "game/ProfileManager.h"
#include "platform/StorePage.h"
#include "services/CloudManager.h"
#include "services/MyAdsManager.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <string>

namespace Tandeo {

namespace {
// What the choice needs of one sibling, in the fixed order the pick depends on.
struct Sibling {
    bool (*IsSwitchedOn)();
    int (*GetLeft)();
    void (*SetLeft)(int);
    void (*LogShow)(int);
    void (*LogClick)(int);
    std::string (*StoreUrl)();
    // Artwork indices of variants 1 and 2; the same index when there is one artwork.
    size_t Artwork1;
    size_t Artwork2;
};

// Rows must stay in ESibling order, because Of() and PickSibling() convert between index and enum
// value. The last two numbers index ARTWORK_NAMES, so a change there must be carried over here and
// to ARTWORK_SIBLINGS.
const std::array<Sibling, BannerChoice::SIBLING_COUNT> SIBLINGS = { {
    { CloudManager::GetRemoteConfigInhouseAdGlimmora, DataManager::GetInhouseAdsGlimmoraBannerLeft,
        DataManager::SetInhouseAdsGlimmoraBannerLeft, CloudManager::LogInhouseAdGlimmoraBannerShow,
        CloudManager::LogInhouseAdGlimmoraBannerClick, DataManager::GetStoreUrl_Glimmora, 0, 1 },
    { CloudManager::GetRemoteConfigInhouseAdPebblix, DataManager::GetInhouseAdsPebblixBannerLeft,
        DataManager::SetInhouseAdsPebblixBannerLeft, CloudManager::LogInhouseAdPebblixBannerShow,
        CloudManager::LogInhouseAdPebblixBannerClick, DataManager::GetStoreUrl_Pebblix, 2, 2 },
    { CloudManager::GetRemoteConfigInhouseAdRunzel, DataManager::GetInhouseAdsRunzelBannerLeft,
        DataManager::SetInhouseAdsRunzelBannerLeft, CloudManager::LogInhouseAdRunzelBannerShow,
        CloudManager::LogInhouseAdRunzelBannerClick, DataManager::GetStoreUrl_Runzel, 3, 3 },
    { CloudManager::GetRemoteConfigInhouseAdBomvik, DataManager::GetInhouseAdsBomvikBannerLeft,
        DataManager::SetInhouseAdsBomvikBannerLeft, CloudManager::LogInhouseAdBomvikBannerShow,
        CloudManager::LogInhouseAdBomvikBannerClick, DataManager::GetStoreUrl_Bomvik, 4, 5 },
    { CloudManager::GetRemoteConfigInhouseAdVorlund, DataManager::GetInhouseAdsVorlundBannerLeft,
        DataManager::SetInhouseAdsVorlundBannerLeft, CloudManager::LogInhouseAdVorlundBannerShow,
        CloudManager::LogInhouseAdVorlundBannerClick, DataManager::GetStoreUrl_Vorlund, 6, 6 },
} };

// The sibling each artwork of BannerChoice::ARTWORK_NAMES advertises.
constexpr std::array<BannerChoice::ESibling, BannerChoice::ARTWORK_NAMES.size()> ARTWORK_SIBLINGS = { BannerChoice::ESibling::Glimmora,
    BannerChoice::ESibling::Glimmora, BannerChoice::ESibling::Pebblix, BannerChoice::ESibling::Runzel, BannerChoice::ESibling::Bomvik,
    BannerChoice::ESibling::Bomvik, BannerChoice::ESibling::Vorlund };

const Sibling& Of(BannerChoice::ESibling sibling) { return SIBLINGS[static_cast<size_t>(sibling)]; }

// The network banner's tiers, tried from the first; an absent unit id is the stored default.
struct Tier {
    std::optional<std::string> (*UnitId)();
    void (*LogLoaded)();
    void (*LogFailed)();
};

// Unit ids are functions, so the remote value is read when a tier is requested and not when this
// table is initialised.
const std::array<Tier, 3> TIERS = { {
    { [] { return std::optional<std::string>(CloudManager::GetRemoteConfigBannerHigh()); }, CloudManager::LogAdsBannerHighLoadSucceed,
        CloudManager::LogAdsBannerHighLoadFailed },
    { [] { return std::optional<std::string>(CloudManager::GetRemoteConfigBannerMedium()); }, CloudManager::LogAdsBannerMediumLoadSucceed,
        CloudManager::LogAdsBannerMediumLoadFailed },
    { [] { return std::optional<std::string>(); }, CloudManager::LogAdsBannerLoadSucceed, CloudManager::LogAdsBannerLoadFailed },
} };

int TotalPlays()
{
    const auto& profile = ProfileManager::Instance();
    return profile.ClassicNumberOfTimePlayed() + profile.SurvivalNumberOfTimePlayed() + profile.ChallengeNumberOfTimePlayed();
}

// Takes the delays by value because the routine outlives the call that starts it.
engine::Routine HideBannerAfter(std::vector<float> delays)
{
    float waited = 0;
    // Delays count from the start of the routine, not from one another: { 2, 5 } hides at 2 s and
    // again at 5 s. A delay no greater than the time already waited hides at once.
    for (float delay : delays) {
        if (delay > waited)
            co_await engine::WaitSeconds { delay - waited };
        waited = std::max(waited, delay);
        MyAdsManager::Instance()->HideBanner();
    }
}
} // namespace

BannerChoice::BannerChoice() : _alive(std::make_shared<bool>(true)) { }

// As the last member, _alive is destroyed first, and with it the weak pointers held by pending
// banner callbacks expire.
BannerChoice::~BannerChoice() = default;

BannerChoice::Weights BannerChoice::CurrentWeights()
{
    Weights weights {};
    for (size_t i = 0; i < SIBLING_COUNT; ++i)
        weights[i] = SIBLINGS[i].IsSwitchedOn() ? std::max(SIBLINGS[i].GetLeft(), 0) : 0;
    return weights;
}

std::optional<BannerChoice::Pick> BannerChoice::PickSibling(const Weights& weights, int draw)
{
    // 64 bits, since five int weights can add up to more than an int holds.
    int64_t bound = 0;
    // With weights { 3, 0, 2, 0, 0 } the bounds are 3, 3, 5, 5, 5: draws 0 to 2 pick index 0,
    // draws 3 and 4 pick index 2. Zero weights are passed over.
    for (size_t i = 0; i < SIBLING_COUNT; ++i) {
        const int weight = std::max(weights[i], 0);
        bound += weight;
        if (weight > 0 && draw < bound) {
            // An even weight selects the second artwork. A show lowers the count by one, so
            // successive shows of such a sibling alternate: weight 4 gives variant 2, weight 3
            // gives variant 1.
            const bool hasSecond = SIBLINGS[i].Artwork2 != SIBLINGS[i].Artwork1;
            return Pick { static_cast<ESibling>(i), hasSecond && weight % 2 == 0 ? 2 : 1, weight };
        }
    }
    return std::nullopt;
}

bool BannerChoice::IsAnySiblingQualified()
{
    for (const Sibling& sibling : SIBLINGS)
        if (sibling.IsSwitchedOn() && sibling.GetLeft() > 0)
            return true;
    return false;
}

void BannerChoice::Init(engine::GameObject* root)
{
    for (size_t i = 0; i < ARTWORK_NAMES.size(); ++i) {
        auto* go = MyClasses::MyUtilities::FindObject(root, ARTWORK_NAMES[i]);
        auto* button = go ? go->GetComponent<MyClasses::UI::MyGuiButton>() : nullptr;
        // The button springs back to this after a press; it must not be the hidden scale it was made at.
        if (button)
            button->SetOriginalScale(glm::vec3(1.0f));
        // Stored even when null; the other methods check an artwork before using it.
        _artworks[i] = button;
    }
}

MyClasses::UI::MyGuiButton* BannerChoice::Artwork(size_t index) const
{
    return index < _artworks.size() ? _artworks[index].Get() : nullptr;
}

void BannerChoice::HideArtworks()
{
    for (auto& artwork : _artworks)
        if (artwork) {
            // A scale tween still running would overwrite the zero scale set next.
            engine::Tweens::Kill(artwork->GetTransform());
            artwork->GetTransform()->SetLocalScale(glm::vec3(0.0f));
        }
}

void BannerChoice::ScaleOutArtworks()
{
    for (auto& artwork : _artworks)
        if (artwork)
            engine::Tweens::Scale(artwork->GetTransform(), 0.0f, INHOUSE_BANNER_SCALE_TIME);
}

void BannerChoice::OnEnter(std::function<bool()> isPopupOpen)
{
    _isPopupOpen = std::move(isPopupOpen);
    // Without this a second entry would add its handlers to the earlier ones, and one tap would
    // count twice.
    _listeners.clear();
    for (size_t i = 0; i < _artworks.size(); ++i) {
        auto* artwork = _artworks[i].Get();
        if (!artwork)
            continue;
        const ESibling sibling = ARTWORK_SIBLINGS[i];
        _listeners.push_back(
            artwork->OnEventPointerClick().AddListener([this, sibling](const engine::PointerEventData&) { _OnClickInhouseAds(sibling); }));
    }
    // A later hide another popup left pending must not take this popup's banner away.
    MyClasses::MyCoroutiner::Stop(HIDE_BANNER_KEY);
    // A total of 5 plays is the first that gets a banner.
    if (TotalPlays() <= MIN_TOTAL_PLAYS)
        return;
    // Here the network is not asked at all, and a qualifying sibling is shown without the chance
    // draw.
    if (ProfileManager::Instance().IsNoAds()) {
        if (IsAnySiblingQualified())
            ShowInhouseBanner();
        return;
    }
    const int r = engine::Random::Range(0, 100);
    // Draws 0 to 29 of 0 to 99 prefer a sibling; when none qualifies, even those go on to the
    // network.
    if (r < INHOUSE_CHANCE && IsAnySiblingQualified()) {
        ShowInhouseBanner();
        return;
    }
    _RequestNetworkBanner(0);
}

void BannerChoice::OnExit()
{
    _listeners.clear();
}

void BannerChoice::_RequestNetworkBanner(size_t tier)
{
    // Reached when the last tier has failed: a sibling's artwork takes the place of the network
    // banner.
    if (tier >= TIERS.size()) {
        ShowInhouseBanner();
        return;
    }
    // The callback holds a weak pointer so that it does not prolong the flag's life, and checks it
    // before touching any member through `this`.
    std::weak_ptr<bool> alive = _alive;
    const Tier& t = TIERS[tier];
    MyAdsManager::Instance()->ShowBanner(t.UnitId(), std::nullopt, platform::AdPosition::Bottom, t.LogLoaded,
        [this, alive, tier] {
            // Logged ahead of the check, because it uses just the static table and the failure
            // counts even after the popup is gone.
            TIERS[tier].LogFailed();
            if (alive.expired() || !_isPopupOpen || !_isPopupOpen())
                return;
            _RequestNetworkBanner(tier + 1);
        },
        nullptr, nullptr);
}

void BannerChoice::ShowInhouseBanner()
{
    const Weights weights = CurrentWeights();
    // The int64_t start value makes the whole addition 64-bit.
    const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t { 0 });
    if (sum < 1)
        return;
    // Range takes an int, so a larger sum is capped; the draw stays below the sum, as PickSibling
    // requires.
    const int draw = engine::Random::Range(0, static_cast<int>(std::min<int64_t>(sum, 2147483647)));
    const auto pick = PickSibling(weights, draw);
    if (!pick)
        return;
    const Sibling& sibling = Of(pick->Sibling);
    sibling.LogShow(pick->Variant);
    if (auto* artwork = _artworks[pick->Variant == 2 ? sibling.Artwork2 : sibling.Artwork1].Get())
        engine::Tweens::Scale(artwork->GetTransform(), 1.0f, INHOUSE_BANNER_SCALE_TIME);
    // The picked weight is at least 1, so a show cannot take the count below 0. The show is logged
    // and counted even if its artwork was not found.
    sibling.SetLeft(pick->Weight - 1);
}

void BannerChoice::_OnClickInhouseAds(ESibling which)
{
    const Sibling& sibling = Of(which);
    auto* second = sibling.Artwork2 != sibling.Artwork1 ? _artworks[sibling.Artwork2].Get() : nullptr;
    // The variant is told from the screen: a second artwork scaled above 0 is the one on show. The
    // count cannot tell, as the show has already changed it.
    const int variant = second && second->GetTransform()->LocalScale().x > 0 ? 2 : 1;
    sibling.LogClick(variant);
    const int left = sibling.GetLeft();
    // Compared before subtracting, since the subtraction could overflow. From 10 left, a tap
    // stores -20, and the sibling then weighs 0 until its count is raised above zero.
    sibling.SetLeft(left < INT32_MIN + CLICK_PENALTY ? INT32_MIN : left - CLICK_PENALTY);
    platform::StorePage::Current().Open(sibling.StoreUrl());
}

void BannerChoice::HideNetworkBannerLater(std::vector<float> delays)
{
    MyClasses::MyCoroutiner::Start(HIDE_BANNER_KEY, HideBannerAfter(std::move(delays)));
}

} // namespace Tandeo
